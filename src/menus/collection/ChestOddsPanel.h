// ChestOddsPanel: the odds popup of a chest for the player's current arena: the rewards it always gives and
// those it may give, each with its probability and amounts. Every entry is set on each opening, so nothing
// of a chest shown before stays visible.
#pragma once

#include <array>

#include "menus/collection/ChestOddsRules.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/SmallBehaviours.h"

// Holds the popup's widgets in two halves, guaranteed and chance, with a row for each reward kind
// in both. Nothing is built at run time: an opening only switches existing rows and sections on or
// off and fills in their texts.
class ChestOddsPanel : public DOTweenMenu {
    RT_OBJECT(ChestOddsPanel, DOTweenMenu, "ChestOddsPanel")
public:
    // Any widget reference in this class may be left unset; the code tests each one before using
    // it and skips what is absent.
    rt::Ref<rt::Text> _title;
    rt::Ref<rt::Image> _chestImage;
    rt::Ref<rt::GameObject> _guaranteedLabel;
    // Switched by the view's group flags, separately from the flags of the single rows.
    rt::Ref<rt::GameObject> _guaranteedCurrencySection, _guaranteedCardsSection, _guaranteedCardMatSection,
        _guaranteedHeroMatSection, _chanceCurrencySection, _chanceCardsSection, _chanceCardMatSection,
        _chanceHeroMatSection;
    // Group 0 of the view: soft currency is column 0 and hard currency column 1.
    rt::Ref<ImageTextElement> _guaranteedSoftCurrency, _guaranteedHardCurrency, _chanceSoftCurrency,
        _chanceHardCurrency;
    // Group 1 of the view. The number in the name is one more than the column, so
    // _chanceCardRarity3 shows entries[1][2].
    rt::Ref<ImageTextElement> _guaranteedCardRarity1, _guaranteedCardRarity2, _guaranteedCardRarity3,
        _guaranteedCardRarity4, _chanceCardRarity1, _chanceCardRarity2, _chanceCardRarity3,
        _chanceCardRarity4;
    // Group 2 of the view, with three columns in use; the hero materials below are group 3 and
    // follow the same pattern.
    rt::Ref<ImageTextElement> _guaranteedCardMat1, _guaranteedCardMat2, _guaranteedCardMat3, _chanceCardMat1,
        _chanceCardMat2, _chanceCardMat3;
    rt::Ref<ImageTextElement> _guaranteedHeroMat1, _guaranteedHeroMat2, _guaranteedHeroMat3, _chanceHeroMat1,
        _chanceHeroMat2, _chanceHeroMat3;

    void ClosePopup();
    // Takes the chest id and name key from GameOptionsManager, so both must be set before the
    // popup opens.
    void DisplayOddsInfo();
    // Meaningful once an opening has filled the panel; false before that, and also after an
    // opening without a chest id.
    bool HasGuaranteedReward() const { return _hasGuaranteedReward; }

    // A new widget field needs its own entry here, or the visitor never sees it. The base class's
    // fields are visited first.
    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_title", _title);
        v("_chestImage", _chestImage);
        v("_guaranteedLabel", _guaranteedLabel);
        v("_guaranteedCurrencySection", _guaranteedCurrencySection);
        v("_guaranteedSoftCurrency", _guaranteedSoftCurrency);
        v("_guaranteedHardCurrency", _guaranteedHardCurrency);
        v("_chanceCurrencySection", _chanceCurrencySection);
        v("_chanceSoftCurrency", _chanceSoftCurrency);
        v("_chanceHardCurrency", _chanceHardCurrency);
        v("_guaranteedCardsSection", _guaranteedCardsSection);
        v("_guaranteedCardRarity1", _guaranteedCardRarity1);
        v("_guaranteedCardRarity2", _guaranteedCardRarity2);
        v("_guaranteedCardRarity3", _guaranteedCardRarity3);
        v("_guaranteedCardRarity4", _guaranteedCardRarity4);
        v("_chanceCardsSection", _chanceCardsSection);
        v("_chanceCardRarity1", _chanceCardRarity1);
        v("_chanceCardRarity2", _chanceCardRarity2);
        v("_chanceCardRarity3", _chanceCardRarity3);
        v("_chanceCardRarity4", _chanceCardRarity4);
        v("_guaranteedCardMatSection", _guaranteedCardMatSection);
        v("_guaranteedCardMat1", _guaranteedCardMat1);
        v("_guaranteedCardMat2", _guaranteedCardMat2);
        v("_guaranteedCardMat3", _guaranteedCardMat3);
        v("_chanceCardMatSection", _chanceCardMatSection);
        v("_chanceCardMat1", _chanceCardMat1);
        v("_chanceCardMat2", _chanceCardMat2);
        v("_chanceCardMat3", _chanceCardMat3);
        v("_guaranteedHeroMatSection", _guaranteedHeroMatSection);
        v("_guaranteedHeroMat1", _guaranteedHeroMat1);
        v("_guaranteedHeroMat2", _guaranteedHeroMat2);
        v("_guaranteedHeroMat3", _guaranteedHeroMat3);
        v("_chanceHeroMatSection", _chanceHeroMatSection);
        v("_chanceHeroMat1", _chanceHeroMat1);
        v("_chanceHeroMat2", _chanceHeroMat2);
        v("_chanceHeroMat3", _chanceHeroMat3);
    }

protected:
    // Both overrides prepare the content in the same way, so a change to one belongs in the other
    // as well.
    void OnOpen(Callback onComplete) override;
    void OnOpenNoTransition(Callback onComplete) override;

private:
    // Works from the view alone, without looking up the chest or the arena again.
    void Apply(const Collection::OddsView& view);

    bool _hasGuaranteedReward = false;
};
