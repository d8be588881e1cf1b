#include "JourneySteps.h"

#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/OfflineLobbyLinks.h"
#include "progression/tutorial/Tutorial.h"
#include "progression/tutorial/TutorialManager.h"

namespace Journeys {

using namespace CobbalEngine::Core;

bool AcceptTheAgreement(JourneyDriver& d) {
    auto player = [] { return ServicesManager::Get<IPlayerResourcesManager>(); };
    return d.WaitFor([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }, "the agreement panel") &&
           d.Tap("BootCanvas/EulaPanel/AcceptEula") && d.Tap("BootCanvas/EulaPanel/PlayButton") &&
           d.WaitFor([&] { return player()->GetEulaVersionAccepted() > 0; }, "the agreement recorded");
}

bool CompleteTheTutorialsThroughTheRecord(JourneyDriver& d) {
    auto* tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
    if (!d.WaitFor([&] { return tutorials && tutorials->HasTutorialBeenLoaded(); }, "the tutorials loaded"))
        return false;
    d.Note("complete the tutorials before the main menu through the record");
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    for (Tutorial* tutorial : tutorials->GetRuntimeTutorials()) player->CompleteTutorial(tutorial);
    // Completions are queued until sent, as a finished tutorial sends them.
    player->SendCompletedTutorials();
    const auto& links = ProjectVantor::MobileLobby::OfflineLobbyLinks::Current();
    if (auto last = links.lastLevelBeforeMainMenu
                        ? links.lastLevelBeforeMainMenu(player->GetTutorialCollectionId())
                        : std::nullopt)
        player->SetLevelDone(-*last);
    return player->LastTutorialLevelBeforeMainMenuCompleted();
}

bool MakeReturningPlayer(JourneyDriver& d) {
    d.Start();
    const bool ready = AcceptTheAgreement(d) && CompleteTheTutorialsThroughTheRecord(d);
    d.Stop();
    return ready;
}

}  // namespace Journeys
