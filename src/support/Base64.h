// Base64 of the standard alphabet (RFC 4648, section 4), with padding.
//
// Decoding is strict: the length is a multiple of four, every character is
// of the alphabet (no white space, no URL-safe letters), '=' appears only as
// the last one or two, and the unused bits before it are zero. Anything else
// is no value at all, so one text never stands for two byte strings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

std::string base64Encode(std::span<const std::uint8_t> bytes);
std::optional<std::vector<std::uint8_t>> base64DecodeStrict(std::string_view text);

}  // namespace tarnwick
