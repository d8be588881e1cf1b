// UIDataLookups: the look-ups both asset services answer from the user-interface data: icons and chest
// looks by the string hash of their keys (built once per data asset, so a query hashes its key and makes
// one dictionary access), stat gauges, card visuals, game-mode markers and daily-quest icons. A list read at
// an enumeration's numeric value gives null for a value the list does not reach. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Object.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/ServiceTypes.h"

class UIDataLookups {
public:
    // Takes the data (null forgets it) and builds the icon and chest look-ups: the icon mappings (rewards,
    // store products, missions, achievements, analytics images), the first of a repeated key kept with the
    // error "<logPrefix> UIEditableDataManager iconMapping: Key [k] for sprite <new> already exists for
    // sprite <kept>. Please resolve."; then each chest by its key, whose icon also answers the key unless a
    // mapping has it.
    void Build(UIEditableDataManager* data, const std::string& logPrefix);
    UIEditableDataManager* Data() const { return _data.Get(); }

    // Null with the error "<missPrefix> Could not find icon named <key>" when absent.
    rt::Sprite* GetIcon(std::string_view iconKey, const std::string& missPrefix) const;
    // An empty record (valid until the next call) with the error "[ResourcesAssetManager.GetChestSkin] Could
    // not find chest named <name>" when absent.
    UIEditableDataManagerChestOpeningData* GetChestOpeningData(std::string_view chestName);

    std::vector<HeroStatsGaugeInfo*> GetAllHeroStatsGaugeInfo() const;
    std::vector<CardStatsGaugeInfo*> GetAllCardStatsGaugeInfo() const;
    HeroStatsGaugeInfo* GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) const;
    CardStatsGaugeInfo* GetCardStatsGaugeInfo(std::string_view taggedValueKey) const;
    CardVisualElement* GetCardVisualElement(int32_t cardType) const;
    rt::Sprite* GetGameModeIcon(GameMode gameMode) const;
    // Red for a negative score, yellow below 6, green from 6.
    rt::Sprite* GetGameModeIconWithColor(GameMode gameMode, int32_t score) const;
    rt::Sprite* GetQuestIcon(DailyDescriptionQuestCategory questCategory) const;

private:
    rt::Ref<UIEditableDataManager> _data;
    std::unordered_map<int32_t, rt::Ref<rt::Object>> _iconMappingDict;
    // Icons already reported missing: a missing icon is a content fault, told once, not at every refresh.
    mutable std::unordered_set<int32_t> _missingIconsTold;
    std::unordered_map<int32_t, UIEditableDataManagerChestOpeningData> _chestOpeningData;
    UIEditableDataManagerChestOpeningData _notFoundChest;
};
