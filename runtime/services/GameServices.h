// The device's first-party game-services client, in process: configuration, activation, the local user and
// the sign-in. A sign-in answers with the scripted outcome at once, or waits for Answer when the script says
// so. Every call is recorded for tests. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt::services {

class GameServices {
public:
    struct LocalUser {
        std::string userName;
        std::string id;
        bool underage = false;
    };
    struct Script {
        bool success = false;
        std::string message = "Authentication canceled";
        LocalUser user;
        bool answerLater = false;  // hold the answer until Answer()
    };
    using SignInCallback = std::function<void(bool success, std::string message)>;

    static void Configure(std::vector<std::string> scopes, bool requestServerAuthCode,
                          bool forceRefreshToken);
    static void Activate();
    static bool IsSignedIn();
    static const LocalUser& GetLocalUser();
    static void Authenticate(SignInCallback callback);
    // The current server authentication code; a new one per sign-in.
    static std::string ServerAuthCode();

    static void SetScript(Script script);
    static void Answer();
    static void SetSignedIn(std::optional<LocalUser> user);
    static const std::vector<std::string>& Calls();
    static void Reset();
};

}  // namespace rt::services
