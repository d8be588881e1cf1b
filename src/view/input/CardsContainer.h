// CardsContainer: the hand strip along the bottom of the match screen, a scene singleton. It answers whether
// a pointer height is over the strip and, as the match controller's pointer input, gives the pointer's
// screen position and press state (from the runtime's mouse, which touches drive too) and resets the card
// being dragged. It registers itself as the controller's input when it starts.
#pragma once

#include "RectTransform.h"
#include "engine/core/MonoSingleton.h"
#include "match/controller/MatchViews.h"

namespace ProjectVantor::View {

class CardsContainer final : public CobbalEngine::Core::MonoSingleton<CardsContainer>,
                             public Match::IMatchInput {
    RT_OBJECT(CardsContainer, MonoSingleton<CardsContainer>, "CardsContainer")
public:
    // Whether a pointer at screenY pixels is over a strip stripHeight units high on a 1920-unit reference
    // screen screenHeight pixels high. A screen of no height has no strip.
    static bool IsInside(float screenY, float stripHeight, int32_t screenHeight) {
        return screenHeight > 0 && screenY * 1920 / static_cast<float>(screenHeight) < stripHeight;
    }
    bool IsMouseInside(float screenY) const;

    // IMatchInput.
    rt::Vector2 PointerScreenPosition() const override;
    bool PointerHeld() const override;
    bool PointerReleasedThisFrame() const override;
    bool IsMouseInsideCardsContainer(float screenY) const override { return IsMouseInside(screenY); }
    bool ResetDraggedCard() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int32_t _screenHeight = 0;
    rt::Ref<rt::RectTransform> _rectTransform;
};

}  // namespace ProjectVantor::View
