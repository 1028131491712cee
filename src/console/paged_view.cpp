// The paged text viewer (used by the help screen): pages of the window height less two
// lines, moved through with PgUp, PgDn, Home and End, closed with ESC.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/key_decoder.h"

namespace {
constexpr std::string_view kMorePrompt = "-- More (PgUp, PgDn, Home, End, Esc quits) --";
constexpr std::string_view kEndPrompt = "-- End - ESC to Close --";
constexpr int kEndPromptAttribute = 0x70;
enum Scan { kHome = 71, kUp = 72, kPgUp = 73, kEnd = 79, kDown = 80, kPgDn = 81 };

int page_size(int count) { return std::max(1, std::min(count, WindowHeight() - 2)); }

// The title bar gets a white foreground unless its colours would not show it.
int title_colours(int attribute) {
  return ((attribute & 0x18) || (attribute & 0xFF) < 128) ? attribute | 0x0F : attribute;
}

void clear_page() {
  ResetTextAttribute();
  ClearScreen(' ', -1);
}

int close_view() {
  SafeWriteFile("\r");
  ClearToEol(0);
  return kKeyEscape;
}

// Start of the last page; a count that fills whole pages ends with a full page.
int last_page_start(int count, int f) {
  int start = count - count % f;
  return start == count ? std::max(count - f, 0) : start;
}

void show_line(const std::vector<std::string>& lines, int m, int title_attribute, bool title,
               const LineHighlighter& highlight) {
  if (m == 0 && title) {
    SetTextAttribute(title_colours(title_attribute));
    ConsolePrintf("%-79s", lines[0].c_str());
    ResetTextAttribute();
    SafeWriteFile("\r\n");
  } else if (highlight) {
    highlight(lines[static_cast<size_t>(m)]);
    SafeWriteFile("\r\n");
  } else {
    ConsolePrintf("%s\r\n", lines[static_cast<size_t>(m)].c_str());
  }
  ConsoleFlush();
}

// The "More" prompt after a full page; gives the next line index (count + 1 for ESC).
int page_prompt(int m, int count, int f) {
  int key = WaitKeyPrompt(kMorePrompt);
  GotoXY(1, WhereY() - 1);  // back onto the prompt's line
  ClearToEol(0);
  SafeWriteFile("\r");
  if (key == kKeyEscape) return count + 1;
  if (key != kExtendedKeyPrefix) return m + 1;
  switch (ReadKey()) {
    case kHome: clear_page(); return 0;
    case kUp:
    case kPgUp: clear_page(); return std::max(m - 2 * f + 1, 0);
    case kEnd: clear_page(); return last_page_start(count, f);
    case kDown:
    case kPgDn: clear_page(); return m + 1;
    default: return m + 1;
  }
}

// The end prompt; gives the start index of the next round, or -1 for ESC.
int end_prompt(int count, int start) {
  SetTextAttribute(kEndPromptAttribute);
  SafeWriteFile(kEndPrompt);
  ResetTextAttribute();
  ClearToEol(0);
  int key = ReadKey();
  if (key == kKeyEscape) return -1;
  if (key == kExtendedKeyPrefix) {
    int f = page_size(count);
    switch (ReadKey()) {
      case kUp:
      case kPgUp: start = std::max(count - count % f - std::min(count, f), 0); break;
      case kHome: start = 0; break;
      default: break;
    }
  }
  clear_page();
  return start;
}
}  // namespace

int PagedView(const std::vector<std::string>& lines, int title_attribute, bool paging, bool title,
              const LineHighlighter& highlight) {
  int count = static_cast<int>(lines.size());
  if (count == 0) return 0;
  clear_page();
  int start = 0;
  for (;;) {
    int m = start;
    while (m < count) {
      show_line(lines, m, title_attribute, title, highlight);
      int f = page_size(count);  // read again after each line: a resize takes effect at once
      if (!paging || m == 0 || (m + 1) % f != 0) {
        ++m;
        continue;
      }
      m = page_prompt(m, count, f);
      if (m > count) return close_view();
    }
    if (!paging) return 0;
    start = end_prompt(count, start);
    if (start < 0) return close_view();
  }
}
