// The configuration file read by `option NAME reset`: a small INI file whose [Config]
// section holds switches such as "AutoExec=1".
#pragma once

#include <optional>
#include <string>
#include <string_view>

// $QUARN_CONFIG, else $XDG_CONFIG_HOME/quarn/quarn.ini, else $HOME/.config/quarn/quarn.ini;
// empty when none of these can be formed. The file need not exist.
std::string quarnConfigPath();

// The switch `key` of `[section]` (names compared without regard to case; values 0/1,
// on/off, true/false). nullopt when the file, the key or a valid value is missing.
std::optional<bool> read_config_flag(const std::string& path, std::string_view section, std::string_view key);
