#include "TaskManagerProgressSlider.h"

#include <algorithm>
#include <cmath>

#include "ProgressSlider.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/VersionNumber.h"

using CobbalEngine::Core::ServicesManager;

void TaskManagerProgressSlider::Show() {
    if (auto* s = _slider.Get()) s->SetValue(static_cast<float>(_progressValue));
    if (auto* l = _sliderValueLabel.Get())
        l->SetText(ProgressSlider::LabelText(static_cast<float>(_progressValue)));
}

void TaskManagerProgressSlider::Start() {
    _progressValue = 0;
    Show();
}

void TaskManagerProgressSlider::Update() {
    const float progress = ServicesManager::Instance()->m_mainTasksManager.progress();
    _progressValue = std::max(_progressValue, static_cast<int>(std::floor(progress * 100)));
    Show();
}

void VersionText::Start() {
    if (auto* t = _versionText.Get()) t->SetText(" V" + CobbalEngine::Core::VersionNumber::Version() + " ");
}
