// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "view/level/BGRendering.h"
#include "view/level/BorderPulse.h"
#include "view/level/CardPlayedVisual.h"
#include "view/level/LevelViewManager.h"
#include "view/level/ObjectVisibilityChanger.h"
#include "view/level/ZoneDebugOutlines.h"
#include "view/level/ZoneVisuals.h"

RT_OBJECT_JSON(ProjectVantor::View::BGRendering)
RT_OBJECT_JSON(ProjectVantor::View::BorderPulse)
RT_OBJECT_JSON(ProjectVantor::View::CardPlayedVisual)
RT_OBJECT_JSON(ProjectVantor::View::LevelViewManager)
RT_OBJECT_JSON(ProjectVantor::View::ObjectVisibilityChanger)
RT_OBJECT_JSON(ProjectVantor::View::ZoneVisualBase)
RT_OBJECT_JSON(ProjectVantor::View::BorderedZone)
RT_OBJECT_JSON(ProjectVantor::View::AnimationZone)
RT_OBJECT_JSON(ProjectVantor::View::GoalZoneVisual)
RT_OBJECT_JSON(ProjectVantor::View::LaserDoorZone)
RT_OBJECT_JSON(ProjectVantor::View::BlockingTileZone)
RT_OBJECT_JSON(ProjectVantor::View::ZoneDebugOutline)
RT_OBJECT_JSON(ProjectVantor::View::HighlightedZoneDebugOutline)
RT_OBJECT_JSON(ProjectVantor::View::GoalZoneGameDebug)
RT_OBJECT_JSON(ProjectVantor::View::CannonTriggerAreaGameDebug)
RT_OBJECT_JSON(ProjectVantor::View::WaterAreaGameDebug)
