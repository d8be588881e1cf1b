/*
 * Keeps one process-wide record of the sign-in client: the script, the signed-in user, the waiting
 * callback and the log of calls. Authenticate stores its callback and Answer consumes it, either
 * within the same call or later when the script holds the answer. A successful answer stores the
 * scripted user, which IsSignedIn and GetLocalUser then report.
 */
#include "services/GameServices.h"

#include <utility>

namespace rt::services {
namespace {

struct GameServicesState {
    GameServices::Script script;
    std::optional<GameServices::LocalUser> signedIn;
    GameServices::SignInCallback pending;
    std::vector<std::string> calls;
    int codes = 0;
};

GameServicesState& Services() {
    static GameServicesState state;
    return state;
}

}  // namespace

void GameServices::Configure(std::vector<std::string> scopes, bool requestServerAuthCode,
                             bool forceRefreshToken) {
    std::string line = "Configure";
    for (auto& s : scopes) line += " " + s;
    line += requestServerAuthCode ? " serverAuthCode" : "";
    line += forceRefreshToken ? " forceRefresh" : "";
    Services().calls.push_back(line);
}

void GameServices::Activate() {
    Services().calls.push_back("Activate");
}

bool GameServices::IsSignedIn() {
    return Services().signedIn.has_value();
}

const GameServices::LocalUser& GameServices::GetLocalUser() {
    // Static, so the reference handed out while nobody is signed in stays valid after the return.
    static const LocalUser none;
    return Services().signedIn ? *Services().signedIn : none;
}

void GameServices::Authenticate(SignInCallback callback) {
    Services().calls.push_back("Authenticate");
    Services().pending = std::move(callback);
    if (!Services().script.answerLater) Answer();
}

void GameServices::Answer() {
    // The callback is taken out before it runs, so one that calls Authenticate again can store its
    // successor, and a second Answer finds nothing to call.
    auto callback = std::exchange(Services().pending, nullptr);
    if (!callback) return;
    if (Services().script.success) {
        // The user is stored before the callback runs, so IsSignedIn is already true inside it.
        Services().signedIn = Services().script.user;
        callback(true, "");
    } else {
        callback(false, Services().script.message);
    }
}

std::string GameServices::ServerAuthCode() {
    Services().calls.push_back("ServerAuthCode");
    return Services().signedIn ? "server-code-" + std::to_string(++Services().codes) : std::string();
}

void GameServices::SetScript(Script script) {
    Services().script = std::move(script);
}
void GameServices::SetSignedIn(std::optional<LocalUser> user) {
    Services().signedIn = std::move(user);
}
const std::vector<std::string>& GameServices::Calls() {
    return Services().calls;
}
void GameServices::Reset() {
    Services() = GameServicesState{};
}

}  // namespace rt::services
