/*
 * Runs the tutorial's menu steps. The simple ones write a shared menu setting or scroll a list and
 * complete inside their begin. The chest step stays open while a reward event, the server's answer
 * and a timer compete, and StopWaiting ends all three together. The panels step passes its data to
 * ScrollablePanelsMenu through that class's statics, then completes when the menu calls
 * OnCloseMenu; the chapter end builds on this and moves the campaign on.
 */
#include "TutorialScreenSteps.h"

#include "GameObject.h"
#include "Time.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"
#include "menus/collection/CardUpdateManager.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroDetailsPanel.h"
#include "menus/collection/MenuManager.h"  // before the updater, whose header needs it complete
#include "menus/progression/MainMenuPVE.h"
#include "lobby/resources/service/PlayerRecordResources.h"
#include "net/messaging/ClientVantorLobby.h"
#include "progression/tutorial/TutorialManager.h"
#include "tutorialdefinitions/Tutorial.h"
#include "ui/ScrollablePanelsMenu.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"

using namespace CobbalEngine::Core;
using CobbalEngine::Debug;

void DisableAndroidBackButtonStep::OnBeginTutorialStep(bool) {
    if (AndroidBackButtonListener* listener = AndroidBackButtonListener::Instance())
        listener->SetEnabled(m_enabled);
    CompleteTutorialStep();
}

// The flag is static and the step does not restore it, so a lesson that turns the button off needs
// a later step to turn it on again. The use button and the card updater's click setting work the
// same way.
void HeroSwapBtnPropertyStep::OnBeginTutorialStep(bool) {
    HeroCardVisual::CanEnableSwapButton = m_canEnableSwapButton;
    CompleteTutorialStep();
}

void HeroUseBtnPropertyStep::OnBeginTutorialStep(bool) {
    HeroDetailsPanel::CanEnableUseButton = m_canEnableUseButton;
    CompleteTutorialStep();
}

void CardUpdaterPropertiesStep::OnBeginTutorialStep(bool) {
    CardUpdateManager::QuitUpdaterOnOutsideCardsBoundsClick = m_quitUpdaterOnOutsideCardsBoundsClick;
    CompleteTutorialStep();
}

void OpenChestStep::OnBeginTutorialStep(bool) {
    if (!_player) _player = ServicesManager::Get<IPlayerResourcesManager>();
    if (!_player) return;
    // Checked before anything is subscribed or claimed, so a chest already on record causes
    // neither a request nor a message.
    if (GoOnWhenAlreadyTaken()) return;
    rt::Ref<OpenChestStep> self(this);
    _chestOpened =
        _player->onOpenTutorialChest().Subscribe([self](const IPlayerResourcesManager::Rewards& r) {
            if (auto* s = self.Get()) s->OnOpenTutorialChest(r);
        });
    // After the service's own handler (subscribed first), which records a granted chest.
    using Kyr::Mobile::Messaging::ClientVantorLobby::MsgResponseClaimTutorialChest;
    _claimAnswered = Kyr::Mobile::Core::ReceivedEvent<MsgResponseClaimTutorialChest>().Subscribe(
        [self](const MsgResponseClaimTutorialChest& answer) {
            OpenChestStep* s = self.Get();
            // Success is left to the reward event. An inactive _chestOpened means StopWaiting has
            // already run, so a late refusal is ignored.
            if (s && s->_chestOpened.Active() &&
                answer.status != decltype(answer.status)::Success)
                s->OnClaimRefused();
        });
    // Comes last so that both subscriptions exist before any answer can arrive.
    Claim();
}

namespace {

// One frame past the bound: the lobby wait of the same request ends at the bound with a plain notice,
// which this step's message (with its button that claims again) then replaces.
rt::Routine OfferAnotherClaimAfter(rt::Ref<OpenChestStep> step) {
    // Counts unscaled time, so a slowed or paused game does not stretch the wait.
    float waited = 0;
    while (waited < ServerAnswerWait::Seconds) {
        co_yield nullptr;
        waited += rt::Time::GetUnscaledDeltaTime();
    }
    co_yield nullptr;
    if (OpenChestStep* s = step.Get()) s->OfferAnotherClaim();
}

}  // namespace

// Needs the concrete record and tutorial manager. If either is another type or absent, the result
// is false and the normal claim goes ahead. The result is true only when an active tutorial
// accepts the jump to its checkpoint.
bool OpenChestStep::GoOnWhenAlreadyTaken() {
    auto* record = dynamic_cast<PlayerRecordResources*>(_player);
    if (!record || !record->GetTutoChestClaimed()) return false;
    auto* tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
    if (!tutorials) return false;
    for (Tutorial* tutorial : tutorials->GetRuntimeTutorials()) {
        if (!tutorial || !tutorial->IsCurrentlyActive()) continue;
        Debug::LogWarning("[OpenChestStep] The tutorial chest was already taken; the lesson goes on");
        StopWaiting();
        if (tutorial->GoOnAtTheCheckpointAfter(*this)) return true;
    }
    return false;
}

void OpenChestStep::Claim() {
    // Each claim restarts the timer, so a repeated claim gets the full wait and two timers never
    // run together. The timer starts before the request, so an answer handled during the call can
    // already stop it.
    _chestWait.StopCoroutine();
    _chestWait = CoroutineManager::StartCoroutine(OfferAnotherClaimAfter(rt::Ref<OpenChestStep>(this)), this);
    _player->ClaimTutorialChest();
}

// A refusal may mean the chest is already on record, so that is tried before the player is asked.
// Otherwise the timer is stopped first, or it would raise the same message a second time.
void OpenChestStep::OnClaimRefused() {
    if (GoOnWhenAlreadyTaken()) return;
    _chestWait.StopCoroutine();
    OfferAnotherClaim();
}

void OpenChestStep::OfferAnotherClaim() {
    Debug::LogWarning("[OpenChestStep] No tutorial chest came of the claim; the player may claim it again");
    ScalablePopUp* popup = PopUpManager::instance() ? PopUpManager::instance()->m_popUpUI.Get() : nullptr;
    if (!popup) {
        // Nobody to ask: the claim is simply made again.
        Claim();
        return;
    }
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    // Without a localization service the key itself is shown.
    const auto text = [&](const char* key) {
        return localization ? localization->GetLocalizedText(key) : key;
    };
    rt::Ref<OpenChestStep> self(this);
    rt::Ref<ScalablePopUp> shown(popup);
    popup->OpenOkPopup(text(ServerAnswerWait::TEXT_KEY), text(ServerAnswerWait::TITLE_KEY),
                       text(ServerAnswerWait::BUTTON_KEY), [self, shown] {
                           if (ScalablePopUp* p = shown.Get(); p && p->DefaultBackAction())
                               p->DefaultBackAction()();
                           // The rewards may have arrived while the message was up. StopWaiting
                           // has then reset _chestOpened, and the button makes no further claim.
                           if (OpenChestStep* s = self.Get(); s && s->_chestOpened.Active()) s->Claim();
                       });
}

// Resetting _chestOpened does more than unsubscribe: its Active state is what the refusal handler
// and the popup button read to tell whether the chest is still awaited.
void OpenChestStep::StopWaiting() {
    _chestWait.StopCoroutine();
    _chestOpened.Reset();
    _claimAnswered.Reset();
}

void OpenChestStep::OnCompleteTutorialStep() { StopWaiting(); }

void OpenChestStep::OnOpenTutorialChest(const IPlayerResourcesManager::Rewards& rewards) {
    StopWaiting();
    // The options are filled before the context change, so the chest screen finds them when it
    // opens. The assignments replace earlier stacks and chests with this single one.
    if (GameOptionsManager* options = GameOptionsManager::Instance()) {
        options->RewardsStacks = {rewards};
        options->ChestsOpened = {"Chest_Tuto"};
        options->ChestTypeOpened = ChestType::Tutorial;
    }
    if (auto* contexts = ServicesManager::Get<IContextManager>())
        contexts->RequestContextChange("Contexts/OpenChest");
    CompleteTutorialStep();
}

void ScrollMenuStep::OnBeginTutorialStep(bool) {
    if (auto* scroll = rt::FindObjectOfType<UI::Utils::ScrollRectSmoothSnapping>())
        scroll->SmoothlySnapTo(m_targetIndex, static_cast<float>(m_offset));
    CompleteTutorialStep();
}

void ScrollablePanelsStep::OnBeginTutorialStep(bool) {
    // The panels and the callback must be set before the context is requested, because the menu
    // builds its pages from the static list when it opens. The step does not complete here but in
    // CloseDialog.
    ScrollablePanelsMenu::ScrollablePanels = _scrollablePanels;
    rt::Ref<ScrollablePanelsStep> self(this);
    ScrollablePanelsMenu::OnCloseMenu = [self] {
        if (auto* s = self.Get()) s->CloseDialog();
    };
    if (auto* contexts = ServicesManager::Get<IContextManager>())
        contexts->RequestContextChange(_scrollablePanelContextTag);
}

void ScrollablePanelsStep::CloseDialog() {
    // Cleared before completing, because the menu calls OnCloseMenu from its button and from both
    // of its close paths. A close that follows the button then finds it empty, and the step
    // completes once.
    ScrollablePanelsMenu::OnCloseMenu = nullptr;
    CompleteTutorialStep();
}

void ScrollablePanelsStep::OnCompleteTutorialStep() {
    ScrollablePanelsMenu::ScrollablePanels.clear();
    ScrollablePanelsMenu::OverrideMainTitle.clear();
    if (auto* contexts = ServicesManager::Get<IContextManager>()) contexts->ClearContextHistory();
}

void ChapterEndStep::OnCompleteTutorialStep() {
    // Must run first: it clears the context history, which would otherwise wipe the chapter screen
    // pushed onto the stack below.
    ScrollablePanelsStep::OnCompleteTutorialStep();
    auto* contexts = ServicesManager::Get<IContextManager>();
    GameOptionsManager* options = GameOptionsManager::Instance();
    if (!contexts || !options) return;
    auto* assets = ServicesManager::Get<IAssetManager>();
    const auto chapters = assets ? static_cast<int64_t>(assets->GetChaptersInfo().size()) : 0;
    // ChapterIndex counts from 0: with 5 chapters, index 4 gives 4 + 1 == 5 and is the last, while
    // index 2 moves on to 3.
    if (int64_t{options->ChapterIndex} + 1 == chapters) {
        contexts->RequestContextChange(m_pveMapContextTag);
        contexts->AddToPreviousContextsStack(m_pveContextTag);
        return;
    }
    contexts->RequestContextChange(m_pveContextTag);
    options->LevelId = 1;
    ++options->ChapterIndex;
    // A chapter screen that already exists is told of the new index and refreshed; without one,
    // the values in the options are all that is set.
    if (MainMenuPVE* pve = MainMenuPVE::Instance()) {
        pve->SetChapterIndex(options->ChapterIndex);
        pve->RefreshPve();
    }
}
