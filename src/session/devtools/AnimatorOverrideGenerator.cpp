/*
 * Polls the key each frame and logs the name of the referenced asset, or "None" when the reference
 * is empty.
 */
#include "session/devtools/AnimatorOverrideGenerator.h"

#include "engine/debugging/Debug.h"
#include "input/Input.h"

namespace ProjectVantor::Session {

void AnimatorOverrideGenerator::Update() {
    if (!rt::Input::GetKeyDown(rt::KeyCode::Space)) return;
    auto* asset = m_animatorOverride.Get();
    CobbalEngine::Debug::Log(asset ? asset->GetName() : std::string("None"));
}

}  // namespace ProjectVantor::Session
