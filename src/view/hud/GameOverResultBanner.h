// GameOverResultBanner: the banner of the game-over sequence: the localized outcome, the local player's HUD
// picture, and its background and the portrait's background in the local player's colour (each keeping its
// own alpha). A result other than won, lost or draw changes nothing. A loss also says why, in the level's words
// for the game over's loss reason (nothing when the level has none).
#pragma once

#include <string>

#include "Color.h"
#include "MonoBehaviour.h"
#include "match/controller/MatchViews.h"
#include "rendering/Sprite.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace ProjectVantor::View {

class GameOverResultBanner final : public rt::MonoBehaviour {
    RT_OBJECT(GameOverResultBanner, rt::MonoBehaviour, "ProjectVantor.View.GameOverResultBanner")
public:
    static constexpr const char* GAMEOVER_RESULT_WON_KEY = "gameover_result_won";
    static constexpr const char* GAMEOVER_RESULT_LOSE_KEY = "gameover_result_lose";
    static constexpr const char* GAMEOVER_RESULT_DRAW_KEY = "gameover_result_draw";

    rt::Ref<rt::Image> _playerPortrait, _playerPortraitBackground, _background;
    rt::Ref<rt::Text> _gameOverResultTxt;
    rt::Ref<rt::Text> _lossReasonTxt;  // optional

    // The key of a result; null for any other value.
    static const char* ResultKey(Match::GameOverType result);
    // `tint`'s colour with `current`'s alpha.
    static rt::Color KeepAlpha(rt::Color tint, rt::Color current) { return {tint.r, tint.g, tint.b, current.a}; }

    // From the running match: the local player's picture and colour, and the game over's loss reason. The
    // winner id is not used.
    void Init(Match::GameOverType result, uint8_t winnerId);
    // The same with the picture, colour and loss text given (the loss text shows only after a loss).
    void Show(Match::GameOverType result, rt::Sprite* portrait, rt::Color playerColor,
              const std::string& lossText = {});

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_playerPortrait", _playerPortrait);
        v("_playerPortraitBackground", _playerPortraitBackground);
        v("_background", _background);
        v("_gameOverResultTxt", _gameOverResultTxt);
        v("_lossReasonTxt", _lossReasonTxt);
    }
};

}  // namespace ProjectVantor::View
