/*
 * Turns the screen size or dpi into a scale factor and hands it to the canvas on the same object.
 * Each setter stores its value and applies the result at once through Handle, while HandleAll
 * repeats this for the enabled scalers because the screen may have changed since. The canvas
 * update runs HandleAll before it fits the root canvases, so they are fitted with the new factor.
 */
#include "CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"
#include "GameObject.h"
#include "ScratchList.h"
#include "rendering/Screen.h"

namespace rt {
namespace {

std::vector<Ref<CanvasScaler>>& EnabledScalers() {
    static auto* list = new std::vector<Ref<CanvasScaler>>();
    return *list;
}

}  // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    scaleMode_ = mode;
    Handle();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution_ = resolution;
    Handle();
}

void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    matchMode_ = mode;
    Handle();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    // 0 follows the width alone, 1 the height alone.
    match_ = std::clamp(match, 0.0f, 1.0f);
    Handle();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // The floor keeps the factor above 0, as Canvas::SetScaleFactor ignores anything else.
    scaleFactor_ = std::max(factor, 0.01f);
    Handle();
}

void CanvasScaler::SetReferencePixelsPerUnit(float ppu) {
    referencePixelsPerUnit_ = ppu;
    Handle();
}

float CanvasScaler::ComputeScaleFactor() const {
    switch (scaleMode_) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case ScaleMode::ConstantPhysicalSize:
            return Screen::GetDpi() / 96.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // Guards the divisions below; written as a negation so that NaN also ends here.
    if (!(referenceResolution_.x > 0) || !(referenceResolution_.y > 0)) return 1;
    float w = static_cast<float>(Screen::GetWidth()) / referenceResolution_.x;
    float h = static_cast<float>(Screen::GetHeight()) / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blending logarithms makes doubling and halving cancel out: w = 2, h = 0.5 and match 0.5 give
    // logs 1 and -1, so the factor is 2^0 = 1, where a plain average would give 1.25.
    float logW = std::log2(w), logH = std::log2(h);
    return std::exp2(logW + (logH - logW) * match_);
}

void CanvasScaler::Handle() {
    if (!IsActive()) return;
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || canvas->GetRenderMode() == RenderMode::WorldSpace) return;
    canvas->SetReferencePixelsPerUnit(referencePixelsPerUnit_);
    // An unchanged factor returns early in the canvas, so repeating this every update is cheap.
    canvas->SetScaleFactor(ComputeScaleFactor());
}

void CanvasScaler::HandleAll() {
    static ScratchList<Ref<CanvasScaler>> scratch;
    auto snapshot = scratch.Take();
    // Works on a copy, so scalers enabled or disabled along the way do not disturb the loop.
    snapshot->assign(EnabledScalers().begin(), EnabledScalers().end());
    for (auto& ref : *snapshot)
        if (CanvasScaler* s = ref.Get()) s->Handle();
}

void CanvasScaler::OnEnable() {
    EnabledScalers().emplace_back(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    std::erase_if(EnabledScalers(), [this](const Ref<CanvasScaler>& r) { return !r || r.Get() == this; });
    // Without its scaler the canvas goes back to one unit per pixel.
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(1);
}

}  // namespace rt
