// The PvP screens' decisions as plain functions: the trophy bar between two arenas, what each arena slide
// shows, where the strip snaps and when the arena details scroll. Arena ids run from 1; a table or an arena
// outside what the table holds gives an empty result, never a read past the table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

class ArenaTrophyDataManager;

namespace PvpRules {

inline constexpr int32_t kArenaCount = 5;
inline constexpr std::array<std::string_view, 4> kArenaDetailsChestIds{"Chest_Silver", "Chest_Gold",
                                                                       "Chest_Magic", "Chest_Giant"};

struct TrophyBar {
    int32_t fromArena = 0;  // the arena whose picture is on the left
    int32_t toArena = 0;    // the arena whose picture and minimum are the goal
    int32_t from = 0;       // trophies at which fromArena starts
    int32_t to = 0;         // trophies at which toArena starts
    float fill = 0;         // 0..1
};

// The bar from the player's arena (capped one below the last) to the next one. Empty when the table lacks
// either record; an arena below 1 reads as arena 1.
std::optional<TrophyBar> ComputeTrophyBar(int32_t currentArena, int32_t trophies,
                                          const ArenaTrophyDataManager& table);

// Where trophies lie between from and to, clamped to 0..1; 0 when from equals to.
float InverseLerp01(float from, float to, float value);

struct SlideLook {
    bool locked = false;
    bool arrowLeft = false;  // the back-to-my-arena button points left
    bool ShowsLock() const { return locked; }
    bool ShowsPlay() const { return !locked; }
    bool ShowsMyArenaButton() const { return locked; }
    bool ShowsLeftArrow() const { return arrowLeft; }
    bool ShowsRightArrow() const { return !arrowLeft; }
};

// Only the current arena is playable; the others point back towards it.
SlideLook LookOfSlide(int32_t slideArenaId, int32_t currentArena);

// The strip index that centres the current arena, within 0..slideCount - 1 (0 for an empty strip).
int32_t SnapIndex(int32_t currentArena, int32_t slideCount);

// Whether the details of an arena with this many card and hero tiles need vertical scrolling.
bool ArenaDetailsScroll(int32_t cardCount, int32_t heroCount);

}  // namespace PvpRules
