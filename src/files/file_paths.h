// Path texts as the `file` command reads them: "/" and "\" both separate components, and
// a leading drive letter with a colon is kept apart. Pure text; no file-system access.
#pragma once

#include <string>
#include <string_view>

bool is_path_separator(char c);
// A separator the system itself takes in its paths ("/"; on Windows "\" too).
bool is_system_separator(char c);
// The path without trailing separators.
std::string_view strip_trailing_separators(std::string_view path);
// "X:" when the path starts with a drive letter and a colon, else empty.
std::string_view path_drive(std::string_view path);
// Up to and including the last separator (after any drive); empty when there is none.
std::string_view path_directory_part(std::string_view path);
// After the last separator.
std::string_view path_name(std::string_view path);
// Of the name: from its last "." (the dot included); empty when there is none.
std::string_view path_extension(std::string_view path);
// The name without its extension.
std::string_view path_stem(std::string_view path);
// Components between separators, empty ones not counted.
int path_component_count(std::string_view path);
// The path made absolute (from the current directory) with "." and ".." folded away; the
// file need not exist.
std::string full_path(const std::string& path);
