// The keyboard queue: key codes waiting to be read, filled from the device's bytes through
// the key decoder, or (headless) from keys fed by tests, which arrive one key press at a
// time whenever the program looks for a key and finds none waiting.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "console/key_decoder.h"

class ConsoleDevice;

class KeyInput {
 public:
  void reset(bool scripted);
  // Headless: key codes as ReadKey gives them ("\xE0\x51" is PgDn).
  void feed(std::string_view codes) { fed_.append(codes); }
  // Takes in the keys that have arrived; waits up to wait_ms (-1: no limit) for one.
  void pump(ConsoleDevice& device, int wait_ms);
  bool waiting() const { return !waiting_.empty(); }
  int take();
  // Drops the keys that have arrived (fed keys still to come stay).
  void discard(ConsoleDevice& device);
  // No key can come any more (fed keys used up, or the input stream ended).
  bool ended() const {
    return waiting_.empty() && (scripted_ ? fed_pos_ >= fed_.size() : ended_ && decoder_.empty());
  }

 private:
  void drain(bool timed_out);
  void arrive_fed();

  bool scripted_ = false;
  bool ended_ = false;
  std::deque<int> waiting_;
  std::string fed_;
  size_t fed_pos_ = 0;
  KeyDecoder decoder_;
};
