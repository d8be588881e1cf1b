// Small interface behaviours that screens put on their objects: a culling toggler for long vertical lists,
// a blinking image, a self-disabling object, the pulsing play-anywhere marker, an animator-state behaviour
// fitting a state to a configured delay, a highlight switch, a language-list entry, a slider reporting where
// a drag ended, a grid whose cells stretch over the width, and a few one-line or marker components.
#pragma once

#include <string>
#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "animation/StateMachineBehaviour.h"
#include "rendering/Material.h"
#include "rendering/SpriteRenderer.h"
#include "tween/Tween.h"
#include "ui/GridLayoutGroup.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/SerializedEvent.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

// Shows only the children of a vertical scroll list that overlap its viewport (edges touching count).
class AutoUIElementToggler : public rt::MonoBehaviour {
    RT_OBJECT(AutoUIElementToggler, rt::MonoBehaviour, "AutoUIElementToggler")
public:
    rt::Ref<rt::RectTransform> viewRect;
    rt::Ref<rt::RectTransform> content;

    // Whether a child spanning [top - height, top] overlaps the visible span of a content at contentY.
    static bool Visible(float top, float height, float contentY, float viewportHeight) {
        return top >= -contentY - viewportHeight && top - height <= -contentY;
    }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("viewRect", viewRect);
        v("content", content);
    }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::vector<rt::Ref<rt::RectTransform>> m_children;
};

class AutoBlink : public rt::MonoBehaviour {
    RT_OBJECT(AutoBlink, rt::MonoBehaviour, "AutoBlink")
public:
    bool IsBlinking() const { return _currentTween.IsActive(); }

protected:
    void Awake() override { _image = GetGameObject()->GetComponent<rt::Image>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    rt::Ref<rt::Image> _image;
    rt::Tween _currentTween;
};

class AutoDisable : public rt::MonoBehaviour {
    RT_OBJECT(AutoDisable, rt::MonoBehaviour, "AutoDisable")
public:
    float m_lifeTime = 2;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_lifeTime", m_lifeTime);
    }

protected:
    void Update() override;
};

class PlayAnywhereAnimation : public rt::MonoBehaviour {
    RT_OBJECT(PlayAnywhereAnimation, rt::MonoBehaviour, "PlayAnywhereAnimation")
public:
    float _baseScale = 1;
    float _endScale = 0.8f;
    float _speed = -1;
    rt::Ref<rt::SpriteRenderer> _sprite;

    rt::SpriteRenderer* Sprite() const { return _sprite.Get(); }
    void Animate(bool animate) { _animate = animate; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_baseScale", _baseScale);
        v("_endScale", _endScale);
        v("_speed", _speed);
        v("_sprite", _sprite);
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _animate = false;
};

class OnPlayAnimationSpeedSet : public rt::StateMachineBehaviour {
    RT_OBJECT(OnPlayAnimationSpeedSet, rt::StateMachineBehaviour, "OnPlayAnimationSpeedSet")
public:
    bool m_speedUp = false;
    bool m_speedDown = false;

    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(rt::Animator& animator, const rt::AnimatorStateInfo& stateInfo, int layerIndex) override;
    // The speed that makes a state of length seconds last delay / 1.1 seconds; 0 when nothing is to change.
    static float SpeedFor(float length, float delay, bool speedUp, bool speedDown);

    template <class V>
    void Reflect(V& v) {
        rt::StateMachineBehaviour::Reflect(v);
        v("m_speedUp", m_speedUp);
        v("m_speedDown", m_speedDown);
    }
};

class GameObjectHighlight : public rt::MonoBehaviour {
    RT_OBJECT(GameObjectHighlight, rt::MonoBehaviour, "GameObjectHighlight")
public:
    std::vector<rt::Ref<rt::GameObject>> m_gameObjectsToActivate;

    void StartHighlight(rt::Material* material);
    void StopHighlight();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_gameObjectsToActivate", m_gameObjectsToActivate);
    }

private:
    bool _isDone = false;
};

class TrackableSlider : public rt::Slider {
    RT_OBJECT(TrackableSlider, rt::Slider, "TrackableSlider")
public:
    rt::SerializedEvent<int32_t, int32_t> onSliderDone;  // previous and new whole value

    void OnPointerDown(rt::PointerEventData& e) override;
    void OnPointerUp(rt::PointerEventData& e) override;

    template <class V>
    void Reflect(V& v) {
        rt::Slider::Reflect(v);
        v("onSliderDone", onSliderDone);
    }

private:
    int32_t prevValue = 0;
};

class DisableBottomPanel : public rt::MonoBehaviour {
    RT_OBJECT(DisableBottomPanel, rt::MonoBehaviour, "DisableBottomPanel")
public:
    rt::Ref<rt::GameObject> m_bottomPanel;
    rt::Ref<rt::GameObject> m_exitButton;

    void ShowResultsScreen() {
        if (auto* p = m_bottomPanel.Get()) p->SetActive(false);
        if (auto* b = m_exitButton.Get()) b->SetActive(false);
    }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_bottomPanel", m_bottomPanel);
        v("m_exitButton", m_exitButton);
    }
};

class ImageTextElement : public rt::MonoBehaviour {
    RT_OBJECT(ImageTextElement, rt::MonoBehaviour, "ImageTextElement")
public:
    rt::Ref<rt::Image> m_image;
    rt::Ref<rt::RichText> m_text;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_image", m_image);
        v("m_text", m_text);
    }
};

class DestroyMe : public rt::MonoBehaviour {
    RT_OBJECT(DestroyMe, rt::MonoBehaviour, "DestroyMe")
protected:
    void Awake() override { rt::Destroy(GetGameObject()); }
};

class ClickToSelectItem : public rt::MonoBehaviour {
    RT_OBJECT(ClickToSelectItem, rt::MonoBehaviour, "ClickToSelectItem")
};

class DisableForWinterEvent : public rt::MonoBehaviour {
    RT_OBJECT(DisableForWinterEvent, rt::MonoBehaviour, "DisableForWinterEvent")
};

// A grid laid out like the toolkit's, except that its cells stretch to fill the element's whole width.
class AutoExpandGridLayoutGroup : public rt::GridLayoutGroup {
    RT_OBJECT(AutoExpandGridLayoutGroup, rt::GridLayoutGroup, "AutoExpandGridLayoutGroup")
public:
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void StretchCells();
};
