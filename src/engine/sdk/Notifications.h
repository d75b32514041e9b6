#pragma once
// Local notifications as Android gives them: channels, notifications sent for a time, cancelling.
// The numbers of the importance and lock-screen enums are Android's own and are passed on as they are.

#include <chrono>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine::sdk {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool canShowBadge = true;
    bool enableLights = true;
    bool enableVibration = true;
    LockScreenVisibility lockScreen = LockScreenVisibility::Public;
};

enum class NotificationStyle { None = 0, BigText = 2 };

struct Notification {
    std::string title;
    std::string text;
    std::chrono::system_clock::time_point fireTime;  ///< When it shows.
    int number = 1;                                  ///< The count shown with it.
    NotificationStyle style = NotificationStyle::BigText;
    Color color{1, 1, 1, 1};
    std::string smallIcon;  ///< Resource names of the app's icons.
    std::string largeIcon;
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(std::string_view channelId) = 0;
    /// Schedules `notification` on a channel; returns its id.
    virtual int Send(const Notification& notification, std::string_view channelId) = 0;
    virtual void Cancel(int id) = 0;
    /// Every notification of the app, shown or still to come.
    virtual void CancelAll() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
};

}  // namespace engine::sdk
