// GUIPopup: an immediate-mode drop-down list. A press on the button opens the list over it; the release
// chooses the entry under the pointer (when it is over one), closes the list and runs the callback, which
// then sees the chosen entry.
#pragma once

#include <functional>
#include <vector>

#include "ui/GUI.h"

namespace ProjectVantor::Session {

class GUIPopup {
public:
    static constexpr float EntryHeight = 20;

    // True in the event that closes the list (after the callback ran).
    static bool List(rt::Rect position, bool& showList, int& listEntry, const rt::GUIContent& buttonContent,
                     const std::vector<rt::GUIContent>& listContent, const rt::GUIStyle& listStyle,
                     const std::function<void()>& callback);
    static bool List(rt::Rect position, bool& showList, int& listEntry, const rt::GUIContent& buttonContent,
                     const std::vector<rt::GUIContent>& listContent, const rt::GUIStyle& buttonStyle,
                     const rt::GUIStyle& boxStyle, const rt::GUIStyle& listStyle,
                     const std::function<void()>& callback);
};

}  // namespace ProjectVantor::Session
