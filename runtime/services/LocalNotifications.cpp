#include "services/LocalNotifications.h"

namespace rt::services {
namespace {
struct State {
    std::map<int32_t, LocalNotifications::Notification> scheduled;
    int cancels = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void LocalNotifications::Cancel(int32_t id) {
    ++S().cancels;
    S().scheduled.erase(id);
}
void LocalNotifications::Schedule(Notification notification) {
    S().scheduled[notification.id] = std::move(notification);
}
const std::map<int32_t, LocalNotifications::Notification>& LocalNotifications::Scheduled() {
    return S().scheduled;
}
int LocalNotifications::Cancels() {
    return S().cancels;
}
void LocalNotifications::Reset() {
    S() = State{};
}

}  // namespace rt::services
