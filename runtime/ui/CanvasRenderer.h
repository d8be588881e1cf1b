// CanvasRenderer: what a graphic is drawn with on top of its own colour: the cross-fade colour the controls
// animate (Graphic::CrossFadeColor), the cull flag of masks, and the draw count of headless rebuilds.
// The colour drawn is graphic colour x this colour (x the canvas groups' alpha).
#pragma once

#include "Color.h"

namespace rt {

class CanvasRenderer {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float GetAlpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    bool GetCull() const { return cull_; }
    void SetCull(bool cull) { cull_ = cull; }

private:
    Color color_ = Color::White();
    bool cull_ = false;
};

}  // namespace rt
