#include "view/level/ZoneVisuals.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Transform.h"
#include "rendering/Sprite.h"

namespace ProjectVantor::View {

namespace {

using ColourKey = std::tuple<float, float, float, float, float, float, float, float>;
// Keyed by the ordered pair: swapping inner and outer colours is another look, so another material.
std::map<ColourKey, rt::Ref<rt::Material>>& BorderCache() {
    static std::map<ColourKey, rt::Ref<rt::Material>> cache;
    return cache;
}

void Put(rt::SpriteRenderer* r, rt::Vector2 local, rt::Vector2 scale, rt::Material* material) {
    if (!r) return;
    r->GetTransform()->SetLocalPosition({local.x, local.y, 0});
    r->GetTransform()->SetLocalScale({scale.x, scale.y, 0});
    if (material) r->SetSharedMaterial(material);
}

}  // namespace

float BlockingTileAlpha(float d) {
    constexpr float invisible = 5, opaque = 0.3f;
    const float k = 1 - std::min(std::max(d - opaque, 0.0f) / (invisible - opaque), 1.0f);
    return k * k;
}

rt::Material* AnimationZone::BorderMaterial(rt::Material* original, rt::Color inner, rt::Color outer) {
    if (!original) return nullptr;
    const ColourKey key{inner.r, inner.g, inner.b, inner.a, outer.r, outer.g, outer.b, outer.a};
    auto& cache = BorderCache();
    if (auto found = cache.find(key); found != cache.end() && found->second) return found->second.Get();
    auto* copy = static_cast<rt::Material*>(original->InstantiateCopy());
    copy->SetColor("_ColorR", inner);
    copy->SetColor("_ColorG", outer);
    cache[key] = copy;
    return copy;
}

size_t AnimationZone::CachedBorderMaterials() {
    auto& cache = BorderCache();
    std::erase_if(cache, [](const auto& entry) { return !entry.second; });
    return cache.size();
}

void AnimationZone::ClearBorderMaterials() {
    BorderCache().clear();
}

void AnimationZone::Init(rt::Material* zoneMaterial, rt::Vector2 center, rt::Vector2 size, rt::Sprite* corner,
                         rt::Color inner, rt::Color outer) {
    const float w = size.x, h = size.y;
    GetTransform()->SetPosition({center.x, center.y, 0});
    rt::Material* border = BorderMaterial(m_borderPulseMaterial.Get(), inner, outer);
    const float e = corner ? 0 : 0.2f;
    Put(m_centerTexture.Get(), {0, 0}, {w / 3 + e, h / 3 + e}, zoneMaterial);
    Put(m_borderDownGO.Get(), {0, -h / 2}, {20 * w, 1}, border);
    Put(m_borderUpGO.Get(), {0, h / 2}, {20 * w, 1}, border);
    Put(m_borderLeftGO.Get(), {-w / 2, 0}, {1, 20 * h}, border);
    Put(m_borderRightGO.Get(), {w / 2, 0}, {1, 20 * h}, border);
    const float cx = w / 2 - 0.17f, cy = h / 2 - 0.17f;
    const std::pair<rt::SpriteRenderer*, rt::Vector2> corners[] = {
        {m_zoneEmitterTopLeftGO.Get(), {-cx, cy}},
        {m_zoneEmitterTopRightGO.Get(), {cx, cy}},
        {m_zoneEmitterBottomLeftGO.Get(), {-cx, -cy}},
        {m_zoneEmitterBottomRightGO.Get(), {cx, -cy}}};
    for (auto [r, at] : corners) {
        if (!r) continue;
        r->SetSprite(corner);
        Put(r, at, {1, 1}, nullptr);
        r->GetGameObject()->SetActive(corner != nullptr);
    }
    for (rt::SpriteRenderer* b :
         {m_borderUpGO.Get(), m_borderDownGO.Get(), m_borderLeftGO.Get(), m_borderRightGO.Get()})
        if (b) b->GetGameObject()->SetActive(corner != nullptr);
}

void LaserDoorZone::Init(rt::Vector2 center, rt::Vector2 size, rt::Material* doorMaterial) {
    rt::SpriteRenderer* r = m_centerTexture.Get();
    GetTransform()->SetPosition({center.x, center.y, 0});
    if (!r) return;
    if (doorMaterial) r->SetSharedMaterial(doorMaterial);
    if (size.x > size.y && m_horizontalDoor) r->SetSprite(m_horizontalDoor.Get());
    rt::Sprite* sprite = r->GetSprite();
    const rt::Rect px = sprite ? sprite->GetRect() : rt::Rect{};
    // A sprite without pixels cannot be sized; it keeps its scale.
    if (!sprite || px.width <= 0 || px.height <= 0) return;
    const float ppu = sprite->GetPixelsPerUnit();
    GetTransform()->SetLocalScale({ppu / px.width * size.x, ppu / px.height * size.y, 1});
}

BlockingTileJunction JunctionFor(bool horizontal, bool first, bool left, bool right, bool up, bool down) {
    // The wall continues from its first cell right (or up) and from its last left (or down).
    if (horizontal)
        (first ? right : left) = true;
    else
        (first ? up : down) = true;
    const int count = left + right + up + down;
    using J = BlockingTileJunction;
    if (count <= 1) return J::Unchanged;
    if (count == 4) return J::FourDirections;
    if (count == 3)
        return !right ? J::UpDownLeft : !left ? J::UpDownRight : !down ? J::UpLeftRight : J::DownLeftRight;
    if (left && right) return J::HorizontalMiddle;
    if (up && down) return J::VerticalMiddle;
    if (up) return left ? J::UpLeft : J::UpRight;
    return left ? J::DownLeft : J::DownRight;
}

void BlockingTileZone::Init(bool horizontal, int length, int part) {
    m_horizontal = horizontal;
    m_length = std::max(length, 1);
    m_partnumber = part;
    if (!_centerTexture) return;
    const bool last = part == m_length - 1, first = part == 0;
    rt::Sprite* sprite = nullptr;
    if (last)
        sprite = horizontal ? m_horizontalRightSegment.Get() : m_verticalUpSegment.Get();
    else if (first)
        sprite = horizontal ? m_horizontalLeftSegment.Get() : m_verticalDownSegment.Get();
    else {
        const auto middle = static_cast<size_t>(horizontal ? BlockingTileJunction::HorizontalMiddle
                                                           : BlockingTileJunction::VerticalMiddle);
        sprite = middle < m_junctionSprites.size() ? m_junctionSprites[middle].Get() : nullptr;
    }
    if (sprite) _centerTexture->SetSprite(sprite);
}

bool BlockingTileZone::CellPosition(rt::Vector2& out) const {
    const rt::Vector3 p = GetTransform()->GetPosition();
    out = {p.x, p.y};
    return true;
}

void BlockingTileZone::DetermineBlockingTileJunction(bool left, bool right, bool up, bool down) {
    // A one-cell wall counts as first only.
    const bool first = m_partnumber == 0, last = m_partnumber == m_length - 1;
    if (!first && !last) return;
    const BlockingTileJunction j = JunctionFor(m_horizontal, first, left, right, up, down);
    const auto index = static_cast<size_t>(j);
    if (j == BlockingTileJunction::Unchanged || index >= m_junctionSprites.size() || !_centerTexture) return;
    if (rt::Sprite* sprite = m_junctionSprites[index].Get()) _centerTexture->SetSprite(sprite);
}

void BlockingTileZone::TurnZoneOpaque(float distance) {
    if (!_centerTexture) return;
    rt::Color c = _centerTexture->GetColor();
    c.a = BlockingTileAlpha(distance);
    _centerTexture->SetColor(c);
}

}  // namespace ProjectVantor::View
