// VTEnum: the texts quest rows use for enumeration values, stage numbers and chapter numbers. Pure lookups:
// a text that is not recognised gives -1 and nothing is logged (in a filter -1 matches no event value).
#pragma once

#include <cstdint>
#include <string_view>

#include "gameplayevents/GameplayEventEnums.h"

namespace ProjectVantor::MobileLobby::GameplayEvents {
enum class MatchCount : int32_t { Single = 0, Total = 1 };
enum class Condition : int32_t { WITH = 0, WITHOUT = 1, ONLY = 2, AT_LEAST = 3, AT_MOST = 4 };
enum class Comparison : int32_t { MORE = 0, LESS = 1, EQUAL = 2 };
enum class DailyPrerequisite : int32_t { None = 0, Hero = 1, Card = 2 };
}  // namespace ProjectVantor::MobileLobby::GameplayEvents

namespace ProjectVantor::Quests {

class VTEnum {
public:
    // The enumeration groups Parse knows.
    enum class Type {
        CollectibleType,
        WinningCondition,
        CardType,
        CardRarity,
        GameMode,
        ResourcesType,
        DailyPrerequisite,
        QuestType,
        MatchCount,
    };

    // The member value of the key in the group (exact, letter case counts), or -1.
    static int32_t Parse(Type enumType, std::string_view key);
    // Typed form: the value as E (E(-1) when not recognised).
    template <class E>
    static E ParseAs(Type enumType, std::string_view key) {
        return static_cast<E>(Parse(enumType, key));
    }
    // A stage title key to its stage number (15 per chapter, chapters 1 to 3), "ChapterID_0k" to the
    // chapter's last stage, "Tuto_stageN" to N (1 to 4), "ANY" to 0; anything else -1.
    static int32_t ParseStageId(std::string_view key);
    // "ChapterID_01" to "ChapterID_03" give 1 to 3; anything else -1.
    static int32_t ParseChapterId(std::string_view key);
};

}  // namespace ProjectVantor::Quests
