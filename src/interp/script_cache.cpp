// The compiled-script cache: a small table by text address in front of a table by text
// content. A text is compiled and kept the second time it is run, so scripts built once
// (eval of a joined text, a file read once) do not fill it.
#include "interp/script_cache.h"

#include <array>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace {
constexpr size_t kFrontSlots = 512;         // by address: loop bodies, procedure bodies, conditions
constexpr size_t kSeenSlots = 4096;         // fingerprints of texts run once
constexpr size_t kMaxKeptBytes = 32 << 20;  // past this the cache starts again empty
constexpr size_t kMaxKeptScripts = 16384;

struct FrontSlot {
  const char* data = nullptr;
  size_t size = 0;
  std::shared_ptr<const CompiledScript> script;
};

struct Cache {
  std::array<FrontSlot, kFrontSlots> front;
  std::unordered_map<std::string_view, std::shared_ptr<const CompiledScript>> by_text;
  std::array<size_t, kSeenSlots> seen{};
  size_t kept_bytes = 0;
};

Cache& cache() {
  static Cache instance;
  return instance;
}

FrontSlot& front_slot(Cache& c, const char* data) {
  const auto address = reinterpret_cast<uintptr_t>(data);
  return c.front[(address >> 3 ^ address >> 12) % kFrontSlots];
}

bool same_text(const CompiledScript& script, std::string_view text) {
  return script.text.size() == text.size() && std::memcmp(script.text.data(), text.data(), text.size()) == 0;
}

// True the first time a text is met (by fingerprint): it is then run without being kept.
bool first_sighting(Cache& c, size_t hash) {
  size_t& slot = c.seen[hash % kSeenSlots];
  if (slot == hash) return false;
  slot = hash;
  return true;
}

std::shared_ptr<const CompiledScript> compile_kept(Cache& c, std::string_view text) {
  if (c.kept_bytes + text.size() > kMaxKeptBytes || c.by_text.size() >= kMaxKeptScripts) script_cache_clear();
  auto script = std::make_shared<CompiledScript>();
  script->owned.assign(text);
  script->text = script->owned;
  compile_script(*script);
  c.kept_bytes += text.size();
  c.by_text.emplace(script->text, script);
  return script;
}
}  // namespace

std::shared_ptr<const CompiledScript> script_cache_find(std::string_view text) {
  Cache& c = cache();
  FrontSlot& slot = front_slot(c, text.data());
  if (slot.data == text.data() && slot.script && same_text(*slot.script, text)) return slot.script;
  if (text.size() > kMaxCachedScript) return nullptr;
  std::shared_ptr<const CompiledScript> script;
  if (auto it = c.by_text.find(text); it != c.by_text.end()) {
    script = it->second;
  } else {
    if (first_sighting(c, std::hash<std::string_view>{}(text))) return nullptr;
    script = compile_kept(c, text);
  }
  slot = FrontSlot{text.data(), text.size(), script};
  return script;
}

void script_cache_clear() {
  Cache& c = cache();
  c.front.fill(FrontSlot{});
  c.by_text.clear();
  c.kept_bytes = 0;
}
