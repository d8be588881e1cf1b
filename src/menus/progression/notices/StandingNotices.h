// The small standing popups: DemotionMenu (the arena the player dropped to, a way to the store),
// PlayerLevelUpPanel (the hero health gain and the features a new player level brings), LootCapPopup (when
// the chapter's loot cap is full again) and ShipPartElement (a collectible ship part, found or not).
#pragma once

#include <string>
#include <vector>

#include "RectTransform.h"
#include "tutorialdefinitions/Tutorial.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"

// OnOpen writes the arena sentence, and OpenShop uses the two context names to leave for the shop.
class DemotionMenu : public DOTweenMenu {
    RT_OBJECT(DemotionMenu, DOTweenMenu, "DemotionMenu")
public:
    // Localization key of a sentence with a placeholder that receives the arena's name.
    static constexpr const char* ARENA_CHANGE_KEY = "menu_demotion_arenachanges";
    std::string _shopContext, _contextGroup;
    rt::Ref<rt::Text> _arenaNameText;

    void OpenShop();

    // The base's fields are visited before this class's own. The quoted strings are the names the
    // visitor receives, so renaming a member alone does not change them.
    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_shopContext", _shopContext);
        v("_contextGroup", _contextGroup);
        v("_arenaNameText", _arenaNameText);
    }

protected:
    void OnOpen(Callback onComplete) override;
};

// OnOpen decides what is visible, a delayed CenterFeaturesIcon places the icon, and OnClose
// reports a fresh PvE unlock once closing has completed.
class PlayerLevelUpPanel : public DOTweenMenu {
    RT_OBJECT(PlayerLevelUpPanel, DOTweenMenu, "PlayerLevelUpPanel")
public:
    static constexpr const char* HERO_HEALTH = "menu_player_levelup_heroeshealth";
    // A prefix, not a whole key: OnOpen appends the feature's enum number. The description key
    // works the same way.
    static constexpr const char* FEATURE_NAME_KEY = "menu_player_levelup_name_feature";
    static constexpr const char* FEATURE_DESCRIPTION_KEY = "menu_player_levelup_description_feature";

    // One row of the feature list: the object that is switched on or off and the two texts written
    // before it is shown. It has its own Reflect so that the vector of slots can be visited
    // element by element.
    struct NewFeature {
        rt::Ref<rt::GameObject> m_object;
        rt::Ref<rt::Text> m_name, m_description;
        template <class V>
        void Reflect(V& v) {
            v("m_object", m_object);
            v("m_name", m_name);
            v("m_description", m_description);
        }
    };

    rt::Ref<rt::Image> _heroImage;
    rt::Ref<rt::RectTransform> _featuresSection;
    rt::Ref<rt::GameObject> _shopSlotSection;
    // Its size limits how many features can be displayed, since slot i takes feature i.
    std::vector<NewFeature> _newFeatures;
    rt::Ref<rt::Text> _heroesHealth;
    // Hidden when the level has no features; otherwise CenterFeaturesIcon shows it once it is in
    // place.
    rt::Ref<rt::RectTransform> _featuresIcon;
    std::string _shopContext, _contextGroup;

    void OpenShop();
    // Needs the section's final corners, so OnOpen schedules it instead of calling it directly. It
    // does nothing if the section or the icon is unassigned.
    void CenterFeaturesIcon();
    // Meant to run after closing, and does nothing unless the last opening found a new unlock.
    void CheckToFirePVEUnlockedEventOnCloseComplete();
    bool JustUnlockedPVE() const { return _justUnlockedPVE; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_heroImage", _heroImage);
        v("_featuresSection", _featuresSection);
        v("_shopSlotSection", _shopSlotSection);
        v("_newFeatures", _newFeatures);
        v("_heroesHealth", _heroesHealth);
        v("_featuresIcon", _featuresIcon);
        v("_shopContext", _shopContext);
        v("_contextGroup", _contextGroup);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    // Left out of Reflect because it is worked out anew by OnOpen; false until the first opening.
    bool _justUnlockedPVE = false;
};

// The label text holds two placeholders, filled with hours and then minutes.
class LootCapPopup : public DOTweenMenu {
    RT_OBJECT(LootCapPopup, DOTweenMenu, "LootCapPopup")
public:
    static constexpr const char* TIME_LABEL_KEY = "menu_lootcap_time";
    rt::Ref<rt::Text> _timeLabel;

    void ClosePopup();

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_timeLabel", _timeLabel);
    }

protected:
    void OnOpen(Callback onComplete) override;
};

// A plain behaviour with no opening step: its state is read once in Start, so a tutorial completed
// later does not change an element already started.
class ShipPartElement : public rt::MonoBehaviour {
    RT_OBJECT(ShipPartElement, rt::MonoBehaviour, "ShipPartElement")
public:
    static constexpr const char* CHAPTER_ID_KEY = "ChapterID_";
    rt::Ref<Tutorial> _shipPartTutorial;
    rt::Ref<rt::GameObject> _foundState, _notFoundState;
    rt::Ref<rt::Text> _locationText;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_shipPartTutorial", _shipPartTutorial);
        v("_foundState", _foundState);
        v("_notFoundState", _notFoundState);
        v("_locationText", _locationText);
    }

protected:
    void Start() override;
};
