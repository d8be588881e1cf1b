/*
 * Makes the two result screens known to the runtime by registering their types, the methods that
 * can be looked up by name, and their execution order. The same method names are registered for
 * both screens with pointers into different classes, except DisplayMissions, which is registered
 * for the PvE screen alone.
 */
#include "results/ViewResultsRegistration.h"

#include "ExecutionOrder.h"
#include "TypeInfo.h"
#include "ui/MethodRegistry.h"
#include "results/PveResultScreen.h"
#include "results/PvpResultScreen.h"

namespace ProjectVantor::View {

void RegisterViewResultsTypes() {
    rt::TypeRegistry::Register(PveResultScreen::StaticType());
    rt::TypeRegistry::Register(PvpResultScreen::StaticType());
    // The string is the lookup key: renaming the C++ method leaves it working, but changing the
    // string breaks whatever names it.
    rt::MethodRegistry::Register("OnContinue", &PveResultScreen::OnContinue);
    rt::MethodRegistry::Register("OnContinue", &PvpResultScreen::OnContinue);
    rt::MethodRegistry::Register("DisplayRewards", &PveResultScreen::DisplayRewards);
    rt::MethodRegistry::Register("DisplayRewards", &PvpResultScreen::DisplayRewards);
    rt::MethodRegistry::Register("DisplayMissions", &PveResultScreen::DisplayMissions);
    rt::MethodRegistry::Register("DisplayQuests", &PveResultScreen::DisplayQuests);
    rt::MethodRegistry::Register("DisplayAchievements", &PveResultScreen::DisplayAchievements);
    rt::MethodRegistry::Register("DisplayQuests", &PvpResultScreen::DisplayQuests);
    rt::MethodRegistry::Register("DisplayAchievements", &PvpResultScreen::DisplayAchievements);
    rt::ExecutionOrder::Set<PveResultScreen>(-60);
    rt::ExecutionOrder::Set<PvpResultScreen>(-60);
}

}  // namespace ProjectVantor::View
