// The memory commands over byte buffers held by handle: malloc, new, memcpy, memset,
// dumpmem, is_pointer, and the pointer conversions addressof, strptr and ofaddress.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/numbers.h"
#include "records/byte_buffers.h"
#include "support/limits.h"
#include "records/records_commands.h"

namespace {
const char* kMsgBadCount = "%s: Invalid size '%s'\r\n";

// A byte count or offset word: a non-negative integer.
bool read_count(Interp* interp, const Value& command, const Value& word, int64_t& out) {
  if (number_kind(word.view()) == NK_INTEGER) {
    out = read_integer(word.view());
    if (out >= 0) return true;
  }
  quarnError(interp, kMsgBadCount, command.c_str(), word.c_str());
  return false;
}

ReturnCode set_text_or_fail(Interp* interp, const std::optional<std::string>& text) {
  return text ? quarnSetResult(interp, *text) : RC_ERROR;
}

// Element sizes `new` knows.
struct TypeSize {
  const char* name;
  int64_t size;
};
const TypeSize kTypeSizes[] = {{"char", 1}, {"byte", 1}, {"short", 2}, {"int", 4},
                               {"long", 4}, {"float", 4}, {"wide", 8}, {"double", 8}};
}  // namespace

// malloc SIZE | malloc -free POINTER | malloc -size POINTER | malloc -resize POINTER SIZE
QUARN_HANDLER(quarnCommandMalloc) {
  QUARN_MARK();
  if (argc < 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  const std::string_view option = argv[1].view();
  if (option == "-free" || option == "-size" || option == "-resize") {
    if (argc != (option == "-resize" ? 4 : 3)) return quarnArgError(interp, argc, argv, argv[0].c_str());
    auto at = need_pointer(interp, argv[0].view(), argv[2].view());
    if (!at) return RC_ERROR;
    ByteBuffers& store = byte_buffers(interp);
    const auto old_size = static_cast<int64_t>(at->bytes->size());
    if (option == "-size") return quarnSetResult(interp, format_int64(old_size).view());
    if (option == "-free") {
      store.total -= old_size;
      store.buffers.erase(at->handle);
      return quarnSetResult(interp, "");
    }
    int64_t size = 0;
    if (!read_count(interp, argv[0], argv[3], size)) return RC_ERROR;
    if (!within_text_limit(store.total - old_size + size)) {
      quarnError(interp, kMsgSizeLimit, argv[0].c_str(), static_cast<long long>(size),
                 static_cast<long long>(kMaxTextBytes - store.total + old_size));
      return RC_ERROR;
    }
    at->bytes->resize(static_cast<size_t>(size), 0);
    store.total += size - old_size;
    return quarnSetResult(interp, pointer_text(at->handle));
  }
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t size = 0;
  if (!read_count(interp, argv[0], argv[1], size)) return RC_ERROR;
  return set_text_or_fail(interp, new_buffer(interp, argv[0].view(), size));
}

// new TYPE ?COUNT?: a zero-filled buffer for COUNT elements of TYPE (a type name or a size).
QUARN_HANDLER(quarnCommandNew) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  int64_t unit = 0;
  for (const TypeSize& type : kTypeSizes)
    if (argv[1] == type.name) unit = type.size;
  if (!unit && (number_kind(argv[1].view()) != NK_INTEGER || (unit = read_integer(argv[1].view())) <= 0)) {
    quarnError(interp, "%s: Unknown type '%s'\r\n", argv[0].c_str(), argv[1].c_str());
    return RC_ERROR;
  }
  int64_t count = 1;
  if (argc > 2 && !read_count(interp, argv[0], argv[2], count)) return RC_ERROR;
  if (!within_text_limit(count, unit)) {
    quarnError(interp, kMsgSizeLimit, argv[0].c_str(), static_cast<long long>(count), static_cast<long long>(kMaxTextBytes / unit));
    return RC_ERROR;
  }
  return set_text_or_fail(interp, new_buffer(interp, argv[0].view(), count * unit));
}

// memcpy DEST SOURCE ?COUNT?: copies COUNT bytes (default: all the source holds) between
// buffers; with -text, SOURCE is a text whose bytes are copied.
QUARN_HANDLER(quarnCommandMemcpy) {
  QUARN_MARK();
  const bool from_text = argc > 1 && argv[argc - 1] == "-text";
  const int words = argc - (from_text ? 1 : 0);
  if (words < 3 || words > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto dest = need_pointer(interp, argv[0].view(), argv[1].view());
  if (!dest) return RC_ERROR;
  std::string source;
  if (from_text) {
    source = argv[2].str();
  } else {
    auto from = need_pointer(interp, argv[0].view(), argv[2].view());
    if (!from) return RC_ERROR;
    source.assign(from->bytes->begin() + from->offset, from->bytes->end());
  }
  int64_t count = static_cast<int64_t>(source.size());
  if (words > 3 && !read_count(interp, argv[0], argv[3], count)) return RC_ERROR;
  if (count > static_cast<int64_t>(source.size())) {
    quarnError(interp, "%s: Only %lld bytes to copy from, %lld asked for\r\n", argv[0].c_str(),
               static_cast<long long>(source.size()), static_cast<long long>(count));
    return RC_ERROR;
  }
  if (!check_span(interp, argv[0].view(), *dest, count)) return RC_ERROR;
  std::copy_n(source.begin(), count, dest->bytes->begin() + dest->offset);
  return quarnSetResult(interp, format_int64(count).view());
}

// memset POINTER BYTE ?COUNT?: fills COUNT bytes (default: to the buffer's end) with BYTE.
QUARN_HANDLER(quarnCommandMemset) {
  QUARN_MARK();
  if (argc < 3 || argc > 4) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto at = need_pointer(interp, argv[0].view(), argv[1].view());
  if (!at) return RC_ERROR;
  const int64_t byte = read_integer(argv[2].view());
  if (number_kind(argv[2].view()) != NK_INTEGER || byte < 0 || byte > 255) {
    quarnError(interp, "%s: Invalid byte '%s'\r\n", argv[0].c_str(), argv[2].c_str());
    return RC_ERROR;
  }
  int64_t count = static_cast<int64_t>(at->bytes->size()) - at->offset;
  if (argc > 3 && !read_count(interp, argv[0], argv[3], count)) return RC_ERROR;
  if (!check_span(interp, argv[0].view(), *at, count)) return RC_ERROR;
  std::fill_n(at->bytes->begin() + at->offset, count, static_cast<unsigned char>(byte));
  return quarnSetResult(interp, format_int64(count).view());
}

// dumpmem POINTER ?COUNT?: a hex dump, 16 bytes a line: offset, bytes, printable characters.
QUARN_HANDLER(quarnCommandDumpmem) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto at = need_pointer(interp, argv[0].view(), argv[1].view());
  if (!at) return RC_ERROR;
  int64_t count = static_cast<int64_t>(at->bytes->size()) - at->offset;
  if (argc > 2 && !read_count(interp, argv[0], argv[2], count)) return RC_ERROR;
  if (!check_span(interp, argv[0].view(), *at, count)) return RC_ERROR;
  std::string out;
  for (int64_t line = 0; line < count; line += 16) {
    char cell[24];
    std::snprintf(cell, sizeof cell, "%08llx ", static_cast<unsigned long long>(at->offset + line));
    if (line) out += "\r\n";
    out += cell;
    std::string shown;
    for (int64_t i = line; i < line + 16; ++i) {
      if (i < count) {
        const unsigned char b = (*at->bytes)[static_cast<size_t>(at->offset + i)];
        std::snprintf(cell, sizeof cell, " %02x", b);
        out += cell;
        shown += b >= 32 && b < 127 ? static_cast<char>(b) : '.';
      } else {
        out += "   ";
      }
    }
    out += "  |" + shown + "|";
  }
  return quarnSetResult(interp, std::move(out));
}

// is_pointer TEXT: 1 when TEXT names a live buffer (and an offset within it).
QUARN_HANDLER(quarnCommandIsPointer) {
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return quarnSetResultFlag(interp, find_pointer(interp, argv[1].view()).has_value());
}

// addressof VAR / addressofb VAR: a new buffer holding a copy of the variable's text,
// NUL-terminated for addressof, exactly its bytes for addressofb.
QUARN_HANDLER(quarnCommandAddressof) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  Value saved = interp->result;
  if (quarnSetVar(interp, argv[1].view(), std::nullopt, true) != RC_OK) return RC_ERROR;
  const Value text = interp->result;
  interp->result = std::move(saved);
  const bool terminated = argv[0].view().back() != 'b';
  return set_text_or_fail(interp, new_buffer(interp, argv[0].view(), static_cast<int64_t>(text.size()) + terminated, text.view()));
}

// strptr TEXT: a new buffer holding TEXT and a terminating NUL.
QUARN_HANDLER(quarnCommandStrptr) {
  QUARN_MARK();
  if (argc != 2) return quarnArgError(interp, argc, argv, argv[0].c_str());
  return set_text_or_fail(interp, new_buffer(interp, argv[0].view(), static_cast<int64_t>(argv[1].size()) + 1, argv[1].view()));
}

// ofaddress POINTER ?LENGTH? (also @>): the text at the pointer, LENGTH bytes or up to the
// first NUL (or the buffer's end).
QUARN_HANDLER(quarnCommandOfaddress) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto at = need_pointer(interp, argv[0].view(), argv[1].view());
  if (!at) return RC_ERROR;
  const auto begin = at->bytes->begin() + at->offset;
  if (argc > 2) {
    int64_t count = 0;
    if (!read_count(interp, argv[0], argv[2], count) || !check_span(interp, argv[0].view(), *at, count)) return RC_ERROR;
    return quarnSetResult(interp, std::string(begin, begin + count));
  }
  return quarnSetResult(interp, std::string(begin, std::find(begin, at->bytes->end(), 0)));
}

// ofaddressb POINTER ?COUNT?: the bytes at the pointer as a list of numbers 0-255 (one byte by default).
QUARN_HANDLER(quarnCommandOfaddressb) {
  QUARN_MARK();
  if (argc < 2 || argc > 3) return quarnArgError(interp, argc, argv, argv[0].c_str());
  auto at = need_pointer(interp, argv[0].view(), argv[1].view());
  if (!at) return RC_ERROR;
  int64_t count = 1;
  if (argc > 2 && !read_count(interp, argv[0], argv[2], count)) return RC_ERROR;
  if (!check_span(interp, argv[0].view(), *at, count)) return RC_ERROR;
  std::string out;
  for (int64_t i = 0; i < count; ++i) {
    if (i) out += ' ';
    out += std::to_string((*at->bytes)[static_cast<size_t>(at->offset + i)]);
  }
  return quarnSetResult(interp, std::move(out));
}
