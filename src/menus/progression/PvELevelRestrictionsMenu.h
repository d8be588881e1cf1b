// PvELevelRestrictionsMenu: what is wrong with the current deck for the level about to start: restricted
// cards and hero it holds, required cards it lacks. Play is offered only when nothing restricted is held.
// The lines are built on opening and destroyed on closing; the play button is bound once, in data.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RectTransform.h"
#include "content/levels/LevelInfo.h"
#include "ui/Text.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/menus/DOTweenMenu.h"

class PvELevelRestrictionsMenu : public DOTweenMenu {
    RT_OBJECT(PvELevelRestrictionsMenu, DOTweenMenu, "PvELevelRestrictionsMenu")
public:
    rt::Ref<rt::Text> _levelTitle, _lineTemplate, _restrictedCardsLabel, _restrictedHeroesLabel,
        _requiredCardsLabel;
    rt::Ref<rt::RectTransform> _restrictedCardsGrid, _restrictedHeroesGrid, _requiredCardsGrid;
    // Each grid's height follows its lines.
    rt::Ref<SetHeightToSumChildren> _restrictedCardsHeightFitter, _restrictedHeroesHeightFitter,
        _requiredCardsHeightFitter;
    rt::Ref<rt::GameObject> _playButton;

    struct Line {
        std::string text;
        bool flagged = false;  // red and first in its grid
    };
    struct View {
        std::string restrictedCardsLabel, restrictedHeroesLabel, requiredCardsLabel;
        std::vector<Line> restrictedCards, restrictedHeroes, requiredCards;
        bool holdsRestrictedCard = false, holdsRestrictedHero = false, showPlay = false;
    };
    // The popup's content for the level and the deck; `name` localizes a name key.
    static View Build(const ::LevelInfo& level, const std::vector<int32_t>& deckCards, int32_t deckHero,
                      const std::function<std::string(const std::string&)>& name);

    void StartLevelButton();

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_levelTitle", _levelTitle);
        v("_lineTemplate", _lineTemplate);
        v("_restrictedCardsLabel", _restrictedCardsLabel);
        v("_restrictedHeroesLabel", _restrictedHeroesLabel);
        v("_requiredCardsLabel", _requiredCardsLabel);
        v("_restrictedCardsGrid", _restrictedCardsGrid);
        v("_restrictedHeroesGrid", _restrictedHeroesGrid);
        v("_requiredCardsGrid", _requiredCardsGrid);
        v("_restrictedCardsHeightFitter", _restrictedCardsHeightFitter);
        v("_restrictedHeroesHeightFitter", _restrictedHeroesHeightFitter);
        v("_requiredCardsHeightFitter", _requiredCardsHeightFitter);
        v("_playButton", _playButton);
    }

protected:
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    void Fill(rt::RectTransform* grid, const std::vector<Line>& lines);
    void ClearLines();
};
