// A subscription token that a copy does not share: copying a component (a prefab instance, a service asset
// copy) gives the copy no subscription, so the copy subscribes for itself when it wakes. A move keeps it.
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
    // A move keeps the subscription (a list of tokens growing, a token handed to its holder).
    FreshSubscription(FreshSubscription&& other) noexcept : token_(std::move(other.token_)) {}
    FreshSubscription& operator=(FreshSubscription&& other) noexcept {
        token_ = std::move(other.token_);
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
