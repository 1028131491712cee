// Turns the bytes a terminal sends for key presses into console key codes. Fed bytes, does
// no I/O: each call answers a key, "need more" (an escape sequence is not complete yet) or
// nothing. Ordinary keys give their byte (ESC 27, Enter 13, Backspace 8); cursor and
// editing keys give 224 then their scan code; F1-F10 give 0 then 59-68. Text in UTF-8 is
// taken back to its code page 437 byte.
#pragma once

#include <string>
#include <string_view>

// The prefix of cursor and editing keys.
inline constexpr int kExtendedKeyPrefix = 224;

struct KeyCodes {
  int code[2] = {0, 0};
  int count = 0;  // 1 for an ordinary key, 2 for a prefix and a scan code
};

enum class KeyStatus { Key, NeedMore, Empty };

class KeyDecoder {
 public:
  // How long to wait for the rest of a sequence before a lone ESC counts as the ESC key.
  static constexpr int kEscapeDelayMs = 40;

  void feed(std::string_view bytes) { pending_.append(bytes); }
  // Takes the next key. With timed_out (no byte came within kEscapeDelayMs), an incomplete
  // sequence is taken as the keys its bytes stand for on their own (a lone ESC is 27).
  KeyStatus next(KeyCodes& key, bool timed_out = false);
  bool empty() const { return pos_ >= pending_.size(); }
  void clear() {
    pending_.clear();
    pos_ = 0;
  }

 private:
  enum class Match { Key, Ignored, Incomplete, NotASequence };
  Match escape_sequence(std::string_view s, size_t& used, KeyCodes& key) const;
  Match utf8_character(std::string_view s, size_t& used, KeyCodes& key) const;
  void consume(size_t n);

  std::string pending_;
  size_t pos_ = 0;
};
