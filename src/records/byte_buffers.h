// Bounded byte buffers held by handle: what the memory commands work on instead of raw
// addresses. A pointer is a handle ("mem3") or a handle with a byte offset ("mem3+16"); every
// access is checked against the buffer's size.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interp/interp.h"

struct ByteBuffers {
  std::map<int64_t, std::vector<unsigned char>> buffers;  // by handle number
  int64_t next = 1;
  int64_t total = 0;  // bytes held by all buffers, at most kMaxTextBytes
};

// A pointer read from its text: the buffer and the offset into it (at most its size).
struct BufferPointer {
  int64_t handle = 0;
  int64_t offset = 0;
  std::vector<unsigned char>* bytes = nullptr;
};

ByteBuffers& byte_buffers(Interp* interp);
// The pointer a text names, when it names a live buffer and an offset within it.
std::optional<BufferPointer> find_pointer(Interp* interp, std::string_view text);
// The same, reported as "not a buffer pointer" when it does not.
std::optional<BufferPointer> need_pointer(Interp* interp, std::string_view command, std::string_view text);
// True when count bytes from the pointer lie in its buffer; else reported.
bool check_span(Interp* interp, std::string_view command, const BufferPointer& at, int64_t count);
// A new zero-filled buffer of `size` bytes (holding `text` at its start); its handle text, or
// nullopt (reported) when the size is negative or beyond the limit.
std::optional<std::string> new_buffer(Interp* interp, std::string_view command, int64_t size,
                                      std::string_view text = {});
std::string pointer_text(int64_t handle, int64_t offset = 0);
