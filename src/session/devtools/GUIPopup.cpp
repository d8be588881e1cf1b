/*
 * Runs the drop-down on state owned by the caller: showList and listEntry are references that must
 * keep their values between events. The shorter overload supplies the "button" and "box" styles
 * and forwards to the other. Each call first handles the mouse event, then draws the button and
 * any open list, and closes the list last, so the releasing event can still reach the grid.
 */
#include "GUIPopup.h"

#include "StringHash.h"

namespace ProjectVantor::Session {

bool GUIPopup::List(rt::Rect position, bool& showList, int& listEntry, const rt::GUIContent& buttonContent,
                    const std::vector<rt::GUIContent>& listContent, const rt::GUIStyle& listStyle,
                    const std::function<void()>& callback) {
    return List(position, showList, listEntry, buttonContent, listContent, "button", "box", listStyle,
                callback);
}

bool GUIPopup::List(rt::Rect position, bool& showList, int& listEntry, const rt::GUIContent& buttonContent,
                    const std::vector<rt::GUIContent>& listContent, const rt::GUIStyle& buttonStyle,
                    const rt::GUIStyle& boxStyle, const rt::GUIStyle& listStyle,
                    const std::function<void()>& callback) {
    static const int popupListHash = rt::StringHash("PopupList");
    const int controlId = rt::GUIUtility::GetControlID(popupListHash, rt::FocusType::Passive);
    rt::GUIEvent& e = rt::GUIEvent::current();
    bool done = false;
    switch (e.GetTypeForControl(controlId)) {
        case rt::GUIEventType::MouseDown:
            // A press elsewhere changes nothing here; an open list closes on the release.
            if (position.Contains(e.mousePosition)) {
                rt::GUIUtility::hotControl = controlId;
                showList = true;
            }
            break;
        case rt::GUIEventType::MouseUp:
            if (showList) {
                // Any release while the list is open ends it, even one outside the list, and the
                // callback then runs with the entry unchanged.
                done = true;
                // Let go, so that the list below sees the release and chooses its entry.
                if (rt::GUIUtility::hotControl == controlId) rt::GUIUtility::hotControl = 0;
            }
            break;
        default:
            break;
    }
    rt::GUI::Label(position, buttonContent, buttonStyle);
    if (showList) {
        // The list starts at the button's top edge and covers it; five entries make it 5 * 20 =
        // 100 units high.
        rt::Rect listRect(position.x, position.y, position.width,
                          EntryHeight * static_cast<float>(listContent.size()));
        rt::GUI::Box(listRect, "", boxStyle);
        listEntry = rt::GUI::SelectionGrid(listRect, listEntry, listContent, 1, listStyle);
    }
    if (!done) return false;
    // Cleared before the callback runs, so a callback that sets the same flag again keeps the list
    // open.
    showList = false;
    if (callback) callback();
    return true;
}

}  // namespace ProjectVantor::Session
