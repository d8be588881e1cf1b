/*
 * Answers icon, chest, gauge, card and marker queries from one data asset. Build has to run first:
 * it copies the icon references and chest records into maps keyed by hash, and GetIcon and
 * GetChestOpeningData look only there. The other queries read the asset's own lists through _data
 * at call time, so a change to those lists shows at once, while a changed icon or chest needs
 * another Build. Without data, queries give null or an empty list, except that a chest query still
 * gets an empty record.
 */
#include "UIDataLookups.h"

#include "Log.h"
#include "StringHash.h"
#include "gamedata/GameConstants.h"
#include "rendering/Sprite.h"

namespace {

std::string LookupNameOf(const rt::Object* object) {
    return object ? object->GetName() : std::string("null");
}

template <class T>
T* At(std::vector<T>& list, int64_t index) {
    // The test is made on signed values, before the cast: -1 cast to size_t would become a huge
    // index. With three entries, 2 gives the last one, while 3 and -1 give null.
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

// Gives null for a missing entry, an unset reference and an object that is not a sprite alike.
rt::Sprite* AsSprite(const SpriteRef* sprite) {
    return sprite ? dynamic_cast<rt::Sprite*>(sprite->Get()) : nullptr;
}

}  // namespace

void UIDataLookups::Build(UIEditableDataManager* data, const std::string& logPrefix) {
    _data = data;
    _iconMappingDict.clear();
    _missingIconsTold.clear();
    _chestOpeningData.clear();
    // Returning only after the clears means that null data also drops the answers of the previous
    // asset.
    if (!data) return;
    for (const auto* list :
         {&data->m_rewardIconMapping, &data->m_storeProductsIconMapping, &data->m_missionIconMapping,
          &data->m_achievementIconMapping, &data->m_deltaDnaImageMapping}) {
        for (const UIEditableDataManager::IconMapping& mapping : *list) {
            if (mapping.m_iconKey.empty()) continue;
            const int32_t key = rt::StringHash(mapping.m_iconKey);
            auto [it, added] = _iconMappingDict.emplace(key, mapping.m_image);
            if (!added)
                rt::Log::Error(logPrefix + " UIEditableDataManager iconMapping: Key [" + std::to_string(key) +
                               "] for sprite " + LookupNameOf(mapping.m_image.Get()) +
                               " already exists for sprite " + LookupNameOf(it->second.Get()) +
                               ". Please resolve.");
        }
    }
    for (const UIEditableDataManagerChestOpeningData& chest : data->m_chestOpeningData) {
        if (chest.m_key.empty()) continue;
        const int32_t key = rt::StringHash(chest.m_key);
        // A repeated chest key keeps its first record, here without a log line.
        _chestOpeningData.emplace(key, chest);
        _iconMappingDict.emplace(key, chest.m_chestIcon);
    }
}

rt::Sprite* UIDataLookups::GetIcon(std::string_view iconKey, const std::string& missPrefix) const {
    const int32_t key = rt::StringHash(iconKey);
    auto it = _iconMappingDict.find(key);
    if (it != _iconMappingDict.end()) return dynamic_cast<rt::Sprite*>(it->second.Get());
    // insert reports true only for a key not yet in the set, so each key is logged once until
    // Build empties the set.
    if (_missingIconsTold.insert(key).second)
        rt::Log::Error(missPrefix + " Could not find icon named " + std::string(iconKey));
    return nullptr;
}

UIEditableDataManagerChestOpeningData* UIDataLookups::GetChestOpeningData(std::string_view chestName) {
    auto it = _chestOpeningData.find(rt::StringHash(chestName));
    if (it != _chestOpeningData.end()) return &it->second;
    rt::Log::Error("[ResourcesAssetManager.GetChestSkin] Could not find chest named " +
                   std::string(chestName));
    // The caller gets a writable pointer, so the shared record is reset at each miss to drop
    // whatever was written to it before.
    _notFoundChest = UIEditableDataManagerChestOpeningData{};
    return &_notFoundChest;
}

// The pointers lead into the asset's own list, so they hold only as long as that list is not
// resized.
std::vector<HeroStatsGaugeInfo*> UIDataLookups::GetAllHeroStatsGaugeInfo() const {
    std::vector<HeroStatsGaugeInfo*> out;
    if (UIEditableDataManager* ui = _data.Get())
        for (auto& gauge : ui->m_heroesStatsGaugesInfo) out.push_back(&gauge);
    return out;
}

std::vector<CardStatsGaugeInfo*> UIDataLookups::GetAllCardStatsGaugeInfo() const {
    std::vector<CardStatsGaugeInfo*> out;
    if (UIEditableDataManager* ui = _data.Get())
        for (auto& gauge : ui->m_cardsStatsGaugesInfo) out.push_back(&gauge);
    return out;
}

HeroStatsGaugeInfo* UIDataLookups::GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) const {
    if (UIEditableDataManager* ui = _data.Get())
        for (auto& gauge : ui->m_heroesStatsGaugesInfo)
            if (gauge.m_type == type) return &gauge;
    return nullptr;
}

CardStatsGaugeInfo* UIDataLookups::GetCardStatsGaugeInfo(std::string_view taggedValueKey) const {
    if (UIEditableDataManager* ui = _data.Get())
        for (auto& gauge : ui->m_cardsStatsGaugesInfo)
            if (gauge.m_taggedValueKey == taggedValueKey) return &gauge;
    return nullptr;
}

CardVisualElement* UIDataLookups::GetCardVisualElement(int32_t cardType) const {
    UIEditableDataManager* ui = _data.Get();
    // cardType is used as a position and is not compared with m_cardType, so the list has to be in
    // card-type order.
    return ui ? At(ui->m_cardVisualElements, cardType) : nullptr;
}

rt::Sprite* UIDataLookups::GetGameModeIcon(GameMode gameMode) const {
    UIEditableDataManager* ui = _data.Get();
    return ui ? AsSprite(At(ui->m_gameModeMarker, static_cast<int64_t>(gameMode))) : nullptr;
}

rt::Sprite* UIDataLookups::GetGameModeIconWithColor(GameMode gameMode, int32_t score) const {
    UIEditableDataManager* ui = _data.Get();
    auto* marker = ui ? At(ui->m_gameModeMarkerWithColor, static_cast<int64_t>(gameMode)) : nullptr;
    if (!marker) return nullptr;
    if (score < 0) return AsSprite(&marker->m_redSprite);
    // Negative scores have already left above, so this covers 0 up to just below the threshold; a
    // score equal to the threshold is green.
    if (score < GameConstants::THRESHOLD_GREEN_YELLOW_STAGE_ICON) return AsSprite(&marker->m_yellowSprite);
    return AsSprite(&marker->m_greenSprite);
}

rt::Sprite* UIDataLookups::GetQuestIcon(DailyDescriptionQuestCategory questCategory) const {
    UIEditableDataManager* ui = _data.Get();
    return ui ? AsSprite(At(ui->m_dailyQuestIcons, static_cast<int64_t>(questCategory))) : nullptr;
}
