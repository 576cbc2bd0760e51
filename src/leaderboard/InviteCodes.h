// Guild invite codes, the links and share text that carry them, and the
// rules for guild and clan names. Pure functions, no server.
//
//   codeFromText("k7m2-qx9p")                        // "K7M2QX9P"
//   joinCode(*WebURL::parse("tarnwick://join/K7M2QX9P"))  // "K7M2QX9P"
//   inviteMessage("Owls", "K7M2QX9P")
//     // "Join Owls on Tarnwick: https://<invite host>/K7M2QX9P (code K7M2-QX9P)"
//   validateName("  _x ")                            // "Use at least 3 characters."
//
// Characters are user-perceived characters (grapheme clusters) wherever a
// length is counted; letter, number and white-space tests are per scalar.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "server/WebURL.h"

namespace tarnwick {

// The 31 characters of a code: the digits 2 to 9 and the upper-case Latin
// letters without I, L and O, so no two read alike.
inline constexpr std::string_view kInviteCodeCharacters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
const std::set<char>& codeAlphabet();

// The custom link the game answers: tarnwick://join/<code>.
inline constexpr std::string_view kJoinLinkScheme = "tarnwick";
inline constexpr std::string_view kJoinLinkHost = "join";

// The production and the beta invitation host, from the build's settings.
const std::string& productionInviteHost();
const std::set<std::string>& inviteHosts();

// `text` when it is exactly eight characters of the alphabet; none otherwise.
// Lower case is not valid: callers upper-case first.
std::optional<std::string> validCode(std::string_view text);

// "K7M2-QX9P" for an eight-character code; any other text unchanged.
std::string shownCode(std::string_view code);

// The valid code in typed or pasted text, upper-case and without dashes: a
// code typed in any case, with or without its dash, a pasted custom link,
// invitation link or whole share text. None when the text holds no code.
std::optional<std::string> codeFromText(std::string_view text);

// The valid code an opened link carries: tarnwick://join/<code> (dashes not
// removed), or https://<invite host>/<code> with exactly one path component
// (dashes removed). Scheme and host compare exactly, case included.
std::optional<std::string> joinCode(const WebURL& url);

// https://<production invite host>/<code>. The code is percent-encoded as
// one path segment, so a code with characters a link cannot carry still
// makes a well-formed link; a valid code is unchanged by it.
std::string inviteLink(std::string_view code);

// "Join <guild> on Tarnwick: <link> (code <shown code>)".
std::string inviteMessage(std::string_view guildName, std::string_view code);

// The name trimmed, with every inner run of white space as one space.
std::string cleanName(std::string_view name);

// The error text for the cleaned name, none when it is a valid guild or clan
// name: 3 to 32 characters, starting with a letter, mark or number, holding
// only those, spaces and . _ & ' + -
std::optional<std::string> validateName(std::string_view name);

}  // namespace tarnwick
