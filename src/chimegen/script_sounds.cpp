/*
 * Scans script text with regexes for bell codes in two places, the `ring` calls and the values of
 * the bellcode table, and for lever-*.wav names. Each item is kept only once, and bell codes are
 * kept only when ParseBellCode accepts them. Both lists are sorted as strings at the end, so the
 * result does not depend on where items appear in the script.
 */
#include "chimegen/script_sounds.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "chimegen/bell.h"

namespace {
void AddUnique(std::vector<std::string>& list, std::string item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
}

// The words of the braced body that follows `array set bellcode` (key value key value ...).
void AddTableCodes(const std::string& text, std::vector<std::string>& codes) {
  // Only the first "array set bellcode" is read, and its body ends at the first '}' after its '{'.
  // If either brace is missing, no codes are taken.
  size_t at = text.find("array set bellcode");
  if (at == std::string::npos) return;
  size_t open = text.find('{', at);
  size_t close = open == std::string::npos ? open : text.find('}', open);
  if (close == std::string::npos) return;
  std::string body = text.substr(open + 1, close - open - 1);
  static const std::regex word("[^\\s]+");
  bool value = false;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), word); it != std::sregex_iterator(); ++it) {
    // Words alternate key, value, starting with a key, so only every second word is tested. A body
    // of "up 2-1 down 3" yields 2-1 and 3.
    if (value && ParseBellCode(it->str())) AddUnique(codes, it->str());
    value = !value;
  }
}
}  // namespace

ScriptSounds SoundsInScript(std::string_view script) {
  std::string text(script);
  ScriptSounds sounds;
  // `ring` must come at the start of the text or after whitespace, '[', '{' or ';', so a word such
  // as "bring" does not match. An optional quote allows ring "2-1", and group 2 is the run of
  // digits and dashes.
  static const std::regex ring("(^|[\\s\\[{;])ring\\s+\"?([0-9][0-9-]*)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), ring); it != std::sregex_iterator(); ++it) {
    // A captured run that is not a valid code, such as "2-", is skipped.
    if (ParseBellCode((*it)[2].str())) AddUnique(sounds.bell_codes, (*it)[2].str());
  }
  AddTableCodes(text, sounds.bell_codes);
  static const std::regex lever("lever-[a-z]+\\.wav");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), lever); it != std::sregex_iterator(); ++it) {
    AddUnique(sounds.lever_files, it->str());
  }
  std::sort(sounds.bell_codes.begin(), sounds.bell_codes.end());
  std::sort(sounds.lever_files.begin(), sounds.lever_files.end());
  return sounds;
}
