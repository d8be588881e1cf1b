#include "match/MatchRegistration.h"

#include "TypeInfo.h"
#include "match/controller/GameController.h"
#include "match/devtools/CheatCanvas.h"
#include "ui/MethodRegistry.h"

namespace ProjectVantor::Match {

void RegisterMatchTypes() {
    rt::TypeRegistry::Register(GameController::StaticType());
    using ProjectVantor::Session::CheatCanvas;
    rt::TypeRegistry::Register(CheatCanvas::StaticType());
    // The developer tools' buttons call these by name.
    rt::MethodRegistry::Register("ToggleElementName", &CheatCanvas::ToggleElementName);
    rt::MethodRegistry::Register("ToggleElementTag", &CheatCanvas::ToggleElementTag);
    rt::MethodRegistry::Register("ToggleLaserAndGoal", &CheatCanvas::ToggleLaserAndGoal);
    rt::MethodRegistry::Register("StopUpdate", &CheatCanvas::StopUpdate);
    rt::MethodRegistry::Register("HideStuff", &CheatCanvas::HideStuff);
}

}  // namespace ProjectVantor::Match
