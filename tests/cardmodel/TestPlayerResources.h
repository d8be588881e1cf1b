// A player-resources service that only serves upgrades data, registered with the service container while
// the fixture lives; and object configurations made from their authored fields.
#pragma once

#include <memory>
#include <string>

#include "Application.h"
#include "Reflection.h"
#include "ScriptableObject.h"
#include "gamedata/ObjectConfigKinds.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/UpgradesData.h"

namespace ProjectVantor::CardModel::Testing {

// A player level that leaves the hero's values as they are (the record's own multipliers default to 0).
inline ::PlayerLevelData NeutralPlayerLevel() {
    ::PlayerLevelData row;
    row.m_heroBaseHealthMultiplier = 1;
    row.m_heroHealthRegenSpeedMultiplier = 1;
    row.m_heroArmorBaseHealthMultiplier = 1;
    row.m_heroArmorHealthCapMultiplier = 1;
    return row;
}

class UpgradesOnlyResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT_INLINE_JSON(UpgradesOnlyResources, CobbalEngine::Core::NullPlayerResourcesManager,
                          "Tests.UpgradesOnlyResources")
public:
    ::UpgradesData* GetUpgradesData() override { return data.get(); }
    std::unique_ptr<::UpgradesData> data = std::make_unique<::UpgradesData>();
};

// Owns an application (the service container lives in its scene) and the registered service.
class PlayerResourcesScope {
public:
    PlayerResourcesScope() : app_(std::make_unique<rt::Application>()) {
        service = rt::CreateInstance<UpgradesOnlyResources>();
        CobbalEngine::Core::ServicesManager::Instance()
            ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(service);
    }
    // Puts the null service back: the hero then finds no upgrades data.
    void Unregister() {
        CobbalEngine::Core::ServicesManager::Instance()
            ->UnregisterService<CobbalEngine::Core::IPlayerResourcesManager>();
        service = nullptr;
    }

    UpgradesOnlyResources* service = nullptr;  // owned by the container; null once unregistered

private:
    std::unique_ptr<rt::Application> app_;
};

// A configuration of kind T read from authored fields, as a loaded asset would be.
template <class T>
std::unique_ptr<T> MakeConfig(const rt::Json& fields) {
    auto config = std::make_unique<T>();
    rt::JsonReadContext context;
    config->ReadJson(fields, context);
    return config;
}

}  // namespace ProjectVantor::CardModel::Testing
