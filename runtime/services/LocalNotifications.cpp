/*
 * Stores notifications in a process-wide map keyed by id, beside a count of cancel requests.
 */
#include "services/LocalNotifications.h"

namespace rt::services {
namespace {
struct NotificationsState {
    std::map<int32_t, LocalNotifications::Notification> scheduled;
    int cancels = 0;
};
NotificationsState& Notifications() {
    static NotificationsState state;
    return state;
}
}  // namespace

void LocalNotifications::Cancel(int32_t id) {
    // Counts requests, not removals: cancelling an id that is not scheduled still adds one.
    ++Notifications().cancels;
    Notifications().scheduled.erase(id);
}
void LocalNotifications::Schedule(Notification notification) {
    // Scheduling an id that is already present replaces the earlier notification.
    Notifications().scheduled[notification.id] = std::move(notification);
}
const std::map<int32_t, LocalNotifications::Notification>& LocalNotifications::Scheduled() {
    return Notifications().scheduled;
}
int LocalNotifications::Cancels() {
    return Notifications().cancels;
}
void LocalNotifications::Reset() {
    Notifications() = NotificationsState{};
}

}  // namespace rt::services
