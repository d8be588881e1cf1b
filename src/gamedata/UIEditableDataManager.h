// UIEditableDataManager: the pictures and labels of the menus that designers edit without code: stat
// gauges of the detail panels, icon mappings, the look of each chest when it opens, card visuals, game-mode
// markers and daily quest icons. The asset managers answer the icon and gauge lookups from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Object.h"
#include "ScriptableObject.h"
#include "gamedata/ContentTypes.h"

// Base of the two gauge kinds.
struct StatsGaugeInfo {
    LocalizationKey m_statName_key;  // the stat's label
    SpriteRef m_statImage;
    int32_t order = 0;  // position of the gauge in its panel

    RT_FIELDS(m_statName_key, m_statImage, order)

protected:
    StatsGaugeInfo() = default;
};

// HeroStatsGaugeInfo.Type, declared at namespace scope so that the service interfaces can name it.
enum class HeroStatsGaugeInfoType : int32_t {
    Hero_BaseHealth = 0,
    Hero_Regen = 1,
    Hero_ArmorBaseHealth = 2,
    Hero_Damage = 3
};

struct HeroStatsGaugeInfo : StatsGaugeInfo {
    using Type = HeroStatsGaugeInfoType;
    Type m_type = Type::Hero_BaseHealth;

    template <class V>
    void Reflect(V& v) {
        StatsGaugeInfo::Reflect(v);
        v("m_type", m_type);
    }
};

struct CardStatsGaugeInfo : StatsGaugeInfo {
    std::string m_taggedValueKey;  // the card's per-level tagged value that the gauge shows
    bool m_alwaysTreatValueAsPositive = false;

    template <class V>
    void Reflect(V& v) {
        StatsGaugeInfo::Reflect(v);
        v("m_taggedValueKey", m_taggedValueKey);
        v("m_alwaysTreatValueAsPositive", m_alwaysTreatValueAsPositive);
    }
};

// UIEditableDataManager.ChestOpeningData (at namespace scope for the service interfaces): the look of one
// chest when it opens.
struct UIEditableDataManagerChestOpeningData {
    enum class ExplosionQuality : int32_t { Small = 0, Medium = 1, Big = 2 };
    std::string m_key;   // the chest's id
    std::string m_skin;  // the chest's skeleton skin
    ExplosionQuality m_explosionQuality = ExplosionQuality::Small;
    SpriteRef m_chestIcon;
    SoundSwitch m_chestSwitch;
    RT_FIELDS(m_key, m_skin, m_explosionQuality, m_chestIcon, m_chestSwitch)
};

class UIEditableDataManager : public rt::ScriptableObject {
    RT_OBJECT(UIEditableDataManager, rt::ScriptableObject, "UIEditableDataManager")
public:
    struct IconMapping {
        std::string m_iconKey;
        SpriteRef m_image;
        RT_FIELDS(m_iconKey, m_image)
    };

    // One marker in three colours for the stage score.
    struct IconWithColor {
        SpriteRef m_redSprite;
        SpriteRef m_yellowSprite;
        SpriteRef m_greenSprite;
        RT_FIELDS(m_redSprite, m_yellowSprite, m_greenSprite)
    };

    using ChestOpeningData = UIEditableDataManagerChestOpeningData;

    std::vector<HeroStatsGaugeInfo> m_heroesStatsGaugesInfo;
    std::vector<CardStatsGaugeInfo> m_cardsStatsGaugesInfo;
    std::vector<IconMapping> m_rewardIconMapping;
    std::vector<IconMapping> m_storeProductsIconMapping;
    std::vector<IconMapping> m_missionIconMapping;
    std::vector<IconMapping> m_achievementIconMapping;
    std::vector<ChestOpeningData> m_chestOpeningData;
    std::vector<CardVisualElement> m_cardVisualElements;   // entry k for the card type of value k
    std::vector<SpriteRef> m_gameModeMarker;               // entry k for the GameMode of value k
    std::vector<SpriteRef> m_dailyQuestIcons;              // entry k for the quest category of value k
    std::vector<IconWithColor> m_gameModeMarkerWithColor;  // entry k for the GameMode of value k
    std::vector<IconMapping> m_deltaDnaImageMapping;       // images of the analytics service's messages

    // The daily quest icon of a quest category; none beyond the list's end.
    SpriteRef DailyQuestIcon(int32_t category) const {
        if (category < 0 || category >= static_cast<int32_t>(m_dailyQuestIcons.size())) return {};
        return m_dailyQuestIcons[category];
    }

    template <class V>
    void Reflect(V& v) {
        v("m_heroesStatsGaugesInfo", m_heroesStatsGaugesInfo);
        v("m_cardsStatsGaugesInfo", m_cardsStatsGaugesInfo);
        v("m_rewardIconMapping", m_rewardIconMapping);
        v("m_storeProductsIconMapping", m_storeProductsIconMapping);
        v("m_missionIconMapping", m_missionIconMapping);
        v("m_achievementIconMapping", m_achievementIconMapping);
        v("m_chestOpeningData", m_chestOpeningData);
        v("m_cardVisualElements", m_cardVisualElements);
        v("m_gameModeMarker", m_gameModeMarker);
        v("m_dailyQuestIcons", m_dailyQuestIcons);
        v("m_gameModeMarkerWithColor", m_gameModeMarkerWithColor);
        v("m_deltaDnaImageMapping", m_deltaDnaImageMapping);
    }
};
