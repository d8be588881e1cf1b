// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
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
#include "ui/framework/widgets/SmallBehaviours.h"
#include "view/hud/DirectionArrows.h"

// Supplies the one place where the JSON code of the listed actor views and animator state
// behaviours is built. Each line names a class that carries RT_OBJECT in its header, so a class
// newly declared that way needs its own line in one source file, or its declared members stay
// undefined; a second line elsewhere would define them twice. What a class adds is decided by its
// Reflect: JetpackBehaviour offers "_isOn", while CustomExitTime has an empty Reflect and offers
// no field of its own. The template markers and the view pools have their lines in
// ViewPoolsJson.cpp.
RT_OBJECT_JSON(ProjectVantor::View::AnimatedSprite)
RT_OBJECT_JSON(ProjectVantor::View::AnimationController)
RT_OBJECT_JSON(ProjectVantor::View::AnimationEventHandler)
RT_OBJECT_JSON(ProjectVantor::View::CardPlayPreviews)
RT_OBJECT_JSON(ProjectVantor::View::DelayFxActivation)
RT_OBJECT_JSON(ProjectVantor::View::DestroyAfter)
RT_OBJECT_JSON(ProjectVantor::View::GrumwaldVisualBehaviour)
RT_OBJECT_JSON(ProjectVantor::View::Health)
RT_OBJECT_JSON(ProjectVantor::View::MatchActorViews)
RT_OBJECT_JSON(ProjectVantor::View::ObjectGeneric)
RT_OBJECT_JSON(ProjectVantor::View::PlayerController)
RT_OBJECT_JSON(ProjectVantor::View::Projectile)
RT_OBJECT_JSON(ProjectVantor::View::SpineMaterialReplacer)
RT_OBJECT_JSON(ProjectVantor::View::IdleAndFidgetAnimationManagement)
RT_OBJECT_JSON(ProjectVantor::View::CustomExitTime)
RT_OBJECT_JSON(ProjectVantor::View::LandingStateMachineBehaviour)
RT_OBJECT_JSON(ProjectVantor::View::HeroPowerSubstateBehaviour)
RT_OBJECT_JSON(ProjectVantor::View::HurtBehaviour)
RT_OBJECT_JSON(ProjectVantor::View::JetpackBehaviour)
RT_OBJECT_JSON(ProjectVantor::View::BouncingBehaviour)
