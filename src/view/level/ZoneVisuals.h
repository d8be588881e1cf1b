// The zone visuals of the level: a no-action area's animated rectangle (AnimationZone, borders sharing one
// material per ordered pair of border colours), a goal zone's rectangle (GoalZoneVisual, a border material of
// its own), both with light pulses along their borders, a laser door's bar (LaserDoorZone) and a
// blocking-tile wall's cells that fade in near players (BlockingTileZone), each also the controller's
// IZoneVisual.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Color.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "match/controller/MatchViews.h"
#include "match/level/Level.h"
#include "rendering/Material.h"
#include "rendering/SpriteRenderer.h"
#include "view/level/BorderPulse.h"

namespace ProjectVantor::View {

// A blocking-tile cell's alpha at distance d from the nearest revealer: opaque within 0.3, invisible from 5.
float BlockingTileAlpha(float distance);

// The zone's scene object goes with the visual.
class ZoneVisualBase : public rt::MonoBehaviour, public Match::IZoneVisual {
    RT_OBJECT(ZoneVisualBase, rt::MonoBehaviour, "ProjectVantor.View.ZoneVisualBase")
public:
    void Destroy() override {
        if (GetGameObject()) rt::Destroy(GetGameObject());
    }
};

// The rectangle with border lines, corner emitters and pulses that no-action areas and goal zones share.
class BorderedZone : public ZoneVisualBase {
    RT_OBJECT(BorderedZone, ZoneVisualBase, "ProjectVantor.View.BorderedZone")
public:
    rt::Ref<rt::SpriteRenderer> m_centerTexture, m_borderUpGO, m_borderDownGO, m_borderLeftGO,
        m_borderRightGO;
    rt::Ref<rt::SpriteRenderer> m_zoneEmitterTopLeftGO, m_zoneEmitterTopRightGO, m_zoneEmitterBottomLeftGO,
        m_zoneEmitterBottomRightGO;
    std::vector<rt::Ref<BorderPulse>> m_borderPulses;  // three or four
    rt::Ref<rt::Material> m_borderPulseMaterial;

protected:
    // The four border lines of a w x h zone around its origin, in the border material.
    void LayBorders(float w, float h, rt::Material* border);
    // The corner emitters at (+-cornerX, +-cornerY) showing the corner sprite.
    void LayCorners(float cornerX, float cornerY, rt::Sprite* corner);
    // Pulses in side order Up, Down, Left, Right; with three pulses one random side has none.
    void AssignPulses(rt::Vector2 zoneSize, bool goalZone, rt::Material* border);
};

class AnimationZone final : public BorderedZone {
    RT_OBJECT(AnimationZone, BorderedZone, "ProjectVantor.View.AnimationZone")
public:
    void Init(rt::Material* zoneMaterial, rt::Vector2 center, rt::Vector2 size, rt::Sprite* cornerSprite,
              rt::Color borderInner, rt::Color borderOuter);
    // The shared border material of an ordered colour pair, made from the template once.
    static rt::Material* BorderMaterial(rt::Material* original, rt::Color inner, rt::Color outer);
    static size_t CachedBorderMaterials();
    static void ClearBorderMaterials();
};

class GoalZoneVisual final : public BorderedZone {
    RT_OBJECT(GoalZoneVisual, BorderedZone, "ProjectVantor.View.GoalZoneVisual")
public:
    // The zone's bottom-left corner and size; every goal zone makes its own border material.
    void Init(rt::Material* zoneMaterial, rt::Vector2 bottomLeft, rt::Vector2 size, rt::Sprite* cornerSprite,
              rt::Color borderInner, rt::Color borderOuter);
    rt::Material* BorderMaterial() const { return _borderMaterial.Get(); }

private:
    rt::Ref<rt::Material> _borderMaterial;
};

class LaserDoorZone final : public ZoneVisualBase {
    RT_OBJECT(LaserDoorZone, ZoneVisualBase, "ProjectVantor.View.LaserDoorZone")
public:
    rt::Ref<rt::SpriteRenderer> m_centerTexture;
    rt::Ref<rt::Sprite> m_horizontalDoor;

    void Init(rt::Vector2 center, rt::Vector2 size, rt::Material* doorMaterial);
};

// The sprite a blocking-tile end cell takes for its connections (the wall's own direction and the flagged
// neighbours); Unchanged when it only continues its wall. Middle cells never change.
enum class BlockingTileJunction : int32_t {
    Unchanged,
    HorizontalMiddle,
    VerticalMiddle,
    UpLeft,
    UpRight,
    DownLeft,
    DownRight,
    UpDownLeft,
    UpDownRight,
    UpLeftRight,
    DownLeftRight,
    FourDirections,
};
BlockingTileJunction JunctionFor(bool horizontal, bool first, bool left, bool right, bool up, bool down);

class BlockingTileZone final : public ZoneVisualBase {
    RT_OBJECT(BlockingTileZone, ZoneVisualBase, "ProjectVantor.View.BlockingTileZone")
public:
    rt::Ref<rt::SpriteRenderer> _centerTexture;
    // Segment and junction sprites, by BlockingTileJunction (Unchanged unused), and the end segments.
    std::vector<rt::Ref<rt::Sprite>> m_junctionSprites;
    rt::Ref<rt::Sprite> m_horizontalLeftSegment, m_horizontalRightSegment, m_verticalUpSegment,
        m_verticalDownSegment;
    bool m_horizontal = false;
    int m_partnumber = 0, m_length = 1;

    // Cell k of a wall of `length` cells: its end or middle sprite.
    void Init(bool horizontal, int length, int part);
    void TurnZoneOpaque(float distance) override;
    bool CellPosition(rt::Vector2& out) const override;
    void DetermineBlockingTileJunction(bool left, bool right, bool up, bool down) override;

    // Single-purpose setters for a developer: each shows one sprite when it is not shown already.
    void BlockingTileIsUpLeftJunction() { Show(BlockingTileJunction::UpLeft); }
    void BlockingTileIsUpRightJunction() { Show(BlockingTileJunction::UpRight); }
    void BlockingTileIsDownLeftJunction() { Show(BlockingTileJunction::DownLeft); }
    void BlockingTileIsDownRightJunction() { Show(BlockingTileJunction::DownRight); }
    // The first or last cell: the middle segment of its orientation.
    void BlockingTileIsMiddle();
    // A tile beside the wall's last cell or, otherwise, its first: the junction towards it.
    void OtherBlockingTileIsDown();
    void OtherBlockingTileIsUp();
    void OtherBlockingTileIsRight();
    void OtherBlockingTileIsLeft();

private:
    void Show(BlockingTileJunction junction);
    // The junction for the last cell, else for cell 0; other cells keep their sprite.
    void ShowAtEnd(BlockingTileJunction atLast, BlockingTileJunction atFirst);
};

}  // namespace ProjectVantor::View
