// The client executable's command line: what it accepts, and the usage text it prints for --help or for a
// command line it refuses. Parsing never reads past the arguments it is given and never throws.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "boot/ContentSource.h"

namespace ProjectVantor {

struct ClientCommandLine {
    bool help = false;       // --help / -h: print the usage and exit 0
    bool headless = false;   // --headless: no window even when a display is there
    long frames = -1;        // --frames N: quit after N frames; -1 runs until stopped
    std::string screenshot;  // --screenshot FILE: a PNG of the last frame (needs --frames)
    ContentSource content;   // --content-delivery, --content-root URL: content from the content server
    bool online = false;     // --online: the lobby's record (the online player-resources service)
    bool developer = false;  // --developer: a developer build, its tools laid over the boot scene
    std::string scene;       // --scene NAME: one of kDeveloperScenes instead of the boot (needs --developer)

    // The developer scenes --scene opens: the skeleton browsers and the lobby-host screen.
    static constexpr std::string_view kDeveloperScenes[] = {"SpineTest", "SpineTestAnimator", "DebugEnterIp"};
    // The scene laid over the boot scene with --developer: frame rate, lobby address, cheats.
    static constexpr const char* kDeveloperToolsScene = "DeveloperTools";

    static constexpr const char* kUsage =
        "usage: vantor [--headless] [--frames N] [--screenshot FILE] [--content-delivery] [--content-root "
        "URL]\n"
        "              [--online] [--developer [--scene NAME]] [--help]\n"
        "  --headless         run without a window, even when a display is there\n"
        "  --frames N         quit after N frames\n"
        "  --screenshot FILE  write a PNG picture of the last frame to FILE (needs --frames N of 1 or more)\n"
        "  --content-delivery take the content from the content-delivery server that title storage names\n"
        "                     (asks consent for the download, keeps it in the bundle cache)\n"
        "  --content-root URL the same from the server at URL (http:// or https://, ending in /)\n"
        "  --online           sign in on the lobby that title storage names and play with its record of the\n"
        "                     player instead of the offline one\n"
        "  --developer        a developer build: a stored custom lobby address is honoured, and the\n"
        "                     developer tools (frame rate, lobby address, cheats) lie over the boot screen\n"
        "  --scene NAME       with --developer, open a developer scene instead of the boot: SpineTest,\n"
        "                     SpineTestAnimator (skeleton browsers) or DebugEnterIp (lobby host, then the\n"
        "                     main menu)\n"
        "  --help, -h         print this text\n"
        "environment:\n"
        "  VANTOR_ASSETS  folder of the shipped content (default: the installed or built-in assets folder)\n"
        "  VANTOR_DATA    folder of the player's saved data (default: ~/.local/share/vantor)\n";

    // The arguments after the program name; false with the reason in error when one is not understood.
    static bool Parse(std::span<const std::string_view> arguments, ClientCommandLine& out,
                      std::string& error);
};

}  // namespace ProjectVantor
