// The JSON members of this folder's view pools and the template markers they spawn: their headers only declare them, so that naming a type
// compiles none of the JSON library.
#include "Reflection.h"
#include "view/actors/TemplateMarkers.h"
#include "view/actors/ViewPools.h"

RT_OBJECT_JSON(ProjectVantor::View::Wall)
RT_OBJECT_JSON(ProjectVantor::View::Trap)
RT_OBJECT_JSON(ProjectVantor::View::Explosion)
RT_OBJECT_JSON(ProjectVantor::View::ApplyExternalVelocity)
RT_OBJECT_JSON(ProjectVantor::View::FireConfigs)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledObjectGeneric)
RT_OBJECT_JSON(ProjectVantor::Pooling::ObjectGenericPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledProjectile)
RT_OBJECT_JSON(ProjectVantor::Pooling::ProjectilePool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledPlayer)
RT_OBJECT_JSON(ProjectVantor::Pooling::PlayerPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledCardPlayedVisual)
RT_OBJECT_JSON(ProjectVantor::Pooling::CardPlayedVisualPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledLocationMarker)
RT_OBJECT_JSON(ProjectVantor::Pooling::LocationMarkerPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledActionRangeDraw)
RT_OBJECT_JSON(ProjectVantor::Pooling::ActionRangeDrawPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledExplosion)
RT_OBJECT_JSON(ProjectVantor::Pooling::ExplosionPool)
RT_OBJECT_JSON(ProjectVantor::Pooling::PooledShotFeedback)
RT_OBJECT_JSON(ProjectVantor::Pooling::ShotFeedbackPool)
RT_OBJECT_JSON(ProjectVantor::View::PooledFootstep)
RT_OBJECT_JSON(ProjectVantor::View::FootstepPool)
