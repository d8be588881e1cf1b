/*
 * Keeps two listener lists, one for failed and one for successful identity verification, and calls
 * the listeners when the native side reports a result. A list is never changed in place: adding or
 * removing builds a copy and swaps it in atomically, while a callback walks the copy it loaded.
 * Both lists draw their ids from one counter.
 */
#include "services/device/GameCenterLocalPlayer.h"

#include "Log.h"

namespace GameCenterLocalPlayerPlugin {

template <class L>
GameCenterLocalPlayer::ListenerId GameCenterLocalPlayer::Add(std::atomic<List<L>>& list, L listener) {
    // Counting starts before use, so the first id is 1 and 0 is free to mean no listener.
    const ListenerId id = ++s_nextId;
    List<L> current = list.load();
    for (;;) {
        auto next = std::make_shared<std::vector<Entry<L>>>(current ? *current : std::vector<Entry<L>>{});
        next->push_back({id, listener});
        // A failed exchange puts the newest list into current, so the next round copies that one
        // and no concurrent change is lost. The listener is copied rather than moved because a
        // round may repeat.
        if (list.compare_exchange_weak(current, List<L>(std::move(next)))) return id;
    }
}

template <class L>
void GameCenterLocalPlayer::Remove(std::atomic<List<L>>& list, ListenerId id) {
    List<L> current = list.load();
    for (;;) {
        if (!current) return;
        auto next = std::make_shared<std::vector<Entry<L>>>(*current);
        std::erase_if(*next, [id](const Entry<L>& e) { return e.id == id; });
        // An unknown or already removed id leaves the size unchanged, so no swap is made.
        if (next->size() == current->size()) return;
        if (list.compare_exchange_weak(current, List<L>(std::move(next)))) return;
    }
}

GameCenterLocalPlayer::ListenerId GameCenterLocalPlayer::AddIdentityVerificationErrorEventListener(
    ErrorListener listener) {
    return Add(s_errorListeners, std::move(listener));
}
void GameCenterLocalPlayer::RemoveIdentityVerificationErrorEventListener(ListenerId id) {
    Remove(s_errorListeners, id);
}
GameCenterLocalPlayer::ListenerId GameCenterLocalPlayer::AddIdentityVerificationSuccessEventListener(
    SuccessListener listener) {
    return Add(s_successListeners, std::move(listener));
}
void GameCenterLocalPlayer::RemoveIdentityVerificationSuccessEventListener(ListenerId id) {
    Remove(s_successListeners, id);
}

void GameCenterLocalPlayer::_OnIdentityVerificationError(const std::string& errorMessage) {
    rt::Log::Error("[GameCenterLocalPlayer::_OnIdentityVerificationError] " + errorMessage);
    // The loaded pointer keeps this list alive during the loop. A listener may therefore add or
    // remove listeners; the change counts from the next event, and one just removed may still be
    // called in this round.
    if (auto listeners = s_errorListeners.load())
        for (const auto& entry : *listeners) entry.listener(errorMessage);
}

void GameCenterLocalPlayer::_OnIdentityVerificationSuccess(const std::string& publicKeyURL,
                                                           const std::string& signature,
                                                           const std::string& salt, int64_t timestamp) {
    rt::Log::Info("[GameCenterLocalPlayer::_OnIdentityVerificationSuccess] Identity verified; public key " +
                  publicKeyURL + ", timestamp " + std::to_string(timestamp));
    if (auto listeners = s_successListeners.load())
        for (const auto& entry : *listeners) entry.listener(publicKeyURL, signature, salt, timestamp);
}

}  // namespace GameCenterLocalPlayerPlugin
