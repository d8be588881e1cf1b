/*
 * Walks the arguments left to right into a ClientCommandLine, taking an option's value from the
 * argument after it, and checks the rules between options at the end, so their order does not
 * matter. The first refusal ends the walk with the reason in error; fields set before it keep
 * their new values.
 */
#include "ClientCommandLine.h"

#include <charconv>

namespace ProjectVantor {

bool ClientCommandLine::Parse(std::span<const std::string_view> arguments, ClientCommandLine& out,
                              std::string& error) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string_view a = arguments[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames") {
            if (i + 1 == arguments.size()) {
                error = "--frames needs a number";
                return false;
            }
            std::string_view v = arguments[++i];
            long frames = -1;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), frames);
            // All three tests are needed: "abc", an empty value or a number too large for long
            // sets ec, "12x" stops with p before the end, and "-5" parses whole but is negative.
            if (ec != std::errc() || p != v.data() + v.size() || frames < 0) {
                error = "--frames needs a whole number of 0 or more, not \"" + std::string(v.substr(0, 40)) +
                        "\"";
                return false;
            }
            out.frames = frames;
        } else if (a == "--screenshot") {
            // The next argument is taken as the name whatever it looks like: --screenshot
            // --headless names a file "--headless" and leaves headless unset.
            if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshot = std::string(arguments[++i]);
        } else if (a == "--online") {
            out.online = true;
        } else if (a == "--developer") {
            out.developer = true;
        } else if (a == "--scene") {
            if (i + 1 == arguments.size()) {
                error = "--scene needs a scene name";
                return false;
            }
            std::string_view name = arguments[++i];
            bool known = false;
            for (std::string_view scene : kDeveloperScenes) known = known || scene == name;
            if (!known) {
                error = "--scene: no developer scene \"" + std::string(name.substr(0, 40)) + "\"";
                return false;
            }
            out.scene = std::string(name);
        } else if (a == "--content-delivery") {
            out.content.contentDelivery = true;
        } else if (a == "--content-root") {
            if (i + 1 == arguments.size()) {
                error = "--content-root needs an address";
                return false;
            }
            std::string_view root = arguments[++i];
            std::string why;
            if (!ContentSource::IsUsableRoot(root, why)) {
                error = "--content-root: " + why + ", not \"" + std::string(root.substr(0, 80)) + "\"";
                return false;
            }
            // A root turns content delivery on by itself, so --content-delivery need not be given
            // beside it.
            out.content.contentDelivery = true;
            out.content.contentRoot = std::string(root);
        } else {
            error = "unknown argument \"" + std::string(a.substr(0, 40)) + "\"";
            return false;
        }
    }
    // Help lifts the two rules below but not the checks above: --help --scene SpineTest passes,
    // --help --frames x is still refused.
    if (!out.help && !out.scene.empty() && !out.developer) {
        error = "--scene needs --developer";
        return false;
    }
    // Without --frames the count is still -1, so this one test refuses that case and --frames 0
    // alike.
    if (!out.help && !out.screenshot.empty() && out.frames < 1) {
        error = "--screenshot needs --frames N of 1 or more";
        return false;
    }
    return true;
}

}  // namespace ProjectVantor
