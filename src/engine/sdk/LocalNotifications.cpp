/*
 * Channels are kept by id and sent notifications in one list, and nothing ever moves an entry from
 * scheduled to displayed. Instead, a query or a bulk cancel compares the fire time with the system
 * clock at that moment, so an entry can count as scheduled in one call and as displayed in the
 * next. A channel must be registered before Send accepts it; deleting it later leaves the
 * notifications already sent on it in the list.
 */
#include "engine/sdk/LocalNotifications.h"

#include <algorithm>

#include "engine/host/Log.h"

namespace engine::sdk {
namespace {

bool Due(const LocalNotifications::Sent& s) {
    // The boundary counts as due: a fire time equal to the current time is displayed, not
    // scheduled.
    return s.notification.fireTime <= std::chrono::system_clock::now();
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the settings kept under it.
    channels_[channel.id] = channel;
}

void LocalNotifications::DeleteChannel(std::string_view channelId) {
    if (auto it = channels_.find(channelId); it != channels_.end()) channels_.erase(it);
}

int LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    // Android drops a notification sent on a channel it does not know; so do we, with a line.
    if (!channels_.contains(channelId)) {
        Log::Warning("notifications: no channel \"{}\"; \"{}\" is dropped", channelId, notification.title);
        // 0 stands for "not sent"; ids of kept notifications start at 1.
        return 0;
    }
    // The cast cuts toward zero, so 90.7 s ahead is logged as 90; a time a second or more in the
    // past gives a negative count, and the entry is still kept.
    const auto inSeconds = std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime -
                                                                            std::chrono::system_clock::now());
    Log::Info("notifications: \"{}\" in {} s on {}", notification.title, inSeconds.count(), channelId);
    sent_.push_back({.id = ++lastId_, .channelId = std::string(channelId), .notification = notification});
    return lastId_;
}

void LocalNotifications::Cancel(int id) {
    std::erase_if(sent_, [id](const Sent& s) { return s.id == id; });
}

void LocalNotifications::CancelAllDisplayed() {
    std::erase_if(sent_, Due);
}

void LocalNotifications::CancelAllScheduled() {
    std::erase_if(sent_, [](const Sent& s) { return !Due(s); });
}

std::vector<LocalNotifications::Sent> LocalNotifications::Scheduled() const {
    std::vector<Sent> out;
    std::ranges::copy_if(sent_, std::back_inserter(out), [](const Sent& s) { return !Due(s); });
    return out;
}

}  // namespace engine::sdk
