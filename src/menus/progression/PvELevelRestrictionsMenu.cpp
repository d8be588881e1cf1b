/*
 * Compares the current deck with the chosen level's restrictions and shows the result as three
 * lists of text lines. Opening reads the level from GameOptionsManager and the deck from the
 * player's resources, lets Build turn them into plain data, then copies that data into the
 * widgets. Build touches no widget, so the rules stay apart from the display. The line objects
 * live from one opening to the next clearing, which happens both on closing and at the start of
 * each opening.
 */
#include "menus/progression/PvELevelRestrictionsMenu.h"

#include <algorithm>

#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/levels/GameOptionsManager.h"
#include "playerrecord/Player.h"
#include "menus/progression/ChapterEditorUtils.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/ProgressionServices.h"

using namespace Progression;

// Works from hashes only: cards are looked up in deckCards and heroes compared with deckHero. The
// restricted lists must be handled before the required cards, because showPlay depends on both
// restricted flags being final.
PvELevelRestrictionsMenu::View PvELevelRestrictionsMenu::Build(
    const ::LevelInfo& level, const std::vector<int32_t>& deckCards, int32_t deckHero,
    const std::function<std::string(const std::string&)>& name) {
    View view;
    auto holds = [&](int32_t hash) {
        return std::find(deckCards.begin(), deckCards.end(), hash) != deckCards.end();
    };
    // A flagged line moves to the top of its grid, the latest flagged first.
    auto add = [](std::vector<Line>& lines, Line line) {
        // For lines A, B, C, D with B and D flagged, the list grows as A, then B A, then B A C,
        // and ends as D B A C.
        if (line.flagged)
            lines.insert(lines.begin(), std::move(line));
        else
            lines.push_back(std::move(line));
    };
    // The number is the size of the level's list, so a null entry counts here although it gets no
    // line below.
    view.restrictedCardsLabel = "Restricted cards [" + std::to_string(level.RestrictedCards().size()) + "]";
    for (const auto& card : level.RestrictedCards()) {
        if (!card) continue;
        const bool held = holds(card->GetUniqueIdHashCode());
        view.holdsRestrictedCard = view.holdsRestrictedCard || held;
        add(view.restrictedCards, {(held ? "[IN CURRENT DECK] " : "") + name(card->NameKey()), held});
    }
    view.restrictedHeroesLabel =
        "Restricted heroes [" + std::to_string(level.RestrictedHeroes().size()) + "]";
    for (const auto& hero : level.RestrictedHeroes()) {
        if (!hero) continue;
        const bool held = hero->GetUniqueIdHashCode() == deckHero;
        view.holdsRestrictedHero = view.holdsRestrictedHero || held;
        add(view.restrictedHeroes,
            {(held ? "[IN CURRENT DECK] " : "") + name(hero->NameLocalizationKey()), held});
    }
    view.requiredCardsLabel = "Required cards [" + std::to_string(level.RequiredCards().size()) + "]";
    for (const auto& card : level.RequiredCards()) {
        if (!card) continue;
        const bool missing = !holds(card->GetUniqueIdHashCode());
        add(view.requiredCards, {(missing ? "[MISSING] " : "") + name(card->NameKey()), missing});
        // Play needs a missing required card as well as a deck free of restricted cards and
        // heroes. With no required card missing, showPlay stays false.
        if (missing && !view.holdsRestrictedCard && !view.holdsRestrictedHero) view.showPlay = true;
    }
    return view;
}

void PvELevelRestrictionsMenu::OnOpen(Callback onComplete) {
    // Clearing here as well as on closing keeps lines from doubling if the popup is opened twice
    // in a row. Play is hidden next, so it stays hidden when no level is set.
    ClearLines();
    if (auto* play = _playButton.Get()) play->SetActive(false);
    const ::LevelInfo* level = GameOptionsManager::Instance()->LevelInfo.Get();
    auto* player = PlayerResources();
    const auto* deck = player ? player->GetCurrentDeck() : nullptr;
    if (level) {
        if (auto* t = _levelTitle.Get()) t->SetText(Localize(level->LevelTitle()));
        // Without a deck the card list is empty, so every non-null required card is reported as
        // missing.
        const View view =
            Build(*level, deck ? deck->m_cardIdHashCodes : std::vector<int32_t>{},
                  deck ? deck->m_heroIdHashCode : 0, [](const std::string& key) { return Localize(key); });
        if (auto* t = _restrictedCardsLabel.Get()) t->SetText(view.restrictedCardsLabel);
        if (auto* t = _restrictedHeroesLabel.Get()) t->SetText(view.restrictedHeroesLabel);
        if (auto* t = _requiredCardsLabel.Get()) t->SetText(view.requiredCardsLabel);
        Fill(_restrictedCardsGrid.Get(), view.restrictedCards);
        Fill(_restrictedHeroesGrid.Get(), view.restrictedHeroes);
        Fill(_requiredCardsGrid.Get(), view.requiredCards);
        // The fitters run after the grids are filled, since each height depends on the lines now
        // in the grid.
        for (auto* fitter : {_restrictedCardsHeightFitter.Get(), _restrictedHeroesHeightFitter.Get(),
                             _requiredCardsHeightFitter.Get()})
            if (fitter) fitter->SetHeight();
        if (auto* play = _playButton.Get()) play->SetActive(view.showPlay);
    }
    // Runs with or without a level, so the base menu still opens and receives the callback.
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void PvELevelRestrictionsMenu::Fill(rt::RectTransform* grid, const std::vector<Line>& lines) {
    rt::Text* lineTemplate = _lineTemplate.Get();
    if (!grid || !lineTemplate) return;
    for (const Line& line : lines) {
        rt::Text* copy = rt::Instantiate(lineTemplate, grid);
        copy->SetText(line.text);
        if (line.flagged) copy->SetColor(rt::Color{1, 0, 0, 1});
        // Activated explicitly, so the line shows even when the template itself is kept inactive.
        copy->GetGameObject()->SetActive(true);
    }
}

void PvELevelRestrictionsMenu::ClearLines() {
    // The template may sit in a grid: it is kept, every copy goes.
    for (auto* grid : {_restrictedCardsGrid.Get(), _restrictedHeroesGrid.Get(), _requiredCardsGrid.Get()}) {
        if (!grid) continue;
        // Counts down because each destroyed child shifts the indices of those after it. The
        // removal is immediate, so old lines are gone before OnOpen fills the grids and measures
        // them.
        for (int c = grid->GetChildCount() - 1; c >= 0; --c) {
            rt::GameObject* child = grid->GetChild(c)->GetGameObject();
            if (_lineTemplate && child == _lineTemplate->GetGameObject()) continue;
            rt::DestroyImmediate(child);
        }
    }
}

void PvELevelRestrictionsMenu::OnClose(Callback onComplete) {
    ClearLines();
    DOTweenMenu::OnClose(std::move(onComplete));
}

void PvELevelRestrictionsMenu::StartLevelButton() {
    if (auto* screen = MainMenuPVE::Instance()) screen->StartLevelFromRestrictedCardsPopup();
}
