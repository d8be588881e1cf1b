// TaskManagerProgressSlider: a bar (0 to 100) and a percentage label that follow the main task manager's
// progress without ever moving back. VersionText: the version label.
#pragma once

#include "MonoBehaviour.h"
#include "ui/RichText.h"
#include "ui/Slider.h"
#include "ui/Text.h"

class TaskManagerProgressSlider : public rt::MonoBehaviour {
    RT_OBJECT(TaskManagerProgressSlider, rt::MonoBehaviour, "TaskManagerProgressSlider")
public:
    rt::Ref<rt::Slider> _slider;
    rt::Ref<rt::RichText> _sliderValueLabel;

    int ProgressValue() const { return _progressValue; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_slider", _slider);
        v("_sliderValueLabel", _sliderValueLabel);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
    int _progressValue = 0;
};

class VersionText : public rt::MonoBehaviour {
    RT_OBJECT(VersionText, rt::MonoBehaviour, "VersionText")
public:
    rt::Ref<rt::Text> _versionText;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_versionText", _versionText);
    }

protected:
    void Start() override;
};
