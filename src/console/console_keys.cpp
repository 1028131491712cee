// Keyboard operations over the key queue.
#include "console/console.h"
#include "console/console_state.h"
#include "console/platform.h"
#include "console/tty.h"

namespace {
// The interval between key checks while WaitKeyPrompt waits.
constexpr int kPromptPollMs = 50;
}  // namespace

bool KeyWaiting() {
  ConsoleState& c = console_address();
  // A timeout of 0 collects only the bytes that have already arrived, so KeyWaiting never blocks.
  c.keys.pump(*c.device, 0);
  return c.keys.waiting();
}

int ReadKey() {
  ConsoleState& c = console_address();
  while (!c.keys.waiting()) {
    // Once input has ended, every read gives ESC instead of blocking forever, so loops that wait
    // for a key can still finish.
    if (c.keys.ended()) return kKeyEscape;
    c.keys.pump(*c.device, -1);
    console_use();  // a resize while waiting shows at once
  }
  return c.keys.take();
}

void DiscardWaitingKeys() {
  ConsoleState& c = console_address();
  c.keys.discard(*c.device);
}

bool WaitForKey(int poll_ms) {
  while (!KeyWaiting()) {
    if (console_use().keys.ended()) return false;
    PlatformSleep(poll_ms);
  }
  return true;
}

int WaitKeyPrompt(std::string_view prompt) {
  // Keys pressed before the prompt appears are dropped, so they cannot answer it.
  DiscardWaitingKeys();
  bool open = ConsoleIsOpen();
  if (!prompt.empty()) {
    if (open) SafeWriteFile(prompt);
    else tty::write_all(prompt);
  }
  // The result is ignored: if input has ended, ReadKey below returns 27.
  WaitForKey(kPromptPollMs);
  if (open) SafeWriteFile("\r\n");
  else tty::write_all("\n");
  return ReadKey();
}
