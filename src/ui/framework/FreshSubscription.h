// A subscription token that a copy does not share: copying a component (a prefab instance, a service asset
// copy) gives the copy no subscription, so the copy subscribes for itself when it wakes.
#pragma once

#include <utility>

#include "Event.h"

class FreshSubscription {
public:
    FreshSubscription() = default;
    FreshSubscription(const FreshSubscription&) {}
    FreshSubscription& operator=(const FreshSubscription&) {
        token_.Reset();
        return *this;
    }
    FreshSubscription& operator=(rt::Subscription&& token) {
        token_ = std::move(token);
        return *this;
    }
    void Reset() { token_.Reset(); }
    bool Active() const { return token_.Active(); }

private:
    rt::Subscription token_;
};
