// The interpreter's byte buffers and the reading of pointer texts.
#include "records/byte_buffers.h"

#include <algorithm>
#include <cstring>

#include "support/numbers.h"
#include "records/family_state.h"
#include "support/limits.h"

namespace {
// Every pointer text starts with this prefix, as in "mem3" or "mem3+16".
constexpr std::string_view kPrefix = "mem";

// Reads the decimal digits of text (at least one, at most 18).
bool read_digits(std::string_view text, int64_t& out) {
  // The limit of 18 digits keeps out * 10 + digit below the int64 maximum, so the loop cannot
  // overflow.
  if (text.empty() || text.size() > 18) return false;
  out = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return true;
}
}  // namespace

// Each interpreter has one ByteBuffers, kept under the family name "buffers".
ByteBuffers& byte_buffers(Interp* interp) { return family_state<ByteBuffers>(interp, "buffers"); }

std::string pointer_text(int64_t handle, int64_t offset) {
  std::string text = std::string(kPrefix) + std::to_string(handle);
  // A zero offset is left out: handle 3 gives "mem3", offset 16 gives "mem3+16".
  if (offset) text += "+" + std::to_string(offset);
  return text;
}

std::optional<BufferPointer> find_pointer(Interp* interp, std::string_view text) {
  if (!text.starts_with(kPrefix)) return std::nullopt;
  text.remove_prefix(kPrefix.size());
  BufferPointer at;
  const size_t plus = text.find('+');
  // With no '+', substr takes the rest. An empty part such as "mem+5" or "mem3+" fails
  // read_digits.
  if (!read_digits(text.substr(0, plus), at.handle)) return std::nullopt;
  if (plus != std::string_view::npos && !read_digits(text.substr(plus + 1), at.offset)) return std::nullopt;
  ByteBuffers& store = byte_buffers(interp);
  auto found = store.buffers.find(at.handle);
  // An offset equal to the size is allowed, so it points just past the end; check_span then bounds
  // any count from there.
  if (found == store.buffers.end() || at.offset > static_cast<int64_t>(found->second.size())) return std::nullopt;
  // A std::map keeps its elements in place when other handles are added, so this pointer holds
  // while the buffer stays in the map.
  at.bytes = &found->second;
  return at;
}

std::optional<BufferPointer> need_pointer(Interp* interp, std::string_view command, std::string_view text) {
  auto at = find_pointer(interp, text);
  if (!at)
    quarnError(interp, "%s: '%s' is not a buffer pointer\r\n", std::string(command).c_str(), std::string(text).c_str());
  return at;
}

bool check_span(Interp* interp, std::string_view command, const BufferPointer& at, int64_t count) {
  const auto size = static_cast<int64_t>(at.bytes->size());
  // Written as count <= size - offset rather than offset + count <= size, which avoids overflow;
  // offset is at most size from find_pointer. Size 32, offset 16 and count 20 fail, since 20 > 16.
  if (count >= 0 && count <= size - at.offset) return true;
  quarnError(interp, "%s: %lld bytes at offset %lld lie outside the %lld-byte buffer %s\r\n",
             std::string(command).c_str(), static_cast<long long>(count), static_cast<long long>(at.offset),
             static_cast<long long>(size), pointer_text(at.handle).c_str());
  return false;
}

std::optional<std::string> new_buffer(Interp* interp, std::string_view command, int64_t size, std::string_view text) {
  ByteBuffers& store = byte_buffers(interp);
  // The report gives the bytes still free under kMaxTextBytes.
  if (size < 0 || !within_text_limit(store.total + size)) {
    quarnError(interp, kMsgSizeLimit, std::string(command).c_str(), static_cast<long long>(size),
               static_cast<long long>(kMaxTextBytes - store.total));
    return std::nullopt;
  }
  // Handles come from a counter that only grows, so operator[] makes a fresh entry and a handle is
  // never reused.
  std::vector<unsigned char>& bytes = store.buffers[store.next];
  bytes.assign(static_cast<size_t>(size), 0);
  // A text longer than the buffer is cut to its size; a shorter one leaves the remaining bytes
  // zero.
  if (!text.empty() && !bytes.empty()) std::memcpy(bytes.data(), text.data(), std::min(text.size(), bytes.size()));
  store.total += size;
  return pointer_text(store.next++);
}
