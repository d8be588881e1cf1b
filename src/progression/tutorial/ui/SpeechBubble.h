// SpeechBubble: one bubble of tutorial text, with an optional next prompt. The first text a bubble is given
// appears two runner passes later (the bubble's layout settles first); any later text appears at once, and
// a first text still pending is dropped once a newer one has been set. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "GameObject.h"
#include "RectTransform.h"
#include "Transform.h"
#include "Event.h"
#include "audio/AudioReferences.h"
#include "ui/Button.h"
#include "ui/RichText.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/XContentSizeFitter.h"

class SpeechBubble : public DOTweenMenu {
    RT_OBJECT(SpeechBubble, DOTweenMenu, "SpeechBubble")
public:
    rt::Ref<rt::RichText> _text;
    rt::Ref<rt::Button> _nextButton;
    rt::Ref<rt::GameObject> _nextPrompt;
    rt::AudioEvent _wwiseEventOnPromptClosed;
    rt::Ref<rt::RectTransform> _bubbleRectTransform;
    rt::Ref<rt::Transform> _tail;
    bool _topBubble = false;
    bool _firstInit = true;

    void Initialize(const std::string& text, bool hasNextButton);
    void InitializeImmediate(const std::string& text, bool hasNextButton);
    void SetTailFacing(bool faceLeft);

    // The text as it will be shown: two line breaks after it with a next button, doubled double quotes
    // made single, and every backslash-n pair a line break.
    static std::string Prepare(std::string text, bool hasNextButton);
    // The text currently shown (empty before the first text appears).
    std::string ShownText() const;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_text", _text);
        v("_nextButton", _nextButton);
        v("_nextPrompt", _nextPrompt);
        v("_wwiseEventOnPromptClosed", _wwiseEventOnPromptClosed);
        v("_bubbleRectTransform", _bubbleRectTransform);
        v("_tail", _tail);
        v("_topBubble", _topBubble);
    }

protected:
    void OnClose(Callback onComplete) override;
    // A top bubble hangs below its anchor: it follows the size of the content-size fitter among its
    // children, its rectangle kept at (0, -height / 2).
    void OnAwake() override;

private:
    void SetText(const std::string& text);
    void FollowFitterSize();

    rt::Ref<XContentSizeFitter> _fitter;
    rt::Subscription _fitterSizeChanged;

    uint64_t _textGeneration = 0;  // bumped by every text set, so a stale pending first text is dropped
};
