// The daily quests screen's rules: rows keep their slots, combined slots, progress, timers and the
// buy-more block.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "LogCapture.h"
#include "menus/progression/quests/DailyQuestRules.h"

namespace {

using namespace std::chrono;
using namespace DailyQuestRules;
using Category = DailyDescriptionQuestCategory;

// Owns the quest definitions that the planned rows point to, so it has to outlive each plan made
// from it.
class Catalogue {
public:
    // Adding an id again replaces its definition and destroys the earlier one, which leaves
    // pointers already handed out dangling. The amount is passed as text.
    void Add(const std::string& id, Category category, const std::string& event = "",
             const char* amount = "3") {
        defs_[id] =
            std::make_unique<DailyDescription>(id, "R", "key_" + id, amount, "", "", "", "", event, category);
    }
    // The returned function keeps a pointer to this catalogue instead of a copy, so it must not be
    // used after the catalogue is gone. An unknown id gives null, which is how the tests stand for
    // a quest missing from the database.
    std::function<const DailyDescription*(std::string_view)> Lookup() const {
        return [this](std::string_view id) -> const DailyDescription* {
            auto it = defs_.find(std::string(id));
            return it == defs_.end() ? nullptr : it->second.get();
        };
    }

private:
    std::map<std::string, std::unique_ptr<DailyDescription>> defs_;
};

// Reduces a plan to pairs that compare with one equality check. It reads the definition of each
// row, so a planned row must have one.
std::vector<std::pair<std::string, int32_t>> IdsAndSlots(const RowPlan& plan) {
    std::vector<std::pair<std::string, int32_t>> out;
    for (const auto& row : plan.rows) out.emplace_back(row.definition->m_questId, row.slot);
    return out;
}

// A slot is the quest's position in the list of ids, not its place among the rows that remain.
// With missing, a and d the first is dropped, yet a keeps slot 1 and d keeps slot 2.
TEST(DailyQuestRules, RowsKeepTheirSlotWhenQuestsAreSkipped) {
    Catalogue c;
    c.Add("a", Category::Play, "Winter");
    c.Add("pve", Category::Pve, "Winter");
    c.Add("old", Category::Play, "Autumn");  // an event that is over
    c.Add("d", Category::Pvp, "Winter");
    c.Add("t", Category::Play, "Tutorial");
    // The capture spans all the cases, so the single warning expected at the end also shows that
    // quests dropped by category or by an ended event do not log it.
    rt::LogCapture log;
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        // Holds, in order, whether the list is a special event's, the events that are running and
        // the categories to leave out. The empty value stands for a daily list, where the event of
        // a quest is not looked at.
        PlanInput in;
        std::vector<std::pair<std::string, int32_t>> rows;
        bool tutorial;
    } cases[] = {
        {"daily, an undefined id first", {"missing", "a", "d"}, {}, {{"a", 1}, {"d", 2}}, false},
        {"special, PvE filtered",
         {"pve", "a", "d"},
         {true, {"Winter"}, {Category::Pve}},
         {{"a", 1}, {"d", 2}},
         false},
        {"special, ended event", {"old", "a"}, {true, {"Winter"}, {}}, {{"a", 1}}, false},
        {"special, tutorial", {"a", "t"}, {true, {"Winter"}, {}}, {{"a", 0}, {"t", 1}}, true},
        {"daily lists ignore events", {"old", "t"}, {}, {{"old", 0}, {"t", 1}}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // In a special list the Tutorial event passes although it is not among the running events,
        // and it marks the whole plan as a tutorial list. In a daily list the same quest leaves
        // that mark unset.
        const RowPlan plan = PlanRows(k.ids, c.Lookup(), k.in);
        EXPECT_EQ(IdsAndSlots(plan), k.rows);
        EXPECT_EQ(plan.tutorialList, k.tutorial);
    }
    EXPECT_EQ(1,
              log.Count("Daily Description is null for special event quest id : missing Is it missing in the "
                        "quest database? Maybe your Player Prefs are out of date?"));
}

// The lists lie one after another, so a slot is shifted by the sizes of the lists before it, given
// as the last two arguments: extra slot 1 becomes 4 + 1 = 5, and special slot 0 becomes 4 + 4 + 0
// = 8.
TEST(DailyQuestRules, CombinedSlot) {
    EXPECT_EQ(CombinedSlot(QuestCategory::DailyQuest, 2, 4, 4), 2);
    EXPECT_EQ(CombinedSlot(QuestCategory::ExtraDailyQuest, 1, 4, 4), 5);
    EXPECT_EQ(CombinedSlot(QuestCategory::SpecialEventQuest, 0, 4, 4), 8);
    EXPECT_EQ(CombinedSlot(QuestCategory::SpecialEventTutorialQuest, 1, 4, 0), 5);
}

// Progress is divided by the target and held within 0 and 1: 7 of 5 would be 1.4 and shows as
// full, and a negative count shows as empty.
TEST(DailyQuestRules, ProgressFill) {
    EXPECT_FLOAT_EQ(ProgressFill(1, 4), 0.25f);
    EXPECT_FLOAT_EQ(ProgressFill(7, 5), 1.0f);
    EXPECT_FLOAT_EQ(ProgressFill(0, 0), 1.0f);  // no target: reached, no division
    EXPECT_FLOAT_EQ(ProgressFill(-2, 5), 0.0f);
}

TEST(DailyQuestRules, SlotCooldown) {
    // A fixed moment keeps the test independent of the machine's clock; the current time is passed
    // in as an argument.
    const sys_seconds completed = floor<seconds>(sys_days(year(2026) / 12 / 27) + hours(10));
    struct Case {
        system_clock::time_point now;
        int64_t left;
        const char* text;
    } cases[] = {
        {completed + hours(2), 4 * 3600, "4h:0m:0s"},
        {completed + hours(5) + minutes(59) + seconds(59), 1, "0h:0m:1s"},
        {completed + hours(6) + seconds(1), -1, "0h:0m:0s"},  // past due: the row asks for new timers
        {completed - hours(20), 26 * 3600, "26h:0m:0s"},      // a clock behind the lobby keeps every hour
    };
    for (const Case& k : cases) {
        // A slot refreshes six hours after completion. The count may go below zero, so a caller
        // can tell one second past due (-1) from exactly due (0), while the text made from it
        // stops at zero.
        const int64_t left = SlotRefreshSecondsLeft(completed, k.now);
        EXPECT_EQ(left, k.left);
        EXPECT_EQ(HoursMinutesSecondsText(seconds(left)), k.text);
    }
}

// Here whole days are split off, so 26 hours would read as 1d:2h, unlike the slot timer above,
// which keeps counting hours. The parts are not padded, and a negative time reads as zero.
TEST(DailyQuestRules, EventTimeText) {
    EXPECT_EQ(DaysHoursMinutesSecondsText(days(1) + hours(2) + minutes(3) + seconds(4)), "1d:2h:3m:4s");
    EXPECT_EQ(DaysHoursMinutesSecondsText(seconds(-5)), "0d:0h:0m:0s");
}

// A range is written only when the upper amount differs from the lower one and is not zero;
// otherwise the lower amount stands alone.
TEST(DailyQuestRules, RewardsShown) {
    EXPECT_EQ(QuantityText(5, 10), "5 - 10");
    EXPECT_EQ(QuantityText(20, 0), "20");
    EXPECT_EQ(QuantityText(3, 3), "3");
    EXPECT_EQ(RewardIconFor(0), RewardIconKind::None);
    EXPECT_EQ(RewardIconFor(1), RewardIconKind::Single);
    EXPECT_EQ(RewardIconFor(2), RewardIconKind::Stack);
}

TEST(DailyQuestRules, BuyMoreBlock) {
    const sys_seconds bought = floor<seconds>(sys_days(year(2026) / 12 / 27) + hours(10));
    // A running cooldown decides the block: one second after buying, 6 * 3600 - 1 = 21599 seconds
    // are left and the button is off.
    const auto justAfter = BuyMoreBlockFor(bought, bought + seconds(1), false);
    EXPECT_EQ(justAfter.descriptionKey, "menu_dailyquest_addslots_cooldown");
    ASSERT_TRUE(justAfter.cooldownSeconds.has_value());
    EXPECT_EQ(*justAfter.cooldownSeconds, 6 * 3600 - 1);
    EXPECT_EQ(HoursMinutesSecondsText(seconds(*justAfter.cooldownSeconds)), "5h:59m:59s");
    EXPECT_FALSE(justAfter.interactable);

    // Once six hours have passed no cooldown is reported, and the last argument decides whether
    // the button can be pressed.
    const auto later = BuyMoreBlockFor(bought, bought + hours(6) + seconds(1), true);
    EXPECT_EQ(later.descriptionKey, "menu_dailyquest_addtempslots");
    EXPECT_FALSE(later.cooldownSeconds.has_value());
    EXPECT_TRUE(later.interactable);

    // No earlier purchase means no cooldown, so the false flag alone turns the button off, and the
    // text asks for quests to be finished first instead of naming a wait.
    const auto holding = BuyMoreBlockFor(std::nullopt, bought, false);
    EXPECT_EQ(holding.descriptionKey, "menu_quest_finishqueststobuy");
    EXPECT_FALSE(holding.interactable);
}

}  // namespace
