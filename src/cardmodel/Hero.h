// Hero: the character a player brings into a match with a deck of cards: its power card, the
// configuration of its character, an optional armour and its values per hero level. The client shows
// heroes in the menus and computes their numbers for a hero level and a player level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptableObject.h"
#include "cardmodel/Card.h"
#include "cardmodel/graph/NodeFields.h"
#include "gamedata/ObjectConfigKinds.h"

namespace ProjectVantor::CardModel {

class Hero : public rt::ScriptableObject, public IAssetUniqueID {
    CARDMODEL_ASSET(Hero, rt::ScriptableObject, "ProjectVantor.CardModel.Hero")
public:
    struct UpgradableValues {
        int32_t m_baseHealth = 1000;
        int32_t m_healthRegenToFullHealth = 60;  // seconds from zero to full health
        int32_t m_armorBaseHealth = 240;
        int32_t m_armorHealthCap = 240;
        RT_FIELDS(m_baseHealth, m_healthRegenToFullHealth, m_armorBaseHealth, m_armorHealthCap)
    };

    // A new hero gets a new unique id; a loaded one keeps its stored id.
    Hero();

    std::string _uniqueID;
    int32_t _uniqueIdHashCode = 0;  // stored with the asset, never computed by the client
    std::string _visual;            // sprite names
    std::string _heroPortraitHalf;
    std::string _name;  // name key (also the localization key of the name)
    std::string _description;
    rt::Ref<Card> _powerCard;
    bool _useArmor = false;
    rt::Ref<PlayerConfig> _playerConfig;
    rt::Ref<ArmorConfig> _armor;                              // used only when _useArmor is set
    std::vector<UpgradableValues> _upgradableValuesPerLevel;  // index 0 is hero level 1
    int32_t _playerConfigIdHashForClientUsingBundles = 0;     // 0: not yet known

    const std::string& GetUniqueID() const override { return _uniqueID; }
    int32_t GetUniqueIdHashCode() const override { return _uniqueIdHashCode; }

    const std::string& Visual() const { return _visual; }
    const std::string& HeroPortraitHalf() const { return _heroPortraitHalf; }
    Card* PowerCard() const { return _powerCard.Get(); }
    const std::string& Description() const { return _description; }
    const std::string& Name() const { return _name; }
    const std::string& NameLocalizationKey() const { return _name; }
    std::string DescriptionLocalizationKey() const { return _name + "_DESC"; }
    // The power card's rarity, Common without one.
    CardRarity Rarity() const;
    ArmorConfig* Armor() const { return _useArmor ? _armor.Get() : nullptr; }
    PlayerConfig* GetPlayerConfig() const { return _playerConfig.Get(); }
    void SetPlayerConfig(PlayerConfig* config) { _playerConfig.Reset(config); }
    // The stored hash when known; else the player configuration's id hash, which is then kept; else 0.
    int32_t PlayerConfigIdHashForClientUsingBundles();

    // The hero's values for a hero level and a player level: the hero level's entry (the last one beyond
    // the table) scaled by the player level's multiplier (likewise). 0, with an error logged, when there is
    // no upgrades data or either table is empty.
    int32_t GetBaseHealth(int32_t heroLevel, int32_t playerLevel) const;
    int32_t GetTimeToFullHealth(int32_t heroLevel, int32_t playerLevel) const;
    int32_t GetArmorBaseHealth(int32_t heroLevel, int32_t playerLevel) const;
    int32_t GetArmorHealthCap(int32_t heroLevel, int32_t playerLevel) const;

    template <class V>
    void Reflect(V& v) {
        v("_uniqueID", _uniqueID);
        v("_uniqueIdHashCode", _uniqueIdHashCode);
        v("_visual", _visual);
        v("_heroPortraitHalf", _heroPortraitHalf);
        v("_name", _name);
        v("_description", _description);
        v("_powerCard", _powerCard);
        v("_useArmor", _useArmor);
        v("_playerConfig", _playerConfig);
        v("_armor", _armor);
        v("_upgradableValuesPerLevel", _upgradableValuesPerLevel);
        v("_playerConfigIdHashForClientUsingBundles", _playerConfigIdHashForClientUsingBundles);
    }

private:
    template <class HeroPart, class PlayerFactor>
    int32_t Value(const char* operation, int32_t heroLevel, int32_t playerLevel, HeroPart heroPart,
                  PlayerFactor playerFactor) const;
};

}  // namespace ProjectVantor::CardModel
