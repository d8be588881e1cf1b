/*
 * Hands callers the targeting context that was last set, or a shared fallback that refuses every
 * placement while none is set, so callers of Get need no null check.
 */
#include "cardmodel/targeting/TargetingContext.h"

namespace ProjectVantor::CardModel {

namespace {

class NoMatchContext final : public ITargetingContext {
public:
    std::optional<LocalHeroState> LocalHero() const override { return std::nullopt; }
    bool IsOutsideLevelZones(Vector2, const Area&) const override { return true; }
    bool IsTargetInNoActionArea(const CardInfoNode&, Vector2, const Area&) const override { return true; }
    std::optional<Vector2> GetClosestPathNode(Vector2) const override { return std::nullopt; }
    void GenerateShortestPaths(const ShortestPathsRequest&) override {}
};

NoMatchContext& NoMatch() {
    static NoMatchContext context;
    return context;
}

// Not owned: the object given to Set must outlive its use here, and setting null brings the
// fallback back.
ITargetingContext* g_context = nullptr;

}  // namespace

ITargetingContext& TargetingContext::Get() {
    return g_context ? *g_context : NoMatch();
}

void TargetingContext::Set(ITargetingContext* context) {
    g_context = context;
}

}  // namespace ProjectVantor::CardModel
