// The callback functors: one SDK functor class per callback kind (CallbackFunctor<Traits>, named as the SDK
// names it: LogFctFunctor, TitleStorageGetCallbackFunctor ...) and its implementation around a system
// callback (CallbackFunctorImpls::LogFct ...). An implementation connects its Call, TakeRef and ReleaseRef to
// the native functor when it is made; the native side then calls Call to deliver, and TakeRef / ReleaseRef
// while it holds the functor. gcRefs holds the implementation alive (and its callback's captures) for as long
// as the SDK holds it, though nobody else does. When the native functor is destroyed (a Dispose, or the clear
// before termination), the SDK can release nothing more, so gcRefs is emptied then.
// Every SDK operation that takes a callback builds a fresh implementation; callers never see it.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Callbacks.h"
#include "Log.h"
#include "NativeLibrary.h"
#include "Proxy.h"

namespace orbit {

template <class F>
struct CallbackSignature;
template <class... A>
struct CallbackSignature<std::function<void(A...)>> {
    using Type = void(A...);
    using Tuple = std::tuple<A...>;
};

template <class Traits, class Sig = typename CallbackSignature<typename Traits::Callback>::Type>
class CallbackFunctor;

template <class Traits, class... A>
class CallbackFunctor<Traits, void(A...)> : public Proxy {
public:
    using RegisteredAs = CallbackFunctor;
    static constexpr bool kRegistered = Traits::kRegistered;
    static void ClearAllProxies() { RegistryOf<CallbackFunctor>().ClearAllProxies(); }

    // The SDK's own defaults; every implementation overrides all three.
    virtual void Call(A... args) {}
    virtual void TakeRef() {}
    virtual void ReleaseRef() {}

protected:
    CallbackFunctor() : Proxy(NewNative(), true) {}

    void DestroyNative(void* handle) override {
        static EntryPoint<void(void*)> destroy{Traits::kDelete};
        destroy(handle);
    }

    void OnCreated() override {
        _self = std::make_unique<std::weak_ptr<CallbackFunctor>>(
            std::static_pointer_cast<CallbackFunctor>(proxyListHandle.lock()));
        static EntryPoint<void(void*, void*, void*, void*, void*)> connect{Traits::kConnect};
        connect(nativeHandle, _self.get(), reinterpret_cast<void*>(&Dispatch<typename Traits::Native>::Call),
                reinterpret_cast<void*>(&TakeThunk), reinterpret_cast<void*>(&ReleaseThunk));
    }

private:
    static void* NewNative() {
        static EntryPoint<void*()> make{Traits::kNew};
        return make();
    }

    static std::shared_ptr<CallbackFunctor> Target(void* ctx) {
        return ctx ? static_cast<std::weak_ptr<CallbackFunctor>*>(ctx)->lock() : nullptr;
    }

    template <class Native>
    struct Dispatch;
    template <class... N>
    struct Dispatch<void(void*, N...)> {
        static void Call(void* ctx, N... native) {
            std::shared_ptr<CallbackFunctor> self = Target(ctx);
            if (!self) return;
            // Nothing may unwind into the native caller.
            try {
                std::apply([&](auto&&... a) { self->Call(std::forward<decltype(a)>(a)...); },
                           Traits::Wrap(native...));
            } catch (const std::exception& e) {
                rt::Log::Exception(std::string("[orbit] A platform SDK callback threw: ") + e.what());
            }
        }
    };
    static void TakeThunk(void* ctx) {
        if (auto self = Target(ctx)) self->TakeRef();
    }
    static void ReleaseThunk(void* ctx) {
        if (auto self = Target(ctx)) self->ReleaseRef();
    }

    std::unique_ptr<std::weak_ptr<CallbackFunctor>> _self;
};

template <class Traits, class Sig = typename CallbackSignature<typename Traits::Callback>::Type>
class CallbackFunctorImpl;

template <class Traits, class... A>
class CallbackFunctorImpl<Traits, void(A...)> final : public CallbackFunctor<Traits> {
public:
    explicit CallbackFunctorImpl(typename Traits::Callback f) : func(std::move(f)) {}

    void Call(A... args) override {
        if (func) func(std::move(args)...);
    }
    void TakeRef() override {
        gcRefs.push_back(std::static_pointer_cast<CallbackFunctorImpl>(this->proxyListHandle.lock()));
    }
    void ReleaseRef() override {
        if (gcRefs.empty()) {
            rt::Log::Error(std::string("[orbit] ReleaseRef without a matching TakeRef on ") + Traits::kNew);
            return;
        }
        std::shared_ptr<CallbackFunctorImpl> last = std::move(gcRefs.back());
        gcRefs.pop_back();
    }
    void Dispose() override {
        CallbackFunctor<Traits>::Dispose();
        std::vector<std::shared_ptr<CallbackFunctorImpl>> refs = std::move(gcRefs);
        gcRefs.clear();
    }

    typename Traits::Callback func;
    std::vector<std::shared_ptr<CallbackFunctorImpl>> gcRefs;
};

#define ORBIT_FUNCTOR_TRAITS(Kind, Registered, ...)                                        \
    struct Kind##Traits {                                                                  \
        static constexpr const char* kNew = "new_orbit_" #Kind "Functor";                  \
        static constexpr const char* kDelete = "delete_orbit_" #Kind "Functor";            \
        static constexpr const char* kConnect = "orbit_" #Kind "Functor_director_connect"; \
        static constexpr bool kRegistered = Registered;                                    \
        using Callback = Callbacks::Kind;                                                  \
        using Native = void(void*, __VA_ARGS__);                                           \
        static CallbackSignature<Callback>::Tuple Wrap(__VA_ARGS__);                       \
    };                                                                                     \
    using Kind##Functor = CallbackFunctor<Kind##Traits>;                                   \
    namespace CallbackFunctorImpls {                                                       \
    using Kind = CallbackFunctorImpl<Kind##Traits>;                                        \
    }

// Requests with a result: (operation id, data, error, status).
#define ORBIT_DATA_FUNCTOR(Kind) ORBIT_FUNCTOR_TRAITS(Kind, true, uint64_t, void*, uint64_t, void*)
// Requests without one: (operation id, error, status).
#define ORBIT_STATUS_FUNCTOR(Kind, Registered) \
    ORBIT_FUNCTOR_TRAITS(Kind, Registered, uint64_t, uint64_t, void*)

ORBIT_FUNCTOR_TRAITS(LogFct, true, int32_t, int32_t, const char*)
ORBIT_FUNCTOR_TRAITS(OrbitErrorCallback, false, uint64_t, void*, uint64_t)
ORBIT_STATUS_FUNCTOR(TerminatedCB, false)
ORBIT_STATUS_FUNCTOR(VoidCallback, true)
ORBIT_STATUS_FUNCTOR(LogoutCallback, true)
ORBIT_DATA_FUNCTOR(AccountAuthenticationCallback)
ORBIT_DATA_FUNCTOR(AccountQuickCreationCallback)
ORBIT_DATA_FUNCTOR(AccountAnonymousCreationCallback)
ORBIT_DATA_FUNCTOR(ResumeLoginCallback)
ORBIT_DATA_FUNCTOR(LegalDocumentListCallback)
ORBIT_DATA_FUNCTOR(EntitlementsItemListCallback)
ORBIT_DATA_FUNCTOR(WalletBalanceCallback)
ORBIT_DATA_FUNCTOR(WalletPurchaseCallback)
ORBIT_DATA_FUNCTOR(UpdateFirstPartyEntitlementsCallback)
ORBIT_DATA_FUNCTOR(QuessaCatalogItemListCallback)
ORBIT_DATA_FUNCTOR(TitleStorageGetCallback)

#undef ORBIT_DATA_FUNCTOR
#undef ORBIT_STATUS_FUNCTOR
#undef ORBIT_FUNCTOR_TRAITS

}  // namespace orbit
