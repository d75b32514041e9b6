#pragma once
// The log: one line a message on standard error. Errors are counted, so the tests and the drive
// tool can treat a logged exception as a failure.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    /// Errors logged since the process started (or since the last ResetErrors).
    static int ErrorCount();
    static void ResetErrors();
    /// Hides Info lines; warnings and errors still show.
    static void SetQuiet(bool quiet);
    /// Sees every line before it is written; for tests. Pass nullptr to remove.
    static void SetListener(std::function<void(LogLevel, std::string_view)> listener);
};

/// Runs a hook and logs an exception that escapes it, so that one failing call ends alone.
template <class F>
bool Guarded(std::string_view what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error("{}: {}", what, e.what());
    } catch (...) {
        Log::Error("{}: unknown exception", what);
    }
    return false;
}

}  // namespace engine
