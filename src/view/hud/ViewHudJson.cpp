// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "view/hud/DirectionArrows.h"
#include "view/hud/GameObjectivePanel.h"
#include "view/hud/GameOverCircularCurtain.h"
#include "view/hud/LocalPlayerArrow.h"
#include "view/hud/LocationMarker.h"
#include "view/hud/CardSpecificPlayObjective.h"
#include "view/hud/GameOverResultBanner.h"
#include "view/hud/ManaBar.h"
#include "view/hud/ParticleSystemLauncher.h"
#include "view/hud/PvpPlayerHud.h"
#include "view/hud/UIViewManager.h"

RT_OBJECT_JSON(ProjectVantor::View::DirectionArrows)
RT_OBJECT_JSON(ProjectVantor::View::GameObjectivePanel)
RT_OBJECT_JSON(ProjectVantor::View::GameOverCircularCurtain)
RT_OBJECT_JSON(ProjectVantor::View::LocalPlayerArrow)
RT_OBJECT_JSON(ProjectVantor::View::LocationMarker)
RT_OBJECT_JSON(ProjectVantor::View::ManaBar)
RT_OBJECT_JSON(ProjectVantor::View::GameOverResultBanner)
RT_OBJECT_JSON(ProjectVantor::View::ParticleSystemLauncher)
RT_OBJECT_JSON(ProjectVantor::View::CardSpecificPlayObjective)
RT_OBJECT_JSON(ProjectVantor::View::PvpPlayerHud)
RT_OBJECT_JSON(ProjectVantor::View::UIViewManager)
