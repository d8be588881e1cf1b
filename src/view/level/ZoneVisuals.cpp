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

void AnimationZone::ClearBorderMaterials() { BorderCache().clear(); }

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
    const std::pair<rt::SpriteRenderer*, rt::Vector2> corners[] = {{m_zoneEmitterTopLeftGO.Get(), {-cx, cy}},
                                                                    {m_zoneEmitterTopRightGO.Get(), {cx, cy}},
                                                                    {m_zoneEmitterBottomLeftGO.Get(), {-cx, -cy}},
                                                                    {m_zoneEmitterBottomRightGO.Get(), {cx, -cy}}};
    for (auto [r, at] : corners) {
        if (!r) continue;
        r->SetSprite(corner);
        Put(r, at, {1, 1}, nullptr);
        r->GetGameObject()->SetActive(corner != nullptr);
    }
    for (rt::SpriteRenderer* b : {m_borderUpGO.Get(), m_borderDownGO.Get(), m_borderLeftGO.Get(), m_borderRightGO.Get()})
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

void BlockingTileZone::TurnZoneOpaque(float distance) {
    if (!_centerTexture) return;
    rt::Color c = _centerTexture->GetColor();
    c.a = BlockingTileAlpha(distance);
    _centerTexture->SetColor(c);
}

}  // namespace ProjectVantor::View
