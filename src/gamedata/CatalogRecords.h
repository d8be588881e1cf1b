// The records of what the store sells: catalog products, currencies and the lobby's own products.
#pragma once

#include <cstdint>
#include <string>

#include "Object.h"
#include "gamedata/ContentTypes.h"

enum class CatalogCategory : int32_t {
    None = 0,
    DailyDeals = 1,
    Chests = 2,
    Cosmetics = 3,
    SoftCurrency = 4,
    HardCurrency = 5,
    SpecialOffers = 6,
};

// The member's name; `unknown` for a value that names no member.
constexpr const char* CatalogCategoryName(CatalogCategory category, const char* unknown) {
    switch (category) {
        case CatalogCategory::None:
            return "None";
        case CatalogCategory::DailyDeals:
            return "DailyDeals";
        case CatalogCategory::Chests:
            return "Chests";
        case CatalogCategory::Cosmetics:
            return "Cosmetics";
        case CatalogCategory::SoftCurrency:
            return "SoftCurrency";
        case CatalogCategory::HardCurrency:
            return "HardCurrency";
        case CatalogCategory::SpecialOffers:
            return "SpecialOffers";
    }
    return unknown;
}

// The products that the lobby sells itself.
enum class LobbyPurchasableId : int32_t {
    FreeChest = 200000,
    PVPChest = 200001,
    ExtraDailyQuests = 200002,
    MapSectionFogUnlock = 200003,
};

// A lobby-only product's price.
struct LobbyPurchasablePrice {
    static constexpr std::string_view FullName = "LobbyPurchasablePrice";
    LobbyPurchasableId m_id = LobbyPurchasableId::FreeChest;
    int32_t m_price = 0;
    bool operator==(const LobbyPurchasablePrice&) const = default;
    RT_FIELDS(m_id, m_price)
};

// The wallet currency type a lobby-only product is paid in (2 hard, 3 soft).
struct LobbyPurchasableCurrency {
    static constexpr std::string_view FullName = "LobbyPurchasableCurrency";
    LobbyPurchasableId m_id = LobbyPurchasableId::FreeChest;
    int32_t m_currencyId = 0;
    bool operator==(const LobbyPurchasableCurrency&) const = default;
    RT_FIELDS(m_id, m_currencyId)
};

// One product of the store.
struct CatalogProductDef {
    int32_t m_id = 0;  // as the platform's catalog links it, or the lobby-only id
    LocalizationKey m_nameKey;
    LocalizationKey m_descriptionKey;
    CatalogCategory m_catalogCategory = CatalogCategory::None;
    std::string m_iconAndInventoryKey;  // icon key and inventory item key of the contents
    int32_t m_currencyId = 0;
    bool m_isOutOfStock = false;
    bool m_isPromoted = false;
    bool m_canBePurchasedOnce = false;
    bool m_fakePurchase = false;  // sold by a simulated purchase, no real catalog product
    int32_t m_fakePrice = 0;
    int32_t m_fakeCurrencyId = 0;

    bool IsHardCurrencyOnly() const { return m_catalogCategory == CatalogCategory::HardCurrency; }
    bool IsSoftCurrencyOnly() const { return m_catalogCategory == CatalogCategory::SoftCurrency; }
    bool IsCurrencyOnly() const { return IsHardCurrencyOnly() || IsSoftCurrencyOnly(); }

    RT_FIELDS(m_id, m_nameKey, m_descriptionKey, m_catalogCategory, m_iconAndInventoryKey, m_currencyId,
              m_isOutOfStock, m_isPromoted, m_canBePurchasedOnce, m_fakePurchase, m_fakePrice,
              m_fakeCurrencyId)
};

struct CurrencyDef {
    int32_t m_id = 0;
    LocalizationKey m_nameKey;
    std::string m_iconKey;
    RT_FIELDS(m_id, m_nameKey, m_iconKey)
};
