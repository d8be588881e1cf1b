#include "SpriteRenderer.h"

namespace rt {

Bounds SpriteRenderer::GetLocalBounds() const {
    Sprite* sprite = sprite_.Get();
    if (!sprite) return Bounds();
    Bounds b = sprite->GetBounds();
    if (drawMode_ != SpriteDrawMode::Simple) {
        // The pivot keeps its place as a fraction of the drawn size.
        Vector2 pivot = sprite->GetNormalizedPivot();
        b = Bounds(Vector3(Vector2::Scale(Vector2{0.5f, 0.5f} - pivot, size_)), Vector3(size_));
    }
    if (flipX_) b.center.x = -b.center.x;
    if (flipY_) b.center.y = -b.center.y;
    return b;
}

}  // namespace rt
