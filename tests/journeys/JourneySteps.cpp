/*
 * Builds the starting states of the journeys from driver calls and from direct requests to the
 * player's record. A step returns false as soon as something it needs does not come about, and the
 * caller has to check that. The set-ups run the client twice on one folder: the first run accepts
 * the agreement and marks tutorials done, and the second starts from what that run left and should
 * reach the main menu. Service pointers belong to the running client, so they are fetched again
 * after each start.
 */
#include "JourneySteps.h"

#include <set>

#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "progression/tutorial/TutorialManager.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace Journeys {

using namespace CobbalEngine::Core;

bool AcceptTheAgreement(JourneyDriver& d) {
    auto player = [] { return ServicesManager::Get<IPlayerResourcesManager>(); };
    // The && chain fixes the order and stops at the first failure: the panel must be there before
    // the taps, and accepting comes before Play.
    return d.WaitFor([&] { return d.Find("BootCanvas/EulaPanel") != nullptr; }, "the agreement panel") &&
           d.Tap("BootCanvas/EulaPanel/AcceptEula") && d.Tap("BootCanvas/EulaPanel/PlayButton") &&
           d.WaitFor([&] { return player()->GetEulaVersionAccepted() > 0; }, "the agreement recorded");
}

bool CompleteTheTutorialsThroughTheRecord(JourneyDriver& d, bool beforeTheRealStore) {
    // The cast gives null when the service is absent or of another class; the wait below then runs
    // out its frames and fails.
    auto* tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
    if (!d.WaitFor([&] { return tutorials && tutorials->HasTutorialBeenLoaded(); }, "the tutorials loaded"))
        return false;
    d.Note("complete the tutorials before the main menu through the record");
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    // Before the real store: its gate lesson stays ahead, and so do the lessons it waits for, so that it
    // does not start (and end) on the first main menu.
    std::set<int32_t> ahead;
    if (TutorialCollection* collection = tutorials->GetCurrentTutorialCollection(); beforeTheRealStore) {
        const Tutorial* gate =
            collection ? collection->m_lastTutorialBeforeDisplayingRealStoreProducts.Get() : nullptr;
        if (!gate) return false;
        // Only the gate and its direct prerequisites are held back. If lesson 12 is the gate and
        // starts once lesson 9 is completed, `ahead` is {12, 9}; ids of other kinds of condition
        // are left out, as they do not name a completed tutorial.
        ahead.insert(gate->m_tutorialId);
        for (const TutorialCondition& c : gate->m_tutorialStartConditions)
            if (c.m_condition == Condition::TutorialCompleted) ahead.insert(c.m_id);
    }
    for (Tutorial* tutorial : tutorials->GetRuntimeTutorials())
        if (!ahead.contains(tutorial->m_tutorialId)) player->CompleteTutorial(tutorial);
    // Completions are queued until sent, as a finished tutorial sends them.
    player->SendCompletedTutorials();
    using ProjectVantor::MobileLobby::OfflineTutorialCollections;
    // The level is recorded as its negative, so a last level of 3 becomes SetLevelDone(-3). When
    // the collection names none, nothing is set and the check below decides.
    if (auto last = OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(player->GetTutorialCollectionId()))
        player->SetLevelDone(-*last);
    return player->LastTutorialLevelBeforeMainMenuCompleted();
}

bool MakeReturningPlayer(JourneyDriver& d, bool beforeTheRealStore) {
    d.Start();
    // The result is kept rather than returned at once, so the client is stopped on failure too.
    const bool ready = AcceptTheAgreement(d) && CompleteTheTutorialsThroughTheRecord(d, beforeTheRealStore);
    d.Stop();
    return ready;
}

bool StartReturningPlayerAtTheMainMenu(JourneyDriver& d, bool beforeTheRealStore) {
    if (!MakeReturningPlayer(d, beforeTheRealStore)) return false;
    d.Start();
    return d.WaitForContext("Contexts/MainMenu");
}

bool StartBeforeTheLesson(JourneyDriver& d, int32_t lessonId) {
    d.Start();
    if (!AcceptTheAgreement(d)) return false;
    auto* tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
    if (!d.WaitFor([&] { return tutorials && tutorials->HasTutorialBeenLoaded(); }, "the tutorials loaded"))
        return false;
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    // Goes by the order of ids: for lessonId 5, lessons with lower ids are completed, while 5 and
    // later ones stay open.
    for (Tutorial* tutorial : tutorials->GetRuntimeTutorials())
        if (tutorial->m_tutorialId < lessonId) player->CompleteTutorial(tutorial);
    player->SendCompletedTutorials();
    using ProjectVantor::MobileLobby::OfflineTutorialCollections;
    if (auto last =
            OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(player->GetTutorialCollectionId()))
        player->SetLevelDone(-*last);
    if (!player->LastTutorialLevelBeforeMainMenuCompleted()) return false;
    // The driver's folder outlasts Stop, so the next start finds the record just made. The earlier
    // failure returns leave the client running.
    d.Stop();
    d.Start();
    return d.WaitForContext("Contexts/MainMenu");
}

bool OpenTheStore(JourneyDriver& d) {
    return d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/ShopButton") &&
           d.WaitForContext("Contexts/MainMenu/Store");
}

}  // namespace Journeys
