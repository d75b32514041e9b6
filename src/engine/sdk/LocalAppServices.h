#pragma once
// App services on this machine alone: every dependency is there, analytics events and crash-log
// lines go to the log at Info level, remote configuration serves its defaults (and whatever values
// were put on the stand-in server), and the push service hands out one token and no messages.

#include "engine/sdk/AppServices.h"
#include "engine/sdk/Dispatcher.h"

namespace engine::sdk {

class LocalAppServices final : public AppServices {
public:
    explicit LocalAppServices(MainThreadDispatcher& dispatcher,
                              DependencyStatus status = DependencyStatus::Available)
        : replies_(dispatcher), status_(status) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(std::string_view name, std::span<const Parameter> parameters = {}) override;
    void SetUserId(std::string_view userId) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void CrashLog(std::string_view line) override;
    double DefaultCacheExpiration() const override { return 12 * 3600.0; }
    void SetConfigDefaults(ConfigValues defaults, std::function<void(TaskResult)> done) override;
    void FetchConfig(double cacheExpirationSeconds, std::function<void(TaskResult)> done) override;
    void ActivateConfig(std::function<void(TaskResult, bool changed)> done) override;
    ConfigValues AllConfigValues() const override;
    void SubscribePush(std::function<void(std::string_view token)> onToken,
                       std::function<void(const PushMessage&)> onMessage) override;

    /// What the next fetch brings, as if set on a configuration server.
    void SetServerValues(ConfigValues values) { server_ = std::move(values); }

private:
    Replies replies_;
    DependencyStatus status_;
    ConfigValues defaults_;
    ConfigValues server_;
    ConfigValues fetched_;
    ConfigValues active_;
};

}  // namespace engine::sdk
