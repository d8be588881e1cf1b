#include "match/MatchRegistration.h"

#include "TypeInfo.h"
#include "match/controller/GameController.h"

namespace ProjectVantor::Match {

void RegisterMatchTypes() {
    rt::TypeRegistry::Register(GameController::StaticType());
}

}  // namespace ProjectVantor::Match
