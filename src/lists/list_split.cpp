// join and split: between lists and separated texts.
#include <algorithm>
#include <string>
#include <vector>

#include "interp/arrays.h"
#include "support/list.h"
#include "interp/command_args.h"
#include "lists/list_commands.h"

// join list ?separator?: an element that starts with "{" is read again and its parts
// joined too; an empty element stands as one space.
QUARN_HANDLER(quarnCommandJoin) {
  QUARN_NEED_ARGS(2);
  const std::string_view separator = argc > 2 && !argv[2].empty() ? std::string_view(argv[2]) : " ";
  ListItems items, parts;
  read_list(argv[1], items);
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    const std::string_view element = items[i];
    if (element.empty()) {
      out += ' ';
    } else if (element.front() == '{') {
      parts.clear();
      read_list(element, parts);
      for (size_t k = 0; k < parts.size(); ++k) out.append(k ? separator : "").append(parts[k]);
    } else {
      out += element;
    }
  }
  return quarnSetResult(interp, std::move(out));
}

namespace {
// Fields between characters of chars: n separators give n + 1 fields.
std::vector<std::string_view> split_at_any(std::string_view text, std::string_view chars) {
  std::vector<std::string_view> fields;
  if (text.empty()) return fields;
  for (size_t from = 0;;) {
    const size_t at = text.find_first_of(chars, from);
    fields.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  return fields;
}

// Fields between occurrences of the whole separator; one at the very end adds no field.
std::vector<std::string_view> split_literal(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> fields;
  for (size_t from = 0; from < text.size();) {
    const size_t at = text.find(separator, from);
    fields.push_back(text.substr(from, at - from));
    if (at == std::string_view::npos) break;
    from = at + separator.size();
  }
  return fields;
}

std::vector<std::string_view> split_characters(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t i = 0; i < text.size(); ++i) fields.push_back(text.substr(i, 1));
  return fields;
}

// One character per element; blanks, quotes and dollars go in braces.
std::string character_list(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!out.empty()) out += ' ';
    const bool wrap = std::string_view("\b\t\n\r \"$").find(c) != std::string_view::npos;
    if (wrap) out += '{';
    out += c;
    if (wrap) out += '}';
  }
  return out;
}

// Stores the fields as name(0), name(1), ...; an empty field list stores the whole text.
ReturnCode store_fields(Interp* interp, const std::string& name, std::string_view text,
                        const std::vector<std::string_view>& fields) {
  if (quarnGetVar(interp, name)) {
    quarnError(interp, "%s: Array variable '%s' exists\r\n", "split", name.c_str());
    return RC_ERROR;
  }
  const std::vector<std::string_view> whole{text};
  const std::vector<std::string_view>& stored = fields.empty() ? whole : fields;
  for (size_t i = 0; i < stored.size(); ++i) {
    const std::string key = std::to_string(i);
    if (quarnArraySet(interp, name, key, stored[i]) != 0) {
      quarnError(interp, "%s: Failed to set array %s(%s)=%s\r\n", "split", name.c_str(), key.c_str(),
                 std::string(stored[i]).c_str());
      return RC_ERROR;
    }
  }
  return RC_OK;
}
}  // namespace

// split text ?splitChars? ?-literal? ?-array name?
QUARN_HANDLER(quarnCommandSplit) {
  QUARN_NEED_ARGS(2);
  bool literal = false;
  const Value* array = nullptr;
  const Value* chars = nullptr;
  for (int i = 2; i < argc; ++i) {
    if (is_option(argv[i], "-literal"))
      literal = true;
    else if (is_option(argv[i], "-array") && i + 1 < argc)
      array = &argv[++i];
    else if (!chars)
      chars = &argv[i];
  }
  const std::string& text = argv[1];
  if (!chars && !array) return quarnSetResult(interp, text);
  const bool per_character = !chars || chars->empty();
  const std::vector<std::string_view> fields = per_character ? split_characters(text)
                                               : literal     ? split_literal(text, *chars)
                                                             : split_at_any(text, *chars);
  if (array) {
    const ReturnCode code = store_fields(interp, *array, text, fields);
    if (code != RC_OK) return code;
    return quarnSetResult(interp, std::to_string(per_character ? text.size() : std::max<size_t>(fields.size(), 1)));
  }
  if (per_character) return quarnSetResult(interp, character_list(text));
  if (fields.empty()) {
    interp->result.clear();
    return RC_ERROR;
  }
  if (fields.size() == 1) return quarnSetResult(interp, fields[0]);
  std::string out;
  write_list(out, fields, ListForm::Standard);
  return quarnSetResult(interp, std::move(out));
}
