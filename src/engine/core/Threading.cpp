/*
 * Dispatchers append under the lock, and OnUpdate takes callbacks from the front one at a time
 * until it finds the queue empty.
 */
#include "Threading.h"

#include <utility>

namespace CobbalEngine::Core {

std::mutex Threading::_lockObject;
std::deque<std::function<void()>> Threading::_messages;

void Threading::DispatchToMainThread(std::function<void()> message) {
    std::lock_guard lock(_lockObject);
    _messages.push_back(std::move(message));
}

size_t Threading::PendingCount() {
    std::lock_guard lock(_lockObject);
    return _messages.size();
}

void Threading::OnUpdate(float, float) {
    for (;;) {
        std::function<void()> message;
        {
            std::lock_guard lock(_lockObject);
            if (_messages.empty()) return;
            message = std::move(_messages.front());
            // Removed before it runs, so a callback that throws is not run again in the next
            // frame.
            _messages.pop_front();
        }
        if (message) message();
    }
}

}  // namespace CobbalEngine::Core
