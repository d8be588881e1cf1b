// ServerAnswerWait: how long a screen holds the player while it waits for a server's answer, and how the
// player is told when none came. Every wait that blocks input (a lock, a spinner, a dimmed screen) ends after
// Seconds of unscaled time at most, gives the input back and calls TellThePlayer. Main thread only.
#pragma once

#include <string>

struct ServerAnswerWait {
    static constexpr float Seconds = 15.0f;
    // Localization keys of the message, in the player's language.
    static constexpr const char* TITLE_KEY = "menu_noanswer_title";
    static constexpr const char* TEXT_KEY = "menu_noanswer_text";
    static constexpr const char* BUTTON_KEY = "menu_ok";

    // A warning naming the request in the log, and a message with an OK button where the scene has a
    // popup manager (the main menu's screens); the button closes it.
    static void TellThePlayer(const std::string& request);
};
