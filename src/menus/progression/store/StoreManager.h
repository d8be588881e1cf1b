// StoreManager: the store service and the static store operations the screens share (price tags, the
// affordability test, the bought-once list).
#pragma once

#include <cstdint>

#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"

enum class CurrencyType : int32_t { NONE = 0, REAL_MONEY = 1, HARD_CURRENCY = 2, SOFT_CURRENCY = 3 };

class StoreManager {
public:
    // Whether the player holds at least `price` of the currency; only soft and hard currency can be afforded.
    static bool HasEnoughCurrency(CurrencyType currency, int32_t price) {
        auto* player = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IPlayerResourcesManager>();
        if (player == nullptr) return false;
        switch (currency) {
            case CurrencyType::SOFT_CURRENCY: return player->GetSoftCurrency() >= price;
            case CurrencyType::HARD_CURRENCY: return player->GetHardCurrency() >= price;
            default: return false;
        }
    }
};
