/*
 * Feeds pointer state to the match controller and tells whether the pointer is over the hand
 * strip. Awake caches the strip's rectangle, then Start caches the screen height and joins the
 * controller's views, which OnDestroy leaves again. An instance marked as duplicate neither joins
 * nor leaves.
 */
#include "view/input/CardsContainer.h"

#include "GameObject.h"
#include "input/Input.h"
#include "match/controller/RunningMatch.h"
#include "rendering/Screen.h"
#include "view/input/CardDraggable.h"

namespace ProjectVantor::View {

void CardsContainer::Awake() {
    MonoSingleton<CardsContainer>::Awake();
    _rectTransform = GetGameObject()->GetComponent<rt::RectTransform>();
}

void CardsContainer::Start() {
    if (_isDuplicate) return;
    _screenHeight = rt::Screen::GetHeight();
    Match::RunningMatch::JoinViews<Match::IMatchInput>(&Match::MatchViews::input, this);
}

void CardsContainer::OnDestroy() {
    if (!_isDuplicate) Match::RunningMatch::LeaveViews<Match::IMatchInput>(&Match::MatchViews::input, this);
    MonoSingleton<CardsContainer>::OnDestroy();
}

// Before Start has run, the cached height is 0 and the live screen height is used instead. On a
// screen 960 pixels high with a strip of 400 units, screenY 150 scales to 300 and is inside, while
// 300 scales to 600 and is outside.
bool CardsContainer::IsMouseInside(float screenY) const {
    const rt::RectTransform* rect = _rectTransform.Get();
    if (!rect) return false;
    const int32_t height = _screenHeight > 0 ? _screenHeight : rt::Screen::GetHeight();
    return IsInside(screenY, rect->GetRect().height, height);
}

rt::Vector2 CardsContainer::PointerScreenPosition() const {
    const rt::Vector3 p = rt::Input::GetMousePosition();
    return {p.x, p.y};
}

bool CardsContainer::PointerHeld() const {
    return rt::Input::GetMouseButton(0);
}

bool CardsContainer::PointerReleasedThisFrame() const {
    return rt::Input::GetMouseButtonUp(0);
}

// Returns false when no card is being dragged, so the caller can tell whether anything was reset.
bool CardsContainer::ResetDraggedCard() {
    CardDraggable* dragged = CardDraggable::CurrentlyDraggedCard();
    if (!dragged) return false;
    dragged->ResetToInitialProperties();
    dragged->SetUnselectable();
    return true;
}

}  // namespace ProjectVantor::View
