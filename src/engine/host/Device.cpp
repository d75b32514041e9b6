/*
 * Keeps two process-wide strings, the data folder and the identifier, and ties them together
 * through the working directory. UseDataFolder enters the folder, and UniqueIdentifier then reads
 * or writes its file by a relative name, so the folder should be chosen before the identifier is
 * first asked for. The identifier is cached after that first call.
 */
#include "engine/host/Device.h"

#include <SDL.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/host/Log.h"
#include "engine/math/Random.h"

namespace engine {
namespace {
std::string dataFolder;
std::string identifier;
constexpr const char* kIdentifierFile = "device-id";

// Exactly 32 hex digits, the length NewIdentifier makes from 16 bytes; upper case passes too.
bool LooksLikeIdentifier(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

/// 128 random bits from the system, not the game's seeded generator (a seeded run must not share ids).
std::string NewIdentifier() {
    std::string id;
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    for (int i = 0; i < 16; ++i) {
        unsigned char byte = 0;
        if (!urandom.read(reinterpret_cast<char*>(&byte), 1)) byte = static_cast<unsigned char>(std::rand());
        static const char* hex = "0123456789abcdef";
        // High half first: the byte 0xA7 becomes "a7".
        id += hex[byte >> 4];
        id += hex[byte & 15];
    }
    return id;
}
}  // namespace

const std::string& Device::UniqueIdentifier() {
    if (!identifier.empty()) return identifier;
    std::ifstream in(kIdentifierFile);
    std::string stored;
    // A missing, cut or otherwise malformed file falls through, and a new identifier replaces it.
    if (in >> stored && LooksLikeIdentifier(stored)) {
        identifier = stored;
        return identifier;
    }
    identifier = NewIdentifier();
    std::ofstream out(kIdentifierFile, std::ios::trunc);
    out << identifier << "\n";
    // The identifier is still returned, but a later run may not find it again.
    if (!out) Log::Warning("could not keep the device identifier in {}", kIdentifierFile);
    return identifier;
}

const std::string& Device::DataFolder() {
    return dataFolder;
}

bool Device::UseDataFolder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        error = "data folder \"" + folder + "\" cannot be made: " + (ec ? ec.message() : "not a folder");
        return false;
    }
    // Creating a file tests the folder directly. The inner block closes the stream before the
    // probe is removed.
    const fs::path probe = fs::path(folder) / ".write-test";
    {
        std::ofstream out(probe);
        out << "ok";
        if (!out) {
            error = "data folder \"" + folder + "\" is not writable";
            return false;
        }
    }
    fs::remove(probe, ec);
    fs::current_path(folder, ec);
    if (ec) {
        error = "data folder \"" + folder + "\" cannot be entered: " + ec.message();
        return false;
    }
    // Read back after entering, so a relative `folder` is kept as an absolute path.
    dataFolder = fs::current_path().string();
    // Forces the next UniqueIdentifier call to look in the new folder.
    identifier.clear();
    return true;
}

std::string Device::DefaultDataFolder(const std::string& program) {
    // An empty variable counts as unset. With only HOME=/home/u, the program "demo" gets
    // /home/u/.local/share/demo; with neither, ".demo" under the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + program;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + program;
    return "." + program;
}

bool Device::OpenUrl(const std::string& url) {
    // rfind from position 0 can match only at the start, so this is a prefix test, and a
    // case-sensitive one.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Warning("not opening \"{}\": only web addresses open", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
