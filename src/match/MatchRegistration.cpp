#include "match/MatchRegistration.h"

#include "TypeInfo.h"
#include "match/controller/GameController.h"
#include "match/devtools/CheatCanvas.h"

namespace ProjectVantor::Match {

void RegisterMatchTypes() {
    rt::TypeRegistry::Register(GameController::StaticType());
    rt::TypeRegistry::Register(ProjectVantor::Session::CheatCanvas::StaticType());
}

}  // namespace ProjectVantor::Match
