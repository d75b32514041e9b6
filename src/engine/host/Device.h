#pragma once
// What the game may ask of the device: a unique identifier, the data folder, opening web pages.

#include <string>

namespace engine {

class Device {
public:
    /// A random identifier kept in the data folder, made on first use.
    static const std::string& UniqueIdentifier();
    /// The data folder, which is also the working directory.
    static const std::string& DataFolder();
    /// Makes `folder` the data folder and the working directory, creating it when needed.
    /// False, with `error` naming the problem, when it cannot be made or written.
    static bool UseDataFolder(const std::string& folder, std::string& error);
    /// The user's data folder for `program`: $XDG_DATA_HOME/<program> or ~/.local/share/<program>.
    static std::string DefaultDataFolder(const std::string& program);
    /// Opens a web page in the user's browser; false when it cannot.
    static bool OpenUrl(const std::string& url);
};

}  // namespace engine
