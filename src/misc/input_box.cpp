// inputbox: a text-mode box over the middle of the screen with a prompt and one edit line;
// Enter gives the text typed, ESC the empty text. The screen under it is put back afterwards.
#include <algorithm>
#include <string>
#include <vector>

#include "console/console.h"
#include "misc/misc_commands.h"

namespace {
constexpr int kBoxAttribute = 0x70;    // black on grey
constexpr int kFieldAttribute = 0x1F;  // white on blue
constexpr int kKeyPollMs = 50;
constexpr size_t kMaxInput = 1024;
constexpr char kTopLeft = '\xC9', kTopRight = '\xBB', kBottomLeft = '\xC8', kBottomRight = '\xBC';
constexpr char kHorizontal = '\xCD', kVertical = '\xBA';

struct EntryBox {
  int left, top, width;  // 1-based, border included; the box is five rows high
  static constexpr int kHeight = 5;
  int field_width() const { return width - 4; }
};

void put_at(int x, int y, int attribute, std::string_view text) {
  GotoXY(x, y);
  SetTextAttribute(attribute);
  SafeWriteFile(text);
}

// The cells under the box, the cursor and the colour, put back when it closes.
class UnderBox {
 public:
  explicit UnderBox(const EntryBox& box)
      : box_(box), x_(WhereX()), y_(WhereY()), attribute_(GetTextAttribute()), visible_(CursorVisible()) {
    for (int y = box.top; y < box.top + EntryBox::kHeight; ++y)
      for (int x = box.left; x < box.left + box.width; ++x) cells_.push_back(ScreenCellAt(x, y));
  }
  ~UnderBox() {
    auto cell = cells_.begin();
    for (int y = box_.top; y < box_.top + EntryBox::kHeight; ++y)
      for (int x = box_.left; x < box_.left + box_.width; ++x, ++cell)
        put_at(x, y, cell->attr, std::string_view(reinterpret_cast<const char*>(&cell->ch), 1));
    GotoXY(x_, y_);
    SetTextAttribute(attribute_);
    if (!visible_) HideCursor();
  }
  UnderBox(const UnderBox&) = delete;
  UnderBox& operator=(const UnderBox&) = delete;

 private:
  const EntryBox box_;
  const int x_, y_, attribute_;
  const bool visible_;
  std::vector<ScreenCell> cells_;
};

void draw_frame(const EntryBox& box, std::string_view title, std::string_view prompt) {
  const auto inner = static_cast<size_t>(box.width - 2);
  std::string top = std::string(1, kTopLeft) + std::string(inner, kHorizontal) + kTopRight;
  if (!title.empty() && inner > 3) {
    const std::string label = " " + std::string(title.substr(0, inner - 3)) + " ";
    top.replace(2, label.size(), label);
  }
  put_at(box.left, box.top, kBoxAttribute, top);
  for (int row = 1; row < EntryBox::kHeight - 1; ++row) {
    std::string line = row == 1 ? " " + std::string(prompt.substr(0, inner - 1)) : "";
    line.resize(inner, ' ');
    put_at(box.left, box.top + row, kBoxAttribute, kVertical + line + kVertical);
  }
  put_at(box.left, box.top + EntryBox::kHeight - 1, kBoxAttribute,
           std::string(1, kBottomLeft) + std::string(inner, kHorizontal) + kBottomRight);
}

// Shows the end of the text that fits the field, the cursor after it.
void draw_field(const EntryBox& box, const std::string& text) {
  const auto room = static_cast<size_t>(std::max(box.field_width() - 1, 0));
  std::string shown = text.size() > room ? text.substr(text.size() - room) : text;
  const int cursor = static_cast<int>(shown.size());
  shown.resize(static_cast<size_t>(box.field_width()), ' ');
  put_at(box.left + 2, box.top + 2, kFieldAttribute, shown);
  GotoXY(box.left + 2 + cursor, box.top + 2);
}

// Reads keys into the text until Enter (true) or ESC (false); printable bytes are added,
// Backspace removes the last one. When no key can come any more, the box closes as with ESC.
bool edit_line(const EntryBox& box, std::string& text) {
  for (;;) {
    draw_field(box, text);
    if (!WaitForKey(kKeyPollMs)) return false;
    const int key = ReadKey();
    if (key == 13) return true;
    if (key == 27) return false;
    if (key == 8) {
      if (!text.empty()) text.pop_back();
    } else if (key == 0 || key == 224) {
      ReadKey();  // extended keys do nothing here
    } else if (key >= 32 && text.size() < kMaxInput) {
      text += static_cast<char>(key);
    }
  }
}
}  // namespace

// inputbox PROMPT ?TITLE? ?DEFAULT?: the text typed (starting from DEFAULT); ESC gives "".
QUARN_HANDLER(quarnCommandInputbox) {
  QUARN_MARK();
  if (argc < 2 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view title = argc > 2 ? argv[2].view() : std::string_view();
  std::string text = argc > 3 ? argv[3].substr(0, kMaxInput) : std::string();
  const int columns = std::max(WindowWidth(), 12), rows = std::max(WindowHeight(), EntryBox::kHeight);
  const int wanted = static_cast<int>(std::max({argv[1].size(), title.size() + 2, size_t{40}})) + 4;
  EntryBox box;
  box.width = std::min(wanted, columns);
  box.left = (columns - box.width) / 2 + 1;
  box.top = (rows - EntryBox::kHeight) / 2 + 1;
  bool entered;
  {
    UnderBox under(box);
    ShowCursor();
    draw_frame(box, title, argv[1].view());
    entered = edit_line(box, text);
  }
  return quarnSetResult(interp, entered ? text : std::string());
}
