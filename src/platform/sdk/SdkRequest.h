// The shape of every SDK request: a fresh callback functor around the caller's callback, the native call
// with the functor's handle, and the returned native operation as an owning AsyncOperationProxy; requests
// that check raise a pending native error after the call (the operation proxy is then dropped).
#pragma once

#include <memory>

#include "PendingNativeError.h"
#include "Proxy.h"
#include "RuntimeProxies.h"

namespace orbit::_impl {

template <class Impl, class Callback, class Call>
std::shared_ptr<AsyncOperationProxy> Request(Callback callback, Call&& call, bool checks) {
    auto functor = NewProxy<Impl>(std::move(callback));
    void* op = call(Proxy::getCPtr(functor));
    auto operation = NewProxy<AsyncOperationProxy>(op, true);
    if (checks) PendingNativeError::Check();
    return operation;
}

}  // namespace orbit::_impl
