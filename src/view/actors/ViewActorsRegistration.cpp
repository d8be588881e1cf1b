/*
 * Makes the match's view classes known to the engine's type registry, then hooks the actors' debug
 * outlines to the engine's line drawer. Two lists of type descriptions go straight to
 * TypeRegistry, while the pool classes and their pooled wrappers go through RegisterViewPools. The
 * function keeps no state of its own: what it changes lives in the registries and in
 * AnimationController's drawer.
 */
#include "view/actors/ViewActorsRegistration.h"

#include "TypeInfo.h"
#include "content/assets/LevelArtSprites.h"
#include "rendering/DebugLines.h"
#include "view/actors/AnimatedSprite.h"
#include "view/actors/AnimationController.h"
#include "view/actors/AnimationEventHandler.h"
#include "view/actors/CardPlayPreviews.h"
#include "view/actors/DelayFxActivation.h"
#include "view/actors/DestroyAfter.h"
#include "view/actors/GrumwaldVisualBehaviour.h"
#include "view/actors/Health.h"
#include "view/actors/MatchActorViews.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/Projectile.h"
#include "view/actors/SpineMaterialReplacer.h"
#include "view/actors/StateBehaviours.h"
#include "view/actors/TemplateMarkers.h"
#include "view/actors/ViewPools.h"
#include "view/input/MatchVisualFeedbacks.h"
#include "view/level/BGRendering.h"
#include "view/level/CardPlayedVisual.h"
#include "view/level/LevelViewManager.h"
#include "view/level/ObjectVisibilityChanger.h"
#include "view/level/ZoneDebugOutlines.h"
#include "view/level/ZoneVisuals.h"

namespace ProjectVantor::View {

// Call this before loading a scene or template that names one of these classes, since a lookup by
// name can only find what has been registered. The name is the string given to RT_OBJECT, for
// instance "ProjectVantor.View.Wall", and not the C++ spelling with colons.
void RegisterViewActorTypes() {
    // The list holds pointers because an initializer list cannot hold references; each points at
    // the description that StaticType() returns by reference. A new component or state behaviour
    // has to be added by hand. Classes without work of their own, such as Explosion and
    // HurtBehaviour, are listed too, because assets refer to them by name.
    for (const rt::TypeInfo* type : {&Health::StaticType(),
                                     &AnimationController::StaticType(),
                                     &ObjectGeneric::StaticType(),
                                     &Projectile::StaticType(),
                                     &PlayerController::StaticType(),
                                     &MatchActorViews::StaticType(),
                                     &DestroyAfter::StaticType(),
                                     &LevelViewManager::StaticType(),
                                     &BGRendering::StaticType(),
                                     &ObjectVisibilityChanger::StaticType(),
                                     &AnimationZone::StaticType(),
                                     &GoalZoneVisual::StaticType(),
                                     &BorderPulse::StaticType(),
                                     &LaserDoorZone::StaticType(),
                                     &BlockingTileZone::StaticType(),
                                     &GoalZoneGameDebug::StaticType(),
                                     &CannonTriggerAreaGameDebug::StaticType(),
                                     &WaterAreaGameDebug::StaticType(),
                                     &IdleAndFidgetAnimationManagement::StaticType(),
                                     &CustomExitTime::StaticType(),
                                     &LandingStateMachineBehaviour::StaticType(),
                                     &HeroPowerSubstateBehaviour::StaticType(),
                                     &HurtBehaviour::StaticType(),
                                     &JetpackBehaviour::StaticType(),
                                     &BouncingBehaviour::StaticType(),
                                     &AnimatedSprite::StaticType(),
                                     &DelayFxActivation::StaticType(),
                                     &Wall::StaticType(),
                                     &Trap::StaticType(),
                                     &Explosion::StaticType(),
                                     &ApplyExternalVelocity::StaticType(),
                                     &FireConfigs::StaticType(),
                                     &AnimationEventHandler::StaticType(),
                                     &GrumwaldVisualBehaviour::StaticType(),
                                     &CardPlayedVisual::StaticType()})
        rt::TypeRegistry::Register(*type);
    // The card-play previews of the hero view, the match's play-position previews, the skeleton material
    // swap.
    for (const rt::TypeInfo* type : {&CardPlayPreviews::StaticType(), &MatchVisualFeedbacks::StaticType(),
                                     &SpineMaterialReplacer::StaticType()})
        rt::TypeRegistry::Register(*type);
    // The pools are left out of both lists above: each is registered as a pair, so that the
    // provider can find the pool class from the pooled type.
    Pooling::RegisterViewPools();
    // Development outlines go to the engine's debug lines, which the window and the screenshots draw.
    AnimationController::SetDebugLineDrawer([](rt::Vector2 from, rt::Vector2 to, rt::Color colour) {
        // Actor outlines are flat, so both ends are drawn at z = 0. The lambda captures nothing
        // and therefore depends on no object's lifetime.
        rt::DebugLines::DrawLine({from.x, from.y, 0}, {to.x, to.y, 0}, colour);
    });
}

}  // namespace ProjectVantor::View
