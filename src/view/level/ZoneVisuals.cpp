/*
 * Lays out zone rectangles, sizes door sprites and picks wall-cell sprites. The bordered zones
 * share one route: Init places the root, obtains a border material, then lays the centre, borders,
 * corners and pulses through common helpers that skip absent renderers. Wall cells must have Init
 * run first, because the later junction calls compare the stored part number and length to tell
 * end cells from middle ones.
 */
#include "view/level/ZoneVisuals.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Random.h"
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

// Positions and scales are local to the zone's root. A null material keeps the one the renderer
// already has.
void Put(rt::SpriteRenderer* r, rt::Vector2 local, rt::Vector2 scale, rt::Material* material) {
    if (!r) return;
    r->GetTransform()->SetLocalPosition({local.x, local.y, 0});
    r->GetTransform()->SetLocalScale({scale.x, scale.y, 0});
    if (material) r->SetSharedMaterial(material);
}

}  // namespace

// Squares a linear falloff, so the tile fades quickly as distance grows: at 2.65, halfway between
// 0.3 and 5, the linear value is 0.5 and the alpha 0.25.
float BlockingTileAlpha(float d) {
    constexpr float invisible = 5, opaque = 0.3f;
    const float k = 1 - std::min(std::max(d - opaque, 0.0f) / (invisible - opaque), 1.0f);
    return k * k;
}

rt::Material* AnimationZone::BorderMaterial(rt::Material* original, rt::Color inner, rt::Color outer) {
    if (!original) return nullptr;
    const ColourKey key{inner.r, inner.g, inner.b, inner.a, outer.r, outer.g, outer.b, outer.a};
    auto& cache = BorderCache();
    // An entry whose material reference has become empty counts as missing and is replaced below.
    if (auto found = cache.find(key); found != cache.end() && found->second) return found->second.Get();
    auto* copy = static_cast<rt::Material*>(original->InstantiateCopy());
    copy->SetColor("_ColorR", inner);
    copy->SetColor("_ColorG", outer);
    cache[key] = copy;
    return copy;
}

size_t AnimationZone::CachedBorderMaterials() {
    auto& cache = BorderCache();
    // Drops entries with empty references first, so the count covers only materials that still
    // exist.
    std::erase_if(cache, [](const auto& entry) { return !entry.second; });
    return cache.size();
}

void AnimationZone::ClearBorderMaterials() {
    BorderCache().clear();
}

void BorderedZone::LayBorders(float w, float h, rt::Material* border) {
    // Each line sits on its edge and stretches along it only: for w 4 and h 2, the bottom line is
    // at (0, -1) with scale (80, 1).
    Put(m_borderDownGO.Get(), {0, -h / 2}, {20 * w, 1}, border);
    Put(m_borderUpGO.Get(), {0, h / 2}, {20 * w, 1}, border);
    Put(m_borderLeftGO.Get(), {-w / 2, 0}, {1, 20 * h}, border);
    Put(m_borderRightGO.Get(), {w / 2, 0}, {1, 20 * h}, border);
}

void BorderedZone::LayCorners(float cx, float cy, rt::Sprite* corner) {
    const std::pair<rt::SpriteRenderer*, rt::Vector2> corners[] = {
        {m_zoneEmitterTopLeftGO.Get(), {-cx, cy}},
        {m_zoneEmitterTopRightGO.Get(), {cx, cy}},
        {m_zoneEmitterBottomLeftGO.Get(), {-cx, -cy}},
        {m_zoneEmitterBottomRightGO.Get(), {cx, -cy}}};
    for (auto [r, at] : corners) {
        if (!r) continue;
        // Without a corner sprite the renderer keeps its current one but is still moved into
        // place.
        if (corner) r->SetSprite(corner);
        Put(r, at, {1, 1}, nullptr);
    }
}

void BorderedZone::AssignPulses(rt::Vector2 zoneSize, bool goalZone, rt::Material* border) {
    using Side = BorderPulse::LaserPosition;
    // The value -1 matches no side, so nothing is skipped unless there are exactly three pulses.
    // With side 1 skipped, pulses 0, 1 and 2 go to sides 0, 2 and 3.
    const int skipped = m_borderPulses.size() == 3 ? rt::Random::Range(0, 4) : -1;
    size_t next = 0;
    for (int side = 0; side < 4 && next < m_borderPulses.size(); ++side) {
        if (side == skipped) continue;
        // The index advances even for an empty slot, so that side is left without a pulse and the
        // following pulses keep their sides.
        BorderPulse* pulse = m_borderPulses[next++].Get();
        if (!pulse) continue;
        pulse->GetGameObject()->SetActive(true);
        pulse->Init(zoneSize, static_cast<Side>(side), goalZone);
        if (border && pulse->Renderer()) pulse->Renderer()->SetSharedMaterial(border);
    }
    // Pulses beyond the four sides are switched off.
    for (; next < m_borderPulses.size(); ++next)
        if (BorderPulse* pulse = m_borderPulses[next].Get()) pulse->GetGameObject()->SetActive(false);
}

void AnimationZone::Init(rt::Material* zoneMaterial, rt::Vector2 center, rt::Vector2 size, rt::Sprite* corner,
                         rt::Color inner, rt::Color outer) {
    const float w = size.x, h = size.y;
    GetTransform()->SetPosition({center.x, center.y, 0});
    rt::Material* border = BorderMaterial(m_borderPulseMaterial.Get(), inner, outer);
    // Without a corner sprite the borders, corners and pulses are all switched off below, and the
    // centre grows slightly: for a width of 3 its x scale is 1.2 instead of 1.
    const float e = corner ? 0 : 0.2f;
    Put(m_centerTexture.Get(), {0, 0}, {w / 3 + e, h / 3 + e}, zoneMaterial);
    LayBorders(w, h, border);
    LayCorners(w / 2 - 0.17f, h / 2 - 0.17f, corner);
    if (corner)
        AssignPulses(size, false, border);
    else
        for (const auto& pulse : m_borderPulses)
            if (pulse) pulse->GetGameObject()->SetActive(false);
    for (rt::SpriteRenderer* r :
         {m_borderUpGO.Get(), m_borderDownGO.Get(), m_borderLeftGO.Get(), m_borderRightGO.Get(),
          m_zoneEmitterTopLeftGO.Get(), m_zoneEmitterTopRightGO.Get(), m_zoneEmitterBottomLeftGO.Get(),
          m_zoneEmitterBottomRightGO.Get()})
        if (r) r->GetGameObject()->SetActive(corner != nullptr);
}

void GoalZoneVisual::Init(rt::Material* zoneMaterial, rt::Vector2 bottomLeft, rt::Vector2 size,
                          rt::Sprite* corner, rt::Color inner, rt::Color outer) {
    const float w = size.x, h = size.y;
    GetTransform()->SetPosition({bottomLeft.x, bottomLeft.y + 1.5f, 0});
    // The parts below are laid in local units, so this root scale multiplies their offsets and
    // sizes as well.
    GetTransform()->SetLocalScale({2, 1.5f, 1});
    if (m_borderPulseMaterial) {
        _borderMaterial = static_cast<rt::Material*>(m_borderPulseMaterial->InstantiateCopy());
        _borderMaterial->SetColor("_ColorR", inner);
        _borderMaterial->SetColor("_ColorG", outer);
    }
    Put(m_centerTexture.Get(), {0, 0}, {w / 4, h / 4}, zoneMaterial);
    LayBorders(w, h, _borderMaterial.Get());
    LayCorners(w / 2 - 0.17f + 0.1f, h / 2 - 0.17f + 0.1f, corner);
    AssignPulses({w - 0.5f, h - 0.5f}, true, _borderMaterial.Get());
}

void LaserDoorZone::Init(rt::Vector2 center, rt::Vector2 size, rt::Material* doorMaterial) {
    rt::SpriteRenderer* r = m_centerTexture.Get();
    GetTransform()->SetPosition({center.x, center.y, 0});
    if (!r) return;
    if (doorMaterial) r->SetSharedMaterial(doorMaterial);
    // Only a door wider than tall changes sprite; a square one keeps its own. The swap comes
    // before the size is read, so the scale fits the sprite actually shown.
    if (size.x > size.y && m_horizontalDoor) r->SetSprite(m_horizontalDoor.Get());
    rt::Sprite* sprite = r->GetSprite();
    const rt::Rect px = sprite ? sprite->GetRect() : rt::Rect{};
    // A sprite without pixels cannot be sized; it keeps its scale.
    if (!sprite || px.width <= 0 || px.height <= 0) return;
    const float ppu = sprite->GetPixelsPerUnit();
    // Divides the wanted size by the sprite's natural size: 200 pixels at 100 per unit is 2 units
    // wide, so a door 5 wide gets an x scale of 2.5.
    GetTransform()->SetLocalScale({ppu / px.width * size.x, ppu / px.height * size.y, 1});
}

// Adds the wall's own direction to the flagged neighbours, then picks by how many sides connect.
// The first cell of a horizontal wall with a neighbour above has right and up set, giving UpRight.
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
    // Exactly one side is missing here, and finding it names the junction.
    if (count == 3)
        return !right ? J::UpDownLeft : !left ? J::UpDownRight : !down ? J::UpLeftRight : J::DownLeftRight;
    if (left && right) return J::HorizontalMiddle;
    if (up && down) return J::VerticalMiddle;
    // Opposite pairs are already handled, so one vertical and one horizontal side remain.
    if (up) return left ? J::UpLeft : J::UpRight;
    return left ? J::DownLeft : J::DownRight;
}

void BlockingTileZone::Init(bool horizontal, int length, int part) {
    m_horizontal = horizontal;
    // A length of at least 1 keeps the last index from falling below 0.
    m_length = std::max(length, 1);
    m_partnumber = part;
    if (!_centerTexture) return;
    const bool last = part == m_length - 1, first = part == 0;
    rt::Sprite* sprite = nullptr;
    // The last cell is tested first, so a one-cell wall takes the right or upper end segment.
    if (last)
        sprite = horizontal ? m_horizontalRightSegment.Get() : m_verticalUpSegment.Get();
    else if (first)
        sprite = horizontal ? m_horizontalLeftSegment.Get() : m_verticalDownSegment.Get();
    else {
        const auto middle = static_cast<size_t>(horizontal ? BlockingTileJunction::HorizontalMiddle
                                                           : BlockingTileJunction::VerticalMiddle);
        // The enum value is the index into the junction sprites; if the list is too short, the
        // cell keeps its sprite.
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
    // A cell that only continues its wall keeps the end segment chosen by Init.
    if (j == BlockingTileJunction::Unchanged || index >= m_junctionSprites.size() || !_centerTexture) return;
    if (rt::Sprite* sprite = m_junctionSprites[index].Get()) _centerTexture->SetSprite(sprite);
}

void BlockingTileZone::Show(BlockingTileJunction junction) {
    const auto index = static_cast<size_t>(junction);
    rt::Sprite* sprite = index < m_junctionSprites.size() ? m_junctionSprites[index].Get() : nullptr;
    if (sprite && _centerTexture && _centerTexture->GetSprite() != sprite) _centerTexture->SetSprite(sprite);
}

void BlockingTileZone::BlockingTileIsMiddle() {
    if (m_partnumber != 0 && m_partnumber != m_length - 1) return;
    Show(m_horizontal ? BlockingTileJunction::HorizontalMiddle : BlockingTileJunction::VerticalMiddle);
}

// In a one-cell wall the only cell counts as the last, unlike in DetermineBlockingTileJunction,
// where it counts as the first.
void BlockingTileZone::ShowAtEnd(BlockingTileJunction atLast, BlockingTileJunction atFirst) {
    if (m_partnumber == m_length - 1)
        Show(atLast);
    else if (m_partnumber == 0)
        Show(atFirst);
}

// The last cell of a horizontal wall continues to the left and the first to the right, so a tile
// below joins them as DownLeft and DownRight.
void BlockingTileZone::OtherBlockingTileIsDown() {
    ShowAtEnd(BlockingTileJunction::DownLeft, BlockingTileJunction::DownRight);
}
void BlockingTileZone::OtherBlockingTileIsUp() {
    ShowAtEnd(BlockingTileJunction::UpLeft, BlockingTileJunction::UpRight);
}
void BlockingTileZone::OtherBlockingTileIsRight() {
    ShowAtEnd(BlockingTileJunction::UpRight, BlockingTileJunction::DownRight);
}
void BlockingTileZone::OtherBlockingTileIsLeft() {
    ShowAtEnd(BlockingTileJunction::UpLeft, BlockingTileJunction::DownLeft);
}

// Replaces only the alpha, so the tile's tint survives repeated calls.
void BlockingTileZone::TurnZoneOpaque(float distance) {
    if (!_centerTexture) return;
    rt::Color c = _centerTexture->GetColor();
    c.a = BlockingTileAlpha(distance);
    _centerTexture->SetColor(c);
}

}  // namespace ProjectVantor::View
