// GameCenterLocalPlayer: the identity-verification bridge of the iOS game-services player. On the
// platforms this client runs on it requests nothing; its listener lists and the two callbacks the native
// side calls are real. The lists are swapped by compare-and-exchange, so a callback on another thread sees
// a whole list. The signature and salt never reach the log.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MonoBehaviour.h"

namespace GameCenterLocalPlayerPlugin {

class GameCenterLocalPlayer : public rt::MonoBehaviour {
    RT_OBJECT(GameCenterLocalPlayer, rt::MonoBehaviour, "GameCenterLocalPlayerPlugin.GameCenterLocalPlayer")
public:
    using ErrorListener = std::function<void(const std::string& errorMessage)>;
    using SuccessListener = std::function<void(const std::string& publicKeyURL, const std::string& signature,
                                               const std::string& salt, int64_t timestamp)>;
    using ListenerId = uint64_t;

    // Each returns the id its removal takes.
    static ListenerId AddIdentityVerificationErrorEventListener(ErrorListener listener);
    static void RemoveIdentityVerificationErrorEventListener(ListenerId id);
    static ListenerId AddIdentityVerificationSuccessEventListener(SuccessListener listener);
    static void RemoveIdentityVerificationSuccessEventListener(ListenerId id);

    // Inert here: the verification exists only on iOS.
    static void GenerateIdentityVerification() {}
    static void InitGameKitIdentityCallbacks() {}

    // Called by the native side (any thread).
    static void _OnIdentityVerificationError(const std::string& errorMessage);
    static void _OnIdentityVerificationSuccess(const std::string& publicKeyURL, const std::string& signature,
                                               const std::string& salt, int64_t timestamp);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }

private:
    template <class L>
    struct Entry {
        ListenerId id;
        L listener;
    };
    template <class L>
    using List = std::shared_ptr<const std::vector<Entry<L>>>;

    template <class L>
    static ListenerId Add(std::atomic<List<L>>& list, L listener);
    template <class L>
    static void Remove(std::atomic<List<L>>& list, ListenerId id);

    static inline std::atomic<List<ErrorListener>> s_errorListeners{};
    static inline std::atomic<List<SuccessListener>> s_successListeners{};
    static inline std::atomic<ListenerId> s_nextId{0};
};

}  // namespace GameCenterLocalPlayerPlugin
