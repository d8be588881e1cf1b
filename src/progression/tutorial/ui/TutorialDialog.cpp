/*
 * Runs the tutorial's talking character: a speaker, a main speech bubble and, for some pages, an
 * extra bubble beside it. Initialize chooses the bubble and anchor from the dialog position, fills
 * in the text and stores the close callback in a main or an extra slot. Opening and closing go
 * through the main bubble first and reach the dialog's own transition from its completion. The two
 * slots and the two current-bubble references carry the state between pages, so their order of
 * change matters.
 */
#include "TutorialDialog.h"

#include <utility>

#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"

using namespace CobbalEngine::Core;

namespace {
// Without a context manager the answer is false, and AnchorFor then gives the menu anchors.
bool InGameContext() {
    auto* contexts = ServicesManager::Get<IContextManager>();
    return contexts && contexts->IsGameContext();
}
// AbsoluteTopRight is not in this group: it is treated like the left-hand positions, as in
// MainBubbleFor.
bool FacesLeft(DialogPosition p) {
    return p == DialogPosition::TopRight || p == DialogPosition::CenterRight ||
           p == DialogPosition::BottomRight;
}
}  // namespace

void TutorialDialog::OnAwake() {
    instance_ = this;
}

void TutorialDialog::OnOnDestroy() {
    // A dialog that woke later has taken over the registration and must keep it.
    if (instance_.Get() == this) instance_.Reset();
}

// The bubble lies on the side away from the speaker: a speaker on the left gets a right-hand
// bubble and the reverse.
SpeechBubble* TutorialDialog::MainBubbleFor(DialogPosition position) const {
    switch (position) {
        case DialogPosition::TopLeft:
        case DialogPosition::AbsoluteTopLeft:
        case DialogPosition::AbsoluteTopRight:
            return _topRightSpeechBubble.Get();
        case DialogPosition::CenterLeft:
        case DialogPosition::BottomLeft:
            return _rightSpeechBubble.Get();
        case DialogPosition::TopRight:
            return _topLeftSpeechBubble.Get();
        case DialogPosition::CenterRight:
        case DialogPosition::BottomRight:
            return _leftSpeechBubble.Get();
    }
    return nullptr;
}

// The two centre positions use one anchor everywhere; the other six have one for matches and one
// for menus.
rt::Transform* TutorialDialog::AnchorFor(DialogPosition position, bool game) const {
    switch (position) {
        case DialogPosition::CenterLeft:
            return _centerLeftAnchor.Get();
        case DialogPosition::CenterRight:
            return _centerRightAnchor.Get();
        case DialogPosition::TopLeft:
            return (game ? _topLeftGameAnchor : _topLeftMenuAnchor).Get();
        case DialogPosition::TopRight:
            return (game ? _topRightGameAnchor : _topRightMenuAnchor).Get();
        case DialogPosition::BottomLeft:
            return (game ? _bottomLeftGameAnchor : _bottomLeftMenuAnchor).Get();
        case DialogPosition::BottomRight:
            return (game ? _bottomRightGameAnchor : _bottomRightMenuAnchor).Get();
        case DialogPosition::AbsoluteTopLeft:
            return (game ? _absoluteTopLeftGameAnchor : _absoluteTopLeftMenuAnchor).Get();
        case DialogPosition::AbsoluteTopRight:
            return (game ? _absoluteTopRightGameAnchor : _absoluteTopRightMenuAnchor).Get();
    }
    return nullptr;
}

// Pairs by identity with the main bubble in use, so the extra bubble follows the position chosen
// for the main one. A bubble outside the four gives null, and no extra is shown.
SpeechBubble* TutorialDialog::ExtraFor(SpeechBubble* main) const {
    if (!main) return nullptr;
    if (main == _topLeftSpeechBubble.Get()) return _topLeftExtraSpeechBubble.Get();
    if (main == _topRightSpeechBubble.Get()) return _topRightExtraSpeechBubble.Get();
    if (main == _leftSpeechBubble.Get()) return _leftExtraSpeechBubble.Get();
    if (main == _rightSpeechBubble.Get()) return _rightExtraSpeechBubble.Get();
    return nullptr;
}

// The button and the dim layer stay on while either slot holds a callback. It must run after each
// change of a slot, because DisableInputs reads the button's state.
void TutorialDialog::RefreshCloseButton() {
    const bool waiting =
        static_cast<bool>(_onCloseButtonClicked) || static_cast<bool>(_onExtraCloseButtonClicked);
    if (rt::Image* button = _closeButton.Get()) button->SetEnabled(waiting);
    if (rt::Image* dim = _dimLayer.Get()) dim->SetEnabled(waiting);
}

// Sets up one page. Depending on what is already showing, it fills a new main bubble (Normal),
// replaces the main bubble and shows the extra one again (Reopen), or leaves the main bubble and
// adds the extra one (ExtraOnly).
void TutorialDialog::Initialize(DialogPosition dialogPosition, Speaker speakerPortrait,
                                const std::string& content, const std::string& animation,
                                const std::string& nextAnimation, bool isExtraContent,
                                Action onCloseButtonClicked) {
    // Everything is hidden first, including what the last page used; the parts this page needs are
    // activated again further down.
    for (auto* bubble : {&_topLeftSpeechBubble, &_topRightSpeechBubble, &_leftSpeechBubble,
                         &_rightSpeechBubble, &_topLeftExtraSpeechBubble, &_topRightExtraSpeechBubble,
                         &_leftExtraSpeechBubble, &_rightExtraSpeechBubble})
        if (SpeechBubble* b = bubble->Get()) b->GetGameObject()->SetActive(false);
    for (auto* speaker : {&_tobinBoy, &_tobieGirl})
        if (UiSkeletonPointingModel* s = speaker->Get()) s->GetGameObject()->SetActive(false);
    // Any other value leaves _currentSpeaker alone, so the speaker of the last page is shown
    // again.
    if (speakerPortrait == Speaker::Tobin) _currentSpeaker = _tobinBoy;
    if (speakerPortrait == Speaker::Tobie) _currentSpeaker = _tobieGirl;
    _currentAnimation = animation.empty() ? "Idle" : animation;
    // The follow-up animation counts only with an explicit first one; with an empty first name the
    // speaker gets "Idle" and no follow-up.
    _nextAnimation = animation.empty() ? std::string() : nextAnimation;
    if (UiSkeletonPointingModel* speaker = _currentSpeaker.Get()) {
        speaker->GetGameObject()->SetActive(true);
        // The negative x scale mirrors the model, so a speaker on the right looks left.
        speaker->GetTransform()->SetLocalScale(
            rt::Vector3(FacesLeft(dialogPosition) ? -2.0f : 2.0f, 2.0f, 1.0f));
        speaker->ChangeAnimation(_currentAnimation, _nextAnimation);
    }
    // Kept in a field because a later main page in Reopen mode fills the extra bubble again, and
    // its own content is the main text.
    if (isExtraContent) _extraText = content;

    enum class Mode { Normal, Reopen, ExtraOnly } mode = Mode::Normal;
    if (SpeechBubble* main = _currentSpeechBubble.Get()) {
        // Looks at the extra callback of the previous page, so it has to come before the slots are
        // written below.
        if (_onExtraCloseButtonClicked) {
            main->CloseNoTransition();
            mode = Mode::Reopen;
        } else if (isExtraContent) {
            mode = Mode::ExtraOnly;
        } else {
            main->CloseNoTransition();
        }
    }
    // Read before the move on the next statement empties the callback. Only the slot chosen there
    // is replaced; a callback waiting in the other one stays.
    const bool hasNext = static_cast<bool>(onCloseButtonClicked);
    (isExtraContent ? _onExtraCloseButtonClicked : _onCloseButtonClicked) = std::move(onCloseButtonClicked);
    RefreshCloseButton();

    if (mode != Mode::ExtraOnly) {
        _currentSpeechBubble = MainBubbleFor(dialogPosition);
        if (rt::Transform* root = _dialogRootTransform.Get()) {
            // With false the root keeps its local values under the new parent; the zero anchored
            // position then sets it on the anchor.
            if (rt::Transform* anchor = AnchorFor(dialogPosition, InGameContext()))
                root->SetParent(anchor, false);
            if (auto* rect = dynamic_cast<rt::RectTransform*>(root))
                rect->SetAnchoredPosition(rt::Vector2(0, 0));
        }
        if (SpeechBubble* main = _currentSpeechBubble.Get()) main->Initialize(content, hasNext);
    }
    // Needed above all in ExtraOnly mode, where Initialize isn't called on the main bubble and the
    // loop at the top has just hidden it.
    if (SpeechBubble* main = _currentSpeechBubble.Get()) main->GetGameObject()->SetActive(true);
    if (mode != Mode::Normal) {
        _currentExtraSpeechBubble = ExtraFor(_currentSpeechBubble.Get());
        if (SpeechBubble* extra = _currentExtraSpeechBubble.Get()) {
            extra->GetGameObject()->SetActive(true);
            // The extra bubble gets its next button whatever hasNext says, since that value
            // belongs to the page being set up.
            extra->Initialize(_extraText, true);
            extra->Open();
        }
    }
    // The main bubble was closed without transition above, so it is opened here. In Normal mode
    // that is left to OnOpen.
    if (mode == Mode::Reopen)
        if (SpeechBubble* main = _currentSpeechBubble.Get()) main->Open();
    if (rt::Image* image = _fullScreenImage.Get()) image->GetGameObject()->SetActive(false);
}

void TutorialDialog::Initialize(DialogPosition dialogPosition, Speaker speakerPortrait,
                                const std::string& content, const std::string& animation,
                                const std::string& nextAnimation, rt::Sprite* fullScreenImage,
                                bool preserveAspect, bool isExtraContent, Action onCloseButtonClicked) {
    // Must come first: the shorter overload ends by hiding the full-screen image, which is then
    // filled and shown here.
    Initialize(dialogPosition, speakerPortrait, content, animation, nextAnimation, isExtraContent,
               std::move(onCloseButtonClicked));
    rt::Image* image = _fullScreenImage.Get();
    if (!image) return;
    image->SetSprite(fullScreenImage);
    image->SetPreserveAspect(preserveAspect);
    image->GetGameObject()->SetActive(true);
}

// An unknown tag changes nothing, so an earlier point target remains.
void TutorialDialog::PointAt(const std::string& targetTag) {
    rt::GameObject* target = rt::GameObject::FindWithTag(targetTag);
    if (!target) return;
    _pointTarget = target->GetTransform()->GetPosition();
    if (UiSkeletonPointingModel* speaker = _currentSpeaker.Get()) speaker->PointAt(target->GetTransform());
}

void TutorialDialog::PointAt(int32_t zoneId) {
    const auto* level = ProjectVantor::Match::RunningMatch::Level();
    if (!level) return;
    for (const auto& area : level->TutorialTriggerAreas())
        if (area._groupId == zoneId) {
            // Stores the level point itself, with z = 0; the speaker gets it converted to screen
            // coordinates. The first area with the id is used.
            _pointTarget = rt::Vector3(area._center.x, area._center.y, 0);
            if (UiSkeletonPointingModel* speaker = _currentSpeaker.Get())
                speaker->PointAt(UiSkeletonPointingModel::ToScreen(*_pointTarget));
            return;
        }
}

// Closes one layer at a time. With an extra bubble up, only that bubble and the full-screen image
// go and the dialog stays open; the next call finds no extra bubble and closes the dialog.
void TutorialDialog::CloseIfReady(Action onComplete) {
    SpeechBubble* extra = _currentExtraSpeechBubble.Get();
    if (!extra) {
        Close(std::move(onComplete));
        return;
    }
    rt::Ref<TutorialDialog> self(this);
    extra->Close([self, onComplete = std::move(onComplete)] {
        if (TutorialDialog* d = self.Get()) {
            if (rt::Image* image = d->_fullScreenImage.Get()) image->GetGameObject()->SetActive(false);
            d->_currentExtraSpeechBubble.Reset();
        }
        // Outside the check on the dialog, so the caller is told even if the dialog is gone by the
        // time the bubble has closed.
        if (onComplete) onComplete();
    });
}

void TutorialDialog::CloseButtonClicked() {
    // The slot is emptied before the callback runs: a page shown from inside the callback (a close that
    // completes at once) keeps its own callback.
    if (_onExtraCloseButtonClicked) {
        Action run = std::exchange(_onExtraCloseButtonClicked, nullptr);
        run();
    } else if (_onCloseButtonClicked) {
        Action run = std::exchange(_onCloseButtonClicked, nullptr);
        run();
    }
    // Comes after the callback, so a page shown from inside it, with a new callback, keeps the
    // button on.
    RefreshCloseButton();
}

// Inputs count as blocked while the close button is both enabled and visible through all its
// parents.
bool TutorialDialog::DisableInputs() const {
    const rt::Image* button = _closeButton.Get();
    return button && button->IsEnabled() && button->GetGameObject()->IsActiveInHierarchy();
}

void TutorialDialog::OnOpen(Callback onComplete) {
    if (SpeechBubble* extra = _currentExtraSpeechBubble.Get()) extra->Open();
    SpeechBubble* main = _currentSpeechBubble.Get();
    rt::Ref<TutorialDialog> self(this);
    // The qualified call goes to the base class; a plain OnOpen would come back to this override.
    auto openSelf = [self, onComplete = std::move(onComplete)]() mutable {
        if (TutorialDialog* d = self.Get()) d->DOTweenMenu::OnOpen(std::move(onComplete));
    };
    // When there is no main bubble, or Open returns false, the dialog's own opening is run
    // directly so that onComplete isn't lost. For this, openSelf is passed without a move.
    if (!main || !main->Open(openSelf)) openSelf();
}

void TutorialDialog::OnClose(Callback onComplete) {
    SpeechBubble* main = _currentSpeechBubble.Get();
    rt::Ref<TutorialDialog> self(this);
    auto closeSelf = [self, onComplete = std::move(onComplete)]() mutable {
        TutorialDialog* d = self.Get();
        if (!d) return;
        if (rt::Image* image = d->_fullScreenImage.Get()) image->GetGameObject()->SetActive(false);
        // With no current main bubble, the next Initialize starts in Normal mode.
        d->_currentSpeechBubble.Reset();
        d->DOTweenMenu::OnClose(std::move(onComplete));
    };
    if (!main || !main->Close(closeSelf)) closeSelf();
}

void TutorialDialog::OnCloseNoTransition(Callback onComplete) {
    if (SpeechBubble* main = _currentSpeechBubble.Get()) main->CloseNoTransition();
    // The extra bubble is closed here only while its callback still waits.
    if (SpeechBubble* extra = _currentExtraSpeechBubble.Get(); extra && _onExtraCloseButtonClicked)
        extra->CloseNoTransition();
    DOTweenMenu::OnCloseNoTransition(std::move(onComplete));
}
