#include "view/input/MatchVisualFeedbacks.h"

#include "GameObject.h"
#include "gamedata/GameVariables.h"
#include "match/controller/GameController.h"
#include "view/actors/ActorView.h"
#include "view/actors/CardPlayPreviews.h"
#include "view/actors/PlayerController.h"
#include "view/input/AimFeedback.h"

namespace ProjectVantor::View {

namespace {

Match::GameController* Controller() {
    return Match::GameController::HasInstance() ? Match::GameController::Instance() : nullptr;
}

PlayerController* LocalHeroView() {
    Match::GameController* controller = Controller();
    auto* view = controller ? dynamic_cast<ActorView*>(controller->LocalPlayerController()) : nullptr;
    return view ? view->Player() : nullptr;
}

// The game scene as the previews reach it.
class GameFeedbackContext final : public IFeedbackContext {
public:
    IHeroPreviews& Previews() override {
        if (PlayerController* player = LocalHeroView()) return player->Previews();
        return _none;
    }
    void ShowAimIcon(bool show) override {
        if (!AimFeedback::HasInstance()) return;
        if (rt::GameObject* icon = AimFeedback::Instance()->GetGameObject();
            icon && icon->IsActiveSelf() != show)
            icon->SetActive(show);
    }
    void SetAimIconCanPlay(bool canPlay) override {
        if (AimFeedback::HasInstance()) AimFeedback::Instance()->SetCanPlay(canPlay);
    }
    float FollowPathAirSpeedMultiplier() const override {
        Match::GameController* controller = Controller();
        return controller && controller->Variables() ? controller->Variables()->m_followPathAirSpeedMultiplier
                                                     : 1;
    }
    void RefreshPlatformsAccessibility(bool canPlay) override {
        if (Match::GameController* controller = Controller())
            controller->BrowseAllPlatforms(
                [canPlay](Match::Platform& p) { p.RefreshAccessibilityFeedback(canPlay); });
    }
    void HidePlatformsAccessibility() override {
        if (Match::GameController* controller = Controller())
            controller->BrowseAllPlatforms([](Match::Platform& p) { p.HideAccessibilityFeedback(); });
    }

private:
    IHeroPreviews _none;
};

}  // namespace

MatchVisualFeedbacks::MatchVisualFeedbacks()
    : _context(std::make_unique<GameFeedbackContext>()),
      _manager(std::make_unique<VisualFeedbacksManager>(*_context)) {}

MatchVisualFeedbacks::~MatchVisualFeedbacks() = default;

void MatchVisualFeedbacks::RegisterWithController() {
    Match::GameController* controller = Controller();
    if (!controller) controller = rt::FindObjectOfType<Match::GameController>();
    if (!controller) return;
    Match::MatchViews views = controller->Views();
    views.feedbacks = _manager.get();
    controller->SetViews(views);
}

void MatchVisualFeedbacks::Start() {
    RegisterWithController();
}

void MatchVisualFeedbacks::OnDestroy() {
    // The controller must not keep previews that are gone.
    Match::GameController* controller = Controller();
    if (controller && controller->Views().feedbacks == _manager.get()) {
        Match::MatchViews views = controller->Views();
        views.feedbacks = nullptr;
        controller->SetViews(views);
    }
}

}  // namespace ProjectVantor::View
