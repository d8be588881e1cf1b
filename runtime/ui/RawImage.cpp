/*
 * Holds the texture and uv rectangle and derives the preferred size from them; a real change marks
 * everything dirty, while setting an equal value does nothing.
 */
#include "RawImage.h"

namespace rt {

void RawImage::SetTexture(Texture* texture) {
    if (texture_.Get() == texture) return;
    texture_.Reset(texture);
    SetAllDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetAllDirty();
}

float RawImage::GetPreferredWidth() const {
    // A texture 256 wide with a uv width of 0.5 prefers 128.
    return texture_ ? texture_->GetWidth() * uvRect_.width : 0;
}

float RawImage::GetPreferredHeight() const {
    return texture_ ? texture_->GetHeight() * uvRect_.height : 0;
}

void RawImage::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !texture_) return;
    // Anchors are joined first, so the size delta is the whole size.
    rect->SetAnchorMax(rect->GetAnchorMin());
    rect->SetSizeDelta({GetPreferredWidth(), GetPreferredHeight()});
    SetAllDirty();
}

}  // namespace rt
