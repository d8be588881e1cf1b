#include "TaskManagerProgressSlider.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "GameObject.h"
#include "ui/Graphic.h"

#include "ProgressSlider.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/VersionNumber.h"

using CobbalEngine::Core::ServicesManager;

void TaskManagerProgressSlider::Show() {
    // Drawn only while the main tasks move it: under the boot bar, a second bar held at 0% (nothing loading
    // there yet) or left full read as a second loading that never starts.
    const bool moving = _progressValue > 0 && _progressValue < 100;
    if (auto* s = _slider.Get()) {
        s->SetValue(static_cast<float>(_progressValue));
        std::vector<rt::Graphic*> graphics;
        s->GetGameObject()->GetComponentsInChildren(graphics, true);
        for (auto* g : graphics) g->SetEnabled(moving);
    }
    if (auto* l = _sliderValueLabel.Get()) {
        l->SetText(ProgressSlider::LabelText(static_cast<float>(_progressValue)));
        l->SetEnabled(moving);
    }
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
