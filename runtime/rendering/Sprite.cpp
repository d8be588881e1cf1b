/*
 * Checks and builds sprites, and works out their size in world units. Both creation paths go
 * through Create, so placeholders obey the same size rules.
 */
#include "Sprite.h"

#include <fmt/format.h>

#include "Log.h"

namespace rt {

Sprite::Sprite(const Sprite& other)
    : Object(other),
      texture_(other.texture_),
      rect_(other.rect_),
      pivot_(other.pivot_),
      pixelsPerUnit_(other.pixelsPerUnit_),
      border_(other.border_) {}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    // Written as negated comparisons so that NaN is refused too.
    if (!(rect.width > 0 && rect.height > 0) || !(pixelsPerUnit > 0)) {
        Log::Error(fmt::format("Sprite: refused rectangle {} x {} at {} pixels per unit", rect.width,
                               rect.height, pixelsPerUnit));
        return nullptr;
    }
    // A rectangle may end exactly on the texture's edge. Without a texture there is nothing to
    // leave, so this check is skipped.
    if (texture && (rect.x < 0 || rect.y < 0 || rect.XMax() > texture->GetWidth() ||
                    rect.YMax() > texture->GetHeight())) {
        Log::Error(fmt::format("Sprite: rectangle ({}, {}, {}, {}) leaves texture '{}' of {} x {}", rect.x,
                               rect.y, rect.width, rect.height, texture->GetName(), texture->GetWidth(),
                               texture->GetHeight()));
        return nullptr;
    }
    auto* sprite = New<Sprite>();
    sprite->texture_.Reset(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit;
    if (texture) sprite->SetName(texture->GetName());
    return sprite;
}

Sprite* Sprite::CreatePlaceholder(const std::string& name, float width, float height, float pixelsPerUnit) {
    Sprite* sprite = Create(nullptr, Rect(0, 0, width, height), {0.5f, 0.5f}, pixelsPerUnit);
    // Create returns null for a refused size, and that null is passed on to the caller.
    if (sprite) sprite->SetName(name);
    return sprite;
}

Bounds Sprite::GetBounds() const {
    Vector2 size = rect_.Size() / pixelsPerUnit_;
    // The centre is the pivot's distance from the middle, in units. For 200 x 100 pixels at 100
    // per unit with pivot (0, 0), the size is (2, 1) and the centre (1, 0.5).
    Vector2 center = Vector2::Scale(Vector2{0.5f, 0.5f} - pivot_, size);
    return Bounds(Vector3(center), Vector3(size));
}

}  // namespace rt
