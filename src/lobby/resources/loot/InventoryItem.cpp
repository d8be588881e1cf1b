/*
 * Supplies what loot rolls share: the random source, the ownership test, the guarded lookup of
 * nested items and the summing of amounts by id. The source and the ownership test are file-wide
 * state, so an installed replacement affects all rolls that follow.
 */
#include "lobby/resources/loot/InventoryItem.h"

#include "Random.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"

namespace {

class EngineRandom final : public LootRandom {
public:
    float Range(float min, float max) override { return rt::Random::Range(min, max); }
    int32_t RangeInclusive(int32_t min, int32_t max) override {
        // A reversed range also ends here: 5 to 3 gives 5, without a draw.
        if (max <= min) return min;
        // Two draws of the half-open form cover the top value without overflowing at INT32_MAX.
        if (max == INT32_MAX) return rt::Random::Range(min - 1, max) + 1;
        return rt::Random::Range(min, max + 1);
    }
};

EngineRandom gEngineRandom;
LootRandom* gRandom = &gEngineRandom;
std::function<bool(std::string_view)> gOwns;

}  // namespace

LootRandom& LootRandom::Current() {
    return *gRandom;
}
void LootRandom::Install(LootRandom* source) {
    gRandom = source ? source : &gEngineRandom;
}

bool LootOwnership::Owns(std::string_view itemId) {
    return gOwns ? gOwns(itemId) : false;
}
void LootOwnership::Install(std::function<bool(std::string_view)> owns) {
    gOwns = std::move(owns);
}

const InventoryItem* InventoryItem::NestedItem(const std::string& itemId, int depth) {
    // Checked before the lookup, so a table that names itself ends at depth 16; depths 0 to 15
    // pass.
    if (depth >= cMaxNestingDepth) {
        CobbalEngine::Debug::LogError(itemId + " nests loot tables deeper than " +
                                      std::to_string(cMaxNestingDepth) + " levels.");
        return nullptr;
    }
    const InventoryItem* item = InventoryItemLookUpTable::Find(itemId);
    if (!item) CobbalEngine::Debug::LogError(itemId + " not found.");
    return item;
}

void LootAccumulator::Add(const std::string& id, int32_t amount) {
    // A linear search keeps first-seen order: adding a 1, b 2, a 3 gives (a, 4), (b, 2).
    for (auto& [key, value] : pairs_)
        if (key == id) {
            value += amount;
            return;
        }
    pairs_.emplace_back(id, amount);
}

void LootAccumulator::AddAll(const LootPairs& pairs, int32_t multiplier) {
    for (const auto& [id, amount] : pairs) Add(id, amount * multiplier);
}
