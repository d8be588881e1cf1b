/*
 * Keeps three lists of quest rows in step with the player record and runs the event countdown, the
 * purchase of extra quests and the reward bubble. Refresh calls ShowKind once per kind, which
 * plans the rows, adds or removes row objects to match and then gives the rows their data. Update
 * redoes the buy-more block and the countdown about once a second. A purchase is reported by an
 * event subscribed to between OnOpen and OnClose, and leads to another Refresh. Rows pass clicks
 * on their reward button to DisplayBubble.
 */
#include "menus/progression/quests/DailyQuestsMenu.h"

#include "GameObject.h"
#include "Time.h"
#include "gamedata/CatalogRecords.h"
#include "gamedata/StoreData.h"
#include "menus/progression/ProgressionScreenServices.h"
#include "menus/progression/TextRules.h"
#include "menus/progression/chests/LobbyProductPurchase.h"
#include "menus/progression/quests/SpecialEventHeader.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/SpecialEventsManager.h"

using namespace ProgressionScreens;
using Player = CobbalEngine::Core::IPlayerResourcesManager;

namespace {
constexpr float kCheckPeriodSeconds = 1.0f;

void ShowDailyQuests(rt::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void ShowDailyQuests(rt::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}

struct SlotState {
    const Player::DateTime* completed = nullptr;
    bool ready = false;
};
// completed stays null when the record has no times for the kind or the slot is out of range;
// ready is asked of the record either way.
SlotState StateOf(Player& p, QuestCategory kind, int32_t slot) {
    std::optional<std::vector<const Player::DateTime*>> times;
    SlotState s;
    switch (kind) {
        case QuestCategory::ExtraDailyQuest:
            times = p.GetExtraDailyQuestCompletedTimes();
            s.ready = p.IsExtraDailyQuestReadyToRedeem(slot);
            break;
        case QuestCategory::SpecialEventQuest:
            times = p.GetSpecialEventQuestCompletedTimes();
            s.ready = p.IsSpecialEventQuestReadyToRedeem(slot);
            break;
        default:
            times = p.GetDailyQuestCompletedTimes();
            s.ready = p.IsDailyQuestReadyToRedeem(slot);
            break;
    }
    if (times && slot >= 0 && static_cast<size_t>(slot) < times->size())
        s.completed = (*times)[static_cast<size_t>(slot)];
    return s;
}
}  // namespace

const std::vector<rt::Ref<DailyQuestElement>>& DailyQuestsMenu::Rows(QuestCategory kind) const {
    switch (kind) {
        case QuestCategory::ExtraDailyQuest:
            return _extraRows;
        case QuestCategory::DailyQuest:
            return _dailyRows;
        // Tutorial rows are found here too, because ShowKind keeps them in the event list.
        default:
            return _specialRows;
    }
}

void DailyQuestsMenu::OnOpen(Callback onComplete) {
    // Subscription and Refresh come before the base class opens the menu, so the rows are current
    // when the opening starts. The bubble's row is forgotten as well, or the first click on that
    // row would count as closing the bubble.
    _bought = PlayerResources()->onBuyExtraDailyQuests().Subscribe([this] { OnBuyMoreDailyQuests(); });
    ShowDailyQuests(_rewardBubble.Get(), false);
    _bubbleRow = {};
    Refresh();
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void DailyQuestsMenu::OnClose(Callback onComplete) {
    DOTweenMenu::OnClose(std::move(onComplete));
    // A purchase reported while the menu is closed needs no handling here, as the next OnOpen
    // refreshes everything.
    _bought.Reset();
}

void DailyQuestsMenu::Refresh() {
    auto* player = PlayerResources();
    // A list the record does not hold counts as empty, which removes that kind's rows.
    ShowKind(QuestCategory::DailyQuest, player->GetCurrentDailyQuests().value_or(std::vector<std::string>{}));
    // Rows of extra quests claimed since the last refresh go with the list.
    ShowKind(QuestCategory::ExtraDailyQuest,
             player->GetExtraDailyQuests().value_or(std::vector<std::string>{}));
    // Every special quest, so that a row's position is its slot; the PvE filter applies to the rows.
    ShowKind(QuestCategory::SpecialEventQuest,
             player->GetSpecialEventQuests({}).value_or(std::vector<std::string>{}));
    if (auto* t = _extraQuestNumberText.Get()) t->SetText("4");
    auto* store = Assets() ? Assets()->GetStoreData() : nullptr;
    std::shared_ptr<LobbyPurchasable> extra;
    // The price label keeps its text when the store data or the product is not available.
    if (store &&
        store->TryGetLobbyOnlyProduct(static_cast<int32_t>(LobbyPurchasableId::ExtraDailyQuests), extra))
        if (auto* t = _buyPriceLabel.Get()) t->SetText(extra->GetPriceTag());
}

void DailyQuestsMenu::ShowKind(QuestCategory kind, const std::vector<std::string>& ids) {
    auto* player = PlayerResources();
    DailyQuestRules::PlanInput in;
    // Filtering is left to the plan instead of shortening ids, since a quest's index in ids is its
    // slot.
    if (kind == QuestCategory::SpecialEventQuest) {
        in.specialEvents = true;
        in.runningEvents =
            ProjectVantor::SpecialEvents::SpecialEventsManager::Instance()->GetAllNameRunningSpecialEvent();
        if (!player->HasUnlockedPVE()) in.excluded = {DailyDescriptionQuestCategory::Pve};
    }
    const auto* catalogue = ProjectVantor::Quests::DailyQuestManager::Instance();
    const auto plan = DailyQuestRules::PlanRows(
        ids, [catalogue](std::string_view id) { return catalogue->GetDailyDescriptionForId(id); }, in);

    auto& rows = kind == QuestCategory::DailyQuest        ? _dailyRows
                 : kind == QuestCategory::ExtraDailyQuest ? _extraRows
                                                          : _specialRows;
    // Rows are reused by position, so only the surplus at the end is destroyed: going from five
    // planned rows to three removes the last two.
    while (rows.size() > plan.rows.size()) {
        if (auto* row = rows.back().Get()) rt::Destroy(row->GetGameObject());
        rows.pop_back();
    }
    while (rows.size() < plan.rows.size()) {
        auto* go = _rowTemplate.Get() ? rt::Instantiate(_rowTemplate.Get(), _content.Get()) : nullptr;
        auto* row = go ? go->GetComponent<DailyQuestElement>() : nullptr;
        // Without a usable row the list cannot grow, so the loop has to stop; the filling loop
        // below checks both sizes for this case.
        if (row == nullptr) break;
        // The callback reaches the menu through a reference checked at each click, not through a
        // bare this.
        row->SetRewardButtonCallback([weak = rt::Ref<DailyQuestsMenu>(this)](DailyQuestElement* r) {
            if (auto* menu = weak.Get()) menu->DisplayBubble(r);
        });
        // Under the event's header, in the order of their slots.
        if (kind == QuestCategory::SpecialEventQuest)
            go->GetTransform()->SetSiblingIndex(1 + static_cast<int>(rows.size()));
        else
            go->GetTransform()->SetAsLastSibling();
        rows.emplace_back(row);
    }

    std::optional<AnnouncedEvent> event;
    if (kind == QuestCategory::SpecialEventQuest) {
        // The first row's event stands for the whole list. Empty lists, tutorial lists and events
        // that FindEvent does not find get no header.
        const bool header = !plan.rows.empty() && !plan.tutorialList;
        if (header) event = FindEvent(plan.rows.front().definition->m_specialEvent);
        ShowDailyQuests(_specialEventHeader.Get(), header && event);
        for (auto* t :
             {_specialEventTitle.Get(), _specialEventDescription.Get(), _specialEventTimeLeft.Get()})
            ShowDailyQuests(t, header && event);
        // Cleared on each refresh of the event rows, so Update stops writing the countdown once no
        // event is shown.
        _eventStart = _eventEnd = std::nullopt;
        if (header && event) {
            _eventStart = event->start, _eventEnd = event->end, _eventName = event->lowerName;
            const auto texts = EventTexts(event->lowerName);
            if (auto* t = _specialEventTitle.Get()) t->SetText(texts.title);
            if (auto* t = _specialEventDescription.Get()) t->SetText(texts.description);
        }
    }

    // One planned tutorial quest is enough to turn all rows of the event list into tutorial rows.
    const QuestCategory rowKind = kind == QuestCategory::SpecialEventQuest && plan.tutorialList
                                      ? QuestCategory::SpecialEventTutorialQuest
                                      : kind;
    for (size_t i = 0; i < rows.size() && i < plan.rows.size(); ++i) {
        auto* row = rows[i].Get();
        if (row == nullptr) continue;
        const auto& planned = plan.rows[i];
        // The hidden row stays in rows, so index i still pairs each row with its entry in the
        // plan.
        if (kind == QuestCategory::ExtraDailyQuest && player->ExtraDailyQuestHasBeenRedeemed(planned.slot)) {
            row->GetGameObject()->SetActive(false);
            continue;
        }
        // Switched on before the data is set, because the row's own Refresh may hide it again, as
        // it does for a claimed event quest.
        row->GetGameObject()->SetActive(true);
        const SlotState state = StateOf(*player, kind, planned.slot);
        DailyQuestElement::DailyQuestElementData data;
        data.m_dailyQuest = planned.definition;
        // A quest ready to redeem shows its full target whatever the stored value is: with a
        // target of 5 it reads "5 / 5".
        data.m_progress =
            state.ready ? planned.definition->m_amount : player->GetQuestValue(planned.definition->m_questId);
        if (state.completed) data.m_timeDailyQuestWasCompleted = *state.completed;
        data.m_questSlot = planned.slot;
        // Asks with kind, not rowKind: a tutorial row's slot was counted in the event list, so its
        // rewards are looked up there too.
        data.m_rewardsInfo = DailyQuestElement::SlotRewards(*player, kind, planned.slot);
        data.m_questType = rowKind;
        if (kind == QuestCategory::SpecialEventQuest && event)
            data.m_specialEventTime = ProjectVantor::Persistence::SerializableDateTime(event->end);
        row->SetDailyQuestData(std::move(data));
        // Has to follow SetDailyQuestData, whose Refresh hides the claim button.
        if (state.ready) row->ShowClaimButton(true);
    }
}

void DailyQuestsMenu::Update() {
    const float now = rt::Time::GetTime();
    // _checksDue makes both checks run whatever their timers say, and is cleared only after both
    // have seen it.
    if (_checksDue || now - _lastBuyMoreCheck >= kCheckPeriodSeconds) {
        _lastBuyMoreCheck = now;
        CheckBuyMore();
    }
    if (_checksDue || now - _lastEventCheck >= kCheckPeriodSeconds) {
        _lastEventCheck = now;
        if (_eventStart && _eventEnd)
            if (auto* t = _specialEventTimeLeft.Get()) t->SetText(EventTimeLeftText(*_eventEnd, UtcNow()));
    }
    _checksDue = false;
}

void DailyQuestsMenu::CheckBuyMore() {
    auto* player = PlayerResources();
    const auto* purchase = player->GetTimeLeftBeforeBuyingExtraDailyQuestAgain();
    const auto last = purchase ? purchase->ToDateTime() : std::nullopt;
    // Worked out afresh on each check, so the button unlocks without a Refresh once the cooldown
    // is over and buying is allowed.
    const auto block = DailyQuestRules::BuyMoreBlockFor(last, UtcNow(), player->CanBuyExtraDailyQuests());
    std::string text = Trimmed(Localize(block.descriptionKey));
    if (block.cooldownSeconds)
        text += " " + DailyQuestRules::HoursMinutesSecondsText(std::chrono::seconds(*block.cooldownSeconds));
    if (auto* t = _buyMoreDescription.Get()) t->SetText(text);
    // Also brings the block back after OnBuyMoreDailyQuests has hidden it.
    ShowDailyQuests(_buyMoreObject.Get(), true);
    if (auto* b = _buyMoreButton.Get()) b->SetInteractable(block.interactable);
}

void DailyQuestsMenu::BuyMoreDailyQuests() {
    // Asked again at the click, since the button's state dates from the last periodic check.
    if (!PlayerResources()->CanBuyExtraDailyQuests()) return;
    StartLobbyProductPurchase(LobbyPurchasableId::ExtraDailyQuests, _purchaseContextTag);
}

void DailyQuestsMenu::OnBuyMoreDailyQuests() {
    Refresh();
    // Hidden only until the next Update, where _checksDue forces CheckBuyMore to write the current
    // state and show the block again.
    ShowDailyQuests(_buyMoreObject.Get(), false);
    _checksDue = true;
}

void DailyQuestsMenu::DisplayBubble(DailyQuestElement* row) {
    auto* bubble = _rewardBubble.Get();
    if (bubble == nullptr || row == nullptr) return;
    // A second click on the same row closes the bubble, while a click on another row moves it: A
    // then A ends closed, A then B ends open at B.
    if (_bubbleRow.Get() == row) {
        bubble->GetGameObject()->SetActive(false);
        _bubbleRow = {};
        return;
    }
    bubble->GetGameObject()->SetActive(true);
    if (auto* anchor = row->InfoBubblePosition()) {
        // As a child of the row's button the bubble moves along with the row; the local position
        // is zeroed so that no offset from the previous parent remains.
        bubble->GetTransform()->SetParent(anchor, false);
        bubble->GetTransform()->SetLocalPosition({0, 0, 0});
    }
    _bubbleRow = rt::Ref<DailyQuestElement>(row);
    // Shows the rewards the row got at its last refresh, without asking the player record again.
    bubble->Init(row->DailyQuestData().m_rewardsInfo);
}
