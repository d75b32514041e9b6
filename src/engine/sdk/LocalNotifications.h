#pragma once
// Notifications on this machine alone: kept in a list, shown to nobody. One whose time has come
// counts as displayed.

#include <map>
#include <vector>

#include "engine/sdk/Notifications.h"

namespace engine::sdk {

class LocalNotifications final : public Notifications {
public:
    struct Sent {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(std::string_view channelId) override;
    int Send(const Notification& notification, std::string_view channelId) override;
    void Cancel(int id) override;
    void CancelAll() override { sent_.clear(); }
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;

    const std::map<std::string, NotificationChannel, std::less<>>& Channels() const { return channels_; }
    /// Every notification kept, in the order sent.
    const std::vector<Sent>& All() const { return sent_; }
    /// Those whose time is still to come.
    std::vector<Sent> Scheduled() const;

private:
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::vector<Sent> sent_;
    int lastId_ = 0;
};

}  // namespace engine::sdk
