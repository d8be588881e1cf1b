#include "services/GameServices.h"

#include <utility>

namespace rt::services {
namespace {

struct State {
    GameServices::Script script;
    std::optional<GameServices::LocalUser> signedIn;
    GameServices::SignInCallback pending;
    std::vector<std::string> calls;
    int codes = 0;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void GameServices::Configure(std::vector<std::string> scopes, bool requestServerAuthCode,
                             bool forceRefreshToken) {
    std::string line = "Configure";
    for (auto& s : scopes) line += " " + s;
    line += requestServerAuthCode ? " serverAuthCode" : "";
    line += forceRefreshToken ? " forceRefresh" : "";
    S().calls.push_back(line);
}

void GameServices::Activate() {
    S().calls.push_back("Activate");
}

bool GameServices::IsSignedIn() {
    return S().signedIn.has_value();
}

const GameServices::LocalUser& GameServices::GetLocalUser() {
    static const LocalUser none;
    return S().signedIn ? *S().signedIn : none;
}

void GameServices::Authenticate(SignInCallback callback) {
    S().calls.push_back("Authenticate");
    S().pending = std::move(callback);
    if (!S().script.answerLater) Answer();
}

void GameServices::Answer() {
    auto callback = std::exchange(S().pending, nullptr);
    if (!callback) return;
    if (S().script.success) {
        S().signedIn = S().script.user;
        callback(true, "");
    } else {
        callback(false, S().script.message);
    }
}

std::string GameServices::ServerAuthCode() {
    S().calls.push_back("ServerAuthCode");
    return S().signedIn ? "server-code-" + std::to_string(++S().codes) : std::string();
}

void GameServices::SetScript(Script script) {
    S().script = std::move(script);
}
void GameServices::SetSignedIn(std::optional<LocalUser> user) {
    S().signedIn = std::move(user);
}
const std::vector<std::string>& GameServices::Calls() {
    return S().calls;
}
void GameServices::Reset() {
    S() = State{};
}

}  // namespace rt::services
