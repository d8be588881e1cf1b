// TutorialDialog: one of two speakers at one of eight positions with a speech bubble beside it holding one
// page of text; a tap on the close button runs the pending page callback (the extra bubble's first). While
// a callback is pending the close button is enabled and DisableInputs is true (the match refuses card
// plays). The menu registers itself as Instance when created. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "GameObject.h"
#include "SpeechBubble.h"
#include "Transform.h"
#include "UiSkeletonPointingModel.h"
#include "ui/Image.h"
#include "ui/framework/menus/DOTweenMenu.h"

// Tutorial enumerations (stored as integers in the assets).
enum class DialogPosition : int32_t {
    TopLeft = 0,
    CenterLeft = 1,
    BottomLeft = 2,
    TopRight = 3,
    CenterRight = 4,
    BottomRight = 5,
    AbsoluteTopLeft = 6,
    AbsoluteTopRight = 7,
};
enum class Speaker : int32_t { Tobin = 0, Tobie = 1 };

class TutorialDialog : public DOTweenMenu {
    RT_OBJECT(TutorialDialog, DOTweenMenu, "ProjectVantor.Tutorial.TutorialDialog")
public:
    using Action = std::function<void()>;

    rt::Ref<rt::Image> _fullScreenImage;
    rt::Ref<rt::Image> _closeButton;
    // The shade over the screen behind the dialog: drawn only while the dialog waits for a tap, so a last
    // page that stays while the tutorial goes on (the match played under it) does not dim the match.
    rt::Ref<rt::Image> _dimLayer;
    rt::Ref<rt::Transform> _dialogRootTransform;
    rt::Ref<rt::Transform> _centerLeftAnchor, _centerRightAnchor;
    rt::Ref<rt::Transform> _topLeftGameAnchor, _topRightGameAnchor, _bottomLeftGameAnchor,
        _bottomRightGameAnchor, _absoluteTopLeftGameAnchor, _absoluteTopRightGameAnchor;
    rt::Ref<rt::Transform> _topLeftMenuAnchor, _topRightMenuAnchor, _bottomLeftMenuAnchor,
        _bottomRightMenuAnchor, _absoluteTopLeftMenuAnchor, _absoluteTopRightMenuAnchor;
    rt::Ref<SpeechBubble> _topLeftSpeechBubble, _topRightSpeechBubble, _leftSpeechBubble, _rightSpeechBubble;
    rt::Ref<SpeechBubble> _topLeftExtraSpeechBubble, _topRightExtraSpeechBubble, _leftExtraSpeechBubble,
        _rightExtraSpeechBubble;
    rt::Ref<UiSkeletonPointingModel> _tobinBoy, _tobieGirl;

    static TutorialDialog* Instance() { return instance_.Get(); }

    void Initialize(DialogPosition dialogPosition, Speaker speakerPortrait, const std::string& content,
                    const std::string& animation, const std::string& nextAnimation, bool isExtraContent,
                    Action onCloseButtonClicked);
    // The page over a full-screen picture, drawn keeping its aspect when preserveAspect.
    void Initialize(DialogPosition dialogPosition, Speaker speakerPortrait, const std::string& content,
                    const std::string& animation, const std::string& nextAnimation, rt::Sprite* fullScreenImage,
                    bool preserveAspect, bool isExtraContent, Action onCloseButtonClicked);
    void PointAt(const std::string& targetTag);
    void PointAt(int32_t zoneId);
    void CloseIfReady(Action onComplete);
    void CloseButtonClicked();
    bool DisableInputs() const;

    // State a test can read.
    SpeechBubble* CurrentSpeechBubble() const { return _currentSpeechBubble.Get(); }
    SpeechBubble* CurrentExtraSpeechBubble() const { return _currentExtraSpeechBubble.Get(); }
    rt::GameObject* CurrentSpeaker() const {
        return _currentSpeaker ? _currentSpeaker->GetGameObject() : nullptr;
    }
    UiSkeletonPointingModel* CurrentSpeakerModel() const { return _currentSpeaker.Get(); }
    const std::string& CurrentAnimation() const { return _currentAnimation; }
    const std::string& NextAnimation() const { return _nextAnimation; }
    // The world position the speaker was last asked to point at (none before any).
    const std::optional<rt::Vector3>& PointTarget() const { return _pointTarget; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_fullScreenImage", _fullScreenImage);
        v("_closeButton", _closeButton);
        v("_dimLayer", _dimLayer);
        v("_dialogRootTransform", _dialogRootTransform);
        v("_centerLeftAnchor", _centerLeftAnchor);
        v("_centerRightAnchor", _centerRightAnchor);
        v("_topLeftGameAnchor", _topLeftGameAnchor);
        v("_topRightGameAnchor", _topRightGameAnchor);
        v("_bottomLeftGameAnchor", _bottomLeftGameAnchor);
        v("_bottomRightGameAnchor", _bottomRightGameAnchor);
        v("_absoluteTopLeftGameAnchor", _absoluteTopLeftGameAnchor);
        v("_absoluteTopRightGameAnchor", _absoluteTopRightGameAnchor);
        v("_topLeftMenuAnchor", _topLeftMenuAnchor);
        v("_topRightMenuAnchor", _topRightMenuAnchor);
        v("_bottomLeftMenuAnchor", _bottomLeftMenuAnchor);
        v("_bottomRightMenuAnchor", _bottomRightMenuAnchor);
        v("_absoluteTopLeftMenuAnchor", _absoluteTopLeftMenuAnchor);
        v("_absoluteTopRightMenuAnchor", _absoluteTopRightMenuAnchor);
        v("_topLeftSpeechBubble", _topLeftSpeechBubble);
        v("_topRightSpeechBubble", _topRightSpeechBubble);
        v("_leftSpeechBubble", _leftSpeechBubble);
        v("_rightSpeechBubble", _rightSpeechBubble);
        v("_topLeftExtraSpeechBubble", _topLeftExtraSpeechBubble);
        v("_topRightExtraSpeechBubble", _topRightExtraSpeechBubble);
        v("_leftExtraSpeechBubble", _leftExtraSpeechBubble);
        v("_rightExtraSpeechBubble", _rightExtraSpeechBubble);
        v("_tobinBoy", _tobinBoy);
        v("_tobieGirl", _tobieGirl);
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void OnCloseNoTransition(Callback onComplete) override;

private:
    SpeechBubble* MainBubbleFor(DialogPosition position) const;
    rt::Transform* AnchorFor(DialogPosition position, bool gameContext) const;
    SpeechBubble* ExtraFor(SpeechBubble* main) const;
    void RefreshCloseButton();

    static inline rt::Ref<TutorialDialog> instance_;
    rt::Ref<UiSkeletonPointingModel> _currentSpeaker;
    rt::Ref<SpeechBubble> _currentSpeechBubble;
    rt::Ref<SpeechBubble> _currentExtraSpeechBubble;
    Action _onCloseButtonClicked;
    Action _onExtraCloseButtonClicked;
    std::string _extraText;
    std::string _currentAnimation;
    std::string _nextAnimation;
    std::optional<rt::Vector3> _pointTarget;
};
