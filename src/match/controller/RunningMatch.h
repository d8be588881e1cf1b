// RunningMatch: the pieces of the game scene's match for code that uses one of them rather than the whole
// controller: its card play, its level, its objects, who the local player is, and the set of views the
// controller talks to, which the views join themselves. While no match controller lives (a menu's scene, a
// test without one) the pieces are null, the local player is 0 and joining does nothing. Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "match/controller/MatchViews.h"

namespace ProjectVantor::Match {

class CardPlay;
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
