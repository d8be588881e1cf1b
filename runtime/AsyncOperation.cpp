/*
 * Settles an operation once: whichever of Complete or Fail comes first sets the state, then runs
 * the handlers; later calls do nothing.
 */
#include "AsyncOperation.h"

namespace rt {

Subscription AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> handler) {
    if (done_) {
        handler(*this);
        return {};
    }
    return completed_.Subscribe(std::move(handler));
}

void AsyncOperation::Complete() {
    if (done_) return;
    done_ = true;
    progress_ = 1;
    completed_.Invoke(*this);
    completed_.Clear();
}

void AsyncOperation::Fail(std::string error) {
    if (done_) return;
    failed_ = true;
    error_ = std::move(error);
    done_ = true;
    // Progress keeps its last value, unlike in Complete.
    completed_.Invoke(*this);
    completed_.Clear();
}

}  // namespace rt
