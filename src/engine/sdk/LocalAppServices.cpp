/*
 * Serves analytics and crash lines by logging them at once, while dependency, configuration and
 * push requests are answered through replies_ at a later frame's start. Configuration values move
 * from server_ to fetched_ on a fetch and from there to active_ on activation, with defaults_ kept
 * apart and merged in only on reading. Requests made in one frame are answered in the order asked,
 * so defaults, fetch and activate may be queued together. A request without a callback still does
 * its work.
 */
#include "engine/sdk/LocalAppServices.h"

#include <fmt/format.h>

#include "engine/host/Log.h"

namespace engine::sdk {
namespace {

std::string Text(const ParameterValue& value) {
    struct {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return fmt::format("{}", i); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        // Quoted so that text can be told from other types in the log: the string 5 prints as "5",
        // the number as 5.
        std::string operator()(const std::string& s) const { return fmt::format("\"{}\"", s); }
    } text;
    return std::visit(text, value);
}

}  // namespace

void LocalAppServices::CheckDependencies(std::function<void(DependencyStatus)> done) {
    replies_.Later([this, done = std::move(done)] {
        if (done) done(status_);
    });
}

void LocalAppServices::LogEvent(std::string_view name, std::span<const Parameter> parameters) {
    std::string line = fmt::format("analytics: {}", name);
    for (const Parameter& p : parameters) line += fmt::format(" {}={}", p.name, Text(p.value));
    // Passed as an argument, so braces in an event name or value are printed and not read as
    // placeholders.
    Log::Info("{}", line);
}

void LocalAppServices::SetUserId(std::string_view userId) {
    Log::Info("analytics: user id \"{}\"", userId);
}

void LocalAppServices::SetUserProperty(std::string_view name, std::string_view value) {
    Log::Info("analytics: user property {}=\"{}\"", name, value);
}

void LocalAppServices::CrashLog(std::string_view line) {
    Log::Info("crash log: {}", line);
}

void LocalAppServices::SetConfigDefaults(ConfigValues defaults, std::function<void(TaskResult)> done) {
    replies_.Later([this, defaults = std::move(defaults), done = std::move(done)]() mutable {
        // Replaces the earlier defaults as a whole; keys absent from the new set are gone.
        defaults_ = std::move(defaults);
        if (done) done(std::nullopt);
    });
}

void LocalAppServices::FetchConfig(double /*cacheExpirationSeconds*/, std::function<void(TaskResult)> done) {
    replies_.Later([this, done = std::move(done)] {
        // Copied when the answer runs, so values put on the server after the call but before that
        // frame are still fetched.
        fetched_ = server_;
        if (done) done(std::nullopt);
    });
}

void LocalAppServices::ActivateConfig(std::function<void(TaskResult, bool changed)> done) {
    replies_.Later([this, done = std::move(done)] {
        // Compared before the copy overwrites active_; activating twice after one fetch reports a
        // change at most the first time.
        const bool changed = active_ != fetched_;
        active_ = fetched_;
        if (done) done(std::nullopt, changed);
    });
}

ConfigValues LocalAppServices::AllConfigValues() const {
    ConfigValues all = active_;
    // With defaults a=1, b=2 and active a=5, the result is a=5, b=2.
    all.insert(defaults_.begin(), defaults_.end());  // keeps the active value where both have a key
    return all;
}

void LocalAppServices::SubscribePush(std::function<void(std::string_view token)> onToken,
                                     std::function<void(const PushMessage&)> /*onMessage*/) {
    // Nothing sends messages to this machine; the token only shows that the subscription works.
    replies_.Later([onToken = std::move(onToken)] {
        if (onToken) onToken("local-push-token");
    });
}

}  // namespace engine::sdk
