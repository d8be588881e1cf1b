// ActionRangeDraw: the outline of a circle or rectangle drawn with a line, also a countdown: with a timer
// colour the line shows that colour up to the timer's fraction of its length and its own colour after.
// Moving it hides the line until the next frame redraws it at the new place.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "Quaternion.h"
#include "Vector2.h"
#include "Vector3.h"
#include "cardmodel/values/ValueRecords.h"
#include "rendering/Gradient.h"
#include "rendering/LineRenderer.h"

namespace ProjectVantor::View {

class ActionRangeDraw final : public rt::MonoBehaviour {
    RT_OBJECT(ActionRangeDraw, rt::MonoBehaviour, "ProjectVantor.View.ActionRangeDraw")
public:
    int circlePointNumber = 60;
    float circleRadius = 3;
    rt::Vector2 rectangleSize;
    rt::Ref<rt::LineRenderer> lineRenderer;

    void SetShape(CardModel::AreaShape shape);
    void SetRadius(float radius) { circleRadius = radius; }
    void SetSize(rt::Vector2 size);
    void SetCenter(rt::Vector2 center);
    void SetColor(rt::Color color);
    void SetTimerColor(rt::Color color);
    void UpdateTimer(float t);
    void SetWorldSpace(bool world);
    rt::Color GetColor() const;

    void Awake() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("circlePointNumber", circlePointNumber);
        v("circleRadius", circleRadius);
        v("rectangleSize", rectangleSize);
        v("lineRenderer", lineRenderer);
    }

private:
    rt::LineRenderer* Line();
    rt::Vector3 center, topLeft, topRight, bottomLeft, bottomRight;
    bool reDraw = false;
    rt::Quaternion rotation = rt::Quaternion::Identity();
    CardModel::AreaShape areaShape = CardModel::AreaShape::CIRCLE;
    std::vector<rt::GradientColorKey> colorKeys;
    std::vector<rt::GradientAlphaKey> alphaKeys;
};

}  // namespace ProjectVantor::View
