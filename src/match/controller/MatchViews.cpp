/*
 * Fills the null members of a view set with stateless no-op objects, so callers can skip null
 * checks.
 */
#include "match/controller/MatchViews.h"

namespace ProjectVantor::Match {

namespace {
// Static lifetime keeps pointers to these valid after WithDefaults returns.
IMatchViewPools noPools;
IMatchHud noHud;
IMatchCamera noCamera;
IMatchLevelView noLevel;
IMatchInput noInput;
IVisualFeedbacks noFeedbacks;
IBossVisual noBoss;
IHudEffects noHudEffects;
}  // namespace

MatchViews MatchViews::WithDefaults() const {
    // Filling a copy leaves the nulls in the original set.
    MatchViews v = *this;
    if (!v.pools) v.pools = &noPools;
    if (!v.hud) v.hud = &noHud;
    if (!v.camera) v.camera = &noCamera;
    if (!v.level) v.level = &noLevel;
    if (!v.input) v.input = &noInput;
    if (!v.feedbacks) v.feedbacks = &noFeedbacks;
    if (!v.boss) v.boss = &noBoss;
    if (!v.hudEffects) v.hudEffects = &noHudEffects;
    return v;
}

}  // namespace ProjectVantor::Match
