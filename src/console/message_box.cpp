// A modal message box drawn in text mode over the middle of the screen, with the buttons
// the flags ask for; the screen under it is put back afterwards.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_state.h"
#include "console/platform.h"
#include "support/ascii.h"

namespace {
constexpr int kButtonSetMask = 0xF;
constexpr int kDefaultButtonMask = 0xF00;
constexpr int kDefaultButtonShift = 8;
constexpr uint16_t kBoxAttribute = 0x70;    // black on grey
constexpr uint16_t kFocusAttribute = 0x1F;  // white on blue
constexpr int kKeyPollMs = 50;

// Button numbers as the platform's message box returns them.
enum : int { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7, kTryAgain = 10, kContinue = 11 };

struct Button {
  int id;
  const char* label;
};
struct ButtonSet {
  std::vector<Button> buttons;
  int escape;  // the button ESC chooses; 0: ESC does nothing
};
const ButtonSet kButtonSets[] = {
    {{{kOk, "OK"}}, kOk},
    {{{kOk, "OK"}, {kCancel, "Cancel"}}, kCancel},
    {{{kAbort, "Abort"}, {kRetry, "Retry"}, {kIgnore, "Ignore"}}, 0},
    {{{kYes, "Yes"}, {kNo, "No"}, {kCancel, "Cancel"}}, kCancel},
    {{{kYes, "Yes"}, {kNo, "No"}}, 0},
    {{{kRetry, "Retry"}, {kCancel, "Cancel"}}, kCancel},
    {{{kCancel, "Cancel"}, {kTryAgain, "Try Again"}, {kContinue, "Continue"}}, kCancel},
};

// Box-drawing characters of code page 437 (double lines).
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD', kVertical = '\xBA';

// The text's lines (at CR LF or LF), each cut into pieces of at most `width` characters.
std::vector<std::string> box_lines(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = std::min(text.find('\n', start), text.size());
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    for (size_t at = 0; at == 0 || at < line.size(); at += width) lines.push_back(line.substr(at, width));
    start = end + 1;
  }
  return lines;
}

std::string button_text(const Button& b) { return std::string("[ ") + b.label + " ]"; }

// Where the box stands and what it shows.
struct BoxLayout {
  int left, top, width, height;  // 0-based cells, border included
  std::vector<std::string> lines;
};

BoxLayout layout(std::string_view title, std::string_view text, const ButtonSet& set, int columns, int rows) {
  BoxLayout box;
  const int widest = std::max(columns - 6, 1);
  box.lines = box_lines(text, static_cast<size_t>(widest));
  const size_t room = static_cast<size_t>(std::max(rows - 6, 1));
  if (box.lines.size() > room) box.lines.resize(room);
  size_t inner = title.size() + 2;
  for (const auto& line : box.lines) inner = std::max(inner, line.size());
  size_t buttons = 0;
  for (const Button& b : set.buttons) buttons += button_text(b).size() + 1;
  inner = std::max(inner, buttons);
  box.width = std::min(static_cast<int>(inner) + 4, columns);
  box.height = std::min(static_cast<int>(box.lines.size()) + 4, rows);
  box.left = (columns - box.width) / 2;
  box.top = (rows - box.height) / 2;
  return box;
}

void write_at(int x, int y, uint16_t attribute, std::string_view text) {
  GotoXY(x + 1, y + 1);
  SetTextAttribute(attribute);
  SafeWriteFile(text);
}

void draw_buttons(const BoxLayout& box, const ButtonSet& set, size_t focus) {
  size_t total = 0;
  for (const Button& b : set.buttons) total += button_text(b).size() + 1;
  int x = box.left + std::max((box.width - static_cast<int>(total)) / 2, 1);
  for (size_t i = 0; i < set.buttons.size(); ++i) {
    const std::string text = button_text(set.buttons[i]);
    write_at(x, box.top + box.height - 2, i == focus ? kFocusAttribute : kBoxAttribute, text);
    x += static_cast<int>(text.size()) + 1;
  }
}

void draw(const BoxLayout& box, std::string_view title) {
  const auto inner = static_cast<size_t>(box.width - 2);
  std::string top = std::string(1, kTopLeft) + std::string(inner, kHorizontal) + kTopRight;
  if (!title.empty()) top.replace(2, std::min(title.size() + 2, inner - 1), (" " + std::string(title) + " ").substr(0, inner - 1));
  write_at(box.left, box.top, kBoxAttribute, top);
  for (int row = 1; row < box.height - 1; ++row) {
    const size_t i = static_cast<size_t>(row - 1);
    std::string line = i < box.lines.size() ? " " + box.lines[i] : "";
    line.resize(inner, ' ');
    write_at(box.left, box.top + row, kBoxAttribute, kVertical + line + kVertical);
  }
  write_at(box.left, box.top + box.height - 1, kBoxAttribute,
           std::string(1, kBottomLeft) + std::string(inner, kHorizontal) + kBottomRight);
}

// Reads keys until a button is chosen: Enter or space the focused one, ESC the set's escape
// button, TAB and the cursor keys move the focus, a letter the button it begins.
int choose(const BoxLayout& box, const ButtonSet& set, size_t focus) {
  const size_t count = set.buttons.size();
  for (;;) {
    draw_buttons(box, set, focus);
    // When no key can come any more, the box closes as ESC would (or with the focused button).
    if (!WaitForKey(kKeyPollMs)) return set.escape ? set.escape : set.buttons[focus].id;
    int key = ReadKey();
    if (key == 13 || key == ' ') return set.buttons[focus].id;
    if (key == 27 && set.escape) return set.escape;
    if (key == 9) focus = (focus + 1) % count;
    if (key == 0 || key == 224) {
      const int scan = ReadKey();
      if (scan == 75 || scan == 72) focus = (focus + count - 1) % count;  // Left, Up
      if (scan == 77 || scan == 80) focus = (focus + 1) % count;          // Right, Down
    }
    for (const Button& b : set.buttons)
      if (key > 32 && key < 128 && ascii_upper(static_cast<unsigned char>(key)) == static_cast<unsigned char>(b.label[0]))
        return b.id;
  }
}

// The cells under the box, and the cursor and colours, put back afterwards.
class SavedScreen {
 public:
  explicit SavedScreen(const BoxLayout& box) : box_(box), state_(console_address()), saved_(state_.model) {
    for (int y = box.top; y < box.top + box.height; ++y)
      for (int x = box.left; x < box.left + box.width; ++x) cells_.push_back(state_.model.at(x, y));
  }
  ~SavedScreen() {
    ScreenModel& m = state_.model;
    auto cell = cells_.begin();
    for (int y = box_.top; y < box_.top + box_.height; ++y)
      for (int x = box_.left; x < box_.left + box_.width; ++x, ++cell)
        if (ScreenCell* target = m.cell(x, y)) *target = *cell;
    m.cursor_x = saved_.cursor_x;
    m.cursor_y = saved_.cursor_y;
    m.cursor_visible = saved_.cursor_visible;
    m.attribute = saved_.attribute;
    console_present(state_);
  }
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

 private:
  struct Cursor {
    explicit Cursor(const ScreenModel& m)
        : cursor_x(m.cursor_x), cursor_y(m.cursor_y), cursor_visible(m.cursor_visible), attribute(m.attribute) {}
    int cursor_x, cursor_y;
    bool cursor_visible;
    uint16_t attribute;
  };
  const BoxLayout& box_;
  ConsoleState& state_;
  const Cursor saved_;
  std::vector<ScreenCell> cells_;
};
}  // namespace

int ConsoleMessageBox(std::string_view text, std::string_view title, int64_t flags) {
  if (int chosen = PlatformMessageBox(text, title, flags)) return chosen;
  const auto set_index = static_cast<size_t>(flags & kButtonSetMask);
  const ButtonSet& set = kButtonSets[set_index < std::size(kButtonSets) ? set_index : 0];
  const auto default_button = static_cast<size_t>((flags & kDefaultButtonMask) >> kDefaultButtonShift);
  int columns = 0, rows = 0;
  console_window(console_address(), columns, rows);
  const BoxLayout box = layout(title, text, set, columns, rows);
  SavedScreen saved(box);
  console_address().model.cursor_visible = false;
  draw(box, title);
  return choose(box, set, default_button < set.buttons.size() ? default_button : 0);
}
