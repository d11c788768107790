#pragma once

#include <string>

namespace engine {

// The writable data folder (stored preferences, copied language files, ...): dataDirOption when
// given (--data-dir), else $XDG_DATA_HOME/scrapyard when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/scrapyard. Creates it with its parents. Returns the absolute path, or "" with
// a one-line error when there is no usable folder. The result is remembered for CurrentDataFolder().
std::string DataFolder(const std::string& dataDirOption, std::string* error = nullptr);

// The folder the last successful DataFolder() call chose; "" before that. Game code that needs the
// writable data folder (the localisation Part's "Languages" copy) reads it here.
const std::string& CurrentDataFolder();

}  // namespace engine
