/*
 * Keeps one registered service pointer for the whole process and falls back to a stateless null
 * object, so Get() can return a reference even before Set() or after Set(nullptr).
 */
#include "cardmodel/seams/PlayerResources.h"

namespace ProjectVantor::CardModel::Seams {
namespace {

class NullPlayerResourcesManager final : public IPlayerResourcesManager {
public:
    const UpgradesData* GetUpgradesData() const override { return nullptr; }
};

const NullPlayerResourcesManager kNull;
const IPlayerResourcesManager* g_service = nullptr;

}  // namespace

const IPlayerResourcesManager& PlayerResources::Get() {
    return g_service ? *g_service : kNull;
}

void PlayerResources::Set(const IPlayerResourcesManager* service) {
    g_service = service;
}

}  // namespace ProjectVantor::CardModel::Seams
