/*
 * Sends every message through Write, which counts errors, tells the listener and then prints. The
 * count, the quiet flag and the listener are shared by the whole process.
 */
#include "engine/host/Log.h"

#include <cstdio>

namespace engine {
namespace {
int errorCount = 0;
bool quiet = false;
std::function<void(LogLevel, std::string_view)>& Listener() {
    // Built on first use, so logging during static initialisation finds it ready.
    static std::function<void(LogLevel, std::string_view)> listener;
    return listener;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++errorCount;
    if (Listener()) Listener()(level, message);
    // Comes after the listener, which therefore still sees Info lines in quiet mode.
    if (quiet && level == LogLevel::Info) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a null, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

int Log::ErrorCount() {
    return errorCount;
}
void Log::ResetErrors() {
    errorCount = 0;
}
void Log::SetQuiet(bool q) {
    quiet = q;
}
void Log::SetListener(std::function<void(LogLevel, std::string_view)> listener) {
    Listener() = std::move(listener);
}

}  // namespace engine
