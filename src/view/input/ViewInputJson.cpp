// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "view/input/ActionRangeDraw.h"
#include "view/input/AfflictedActorIndicator.h"
#include "view/input/AimFeedback.h"
#include "view/input/CardDraggable.h"
#include "view/input/CardsContainer.h"
#include "view/input/MatchVisualFeedbacks.h"
#include "view/input/PlatformAccessibilityFeedback.h"

RT_OBJECT_JSON(ProjectVantor::View::ActionRangeDraw)
RT_OBJECT_JSON(ProjectVantor::View::AfflictedActorIndicator)
RT_OBJECT_JSON(ProjectVantor::View::AimFeedback)
RT_OBJECT_JSON(ProjectVantor::View::CardDraggable)
RT_OBJECT_JSON(ProjectVantor::View::CardsContainer)
RT_OBJECT_JSON(ProjectVantor::View::MatchVisualFeedbacks)
RT_OBJECT_JSON(ProjectVantor::View::PlatformAccessibilityFeedback)
