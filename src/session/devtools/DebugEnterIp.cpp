/*
 * Holds a drawing pass while the component is enabled and releases it when disabled. The pass
 * edits the shared address in place, so typed text counts even before "Continue" is pressed.
 */
#include "DebugEnterIp.h"

#include "SceneManager.h"
#include "rendering/Screen.h"
#include "session/devtools/IpConfig.h"
#include "ui/GUI.h"

namespace ProjectVantor::Session {

void DebugEnterIp::OnEnable() {
    _pass = rt::GUI::AddPass([this] { OnGUI(); });
}

void DebugEnterIp::OnDisable() {
    _pass.Reset();
}

void DebugEnterIp::OnGUI() {
    using rt::GUILayout;
    const auto width = static_cast<float>(rt::Screen::GetWidth());
    // Centres the controls by reserving 50 units for them: a height of 1050 leaves 500 above and
    // 500 below.
    const float spacer = (static_cast<float>(rt::Screen::GetHeight()) - 50) * 0.5f;
    GUILayout::BeginVertical();
    GUILayout::Label("", {GUILayout::Height(spacer)});
    IpConfig::m_ipAddress = GUILayout::TextField(IpConfig::m_ipAddress, {GUILayout::Width(width)});
    // The button call comes first in the condition, so the button is still drawn after loading has
    // started.
    if (GUILayout::Button("Continue", {GUILayout::Width(width)}) && !_loadStarted) {
        _loadStarted = true;
        rt::SceneManager::LoadScene(1);
    }
    GUILayout::Label("", {GUILayout::Height(spacer)});
    GUILayout::EndVertical();
}

}  // namespace ProjectVantor::Session
