// Reading runs of bytes from a stream, for `read` and `readfile`.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Bytes left between the position and the end of a regular file; -1 when the stream has no
// size (a pipe, a terminal, a device).
int64_t stream_bytes_left(std::FILE* file);

// Appends up to `most` bytes, fewer at the end of the input; `expected` (when above 0) sizes
// the first read so a whole file comes in one call. False when the stream reported an error.
bool read_stream_bytes(std::FILE* file, int64_t most, std::string& out, int64_t expected = 0);
