// What the hero asset reads of the player-resources service: the per-player-level multipliers of the
// upgrades data. The player-resources subsystem owns the real service and its lookup through the service
// container; until the card model is joined to it, Hero asks PlayerResources::Get(), which returns the
// registered service or a null one that has no upgrades data.
#pragma once

#include <string>
#include <vector>

namespace ProjectVantor::CardModel::Seams {

struct PlayerLevelData {
    std::string m_name;
    int32_t m_level = 0;
    float m_heroBaseHealthMultiplier = 1;
    float m_heroHealthRegenSpeedMultiplier = 1;
    float m_heroArmorBaseHealthMultiplier = 1;
    float m_heroArmorHealthCapMultiplier = 1;
};

struct UpgradesData {
    std::vector<PlayerLevelData> PlayerDataPerLevel;  // index n describes player level n + 1
};

class IPlayerResourcesManager {
public:
    virtual ~IPlayerResourcesManager() = default;
    // None when the service has no upgrades data (the null service never has any).
    virtual const UpgradesData* GetUpgradesData() const = 0;
};

class PlayerResources {
public:
    // The registered service, or the null service. Main thread only.
    static const IPlayerResourcesManager& Get();
    // Registers the service (not owned; it must outlive its registration). Null restores the null service.
    static void Set(const IPlayerResourcesManager* service);
};

}  // namespace ProjectVantor::CardModel::Seams
