// Moving keys from the device (or the fed keys) into the waiting queue.
#include "console/key_input.h"

#include "console/console_device.h"

void KeyInput::reset(bool scripted) {
  scripted_ = scripted;
  ended_ = false;
  waiting_.clear();
  fed_.clear();
  fed_pos_ = 0;
  decoder_.clear();
}

int KeyInput::take() {
  int code = waiting_.front();
  waiting_.pop_front();
  return code;
}

// One fed key press: a prefix 0 or 224 brings its scan code along.
void KeyInput::arrive_fed() {
  if (fed_pos_ >= fed_.size()) return;
  unsigned char code = static_cast<unsigned char>(fed_[fed_pos_++]);
  waiting_.push_back(code);
  if ((code == 0 || code == 224) && fed_pos_ < fed_.size()) waiting_.push_back(static_cast<unsigned char>(fed_[fed_pos_++]));
  if (fed_pos_ >= fed_.size()) {
    fed_.clear();
    fed_pos_ = 0;
  }
}

void KeyInput::drain(bool timed_out) {
  KeyCodes key;
  while (decoder_.next(key, timed_out) == KeyStatus::Key)
    for (int i = 0; i < key.count; ++i) waiting_.push_back(key.code[i]);
}

void KeyInput::pump(ConsoleDevice& device, int wait_ms) {
  if (scripted_) {
    if (waiting_.empty()) arrive_fed();
    return;
  }
  if (ended_) return;
  std::string bytes;
  InputStatus status = device.read_input(bytes, waiting_.empty() ? wait_ms : 0);
  while (status == InputStatus::Data) {  // take everything already there
    decoder_.feed(bytes);
    bytes.clear();
    status = device.read_input(bytes, 0);
  }
  if (status == InputStatus::End) ended_ = true;
  drain(false);
  while (!decoder_.empty()) {  // the rest of a sequence, or a lone ESC
    bytes.clear();
    if (ended_ || device.read_input(bytes, KeyDecoder::kEscapeDelayMs) != InputStatus::Data) {
      drain(true);
      break;
    }
    decoder_.feed(bytes);
    drain(false);
  }
}

void KeyInput::discard(ConsoleDevice& device) {
  if (!scripted_) pump(device, 0);
  waiting_.clear();
}
