// RunningMatch: the pieces of the game scene's match for code that uses one of them rather than the whole
// controller: its card play, its level, its objects, and who the local player is. While no match controller
// lives (a menu's scene, a test without one) the pieces are null and the local player is 0. Main thread only.
#pragma once

#include <cstdint>

namespace ProjectVantor::Match {

class CardPlay;
class IObjectView;
class LevelBuilder;
class ObjectTable;

struct RunningMatch {
    static CardPlay* Cards();
    static const LevelBuilder* Level();
    static const ObjectTable* Objects();
    // The local player's id (2 or 3 once the server has named it) and its hero's view (null before it
    // spawns).
    static uint32_t LocalPlayerId();
    static IObjectView* LocalHero();
};

}  // namespace ProjectVantor::Match
