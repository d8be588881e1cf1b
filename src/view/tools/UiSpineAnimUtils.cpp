/*
 * Finds the hero of the current deck through the resource and asset services, then sets up the
 * portrait in order: asset, initialization, skins, animation, setup pose. The lookups run before
 * the portrait is touched, so a missing service, deck, hero or configuration returns false with
 * nothing changed.
 */
#include "view/tools/UiSpineAnimUtils.h"

#include "cardmodel/Hero.h"
#include "gamedata/ObjectConfigKinds.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "playerrecord/Player.h"
#include "skeleton/Skin.h"

namespace ProjectVantor::View {

using CobbalEngine::Core::ServicesManager;

bool UiSpineAnimUtils::DisplayHero(rt::SkeletonGraphic& portrait, std::string_view animationName) {
    auto* resources = ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    const auto* deck = resources ? resources->GetCurrentDeck() : nullptr;
    // Each step yields null when the one before it did, so the single test of config below covers
    // the services, the deck and the hero.
    CardModel::Hero* hero = deck && assets ? assets->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr;
    const PlayerConfig* config = hero ? hero->GetPlayerConfig() : nullptr;
    if (!config || !config->SkeletonData()) return false;
    portrait.SetSkeletonDataAsset(config->SkeletonData().Get());
    portrait.Initialize(false);
    rt::Skeleton* skeleton = portrait.GetSkeleton();
    if (!skeleton) return false;
    // The configuration's own default skin, never a random pick, then its helmet over it.
    rt::Skin combined("combined");
    for (const std::string& name : {config->DefaultSkin(), config->DefaultHelmetSkin()})
        if (const rt::Skin* skin = skeleton->GetData().FindSkin(name)) combined.AddSkin(*skin);
    skeleton->SetSkin(combined);
    // Without an animation state the skin and pose are still set, and the call still returns true.
    if (rt::AnimationState* state = portrait.GetAnimationState()) state->SetAnimation(0, animationName, true);
    skeleton->SetToSetupPose();
    return true;
}

}  // namespace ProjectVantor::View
