// Base64 (RFC 4648 alphabet, "=" padding): the encoder with optional line breaks and the
// tolerant decoder the base64 command and the simulation's stored picture use.
#pragma once

#include <string>
#include <string_view>

// Encodes input. width >= 4 puts a line break (CR LF, or LF without crlf) after every width
// characters of full groups; a width that is not a multiple of 4 is rounded up to one.
// The padded final group is never followed by a break.
std::string EncodeString64(std::string_view input, long width, bool crlf);
// Decodes text, skipping every character outside the alphabet and "=". Symbols are taken in
// groups of 4; an incomplete final group is dropped, and a text of fewer than 4 characters
// gives nothing.
std::string DecodeString64(std::string_view text);
