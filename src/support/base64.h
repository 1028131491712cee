// Base64 (RFC 4648 alphabet, "=" padding): the encoder with optional line breaks and the
// forgiving decoder that skips every character outside the alphabet.
#pragma once

#include <string>
#include <string_view>

// Encodes bytes. A width below 4 writes one line; otherwise a break (CR LF with `crlf`,
// else LF) follows each run of full groups that fills a line of the width rounded up to a
// multiple of 4. The padded final group is never followed by a break.
std::string EncodeString64(std::string_view bytes, int width, bool crlf);
// Decodes every byte (zero bytes included). Texts shorter than 4 characters give nothing;
// characters outside the alphabet and "=" are skipped; a final incomplete group is dropped.
std::string DecodeString64(std::string_view text);
