/*
 * Connects the previews to the running game scene. The context finds the hero view, aim icon and
 * level anew on each call, so the previews follow whatever the match currently has, and a missing
 * piece turns the call into a no-op or a neutral value. The component owns both context and
 * manager but gives the controller a plain pointer to the manager, so Start joins the views and
 * OnDestroy has to leave them.
 */
#include "view/input/MatchVisualFeedbacks.h"

#include "GameObject.h"
#include "gamedata/GameVariables.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "view/actors/ActorView.h"
#include "view/actors/CardPlayPreviews.h"
#include "view/actors/PlayerController.h"
#include "view/input/AimFeedback.h"

namespace ProjectVantor::View {

namespace {

// Null when there is no local hero, when the hero is not an ActorView, or when that view has no
// player.
PlayerController* LocalHeroView() {
    auto* view = dynamic_cast<ActorView*>(Match::RunningMatch::LocalHero());
    return view ? view->Player() : nullptr;
}

// The game scene as the previews reach it.
class GameFeedbackContext final : public IFeedbackContext {
public:
    IHeroPreviews& Previews() override {
        // The result depends on the hero present at this moment, so fetch it again for each use
        // instead of keeping the reference. _none is the plain interface, whose operations do
        // nothing.
        if (PlayerController* player = LocalHeroView()) return player->Previews();
        return _none;
    }
    void ShowAimIcon(bool show) override {
        if (!AimFeedback::HasInstance()) return;
        // SetActive is called only when the state really changes, since Show may ask for the same
        // state repeatedly.
        if (rt::GameObject* icon = AimFeedback::Instance()->GetGameObject();
            icon && icon->IsActiveSelf() != show)
            icon->SetActive(show);
    }
    void SetAimIconCanPlay(bool canPlay) override {
        if (AimFeedback::HasInstance()) AimFeedback::Instance()->SetCanPlay(canPlay);
    }
    float FollowPathAirSpeedMultiplier() const override {
        const std::optional<Match::MatchStatus> match = Match::RunningMatch::Status();
        // The value multiplies a card's air speed, so 1 leaves that speed unchanged when there is
        // no match or no variables.
        return match && match->variables ? match->variables->m_followPathAirSpeedMultiplier : 1;
    }
    void RefreshPlatformsAccessibility(bool canPlay) override {
        if (Match::LevelBuilder* level = Match::RunningMatch::Level())
            level->BrowseAllPlatforms(
                [canPlay](Match::Platform& p) { p.RefreshAccessibilityFeedback(canPlay); });
    }
    void HidePlatformsAccessibility() override {
        if (Match::LevelBuilder* level = Match::RunningMatch::Level())
            level->BrowseAllPlatforms([](Match::Platform& p) { p.HideAccessibilityFeedback(); });
    }

private:
    IHeroPreviews _none;
};

}  // namespace

// The manager takes a reference to the context, so the context must be built first. The header's
// member order ensures this and also destroys the manager before the context.
MatchVisualFeedbacks::MatchVisualFeedbacks()
    : _context(std::make_unique<GameFeedbackContext>()),
      _manager(std::make_unique<VisualFeedbacksManager>(*_context)) {}

MatchVisualFeedbacks::~MatchVisualFeedbacks() = default;

void MatchVisualFeedbacks::RegisterWithController() {
    Match::RunningMatch::JoinViews<Match::IVisualFeedbacks>(&Match::MatchViews::feedbacks, _manager.get());
}

void MatchVisualFeedbacks::Start() {
    RegisterWithController();
}

void MatchVisualFeedbacks::OnDestroy() {
    // The controller must not keep previews that are gone.
    Match::RunningMatch::LeaveViews<Match::IVisualFeedbacks>(&Match::MatchViews::feedbacks, _manager.get());
}

}  // namespace ProjectVantor::View
