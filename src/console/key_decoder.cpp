// Key sequences of ECMA-48/xterm terminals (CSI, SS3 and the Linux console's F1-F5),
// mapped from small tables.
#include "console/key_decoder.h"

#include "console/cp437.h"

namespace {
// Function keys F1 to F10 are reported with prefix 0, editing and cursor keys with
// kExtendedKeyPrefix.
constexpr int kFunction = 0;

struct FinalKey {
  char final;
  int prefix;
  int scan;
};
// CSI or SS3 followed by one letter.
constexpr FinalKey kLetterKeys[] = {
    {'A', kExtendedKeyPrefix, 72}, {'B', kExtendedKeyPrefix, 80}, {'C', kExtendedKeyPrefix, 77},
    {'D', kExtendedKeyPrefix, 75}, {'H', kExtendedKeyPrefix, 71}, {'F', kExtendedKeyPrefix, 79},
    {'P', kFunction, 59},          {'Q', kFunction, 60},          {'R', kFunction, 61},
    {'S', kFunction, 62},
};

struct NumberKey {
  int number;
  int prefix;
  int scan;
};
// CSI number ~ (VT220 editing keys and function keys).
constexpr NumberKey kTildeKeys[] = {
    {1, kExtendedKeyPrefix, 71}, {2, kExtendedKeyPrefix, 82}, {3, kExtendedKeyPrefix, 83},
    {4, kExtendedKeyPrefix, 79}, {5, kExtendedKeyPrefix, 73}, {6, kExtendedKeyPrefix, 81},
    {7, kExtendedKeyPrefix, 71}, {8, kExtendedKeyPrefix, 79}, {11, kFunction, 59},
    {12, kFunction, 60},
    {13, kFunction, 61}, {14, kFunction, 62}, {15, kFunction, 63}, {17, kFunction, 64}, {18, kFunction, 65},
    {19, kFunction, 66}, {20, kFunction, 67}, {21, kFunction, 68},
};

KeyCodes single(int code) {
  KeyCodes k;
  k.code[0] = code;
  k.count = 1;
  return k;
}

KeyCodes pair(int prefix, int scan) {
  KeyCodes k;
  k.code[0] = prefix;
  k.code[1] = scan;
  k.count = 2;
  return k;
}

bool letter_key(char final, KeyCodes& key) {
  for (const FinalKey& f : kLetterKeys)
    if (f.final == final) {
      key = pair(f.prefix, f.scan);
      return true;
    }
  return false;
}

bool tilde_key(int number, KeyCodes& key) {
  for (const NumberKey& n : kTildeKeys)
    if (n.number == number) {
      key = pair(n.prefix, n.scan);
      return true;
    }
  return false;
}

// Bytes a terminal sends for keys that have a character of their own.
int plain_code(unsigned char byte) {
  // DEL is taken as Backspace, and line feed as Enter, since terminals send these for those keys.
  if (byte == 127) return 8;  // Backspace
  if (byte == 10) return 13;  // Enter as line feed
  return byte;
}
}  // namespace

// s starts with ESC; used is set only for Key and Ignored, and next resets it to 1 for the other
// results.
KeyDecoder::Match KeyDecoder::escape_sequence(std::string_view s, size_t& used, KeyCodes& key) const {
  if (s.size() < 2) return Match::Incomplete;
  if (s[1] == 'O') {  // SS3: one more byte
    if (s.size() < 3) return Match::Incomplete;
    used = 3;
    if (s[2] == 'M') {  // keypad Enter
      key = single(13);
      return Match::Key;
    }
    return letter_key(s[2], key) ? Match::Key : Match::Ignored;
  }
  // ESC followed by anything but O or [ is not a sequence, so next gives ESC as 27 and decodes the
  // following byte on its own.
  if (s[1] != '[') return Match::NotASequence;
  if (s.size() >= 3 && s[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
    if (s.size() < 4) return Match::Incomplete;
    used = 4;
    if (s[3] < 'A' || s[3] > 'E') return Match::Ignored;
    // Example: ESC [ [ C gives 0 then 59 plus 2, which is 61, F3.
    key = pair(kFunction, 59 + (s[3] - 'A'));
    return Match::Key;
  }
  // CSI: parameter bytes, intermediate bytes, one final byte.
  size_t i = 2;
  // first holds the first numeric parameter, or -1 when there is none; in_first stops at the first
  // non-digit. Example: ESC [ 1 5 ; 5 ~ gives 15, which is F5 (0, 63), with the modifier 5
  // dropped.
  int first = -1;
  bool in_first = true;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x40 && c <= 0x7E) break;
    // Bytes between 0x20 and 0x3F continue the sequence; a control byte or a byte above 0x7E
    // breaks it.
    if (c < 0x20 || c > 0x3F) return Match::NotASequence;  // not a well-formed sequence
    if (c >= '0' && c <= '9' && in_first) first = (first < 0 ? 0 : first * 10) + (c - '0');
    else in_first = false;
    // The clamp keeps long digit runs from overflowing; no table entry is that high, so such keys
    // are Ignored.
    if (first > 9999) first = 9999;
    ++i;
  }
  if (i >= s.size()) return Match::Incomplete;
  used = i + 1;
  char final = s[i];
  if (final == '~') return tilde_key(first, key) ? Match::Key : Match::Ignored;
  return letter_key(final, key) ? Match::Key : Match::Ignored;  // modifiers are ignored
}

KeyDecoder::Match KeyDecoder::utf8_character(std::string_view s, size_t& used, KeyCodes& key) const {
  unsigned char lead = static_cast<unsigned char>(s[0]);
  // C0, C1, F5 and above, and continuation bytes 0x80 to 0xBF are not valid lead bytes, so they
  // give length 0.
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 && lead <= 0xEF ? 3 : lead >= 0xC2 && lead <= 0xDF ? 2 : 0;
  if (length == 0) return Match::NotASequence;
  // The mask keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07 for 4.
  // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
  char32_t cp = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    // A valid but cut-short sequence is Incomplete, so the rest can arrive in a later feed.
    if (i >= s.size()) return Match::Incomplete;
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) return Match::NotASequence;
    cp = (cp << 6) | (c & 0x3F);
  }
  used = length;
  int byte = Cp437FromCodePoint(cp);
  if (byte < 0) return Match::Ignored;
  key = single(byte);
  return Match::Key;
}

// The buffer is emptied once everything is read, so pending_ does not keep growing.
void KeyDecoder::consume(size_t n) {
  pos_ += n;
  if (pos_ >= pending_.size()) clear();
}

KeyStatus KeyDecoder::next(KeyCodes& key, bool timed_out) {
  while (!empty()) {
    std::string_view s(pending_.data() + pos_, pending_.size() - pos_);
    unsigned char first = static_cast<unsigned char>(s[0]);
    size_t used = 1;
    Match m = Match::NotASequence;
    if (first == 27) m = escape_sequence(s, used, key);
    else if (first >= 0x80) m = utf8_character(s, used, key);
    // Without the timeout the bytes stay pending until more arrive.
    if (m == Match::Incomplete && !timed_out) return KeyStatus::NeedMore;
    // After the timeout, or for a byte that starts no sequence, the first byte stands alone: a
    // lone ESC gives 27.
    if (m == Match::Incomplete || m == Match::NotASequence) {
      key = single(plain_code(first));  // the byte stands for itself
      used = 1;
      m = Match::Key;
    }
    // An Ignored sequence is consumed and the loop goes on to the next bytes.
    consume(used);
    if (m == Match::Key) return KeyStatus::Key;
  }
  return KeyStatus::Empty;
}
