/*
 * Turns slot lists, counts and times into what the daily quests screen shows, without reading the
 * player record or the interface. The functions keep no state, and those that depend on the
 * current time take it as an argument. PlanRows reaches outside its arguments only to log an id
 * without a definition.
 */
#include "menus/progression/quests/DailyQuestRules.h"

#include <algorithm>

#include "Log.h"

namespace DailyQuestRules {

using namespace std::chrono;

RowPlan PlanRows(const std::vector<std::string>& questIds,
                 const std::function<const DailyDescription*(std::string_view)>& definitionOf,
                 const PlanInput& in) {
    RowPlan plan;
    for (size_t slot = 0; slot < questIds.size(); ++slot) {
        // The loop index becomes the row's slot, so skipped ids leave gaps: with ids A, B, C and
        // no definition for B, the rows hold slots 0 and 2.
        const std::string& id = questIds[slot];
        const DailyDescription* definition = definitionOf ? definitionOf(id) : nullptr;
        if (definition == nullptr) {
            rt::Log::Error("Daily Description is null for special event quest id : " + id +
                           " Is it missing in the quest database? Maybe your Player Prefs are out of date?");
            continue;
        }
        // Exclusion comes before the event test, so an excluded tutorial quest does not mark the
        // list as a tutorial list.
        if (std::find(in.excluded.begin(), in.excluded.end(), definition->m_questCategory) !=
            in.excluded.end())
            continue;
        if (in.specialEvents) {
            const bool tutorial = definition->m_specialEvent == kTutorialEvent;
            const bool running = std::find(in.runningEvents.begin(), in.runningEvents.end(),
                                           definition->m_specialEvent) != in.runningEvents.end();
            if (!tutorial && !running) continue;
            plan.tutorialList = plan.tutorialList || tutorial;
        }
        plan.rows.push_back({definition, static_cast<int32_t>(slot)});
    }
    return plan;
}

// With 3 daily and 2 extra quests, extra slot 1 becomes 4 and event slot 0 becomes 5.
int32_t CombinedSlot(QuestCategory kind, int32_t slot, int32_t dailyCount, int32_t extraCount) {
    switch (kind) {
        case QuestCategory::ExtraDailyQuest:
            return slot + dailyCount;
        case QuestCategory::SpecialEventQuest:
        case QuestCategory::SpecialEventTutorialQuest:
            return slot + dailyCount + extraCount;
        default:
            return slot;
    }
}

float ProgressFill(int32_t progress, int32_t amount) {
    // Also keeps the division below from dividing by zero.
    if (amount <= 0) return 1.0f;
    return std::clamp(static_cast<float>(progress) / static_cast<float>(amount), 0.0f, 1.0f);
}

namespace {
// Needs t to be zero or more, which both callers ensure, since % would keep a minus sign. 3725
// gives "2m:5s"; the hour is left to the caller.
std::string MinutesSeconds(int64_t t) {
    return std::to_string((t / 60) % 60) + "m:" + std::to_string(t % 60) + "s";
}
}  // namespace

std::string HoursMinutesSecondsText(seconds span) {
    const int64_t t = std::max<int64_t>(span.count(), 0);
    return std::to_string(t / 3600) + "h:" + MinutesSeconds(t);
}

// 90000 seconds read "1d:1h:0m:0s" here and "25h:0m:0s" in the form without days.
std::string DaysHoursMinutesSecondsText(seconds span) {
    const int64_t t = std::max<int64_t>(span.count(), 0);
    return std::to_string(t / 86400) + "d:" + std::to_string((t / 3600) % 24) + "h:" + MinutesSeconds(t);
}

int64_t SlotRefreshSecondsLeft(sys_seconds completed, system_clock::time_point now) {
    // Flooring now means the result turns negative only one full second after the six hours are
    // over.
    return (completed - floor<seconds>(now)).count() + kSecondsToRefreshSlot;
}

std::string QuantityText(int32_t amountMin, int32_t amountMax) {
    // A maximum of 0 means none is given: (5, 0) reads "5" and (5, 10) reads "5 - 10".
    if (amountMax != 0 && amountMax != amountMin)
        return std::to_string(amountMin) + " - " + std::to_string(amountMax);
    return std::to_string(amountMin);
}

RewardIconKind RewardIconFor(size_t rewardCount) {
    if (rewardCount == 0) return RewardIconKind::None;
    return rewardCount == 1 ? RewardIconKind::Single : RewardIconKind::Stack;
}

BuyMoreBlock BuyMoreBlockFor(std::optional<sys_seconds> lastPurchase, system_clock::time_point now,
                             bool canBuy) {
    BuyMoreBlock block;
    // During the cooldown canBuy is ignored and the block stays non-interactable. The test uses
    // the exact time but the count a floored one, so half a second before the end still reads 1,
    // not 0.
    if (lastPurchase && *lastPurchase + seconds(kSecondsToRefreshSlot) > now) {
        block.descriptionKey = "menu_dailyquest_addslots_cooldown";
        block.cooldownSeconds = (*lastPurchase - floor<seconds>(now)).count() + kSecondsToRefreshSlot;
        return block;
    }
    block.descriptionKey = canBuy ? "menu_dailyquest_addtempslots" : "menu_quest_finishqueststobuy";
    block.interactable = canBuy;
    return block;
}

}  // namespace DailyQuestRules
