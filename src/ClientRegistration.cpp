/*
 * Gathers the registration functions of the client's subsystems behind one call, so that start-up
 * code needs to know a single name. RegisterClientTypes runs them one after another in a fixed
 * order and passes nothing between them; what they register goes wherever each function puts it. A
 * subsystem whose function is not called here gets no registration from this place, so a new one
 * needs both its include and its call.
 */
#include "ClientRegistration.h"

#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "boot/ContentBootRegistration.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "lobby/offline/LobbyOfflineRegistration.h"
#include "lobby/resources/LobbyResourcesRegistration.h"
#include "match/MatchRegistration.h"
#include "menus/collection/CollectionRegistration.h"
#include "menus/progression/ProgressionMenusRegistration.h"
#include "menus/progression/quests/QuestScreensRegistration.h"
#include "menus/progression/store/StoreRegistration.h"
#include "net/NetRegistration.h"
#include "platform/sdk/PlatformSdkRegistration.h"
#include "progression/quests/QuestsRegistration.h"
#include "progression/tutorial/TutorialRegistration.h"
#include "services/ServicesRegistration.h"
#include "session/SessionRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "view/actors/ViewActorsRegistration.h"
#include "view/hud/ViewHudRegistration.h"
#include "results/ViewResultsRegistration.h"
#include "view/tools/ViewToolsRegistration.h"

namespace ProjectVantor {

// Holds no guard of its own: a second call runs through the whole list again and relies on the
// functions to ignore it, as RegisterContentBootTypes does with its once flag.
void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
    ::RegisterContentDataTypes();
    ::RegisterContentLevelsTypes();
    ProjectVantor::CardModel::RegisterCardModelTypes();
    CobbalEngine::AssetBundles::RegisterContentBundleTypes();
    // Unqualified, so the lookup starts in ProjectVantor and moves outwards; the calls with a
    // leading :: are looked up from the global namespace.
    RegisterContentAssetTypes();
    ProjectVantor::Session::RegisterSessionTypes();
    ::RegisterUiFrameworkTypes();
    ::RegisterContentBootTypes();
    ProjectVantor::Match::RegisterMatchTypes();
    ProjectVantor::MobileLobby::RegisterLobbyOfflineTypes();
    ::RegisterLobbyResourcesTypes();
    orbit::RegisterPlatformSdkTypes();
    ::RegisterMenusCollectionTypes();
    ::RegisterMenusQuestScreensTypes();
    ::RegisterMenusProgressionTypes();
    ::RegisterMenusStoreTypes();
    ProjectVantor::Quests::RegisterProgressionQuestTypes();
    ::RegisterProgressionTutorialTypes();
    Kyr::Mobile::Services::RegisterServicesTypes();
    ProjectVantor::View::RegisterViewHudTypes();
    ProjectVantor::View::RegisterViewResultsTypes();
    ProjectVantor::View::RegisterViewActorTypes();
    ProjectVantor::View::RegisterViewToolsTypes();
}

}  // namespace ProjectVantor
