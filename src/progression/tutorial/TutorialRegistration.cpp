/*
 * Connects the tutorials to the rest of the program, which reaches them through small interfaces
 * and by registered names. The adapters here answer for the match, the offline lobby and the
 * session: whether a match is ready for the steps, whether card play is held, what the collections
 * contain, and how a broken tutorial match is played again. They hold no state and look up the
 * manager, dialog or match on each call, so they can be registered before any of those exists. One
 * registration function installs them together with the types and the methods called by name.
 */
#include "TutorialRegistration.h"

#include <mutex>

#include "TutorialControlSteps.h"
#include "TutorialFlowSteps.h"
#include "TutorialGuidanceSteps.h"
#include "TutorialManager.h"
#include "TutorialScreenSteps.h"
#include "TutorialSwitchSteps.h"
#include "TypeInfo.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "match/controller/RunningMatch.h"
#include "match/controller/TutorialInputHold.h"
#include "session/errors/TutorialMatchReplay.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/MethodRegistry.h"
#include "ui/ScrollablePanelsMenu.h"
#include "ui/SpeechBubble.h"
#include "ui/TutorialBottomBarButton.h"
#include "ui/TutorialCardDrag.h"
#include "ui/TutorialDialog.h"
#include "ui/TutorialDisableTag.h"
#include "ui/TutorialHighlight.h"
#include "ui/TutorialOverlay.h"
#include "ui/TutorialPointer.h"
#include "ui/TutorialTapMotion.h"
#include "ui/TutorialTapOnly.h"
#include "ui/UiSkeletonPointingModel.h"

namespace {

// The cast is needed because the collections and the run-time list are not part of the service
// interface. It gives null when no service is there or when another implementation answers, such
// as the null tutorial service, so callers have to check.
TutorialManager* RegisteredTutorialManager() {
    return dynamic_cast<TutorialManager*>(
        CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ITutorialManager>());
}

// A match is ready for the steps once its controller has joined the game server and built the level.
struct MatchControllerReadiness final : MatchSessionReadiness {
    bool Ready() override {
        const std::optional<ProjectVantor::Match::MatchStatus> match =
            ProjectVantor::Match::RunningMatch::Status();
        // An empty status means that no match is running and counts as not ready. A match that
        // exists but is still being set up is not ready either.
        return match && match->initialized;
    }
};

// What the offline lobby reads of the tutorial collections.
struct TutorialManagerCollections final : ProjectVantor::MobileLobby::OfflineTutorialCollections {
    // Without the real manager the answer is 0 and not an empty optional, so the caller sees the
    // same as for an empty list of collections.
    std::optional<int32_t> Count() override {
        TutorialManager* manager = RegisteredTutorialManager();
        return manager ? static_cast<int32_t>(manager->m_tutorialCollections.size()) : 0;
    }
    std::optional<int32_t> LastLevelBeforeMainMenu(int32_t collectionId) override {
        TutorialManager* manager = RegisteredTutorialManager();
        // The id counts from 1, as in CollectionOfId, and asking may load the collection from the
        // resources as a side effect.
        const TutorialCollection* collection = manager ? manager->CollectionOfId(collectionId) : nullptr;
        if (!collection) return std::nullopt;
        auto levels = collection->GetLevelsInfoBeforeMainMenu();
        // back() on an empty list is undefined, so a collection with no level before the main menu
        // has to leave here. The caller gets the same empty answer as for an unknown id.
        if (levels.empty()) return std::nullopt;
        return levels.back()->LevelId();
    }
    // A null tutorial gives the pair 0, 0 and not an empty optional, so a caller has to look at
    // the numbers to recognise it.
    std::optional<std::pair<int32_t, int32_t>> IdAndVersion(const Tutorial* tutorial) override {
        return tutorial ? std::pair{tutorial->m_tutorialId, tutorial->m_tutorialVersion} : std::pair{0, 0};
    }
};

// Registers the adapter as a type; no manager has to exist yet, since the adapter looks for one
// whenever it is asked.
void JoinOfflineLobby() {
    ProjectVantor::MobileLobby::OfflineTutorialCollections::Register<TutorialManagerCollections>();
}

// The match's card play is held while the tutorial's dialog shows its close button.
struct TutorialDialogInputHold final : ProjectVantor::Match::TutorialInputHold {
    // Asked afresh each time, so the hold ends as soon as the dialog stops asking for it or is
    // gone. No dialog means no hold.
    bool DisablesInputs() const override {
        const TutorialDialog* dialog = TutorialDialog::Instance();
        return dialog && dialog->DisableInputs();
    }
};

// A match of the first-time tutorial broken by its game server, played again: the lessons running in it
// stop and stay armed (the match's start begins them again), the session goes, and the game context is
// entered anew through the empty scene, on the same level.
struct ReplayTheTutorialMatch final : ProjectVantor::Session::TutorialMatchReplay {
    // Only asks and changes nothing. It needs the real manager, a context service that is in the
    // game context, and the name of an empty scene to pass through; without that name there would
    // be no way to leave the game context and come back.
    bool CanReplay() override {
        auto* contexts = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IContextManager>();
        return RegisteredTutorialManager() && contexts && contexts->IsGameContext() &&
               !EmptyScene(*contexts).empty();
    }
    void Replay() override {
        using namespace CobbalEngine::Core;
        auto* contexts = ServicesManager::Get<IContextManager>();
        // Checked again in case the caller did not ask first. It also guards the next line: past
        // this point contexts cannot be null.
        if (!CanReplay()) return;
        // A copy of the name, taken before any change is requested, because the second request
        // below needs it after the first has named another context.
        const std::string game = contexts->CurrentContext();
        if (TutorialManager* manager = RegisteredTutorialManager()) {
            manager->CloseAllTutorialUI();
            // Walks the manager's own list, not a snapshot as MarkAsDone does by type, so nothing
            // called in this loop may rebuild the run-time tutorials.
            for (Tutorial* tutorial : manager->GetRuntimeTutorials()) {
                // Lessons that are not running are passed over. Registering them as well would arm
                // tutorials that are finished or were never activated.
                if (!tutorial || !tutorial->IsCurrentlyActive()) continue;
                tutorial->Disable();
                // Comes after Disable, so that the stopped lesson ends up armed and the new match
                // can begin it again.
                tutorial->RegisterEventListeners();
                tutorial->RegisterTrackingEventListeners();
            }
        }
        // The networking service goes before the context changes are requested, so the game is not
        // entered again with the session that broke.
        if (auto* services = ServicesManager::Instance()) services->UnregisterService<INetworkingManager>();
        // The order matters: first the empty scene, then the saved game context. Asking for the
        // game alone would name the context that is already current, and the reverse order would
        // end in the empty scene.
        contexts->RequestContextChange(EmptyScene(*contexts));
        contexts->RequestContextChange(game);
    }

private:
    static std::string EmptyScene(CobbalEngine::Core::IContextManager& contexts) {
        // The empty scene's name is a member of the concrete manager and not of the interface. A
        // cast of the pointer gives null for another implementation, where a cast of the reference
        // would throw; the empty name then makes CanReplay answer false.
        auto* manager = dynamic_cast<ContextManager*>(&contexts);
        return manager ? manager->m_emptySceneContext : std::string();
    }
};

}  // namespace

void RegisterProgressionTutorialTypes() {
    static std::once_flag once;
    // Later calls do nothing, so the function may be called from several places or threads. If the
    // body throws, the flag stays unset and the next call runs it all again, from the first
    // registration.
    std::call_once(once, [] {
        // These three go through interfaces declared by the match, the steps and the session, so
        // that those parts need not know the tutorial's classes.
        ProjectVantor::Match::TutorialInputHold::Register<TutorialDialogInputHold>();
        MatchSessionReadiness::Register<MatchControllerReadiness>();
        ProjectVantor::Session::TutorialMatchReplay::Register<ReplayTheTutorialMatch>();
        // Declaring a class with RT_OBJECT does not put it in the registry; this list does. A new
        // step or screen piece needs its line here as well, abstract bases included.
        for (const rt::TypeInfo* type : {&Tutorial::StaticType(),
                                         &TutorialCollection::StaticType(),
                                         &TutorialManager::StaticType(),
                                         &AbstractTutorialStep::StaticType(),
                                         &CompositeStep::StaticType(),
                                         &WaitForSecondsStep::StaticType(),
                                         &WaitForContextStep::StaticType(),
                                         &WaitForGameplayEventStep::StaticType(),
                                         &TriggerTutorialStep::StaticType(),
                                         &ActivateTutorialStep::StaticType(),
                                         &MarkTutorialDoneStep::StaticType(),
                                         &ResetTutorialsStep::StaticType(),
                                         &ResetCompletedTutorialsStep::StaticType(),
                                         &DialogStep::StaticType(),
                                         &PointerStep::StaticType(),
                                         &HighlightStep::StaticType(),
                                         &OverlayStep::StaticType(),
                                         &TargetZoneStep::StaticType(),
                                         &CardDragStep::StaticType(),
                                         &DisableTagStep::StaticType(),
                                         &TransformBottomBarIntoButtonStep::StaticType(),
                                         &DisableAndroidBackButtonStep::StaticType(),
                                         &HeroSwapBtnPropertyStep::StaticType(),
                                         &HeroUseBtnPropertyStep::StaticType(),
                                         &CardUpdaterPropertiesStep::StaticType(),
                                         &OpenChestStep::StaticType(),
                                         &PvpAiPlayCardStep::StaticType(),
                                         &SetDeckStep::StaticType(),
                                         &ScrollMenuStep::StaticType(),
                                         &ScrollablePanelsStep::StaticType(),
                                         &ChapterEndStep::StaticType(),
                                         &DisableInputsStep::StaticType(),
                                         &DisableCardsStep::StaticType(),
                                         &SetLevelIdStep::StaticType(),
                                         &HeroPowerStep::StaticType(),
                                         &SetManaSpentStep::StaticType(),
                                         &ChangeTimeScaleStep::StaticType(),
                                         &SetPlayerManaStep::StaticType(),
                                         &ToggleAIStep::StaticType(),
                                         &TutorialHighlight::StaticType(),
                                         &SpeechBubble::StaticType(),
                                         &TutorialDialog::StaticType(),
                                         &TutorialOverlay::StaticType(),
                                         &TutorialPointer::StaticType(),
                                         &TutorialTapMotion::StaticType(),
                                         &TutorialTapOnly::StaticType(),
                                         &TutorialCardDrag::StaticType(),
                                         &UiSkeletonPointingModel::StaticType(),
                                         &TutorialBottomBarButton::StaticType(),
                                         &TutorialDisableTag::StaticType(),
                                         &ScrollablePanelsMenu::StaticType()})
            rt::TypeRegistry::Register(*type);
        rt::MethodRegistry::Register("CloseButtonClicked", &TutorialDialog::CloseButtonClicked);
        // The same name is registered for two classes. The class in the method pointer tells them
        // apart, so each registration must name the class that declares the handler.
        rt::MethodRegistry::Register("CloseButtonClicked", &TutorialBottomBarButton::CloseButtonClicked);
        rt::MethodRegistry::Register("PVPButtonClicked", &TutorialBottomBarButton::PVPButtonClicked);
        rt::MethodRegistry::Register("ClickContinueButton", &ScrollablePanelsMenu::ClickContinueButton);
        rt::MethodRegistry::Register("OnScrollViewSnapped", &ScrollablePanelsMenu::OnScrollViewSnapped);
        // Loaded from "Services/TutorialManager" when a scene's service list names it; the null tutorial
        // service answers until then.
        TutorialManager::RegisterLoad();
        // Sits inside the guarded block, so the lobby's adapter too is registered once.
        JoinOfflineLobby();
    });
}
