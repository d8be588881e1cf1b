// RunningMatch: the pieces of the game scene's match for code that uses one of them rather than the whole
// controller: its card play, its level, its objects, who the local player is, the match's state as the views
// show it, and the set of views the controller talks to, which the views join themselves. While no match
// controller lives (a menu's scene, a test without one) the pieces are null, the state is empty, the local
// player is 0 and joining does nothing. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "Color.h"
#include "match/controller/MatchViews.h"

class GameVariables;
class LevelInfo;
enum class GameMode : int32_t;

namespace ProjectVantor::Match {

class CardPlay;
class LevelBuilder;
class ObjectTable;

// The match clock as the views follow it every frame.
struct MatchClock {
    float simulationTime = 0;
    float timeScale = 1;
    bool connectionLost = false;  // the clock stands still for the views
};

// The match's state as it is when asked: its mode, progress and how it ended.
struct MatchStatus {
    bool initialized = false;  // the server acknowledged the match and the level is built
    ::GameMode gameMode{};
    const LevelInfo* levelInfo = nullptr;
    const GameVariables* variables = nullptr;
    bool tutorialLevel = false;
    bool singleOpponent = false;  // PvP, or PvE against one bot
    bool limitedMana = false;
    bool gameOver = false;
    const Messages::GameOverEvent* gameOverEvent = nullptr;  // null before the game-over event played
    float mana = 0;
    int32_t totalWaves = 0, remainingWaves = 0;
    int32_t collectCount = 0, collectTotal = 0;
};

struct RunningMatch {
    static CardPlay* Cards();
    static LevelBuilder* Level();
    static const ObjectTable* Objects();
    static std::optional<MatchStatus> Status();
    static std::optional<MatchClock> Clock();
    // The local player's id (2 or 3 once the server has named it) and its hero's view (null before it
    // spawns); the other player's hero likewise.
    static uint32_t LocalPlayerId();
    static IObjectView* LocalHero();
    static IObjectView* RemoteHero();
    // The colour a player's marks are drawn in (white without a match).
    static rt::Color PlayerColor(uint32_t playerId);

    // The mana the player spent, as the HUD shows it.
    static void SetManaSpent(float value);
    // The camera has closed in on the local hero after the game over: the match's end goes on (once).
    static void CameraZoomedOnPlayerDuringGameOver();

    // The set the controller talks to, as its views have joined it (all empty without a match).
    static MatchViews JoinedViews();
    // A view joins the controller's set as that member (a controller of the scene that has not woken yet
    // counts), and leaves the awake controller's set only while it is still the one there.
    template <class T>
    static void JoinViews(T* MatchViews::*member, T* view) {
        std::optional<MatchViews> views = Views(true);
        if (!views) return;
        (*views).*member = view;
        SetViews(*views, true);
    }
    template <class T>
    static void LeaveViews(T* MatchViews::*member, const T* view) {
        std::optional<MatchViews> views = Views(false);
        if (!views || (*views).*member != view) return;
        (*views).*member = nullptr;
        SetViews(*views, false);
    }

private:
    // joining: also a controller of the scene that has not woken yet.
    static std::optional<MatchViews> Views(bool joining);
    static void SetViews(const MatchViews& views, bool joining);
};

}  // namespace ProjectVantor::Match
