// Buffer: appends go through the chunk in blocks; a full chunk is flushed at once.
#include "support/buffer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "support/fatal.h"

// Takes one byte more than n, a zero after the chunk; on n below 1 or a failed allocation
// chunk_size_ keeps its old value and false is returned.
bool Buffer::allocate(long n) {
  if (n < 1) return false;
  try {
    chunk_.assign(static_cast<size_t>(n) + 1, '\0');
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  chunk_size_ = static_cast<size_t>(n);
  return true;
}

// A failure is ignored here: chunk_size_ stays 0 and every later add ends the process.
Buffer::Buffer() { allocate(kDefaultChunk); }

Buffer::Buffer(long n) {
  if (!allocate(n) && !allocate(kDefaultChunk)) fatal_exit("FATAL: Malloc failed in ::Buffer()", 0);
}

namespace {
[[noreturn]] void refuse_append(std::string_view shown, size_t chunk_size) {
  std::string message = "FATAL: Buffer::addstr() s:";
  message.append(shown);
  message += " buflen:" + std::to_string(chunk_size) + "\n";
  fatal_exit(message, 0);
}
}  // namespace

void Buffer::addstr(const char* s) {
  if (!s) refuse_append("(null)", chunk_size_);
  addstr(std::string_view(s));
}

void Buffer::addstr(std::string_view s) {
  if (chunk_size_ == 0) refuse_append(s, chunk_size_);
  // add_count_ counts calls, not characters.
  ++add_count_;
  append(s);
}

void Buffer::addchar(char c) {
  if (chunk_size_ == 0) refuse_append(std::string_view(&c, 1), chunk_size_);
  ++add_count_;
  append(std::string_view(&c, 1));
}

void Buffer::append(std::string_view s) {
  while (!s.empty()) {
    // Copies what fits; e.g. a chunk of 8192 holding 8000 and a 500-byte s: 192 bytes fill it, it
    // is flushed, then 308 start the next chunk.
    const size_t n = std::min(s.size(), chunk_size_ - chunk_len_);
    std::memcpy(chunk_.data() + chunk_len_, s.data(), n);
    chunk_len_ += n;
    s.remove_prefix(n);
    if (chunk_len_ == chunk_size_) flush();
  }
}

void Buffer::flush() {
  if (chunk_size_ == 0) return;
  ++flush_count_;
  std::string_view tail(chunk_.data(), chunk_len_);
  // Copies up to the first zero byte; when there is none, find gives npos and min keeps the whole
  // tail.
  text_.append(tail.substr(0, std::min(tail.size(), tail.find('\0'))));
  std::fill_n(chunk_.begin(), chunk_len_, '\0');  // the rest is still zero
  chunk_len_ = 0;
}

std::string Buffer::detach() {
  if (chunk_size_ == 0) return {};
  flush();
  // The counters are left as they are.
  return std::exchange(text_, {});
}
