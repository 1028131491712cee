// Process-wide cache of compiled scripts, keyed by the script's exact text: a text that
// changes, even in place at the same address, never meets the form compiled for the old one.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "interp/compiled_script.h"

// Texts longer than this are compiled and run a command at a time, never kept.
constexpr size_t kMaxCachedScript = 1 << 20;

// The compiled form of `text`, or null when the text is not worth keeping yet (met for the
// first time, or too long): the caller then compiles it as it runs.
std::shared_ptr<const CompiledScript> script_cache_find(std::string_view text);

// Forgets every compiled form (forms still running stay alive until they finish).
void script_cache_clear();
