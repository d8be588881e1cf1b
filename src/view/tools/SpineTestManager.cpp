/*
 * Shows one skeleton from a list and lets its clips, skins and transform be changed. Init rebuilds
 * what belongs to the skeleton: asset, animation state, event handler, skins, clip names and the
 * first clip. NextCharacter goes through Init again, nextAnim through loadAnimation and SetSkin
 * through MergeSkins. The slots in _skins hold indices into the current skeleton's skins, so Init
 * has to reset them whenever the asset changes.
 */
#include "view/tools/SpineTestManager.h"

#include <algorithm>

#include "GameObject.h"
#include "Log.h"
#include "Transform.h"
#include "skeleton/Skin.h"
#include "view/actors/AnimationEventHandler.h"
#include "view/tools/SpineToolRules.h"

namespace ProjectVantor::View {

void SpineTestManager::Start() {
    if (rt::SkeletonAnimation* target = m_targetSpineObject.Get())
        _skeletonAnimation = target->GetGameObject()->GetComponent<rt::SkeletonAnimation>();
    Init();
}

void SpineTestManager::Init() {
    rt::SkeletonAnimation* target = m_targetSpineObject.Get();
    if (!target || m_skeletons.empty()) {
        rt::Log::Warning("[SpineTestManager] No target skeleton or no skeleton to show");
        return;
    }
    skeletonsId = std::clamp(skeletonsId, 0, static_cast<int>(m_skeletons.size()) - 1);
    target->SetSkeletonDataAsset(m_skeletons[static_cast<size_t>(skeletonsId)].Get());
    target->Clear();
    target->Initialize(true);
    m_spineAnimationState = target->GetAnimationState();
    m_skeleton = target->GetSkeleton();
    _currentAnimationId = 0;
    // The skeleton's sound events play through the object's event handler.
    rt::GameObject* go = target->GetGameObject();
    auto* handler = go->GetComponent<AnimationEventHandler>();
    // An existing handler is reused, so showing one skeleton after another does not add a
    // component for each.
    if (!handler) handler = go->AddComponent<AnimationEventHandler>();
    handler->BindEventHandler();
    // ResetSkin fills the slots that MergeSkins reads; the other way round, the new skeleton would
    // be dressed by the indices chosen for the former one.
    ResetSkin();
    MergeSkins();
    allCurrentSkeletonAnimations.clear();
    if (m_skeleton)
        for (const rt::SkeletonClip& clip : m_skeleton->GetData().animations)
            allCurrentSkeletonAnimations.push_back(clip.GetName());
    loadAnimation();
}

void SpineTestManager::loadAnimation() {
    if (_currentAnimationId < 0 || _currentAnimationId >= static_cast<int>(allCurrentSkeletonAnimations.size())) return;
    const std::string& name = allCurrentSkeletonAnimations[static_cast<size_t>(_currentAnimationId)];
    if (m_spineAnimationState) m_spineAnimationState->SetAnimation(0, name, true);
    if (rt::Text* title = m_labelTitle.Get())
        title->SetText((m_skeleton ? m_skeleton->GetData().name : std::string()) + " " + std::to_string(skeletonsId) +
                       " " + name);
}

void SpineTestManager::nextAnim(bool next) {
    _currentAnimationId =
        SpineToolRules::Step(_currentAnimationId, next, static_cast<int>(allCurrentSkeletonAnimations.size()));
    loadAnimation();
}

void SpineTestManager::NextCharacter(bool next) {
    skeletonsId = SpineToolRules::Step(skeletonsId, next, static_cast<int>(m_skeletons.size()));
    Init();
}

void SpineTestManager::Zoom(bool zoomOut) {
    rt::SkeletonAnimation* target = m_targetSpineObject.Get();
    if (!target) return;
    target->GetTransform()->SetLocalScale(target->GetTransform()->GetLocalScale() *
                                          SpineToolRules::ZoomFactor(zoomOut, m_zoomSpeed));
}

void SpineTestManager::move(int direction) {
    rt::SkeletonAnimation* target = m_targetSpineObject.Get();
    const std::optional<rt::Vector3> step = SpineToolRules::Move(direction);
    if (!target || !step) return;
    target->GetTransform()->SetPosition(target->GetTransform()->GetPosition() + *step);
}

// Sets only scale and position; the skeleton, clip and skins stay as chosen.
void SpineTestManager::Reset() {
    rt::SkeletonAnimation* target = m_targetSpineObject.Get();
    if (!target) return;
    target->GetTransform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    target->GetTransform()->SetPosition({0, 0, 0});
}

void SpineTestManager::ResetSkin() {
    // Index 0 is the fallback for the slots when no skin name matches.
    _skins.fill(0);
    if (!m_skeleton) return;
    std::vector<std::string> names;
    for (const rt::Skin& skin : m_skeleton->GetData().skins) names.push_back(skin.GetName());
    const std::optional<int> classic = SpineToolRules::ClassicSkin(names);
    if (!classic) return;
    rt::Log::Info("FOUND " + names[static_cast<size_t>(*classic)]);
    _skins.fill(*classic);
}

void SpineTestManager::SetSkin(int slot) {
    if (slot < 0 || slot >= static_cast<int>(_skins.size()) || !m_skeleton) return;
    const int count = static_cast<int>(m_skeleton->GetData().skins.size());
    int& skin = _skins[static_cast<size_t>(slot)];
    // Wraps at the end: with 4 skins, 2 becomes 3 and 3 becomes 0. Without skins the result is 0.
    skin = skin + 1 >= count ? 0 : skin + 1;
    MergeSkins();
}

void SpineTestManager::MergeSkins() {
    if (!m_skeleton) return;
    const std::vector<rt::Skin>& skins = m_skeleton->GetData().skins;
    const int count = static_cast<int>(skins.size());
    rt::Skin combined("combined");
    for (size_t p = 0; p < _skins.size(); ++p) {
        // Held by reference, so an index past the end is corrected in the slot itself and the next
        // SetSkin steps on from there.
        int& skin = _skins[p];
        if (skin >= count) skin = 0;
        rt::Text* label = p < m_skinLabels.size() ? m_skinLabels[p].Get() : nullptr;
        // A slot takes part only if the skeleton has more skins than the slot's position: with 2
        // skins, slots 0 and 1 are combined, while slot 2 adds nothing and has its label emptied.
        if (count > static_cast<int>(p)) {
            const rt::Skin& chosen = skins[static_cast<size_t>(skin)];
            if (label) label->SetText(chosen.GetName());
            combined.AddSkin(chosen);
        } else if (label) {
            label->SetText("");
        }
    }
    m_skeleton->SetSkin(combined);
    // The setup pose comes after the skin, so that the slots take their attachments from the
    // combined one.
    m_skeleton->SetToSetupPose();
}

}  // namespace ProjectVantor::View
