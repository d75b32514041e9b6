/*
 * Loads the save file once and replaces it whole on each save. The first Init puts the bytes into
 * json, which stays fixed while SaveDB writes new content to the path, so KeepStartupCopy can
 * still write out the original later. Copies and files moved aside take names that were free, so
 * they do not overwrite earlier ones. Init has to run before GetData or KeepStartupCopy, which
 * otherwise find an empty text.
 */
#include "core/store/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/host/Device.h"
#include "engine/host/Log.h"

namespace {

std::string ErrorText(int error) {
    return std::strerror(error);
}

/// The whole file; none when it cannot be opened or read.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(bytes).str();
}

// write may take fewer bytes than asked, so the loop goes on from done: if the first call takes 6
// of 10 bytes, the next is given the other 4. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

/// Writes the bytes to `path + ".tmp"`, flushes them to the disk and renames that file over `path`.
bool WriteReplacing(const std::string& path, const std::string& bytes, std::string& error) {
    // The temporary file lies in the same folder because rename does not work across file systems.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = temporary + ": " + ErrorText(errno);
        return false;
    }
    // The flush has to come before the rename, or a crash could leave the save's name on a file
    // whose bytes never reached the disk.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is kept at once, since close and unlink may change it; a close failure counts only
    // when nothing failed earlier, so the first cause is reported.
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        error = path + ": " + ErrorText(failure);
        return false;
    }
    // The rename reaches the disk with its folder; a failure here still leaves one whole file.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

/// The first of "<path>.damaged", "<path>.damaged-2", ... that does not exist yet, made and opened for
/// writing; -1 when none can be made.
int CreateFreeCopy(const std::string& path, std::string& name) {
    for (int n = 1; n < 1000; ++n) {
        name = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        // O_EXCL checks for the name and creates it in one step, so an existing copy is never
        // opened. Only EEXIST moves on to the next number; another error ends the search.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

SaveFile::SaveFile(std::string path) : DB_PATH_EDITOR(std::move(path)) {}

bool SaveFile::Init() {
    if (!dbInitialize) ReadOnce();
    dbInitialize = true;
    return true;
}

void SaveFile::ReadOnce() {
    std::error_code ec;
    if (!std::filesystem::exists(DB_PATH_EDITOR, ec)) return;
    if (std::optional<std::string> bytes = ReadWhole(DB_PATH_EDITOR)) {
        json = std::move(*bytes);
        return;
    }
    // The first save would replace a file that is there but cannot be read; move it aside whole.
    std::string aside;
    // The empty file made here reserves the name, and the rename then replaces it.
    const int fd = CreateFreeCopy(DB_PATH_EDITOR, aside);
    if (fd >= 0) ::close(fd);
    if (fd >= 0 && ::rename(DB_PATH_EDITOR.c_str(), aside.c_str()) == 0) {
        engine::Log::Warning("{} cannot be read; moved it to {} and started without it", DB_PATH_EDITOR,
                             aside);
    } else {
        if (fd >= 0) ::unlink(aside.c_str());
        engine::Log::Error("{} cannot be read, nor moved aside: {}", DB_PATH_EDITOR, ErrorText(errno));
    }
}

bool SaveFile::SaveDB(const std::string& database) {
    if (database.empty()) return true;
    std::string error;
    if (!WriteReplacing(DB_PATH_EDITOR, database, error)) {
        engine::Log::Error("Error ao persistir o JSON: {}", error);
        return false;
    }
    return true;
}

std::string SaveFile::KeepStartupCopy() {
    if (copied || json.empty()) return copyPath;
    // Set before the attempt, so a failed copy is not tried again and later calls return the empty
    // copyPath.
    copied = true;
    std::string name;
    const int fd = CreateFreeCopy(DB_PATH_EDITOR, name);
    bool ok = fd >= 0 && WriteAll(fd, json) && ::fsync(fd) == 0;
    const int failure = errno;
    if (fd >= 0 && ::close(fd) != 0) ok = false;
    if (!ok) {
        if (fd >= 0) ::unlink(name.c_str());
        engine::Log::Error("could not keep a copy of {}: {}", DB_PATH_EDITOR, ErrorText(failure));
        return copyPath;
    }
    copyPath = name;
    return copyPath;
}

MobileStrategy::MobileStrategy() : SaveFile("database.json") {}

bool MobileStrategy::Init() {
    const std::string& folder = engine::Device::DataFolder();
    // The path must be in place before SaveFile::Init reads from it. A later Init can change where
    // saves go, but json keeps the first text.
    DB_PATH_EDITOR = folder.empty() ? "database.json" : folder + "/database.json";
    return SaveFile::Init();
}
