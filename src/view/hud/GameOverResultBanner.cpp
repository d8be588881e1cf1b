/*
 * Fills the game-over banner's widgets for a match result. Init reads the running match and passes
 * plain values on to Show, which does all the writing, so Show can also be used with values from
 * elsewhere. Each widget reference is tested before use, so a banner that lacks one still updates
 * the others.
 */
#include "view/hud/GameOverResultBanner.h"

#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/RunningMatch.h"
#include "view/hud/UIViewManager.h"

namespace ProjectVantor::View {

const char* GameOverResultBanner::ResultKey(Match::GameOverType result) {
    switch (result) {
        case Match::GameOverType::Won:
            return GAMEOVER_RESULT_WON_KEY;
        case Match::GameOverType::Lost:
            return GAMEOVER_RESULT_LOSE_KEY;
        case Match::GameOverType::Draw:
            return GAMEOVER_RESULT_DRAW_KEY;
    }
    return nullptr;
}

void GameOverResultBanner::Init(Match::GameOverType result, uint8_t) {
    rt::Sprite* portrait = nullptr;
    rt::Color colour = rt::Color::White();
    std::string lossText;
    // Without a match status the defaults above go to Show: no portrait, white and an empty loss
    // text.
    if (const std::optional<Match::MatchStatus> status = Match::RunningMatch::Status()) {
        if (const auto* over = status->gameOverEvent; over && result == Match::GameOverType::Lost)
            lossText = UIViewManager::LossReasonText(over->LossReason());
        colour = Match::RunningMatch::PlayerColor(Match::RunningMatch::LocalPlayerId());
        const Match::IObjectView* hero = Match::RunningMatch::LocalHero();
        // A missing hero or a config of another type both make the cast null, and the portrait
        // then stays null.
        if (const auto* config = dynamic_cast<const PlayerConfig*>(hero ? hero->Config() : nullptr))
            portrait = config->PlayerHudPicture().Get();
    }
    Show(result, portrait, colour, lossText);
}

void GameOverResultBanner::Show(Match::GameOverType result, rt::Sprite* portrait, rt::Color playerColor,
                                const std::string& lossText) {
    const char* key = ResultKey(result);
    // Leaving before the first write keeps the whole banner as it was, not a mix of old and new
    // parts.
    if (!key) return;
    auto* localization = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    // Without a localization service the raw key is shown, for example "gameover_result_won".
    if (rt::Text* text = _gameOverResultTxt.Get())
        text->SetText(localization ? localization->GetLocalizedText(key) : std::string(key));
    if (rt::Image* image = _playerPortrait.Get()) image->SetSprite(portrait);
    for (rt::Image* image : {_background.Get(), _playerPortraitBackground.Get()})
        if (image) image->SetColor(KeepAlpha(playerColor, image->GetColor()));
    if (rt::Text* reason = _lossReasonTxt.Get()) {
        const bool shown = result == Match::GameOverType::Lost && !lossText.empty();
        // The text is emptied as well as hidden, so the reason of an earlier loss does not linger
        // when the banner is filled again.
        reason->SetText(shown ? lossText : std::string());
        reason->GetGameObject()->SetActive(shown);
    }
}

}  // namespace ProjectVantor::View
