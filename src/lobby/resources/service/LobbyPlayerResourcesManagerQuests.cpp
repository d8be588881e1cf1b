// Quest queries, redemption, extra daily quests and the lobby's quest updates.
#include <algorithm>

#include "Clock.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/service/LobbyLink.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "lobby/resources/service/LobbyResourcesCommon.h"

using CobbalEngine::Debug;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using namespace lobby_resources;
using namespace ProjectVantor::Persistence;

namespace {

// Null stands for any position outside the list, negative ones included, so callers test the
// pointer and not the range. The pointer goes into the caller's list and holds only until that
// list changes.
template <class List>
const DailyQuestData* At(const List& list, int32_t position) {
    if (position < 0 || position >= static_cast<int32_t>(list.size())) return nullptr;
    return &list[static_cast<size_t>(position)];
}

// A quest counts as redeemed once it has a completion time and no longer waits for its reward. A
// completed quest with m_readyToRedeem still set gives false, and so does a null quest.
bool Redeemed(const DailyQuestData* quest) {
    return quest && quest->m_completedTime.IsValid() && !quest->m_readyToRedeem;
}

bool Contains(const std::vector<std::string>& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Looks only at the list of completed ids; the m_completedTime of a daily quest plays no part
// here.
bool LobbyPlayerResourcesManager::IsQuestCompleted(std::string_view id) {
    return Contains(Record().m_completedQuests, id);
}

// The filter names the categories to leave out, not the ones to keep. An empty filter returns the
// ids of all special event quests. The result always holds a list, which may be empty.
std::optional<std::vector<std::string>> LobbyPlayerResourcesManager::GetSpecialEventQuests(
    const std::vector<DailyDescriptionQuestCategory>& filterExclusive) {
    std::vector<std::string> out;
    for (const auto& quest : Record().m_specialEventQuests) {
        if (!filterExclusive.empty()) {
            auto category = QuestCatalogues::Get().DailyCategory(quest.m_questId);
            // A quest without a category in the catalogue cannot match the filter, so it stays in
            // the result.
            if (category &&
                std::find(filterExclusive.begin(), filterExclusive.end(), *category) != filterExclusive.end())
                continue;
        }
        out.push_back(quest.m_questId);
    }
    return out;
}

// Entry i of the result belongs to quest i of the chosen list, so callers can pair them by index.
// Three quests of which the second has only unknown reward keys give three entries with the middle
// one empty. Categories other than the three handled here give nullopt.
std::optional<std::vector<LobbyPlayerResourcesManager::Rewards>> LobbyPlayerResourcesManager::GetQuestRewards(
    QuestCategory category) {
    // Pointers to the common quest type let one loop below serve all three lists. They point into
    // the record, so its quest lists must not change before that loop ends.
    std::vector<const DailyQuestData*> quests;
    const Player& p = Record();
    switch (category) {
        case QuestCategory::DailyQuest:
            for (const auto& q : p.m_currentDailyQuests) quests.push_back(&q);
            break;
        case QuestCategory::ExtraDailyQuest:
            for (const auto& q : p.m_extraDailyQuests) quests.push_back(&q);
            break;
        case QuestCategory::SpecialEventQuest:
            for (const auto& q : p.m_specialEventQuests) quests.push_back(&q);
            break;
        default:
            return std::nullopt;
    }
    // An entry whose rewards are all unusable stays empty.
    std::vector<Rewards> out(quests.size());
    for (size_t i = 0; i < quests.size(); ++i)
        for (const auto& reward : quests[i]->m_questRewards) {
            // An empty key is passed over silently, while a key the item table does not know is
            // logged.
            if (reward.m_key.empty()) continue;
            if (!InventoryItemLookUpTable::Find(reward.m_key)) {
                Debug::LogError("[IPlayerResourcesManager.GetQuestRewards] Couldn't find reward for key " +
                                reward.m_key);
                continue;
            }
            out[i].emplace_back(reward.m_key, reward.m_value);
        }
    return out;
}

bool LobbyPlayerResourcesManager::HasRedeemableQuest() {
    const Player& p = Record();
    // The lambda is generic because special event quests have a different element type from the
    // other two lists.
    auto ready = [](const auto& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& q) { return q.m_readyToRedeem; });
    };
    return ready(p.m_currentDailyQuests) || ready(p.m_extraDailyQuests) || ready(p.m_specialEventQuests);
}

// The slot counts within the current daily quests alone, unlike in RedeemDailyQuest, where slots
// run on into the extra and special event quests.
bool LobbyPlayerResourcesManager::DailyQuestHasBeenRedeemed(int32_t slot) {
    const DailyQuestData* q = At(Record().m_currentDailyQuests, slot);
    if (!q) {
        Debug::LogError("There is no quest in quest slot " + std::to_string(slot));
        return false;
    }
    return Redeemed(q);
}
// Returns the moment of the last purchase, not a remaining span; a caller has to work out the wait
// from it. The pointer goes into the record, so a later purchase reply or player payload changes
// the value behind it. Null means no valid purchase time.
const LobbyPlayerResourcesManager::DateTime*
LobbyPlayerResourcesManager::GetTimeLeftBeforeBuyingExtraDailyQuestAgain() {
    const auto& time = Record().m_extraDailyQuestPurchaseTime;
    return time.IsValid() ? &time : nullptr;
}

// Extra quests still in the list block a purchase whatever the time. With an empty list, a missing
// or unconvertible purchase time allows it, and otherwise more than six hours must have passed.
bool LobbyPlayerResourcesManager::CanBuyExtraDailyQuests() {
    const Player& p = Record();
    if (!p.m_extraDailyQuests.empty()) return false;
    if (!p.m_extraDailyQuestPurchaseTime.IsValid()) return true;
    auto bought = p.m_extraDailyQuestPurchaseTime.ToDateTime();
    if (!bought) return true;
    // Time is cut to whole seconds and the comparison is strict: after a purchase at 10:00:00 the
    // answer is still false at 16:00:00 and turns true at 16:00:01.
    auto now = std::chrono::floor<std::chrono::seconds>(rt::Clock::Current().UtcNow());
    return *bought + std::chrono::hours(6) < now;
}

// The slot runs over three lists laid end to end: current, extra, then special event quests. With
// 3 current and 2 extra quests, slot 1 is current quest 1, slot 4 is extra quest 1 and slot 5 is
// special event quest 0.
void LobbyPlayerResourcesManager::RedeemDailyQuest(int32_t slot) {
    if (!LobbyLink::Current().IsConnectedToLobby()) {
        Debug::LogError("RedeemDailyQuest - Lobby NOT connected");
        return;
    }
    const Player& p = Record();
    // The sizes are made signed so that a negative slot takes the first branch, where At returns
    // null. Compared with an unsigned size, -1 would become a huge number.
    const auto d = static_cast<int32_t>(p.m_currentDailyQuests.size());
    const auto e = static_cast<int32_t>(p.m_extraDailyQuests.size());
    const DailyQuestData* quest = slot < d       ? At(p.m_currentDailyQuests, slot)
                                  : slot < d + e ? At(p.m_extraDailyQuests, slot - d)
                                                 : At(p.m_specialEventQuests, slot - d - e);
    if (!quest) return;
    // The category itself is not used; the lookup only stops requests for quests the catalogue
    // does not know.
    if (!QuestCatalogues::Get().DailyCategory(quest->m_questId)) return;
    MsgRequestGiveRewards msg;
    msg.caller = Kyr::Ulm::UlmMessageEnums::GiveRewardsType::DailyQuest;
    // Carries the slot counted over all three lists, not the index within the list the quest was
    // found in.
    msg.level = static_cast<uint32_t>(slot);
    msg.multiplier = 1.f;
    msg.questId = quest->m_questId;
    SendRequest("RedeemDailyQuest", msg);
}

// Here the level field carries the objective number from the catalogue instead of a slot. An id
// without such a number is dropped without a log entry.
void LobbyPlayerResourcesManager::RedeemQuest(std::string_view missionId) {
    std::optional<int32_t> number = QuestCatalogues::Get().QuestObjectiveNumber(missionId);
    if (!number) return;
    MsgRequestGiveRewards msg;
    msg.caller = Kyr::Ulm::UlmMessageEnums::GiveRewardsType::Quest;
    msg.level = static_cast<uint32_t>(*number);
    msg.multiplier = 1.f;
    msg.questId = std::string(missionId);
    SendRequest("RedeemQuest", msg);
}

// The request carries no data of its own; the new quests and the purchase time come back through
// HandleMsgBuyExtraDailyQuests.
void LobbyPlayerResourcesManager::BuyExtraDailyQuests() {
    SendRequest("BuyExtraDailyQuests", MsgRequestBuyExtraDailyQuests{});
}

// A failed purchase is logged and leaves the record alone, with no event raised. A successful one
// replaces the extra quests as a whole.
void LobbyPlayerResourcesManager::HandleMsgBuyExtraDailyQuests(const MsgResponseBuyExtraDailyQuests& m) {
    using Kyr::Ulm::UlmMessageEnums::BuyExtraDailyQuestsResult;
    if (m.status != BuyExtraDailyQuestsResult::Success) {
        Debug::LogWarning("BuyExtraDailyQuests Failed to buy extra daily quests!  Reason=" +
                          NameOf(m.status));
        return;
    }
    Player& p = Record();
    // This time starts the six-hour wait that CanBuyExtraDailyQuests checks.
    p.m_extraDailyQuestPurchaseTime = FromUnixSeconds(m.purchaseTime);
    p.m_extraDailyQuests.clear();
    for (const auto& q : m.extraDailyQuests) {
        DailyQuestData quest;
        quest.m_questId = q.questId;
        quest.m_completedTime = FromUnixSecondsOrUnset(q.completedTime);
        quest.m_readyToRedeem = q.readyToRedeem;
        quest.m_questRewards = {QuestValue{q.rewardId, static_cast<int32_t>(q.rewardAmount)}};
        p.m_extraDailyQuests.push_back(std::move(quest));
    }
    // Raised only once the list is complete, so listeners that read the record find the new
    // quests.
    RaiseChanged();
    LobbyLink::Current().RefreshWalletBalance(cHardCurrencyType);
    _onBuyExtraDailyQuests.Invoke();
}

// Each part has its own update flag. Without the flag the old contents stay; with the flag and an
// empty list in the message the part is emptied.
void LobbyPlayerResourcesManager::HandleUpdatePlayerQuests(const MsgUpdatePlayerQuests& m) {
    Player& p = Record();
    if (m.updateRedeemable) p.m_redeemableQuests = m.redeemableQuests;
    if (m.updateCompleted) p.m_completedQuests = m.completedQuests;
    if (m.updateQuestValues) {
        // The list and the dictionary hold the same values and must be rebuilt together, or
        // lookups by id would disagree with the list.
        p.m_questValues.clear();
        p.m_questValuesDictionary.clear();
        for (const auto& v : m.questValues) {
            p.m_questValues.push_back({v.questId, static_cast<int32_t>(v.questValue)});
            p.m_questValuesDictionary[v.questId] = static_cast<int32_t>(v.questValue);
        }
    }
    auto fill = [](std::vector<DailyQuestData>& list, const auto& records) {
        list.clear();
        for (const auto& q : records) {
            DailyQuestData quest;
            quest.m_questId = q.questId;
            quest.m_completedTime = FromUnixSecondsOrUnset(q.completedTime);
            quest.m_readyToRedeem = q.readyToRedeem;
            quest.m_questRewards = {QuestValue{q.rewardId, static_cast<int32_t>(q.rewardAmount)}};
            list.push_back(std::move(quest));
        }
    };
    if (m.updateCurrentDailyQuests) fill(p.m_currentDailyQuests, m.currentDailyQuests);
    if (m.updateExtraDailyQuests) fill(p.m_extraDailyQuests, m.extraDailyQuests);
    // Special event quests cannot use fill, because their rewards come in a separate list that is
    // joined by quest id. A quest may get several rewards this way, or none.
    if (m.updateSpecialEventDailyQuests) {
        p.m_specialEventQuests.clear();
        for (const auto& q : m.specialEventDailyQuests) {
            SpecialEventDailyQuestData quest;
            quest.m_specialEventId = q.specialEventId;
            quest.m_questId = q.questId;
            quest.m_completedTime = FromUnixSecondsOrUnset(q.completedTime);
            quest.m_readyToRedeem = q.readyToRedeem;
            for (const auto& r : m.specialEventDailyQuestsRewards)
                if (r.questId == q.questId)
                    quest.m_questRewards.push_back({r.reward.key, static_cast<int32_t>(r.reward.value)});
            p.m_specialEventQuests.push_back(std::move(quest));
        }
    }
    RaiseChanged();
}
