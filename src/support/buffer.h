// Buffer: a chunked text builder. Appends fill a fixed chunk; a full chunk is flushed to
// the end of the gathered text, so a long result grows once per chunk_size characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class Buffer {
 public:
  static constexpr long kDefaultChunk = 8192;

  // Default chunk; when it cannot be had the buffer is unusable (chunk_size 0).
  Buffer();
  // A chunk of n characters, else the default one, else the process ends.
  explicit Buffer(long n);

  // Appends every character; a null s or an unusable buffer ends the process.
  void addstr(const char* s);
  void addstr(std::string_view s);
  void addchar(char c);
  // Moves the chunk to the end of the gathered text; a zero byte in the chunk ends the copy.
  void flush();
  // Flushes and hands over the gathered text, leaving the buffer's text empty.
  // An unusable buffer gives the empty text.
  std::string detach();

  std::string_view chunk() const { return {chunk_.data(), chunk_len_}; }  // unflushed tail
  const std::string& text() const { return text_; }                         // flushed so far
  size_t chunk_size() const { return chunk_size_; }
  size_t chunk_len() const { return chunk_len_; }
  long add_count() const { return add_count_; }
  long flush_count() const { return flush_count_; }

 private:
  bool allocate(long n);
  void append(std::string_view s);

  size_t chunk_size_ = 0;
  size_t chunk_len_ = 0;
  std::vector<char> chunk_;  // chunk_size_ + 1 bytes, zeroed after each flush
  std::string text_;
  long add_count_ = 0;
  long flush_count_ = 0;
};
