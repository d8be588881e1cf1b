/*
 * Turns the text keys of quest rows into integers. Parse picks the table of the wanted group and
 * Find scans it, while chapter keys are compared one by one and stage keys are taken apart by
 * position and computed. The tables are compile-time constants and no call keeps state, so a
 * result depends on the arguments alone. A miss gives -1 on every path.
 */
#include "VTEnum.h"

#include <utility>

namespace ProjectVantor::Quests {

namespace {

using Entry = std::pair<std::string_view, int32_t>;

// In these tables the value is written out beside its key, so the order of the entries has no
// effect on the result, and a new entry does not shift the others.
constexpr Entry kCollectible[] = {
    {"ANY", 0}, {"PowerupType_ColaBottle", 1}, {"PowerupType_Collectible", 2}, {"PowerupType_PizzaSlice", 3}};
// The values have a gap: no key gives 7.
constexpr Entry kWinningCondition[] = {{"ANY", 0},
                                       {"wincondition_collect_title", 1},
                                       {"wincondition_destroy_title", 2},
                                       {"wincondition_escort_title", 3},
                                       {"wincondition_catch_title", 4},
                                       {"wincondition_reach_title", 5},
                                       {"wincondition_survival_title", 6},
                                       {"wincondition_puzzle_title", 8}};
// "ANY" is 6 in this table, because 0 already stands for CardCategory_Movement. A value of 0 must
// therefore not be taken as "any" without knowing the group.
constexpr Entry kCardType[] = {{"CardCategory_Movement", 0},
                               {"CardCategory_Projectile", 1},
                               {"CardCategory_Trap", 2},
                               {"CardCategory_Vigilance", 3},
                               {"CardCategory_Summon", 5},
                               {"ANY", 6},
                               {"ANYHERO", 7}};
// Here too "ANY" comes after the real values, as 4.
constexpr Entry kCardRarity[] = {
    {"Rarity_01", 0}, {"Rarity_02", 1}, {"Rarity_03", 2}, {"Rarity_04", 3}, {"ANY", 4}};
constexpr Entry kGameMode[] = {{"ANY", 0}, {"menu_pvp", 1}, {"menu_pve", 2}};
constexpr Entry kResources[] = {{"ANY", 0},
                                {"menu_prefix_softcurrency", 1},
                                {"menu_prefix_hardcurrency", 2},
                                {"ANY_CRAFTMAT", 3},
                                {"RESOURCE_CARD_TIER1", 4},
                                {"RESOURCE_CARD_TIER2", 5},
                                {"RESOURCE_CARD_TIER3", 6},
                                {"ANY_CARD", 7},
                                {"PVP_Trophies", 9},
                                {"RESOURCE_HERO_TIER1", 10},
                                {"RESOURCE_HERO_TIER2", 11},
                                {"RESOURCE_HERO_TIER3", 12},
                                {"EXPERIENCE", 13}};
// An empty cell counts as "ANY" here and in kQuestType. In the other tables the empty text is a
// miss and gives -1.
constexpr Entry kDailyPrerequisite[] = {{"ANY", 0}, {"", 0}, {"Prereq_Hero", 1}, {"Prereq_Card", 2}};
constexpr Entry kQuestType[] = {
    {"ANY", 0}, {"", 0}, {"QUEST_Daily_Quest", 1}, {"QUEST_Achievement", 2}, {"QUEST_Mission", 3}};
constexpr Entry kMatchCount[] = {{"SINGLE", 0}, {"TOTAL", 1}};

// N is deduced from the array, so a table can grow without a count to keep in step.
template <size_t N>
int32_t Find(const Entry (&entries)[N], std::string_view key) {
    for (const auto& [text, value] : entries)
        if (text == key) return value;
    return -1;
}

// Two decimal digits at `at`, as a number; -1 when they are not digits.
int32_t TwoDigits(std::string_view s, size_t at) {
    // The length is checked first, so neither character is read past the end of the text.
    if (s.size() < at + 2) return -1;
    char a = s[at], b = s[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    return (a - '0') * 10 + (b - '0');
}

}  // namespace

int32_t VTEnum::Parse(Type enumType, std::string_view key) {
    switch (enumType) {
        case Type::CollectibleType:
            return Find(kCollectible, key);
        case Type::WinningCondition:
            return Find(kWinningCondition, key);
        case Type::CardType:
            return Find(kCardType, key);
        case Type::CardRarity:
            return Find(kCardRarity, key);
        case Type::GameMode:
            return Find(kGameMode, key);
        case Type::ResourcesType:
            return Find(kResources, key);
        case Type::DailyPrerequisite:
            return Find(kDailyPrerequisite, key);
        case Type::QuestType:
            return Find(kQuestType, key);
        case Type::MatchCount:
            return Find(kMatchCount, key);
    }
    // Reached only for a value outside the enumeration. With no default label, a compiler can warn
    // when a new Type has no case.
    return -1;
}

int32_t VTEnum::ParseStageId(std::string_view key) {
    if (key == "ANY") return 0;
    // A chapter key stands for the last stage of its chapter: "ChapterID_02" gives 2 * 15 = 30.
    if (int32_t chapter = ParseChapterId(key); chapter > 0) return chapter * 15;
    constexpr std::string_view kTuto = "Tuto_stage";
    // Exactly one character may follow the prefix, so "Tuto_stage12" is not cut down to 1 but goes
    // on to the tests below and fails there. The results 1 to 4 are also the numbers of the first
    // four stages of chapter 1.
    if (key.size() == kTuto.size() + 1 && key.starts_with(kTuto)) {
        char n = key.back();
        return n >= '1' && n <= '4' ? n - '0' : -1;
    }
    // "PVE_Cxx_Stage_yy_title"
    constexpr std::string_view kPrefix = "PVE_C", kMiddle = "_Stage_", kSuffix = "_title";
    // The length must be 5 + 2 + 7 + 2 + 6 = 22. With that settled, the fixed parts and both digit
    // pairs lie at known positions, and substr cannot go out of range.
    if (key.size() != kPrefix.size() + 2 + kMiddle.size() + 2 + kSuffix.size()) return -1;
    if (!key.starts_with(kPrefix) || !key.ends_with(kSuffix)) return -1;
    if (key.substr(kPrefix.size() + 2, kMiddle.size()) != kMiddle) return -1;
    int32_t chapter = TwoDigits(key, kPrefix.size());
    int32_t stage = TwoDigits(key, kPrefix.size() + 2 + kMiddle.size());
    // The lower limits also catch the -1 that TwoDigits gives for characters that are not digits.
    if (chapter < 1 || chapter > 3 || stage < 1 || stage > 15) return -1;
    // "PVE_C02_Stage_03_title" gives (2 - 1) * 15 + 3 = 18; the range runs from 1 to 45.
    return (chapter - 1) * 15 + stage;
}

// ParseStageId relies on a miss not being positive to go on to its other key forms.
int32_t VTEnum::ParseChapterId(std::string_view key) {
    if (key == "ChapterID_01") return 1;
    if (key == "ChapterID_02") return 2;
    if (key == "ChapterID_03") return 3;
    return -1;
}

}  // namespace ProjectVantor::Quests
