// TvkRequestCallback<TData>: one kind of platform request, one at a time. MakeRequest (in each kind) checks,
// starts the SDK operation and keeps its handle; the SDK's single completion becomes exactly one success or
// error event, after which the object is free again (still pending while the handlers run).
// The kind's own handlers are subscribed first, in its constructor, so they run before any user's.
// Main thread only. The completion callback handed to the SDK holds the object weakly: a request object
// destroyed while pending is simply not called.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "Event.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/OrbitError.h"
#include "platform/sdk/RuntimeProxies.h"
#include "services/accounts/MakeTvkRequestResult.h"

namespace Kyr::Mobile::Services {

template <class TData>
class TvkRequestCallback {
public:
    using Data = TData;
    virtual ~TvkRequestCallback() = default;

    rt::Event<TData> OnTvkRequestSuccess;
    rt::Event<orbit::OrbitError> OnTvkRequestError;
    std::shared_ptr<orbit::AsyncOperationProxy> PendingOperationProxy;

    bool IsOperationPending() const { return static_cast<bool>(PendingOperationProxy); }
    uint64_t PendingOperationId() const {
        return PendingOperationProxy ? PendingOperationProxy->OperationId() : 0;
    }

    virtual MakeTvkRequestResult CanMakeRequest() {
        if (!orbit::Orbit::IsInitialized()) return MakeTvkRequestResult::FAIL_ORBIT_UNINITIALIZED;
        if (IsOperationPending()) return MakeTvkRequestResult::FAIL_ALREADY_PENDING;
        return MakeTvkRequestResult::SUCCESS;
    }

    MakeTvkRequestResult TrySetOperationProxy(std::shared_ptr<orbit::AsyncOperationProxy> handle) {
        if (!handle || !handle->IsValid()) return MakeTvkRequestResult::FAIL_INVALID;
        PendingOperationProxy = std::move(handle);
        return MakeTvkRequestResult::SUCCESS;
    }

    void ExternalTvkRequestComplete(uint64_t operationId, TData data, orbit::OrbitError error) {
        TvkRequestComplete(std::move(data), error);
        Reset();
        if (AfterCompletion) AfterCompletion();
    }
    // Run once the object is free again after each answer (the owner may make the next request here).
    std::function<void()> AfterCompletion;

    // Keeps one registration of the owner's pair: a second call replaces the first.
    void RegisterHandlers(std::function<void(TData)> onSuccess,
                          std::function<void(orbit::OrbitError)> onError) {
        _userSuccess = OnTvkRequestSuccess.Subscribe(std::move(onSuccess));
        _userError = OnTvkRequestError.Subscribe(std::move(onError));
    }
    void UnregisterHandlers() {
        _userSuccess.Reset();
        _userError.Reset();
    }

protected:
    virtual void TvkRequestComplete(TData data, orbit::OrbitError error) {
        if (error != orbit::OrbitError::Success) {
            OnTvkRequestError.Invoke(error);
        } else {
            OnTvkRequestSuccess.Invoke(std::move(data));
        }
    }
    virtual void Reset() { PendingOperationProxy.reset(); }

    // The completion to hand to the SDK, for callbacks of shape (operation id, data, error, status).
    template <class Status>
    auto Completion() {
        std::weak_ptr<int> alive = _alive;
        return [this, alive](uint64_t operationId, TData data, orbit::OrbitError error, Status) {
            if (alive.expired()) return;
            ExternalTvkRequestComplete(operationId, std::move(data), error);
        };
    }

    rt::Subscription _ownSuccess, _ownError;

private:
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    rt::Subscription _userSuccess, _userError;
};

}  // namespace Kyr::Mobile::Services
