/*
 * Shows tutorial text in a bubble and keeps the next prompt and the layout in step with it.
 * Initialize prepares the text, then either sets it directly or, while _firstInit holds, hands it
 * to the ShowFirstText coroutine. The two routes share _textGeneration, which decides whether a
 * delayed text may still appear. A top bubble also listens to its size fitter from OnAwake on and
 * moves itself as the fitter grows.
 */
#include "SpeechBubble.h"

#include "engine/core/CoroutineManager.h"
#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"

namespace {

// The search resumes behind the inserted text, so a replacement is never matched again: four
// double quotes become two, not one.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The text is taken by value because the coroutine outlives the call that starts it. The counter
// behind current is a field of the bubble, so it may be read only after bubble.Get() has shown the
// bubble still exists.
rt::Routine ShowFirstText(rt::Ref<SpeechBubble> bubble, std::string text, uint64_t generation,
                          uint64_t* current) {
    if (SpeechBubble* b = bubble.Get()) b->_firstInit = false;
    co_yield nullptr;
    SpeechBubble* b = bubble.Get();
    if (!b || *current != generation) co_return;
    if (rt::RichText* t = b->_text.Get()) t->SetText(text);
}

}  // namespace

std::string SpeechBubble::Prepare(std::string text, bool hasNextButton) {
    if (hasNextButton) text += "\n\n";
    ReplaceAll(text, "\"\"", "\"");
    ReplaceAll(text, "\\n", "\n");
    return text;
}

std::string SpeechBubble::ShownText() const {
    const rt::RichText* text = _text.Get();
    return text ? text->GetText() : std::string();
}

void SpeechBubble::SetText(const std::string& text) {
    ++_textGeneration;
    if (rt::RichText* t = _text.Get()) t->SetText(text);
}

void SpeechBubble::Initialize(const std::string& text, bool hasNextButton) {
    GetGameObject()->SetActive(true);
    if (rt::Button* next = _nextButton.Get()) next->SetInteractable(hasNextButton);
    if (rt::GameObject* prompt = _nextPrompt.Get()) prompt->SetActive(hasNextButton);
    std::string prepared = Prepare(text, hasNextButton);
    if (!_firstInit) {
        SetText(prepared);
        return;
    }
    // The new number marks this text as the latest. If it is 1 here and SetText raises it to 2
    // before the coroutine resumes, 1 no longer matches and the older text is dropped.
    const uint64_t generation = ++_textGeneration;
    CobbalEngine::Core::CoroutineManager::StartCoroutine(
        ShowFirstText(rt::Ref<SpeechBubble>(this), std::move(prepared), generation, &_textGeneration), this);
}

// Clearing the flag first sends Initialize down its direct branch, without the coroutine.
void SpeechBubble::InitializeImmediate(const std::string& text, bool hasNextButton) {
    _firstInit = false;
    Initialize(text, hasNextButton);
}

// Each call with true negates the present x scale, so a second such call turns the tail back;
// false leaves it as authored.
void SpeechBubble::SetTailFacing(bool faceLeft) {
    rt::Transform* tail = _tail.Get();
    if (!faceLeft || !tail) return;
    rt::Vector3 s = tail->GetLocalScale();
    tail->SetLocalScale(rt::Vector3(-s.x, s.y, s.z));
}

void SpeechBubble::OnAwake() {
    if (!_topBubble) return;
    _fitter = GetGameObject()->GetComponentInChildren<XContentSizeFitter>(true);
    if (!_fitter) return;
    // Subscribed before the forced resize, so a size change raised by it already reaches
    // FollowFitterSize.
    _fitterSizeChanged = _fitter->onSizeChanged.Subscribe([this] { FollowFitterSize(); });
    // The fitter may have sorted its children before the bubble's tree was whole.
    _fitter->ForceRefreshCachedObjects();
    _fitter->ForceResize();
}

void SpeechBubble::FollowFitterSize() {
    rt::RectTransform* bubble = _bubbleRectTransform.Get();
    XContentSizeFitter* fitter = _fitter.Get();
    auto* fitted = fitter ? fitter->GetGameObject()->GetComponent<rt::RectTransform>() : nullptr;
    if (!bubble || !fitted) return;
    // A fitted height of 80 puts the bubble at y = -40.
    bubble->SetAnchoredPosition({0, -fitted->GetRect().height / 2});
}

void SpeechBubble::OnClose(Callback onComplete) {
    rt::GameObject* prompt = _nextPrompt.Get();
    // Hiding the prompt below makes this test fail on a repeated close, so the sound event is
    // fired once per shown prompt.
    if (prompt && prompt->IsActiveSelf()) {
        if (auto* sounds = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ISoundsManager>())
            sounds->TriggerGlobalEvent(_wwiseEventOnPromptClosed);
        prompt->SetActive(false);
    }
    DOTweenMenu::OnClose(std::move(onComplete));
}
