#include "drive/LogWatch.h"

#include "engine/host/Log.h"

namespace drive {

LogWatch::LogWatch() {
    engine::Log::SetListener([this](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
    });
}

LogWatch::~LogWatch() {
    engine::Log::SetListener(nullptr);
}

void LogWatch::Expect(std::string text, int line) {
    expected_.push_back({std::move(text), line});
}

std::optional<std::string> LogWatch::NextUnexpected() {
    while (answered_ < errors_.size()) {
        const std::string& error = errors_[answered_++];
        // Expectations are met in the order they are written: an error that is not the next one expected
        // is unexpected, even when a later expectation would take it.
        if (!expected_.empty() && error.find(expected_.front().text) != std::string::npos) {
            expected_.pop_front();
            continue;
        }
        return error;
    }
    return std::nullopt;
}

void LogWatch::Forget() {
    answered_ = errors_.size();
    expected_.clear();
}

}  // namespace drive
