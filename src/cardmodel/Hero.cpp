/*
 * Computes a hero's numbers by multiplying an entry of its own level table by a factor from the
 * player level table, then truncating to an integer. The four public getters differ only in the
 * two small functions they pass to Value, which does the lookups and handles missing data. The
 * upgrades data is fetched from the services on each call, so results follow whatever data is
 * current.
 */
#include "cardmodel/Hero.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Log.h"
#include "cardmodel/UniqueIds.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/UpgradesData.h"

namespace ProjectVantor::CardModel {
namespace {

// Truncates toward zero; out-of-range results (a zero multiplier gives infinity) saturate, NaN gives 0.
int32_t TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // The bound is 2^31, which a float holds exactly, whereas the largest int32_t, 2^31 - 1, does
    // not fit in one. Casting an out-of-range float would be undefined behaviour.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The entry for a level counted from 1; levels beyond the table use its last entry, levels below 1 its first.
template <class T>
const T& EntryForLevel(const std::vector<T>& table, int32_t level) {
    // The table must not be empty, or the upper bound would be -1. Widening to 64 bits keeps level
    // - 1 from overflowing at the lowest int32_t. With 10 entries, level 12 gives index 9 and
    // level 0 gives index 0.
    const auto last = static_cast<int64_t>(table.size()) - 1;
    return table[static_cast<size_t>(std::clamp<int64_t>(static_cast<int64_t>(level) - 1, 0, last))];
}

}  // namespace

Hero::Hero() : _uniqueID(NewGuidText()) {}

CardRarity Hero::Rarity() const {
    Card* card = PowerCard();
    return card ? card->Rarity() : CardRarity::Common;
}

int32_t Hero::PlayerConfigIdHashForClientUsingBundles() {
    // Zero stands for unknown, so a configuration whose hash is itself 0 is asked again on each
    // call.
    if (_playerConfigIdHashForClientUsingBundles != 0) return _playerConfigIdHashForClientUsingBundles;
    if (PlayerConfig* config = _playerConfig.Get()) {
        _playerConfigIdHashForClientUsingBundles = config->GetUniqueIdHashCode();
        return _playerConfigIdHashForClientUsingBundles;
    }
    return 0;
}

template <class HeroPart, class PlayerFactor>
int32_t Hero::Value(const char* operation, int32_t heroLevel, int32_t playerLevel, HeroPart heroPart,
                    PlayerFactor playerFactor) const {
    auto* resources = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
    const UpgradesData* data = resources ? resources->GetUpgradesData() : nullptr;
    // Also upholds the non-empty table that EntryForLevel requires, so both tables are tested
    // before either lookup.
    if (!data || data->PlayerDataPerLevel().empty() || _upgradableValuesPerLevel.empty()) {
        rt::Log::Error(std::string("[Hero.") + operation + "] " + GetName() +
                       ": no upgrades data or no level values to compute from");
        return 0;
    }
    const float hero = static_cast<float>(heroPart(EntryForLevel(_upgradableValuesPerLevel, heroLevel)));
    const float factor = playerFactor(EntryForLevel(data->PlayerDataPerLevel(), playerLevel));
    return TruncateToInt(hero * factor);
}

int32_t Hero::GetBaseHealth(int32_t heroLevel, int32_t playerLevel) const {
    return Value(
        "GetBaseHealth", heroLevel, playerLevel, [](const UpgradableValues& v) { return v.m_baseHealth; },
        [](const PlayerLevelData& p) { return p.m_heroBaseHealthMultiplier; });
}

int32_t Hero::GetTimeToFullHealth(int32_t heroLevel, int32_t playerLevel) const {
    return Value(
        "GetTimeToFullHealth", heroLevel, playerLevel,
        [](const UpgradableValues& v) { return v.m_healthRegenToFullHealth; },
        [](const PlayerLevelData& p) { return 1.0f / p.m_heroHealthRegenSpeedMultiplier; });
}

int32_t Hero::GetArmorBaseHealth(int32_t heroLevel, int32_t playerLevel) const {
    return Value(
        "GetArmorBaseHealth", heroLevel, playerLevel,
        [](const UpgradableValues& v) { return v.m_armorBaseHealth; },
        [](const PlayerLevelData& p) { return p.m_heroArmorBaseHealthMultiplier; });
}

int32_t Hero::GetArmorHealthCap(int32_t heroLevel, int32_t playerLevel) const {
    return Value(
        "GetArmorHealthCap", heroLevel, playerLevel,
        [](const UpgradableValues& v) { return v.m_armorHealthCap; },
        [](const PlayerLevelData& p) { return p.m_heroArmorHealthCapMultiplier; });
}

}  // namespace ProjectVantor::CardModel
