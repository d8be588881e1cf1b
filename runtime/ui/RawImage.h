// RawImage: draws a texture (or the part of it uvRect names) in its rectangle; its preferred size is the
// texture's size in pixels times the uv rectangle's size.
#pragma once

#include "Graphic.h"
#include "LayoutInterfaces.h"
#include "Rect.h"
#include "rendering/Texture.h"

namespace rt {

class RawImage : public Graphic, public ILayoutElement {
    RT_OBJECT(RawImage, Graphic, "rt.RawImage")
public:
    RawImage() = default;
    RawImage(const RawImage& other) : Graphic(other), texture_(other.texture_), uvRect_(other.uvRect_) {}

    Texture* GetTexture() const { return texture_.Get(); }
    void SetTexture(Texture* texture);
    Rect GetUvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return 0; }
    float GetPreferredWidth() const override;
    float GetFlexibleWidth() const override { return -1; }
    float GetMinHeight() const override { return 0; }
    float GetPreferredHeight() const override;
    float GetFlexibleHeight() const override { return -1; }
    int GetLayoutPriority() const override { return 0; }

    template <class V>
    void Reflect(V& v) {
        Graphic::Reflect(v);
        v("m_Texture", texture_);
        v("m_UVRect", uvRect_);
    }

private:
    Ref<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace rt
