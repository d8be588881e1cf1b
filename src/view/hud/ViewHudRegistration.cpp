/*
 * Feeds two registries from a single function that keeps no state of its own. The first receives
 * the static type object of each view component, so that a component can be found by its type
 * name. The second maps a method name, held as text by buttons and animation clips, to a member
 * function of one of those components. Nothing is discovered automatically: what is not listed
 * here is not registered by this call.
 */
#include "view/hud/ViewHudRegistration.h"

#include "ExecutionOrder.h"
#include "FieldCopy.h"
#include "TypeInfo.h"
#include "ui/MethodRegistry.h"
#include "view/camera/CameraManager.h"
#include "view/camera/ReconnectCamera.h"
#include "view/hud/DirectionArrows.h"
#include "view/hud/CardSpecificPlayObjective.h"
#include "view/hud/GameObjectivePanel.h"
#include "view/hud/GameOverCircularCurtain.h"
#include "view/hud/GameOverResultBanner.h"
#include "view/hud/LocalPlayerArrow.h"
#include "view/hud/LocationMarker.h"
#include "view/hud/ManaBar.h"
#include "view/hud/ParticleSystemLauncher.h"
#include "view/hud/PvpPlayerHud.h"
#include "view/hud/ResultScreen.h"
#include "view/hud/UIViewManager.h"
#include "view/input/ActionRangeDraw.h"
#include "view/input/AfflictedActorIndicator.h"
#include "view/input/AimFeedback.h"
#include "view/input/CardDraggable.h"
#include "view/input/CardsContainer.h"
#include "view/input/PlatformAccessibilityFeedback.h"

namespace ProjectVantor::View {

// Adding a component to this group takes an include above and a line here. CardDraggable is the
// one type that also gets a field copy, because it is the one duplicated with its widget.
void RegisterViewHudTypes() {
    rt::TypeRegistry::Register(CameraManager::StaticType());
    rt::TypeRegistry::Register(ReconnectCamera::StaticType());
    rt::TypeRegistry::Register(UIViewManager::StaticType());
    rt::TypeRegistry::Register(ManaBar::StaticType());
    rt::TypeRegistry::Register(PvpPlayerHud::StaticType());
    rt::TypeRegistry::Register(CardsContainer::StaticType());
    rt::TypeRegistry::Register(CardDraggable::StaticType());
    // Copied with every card widget a collection tile or the hand makes.
    rt::RegisterFieldCopy<CardDraggable>();
    rt::TypeRegistry::Register(LocationMarker::StaticType());
    rt::TypeRegistry::Register(LocalPlayerArrow::StaticType());
    rt::TypeRegistry::Register(DirectionArrows::StaticType());
    rt::TypeRegistry::Register(AfflictedActorIndicator::StaticType());
    rt::TypeRegistry::Register(AimFeedback::StaticType());
    rt::TypeRegistry::Register(PlatformAccessibilityFeedback::StaticType());
    rt::TypeRegistry::Register(ActionRangeDraw::StaticType());
    rt::TypeRegistry::Register(GameObjectivePanel::StaticType());
    rt::TypeRegistry::Register(GameOverCircularCurtain::StaticType());
    rt::TypeRegistry::Register(GameOverResultBanner::StaticType());
    rt::TypeRegistry::Register(ParticleSystemLauncher::StaticType());
    rt::TypeRegistry::Register(CardSpecificPlayObjective::StaticType());
    // The exit popup's buttons and the HUD's back button (the game scene's back-key override calls it too).
    rt::MethodRegistry::Register("ExitGameFromUI", &UIViewManager::ExitGameFromUI);
    // The member pointer is checked by the compiler but the string is not. Renaming the C++ method
    // breaks the build here, while a changed string still compiles and leaves callers that use the
    // old name unbound.
    rt::MethodRegistry::Register("OnBackButtonPressed", &UIViewManager::OnBackButtonPressed);
    // The pointer's class decides the receiver: the names up to here need a UIViewManager, the
    // ones below a ParticleSystemLauncher.
    rt::MethodRegistry::Register("OnMatchDropConnection", &UIViewManager::OnMatchDropConnection);
    // The power card's clip events.
    rt::MethodRegistry::Register("PlayHeroPowerAlertSparks",
                                 &ParticleSystemLauncher::PlayHeroPowerAlertSparks);
    rt::MethodRegistry::Register("StopHeroPowerAlertSparks",
                                 &ParticleSystemLauncher::StopHeroPowerAlertSparks);
    // Registered as a start and stop pair like the sparks above, so a clip can end what it began.
    rt::MethodRegistry::Register("PlayIconActivated", &ParticleSystemLauncher::PlayIconActivated);
    rt::MethodRegistry::Register("StopIconActivated", &ParticleSystemLauncher::StopIconActivated);
    rt::MethodRegistry::Register("PlayPowerCardSlotAnimator",
                                 &ParticleSystemLauncher::PlayPowerCardSlotAnimator);
}

}  // namespace ProjectVantor::View
