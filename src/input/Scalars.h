// Unicode scalars of the short texts that keys produce.
//
// Key texts are one or a few characters, so these helpers walk UTF-8 by hand
// and ask ICU only about characters outside ASCII.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarnwick::scalars {

// Decodes the scalar at `pos` and moves `pos` past it; false (and `pos`
// unchanged) for ill-formed UTF-8 or the end of the text.
bool next(std::string_view text, std::size_t& pos, char32_t& out);

// Appends the UTF-8 form of a scalar (nothing for a surrogate or a value
// beyond U+10FFFF).
void appendUtf8(std::string& out, char32_t scalar);

// The number of scalars, or -1 when the text is not well-formed UTF-8.
int count(std::string_view text);

// A control (Cc) or format (Cf) character.
bool isControl(char32_t scalar);
// A private-use character (the BMP area and the two supplementary planes).
bool isPrivateUse(char32_t scalar);
// A letter, mark, decimal digit, punctuation or symbol; not a space, control,
// format, private-use, unassigned or other number character.
bool isPrinting(char32_t scalar);

}  // namespace tarnwick::scalars
