/*
 * Draws /tmp folders with mkdtemp until a name has no 0 followed by x, b, o or h, removing each
 * rejected folder. It gives up after 100 draws, returning "" then or when mkdtemp fails.
 */
#include "common/scratch_folder.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {
bool holds_number_prefix(const std::string& name) {
  for (size_t i = 0; i + 1 < name.size(); ++i)
    if (name[i] == '0' && std::string("xXbBoOhH").find(name[i + 1]) != std::string::npos) return true;
  return false;
}
}  // namespace

std::string MakeScratchFolder(const std::string& prefix) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string pattern = "/tmp/" + prefix + "_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";
    std::string made = buffer.data();
    if (!holds_number_prefix(made)) return made;
    std::filesystem::remove(made);
  }
  return "";
}
