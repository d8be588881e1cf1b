// The match's walkable and solid geometry: platforms (a top edge with a rectangle below it, carrying the
// path nodes of the pathfinding graph) and collider areas (boxes on a collision layer that block path
// edges). A platform owns its path nodes and, per graph manager, the two dynamic nodes that manager added
// where its search box cuts the top edge. A platform whose top corners are reversed logs an error and
// keeps no geometry and no nodes.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "Vector2.h"
#include "gamedata/ColliderInfo.h"
#include "gamedata/IColliderArea.h"
#include "gamedata/Layers.h"
#include "gamedata/LevelZone.h"
#include "gamedata/PlayAreas.h"

namespace ProjectVantor::Match {

class IGraphManager {
public:
    virtual ~IGraphManager() = default;
};

class IPlatform;

// A platform's reachability marker and its glow sprites, made by the level view for each platform with
// geometry. Refresh gets what the last path search left on the platform.
class IPlatformFeedback {
public:
    virtual ~IPlatformFeedback() = default;
    virtual void Refresh(bool canPlay, bool isAccessible, rt::Vector2 mostLeft, rt::Vector2 mostRight,
                         float platformSizeX) = 0;
    // The marker hidden, then the glow (or, without one, the wall glows).
    virtual void Hide() = 0;
    // The glow sprites only.
    virtual void HideGlows() = 0;
    // Removes the marker's object.
    virtual void Destroy() = 0;
};

// One sampled point of a platform's top edge, 0.001 above it.
class PlatformNode {
public:
    static constexpr float Y_OFFSET_ABOVE_COLLIDER = 0.001f;
    static constexpr float MIN_DYNAMIC_NODE_DISTANCE_TO_PLATFORM_NODE = 0.05f;

    void Initialize(IPlatform* platform, rt::Vector2 position, bool dynamic) {
        _platform = platform, _position = position, _dynamic = dynamic, IsAccessible = dynamic;
    }
    rt::Vector2 Position() const { return _position; }
    IPlatform* Platform() const { return _platform; }
    bool Dynamic() const { return _dynamic; }
    bool IsAccessible = false;

private:
    rt::Vector2 _position;
    IPlatform* _platform = nullptr;
    bool _dynamic = false;
};

// The nodes one graph manager added to a platform where its search box cuts the top edge.
struct DynamicNodes {
    std::unique_ptr<PlatformNode> m_minX;
    std::unique_ptr<PlatformNode> m_maxX;

    void SetAccessibility(bool isAccessible) {
        if (m_minX) m_minX->IsAccessible = isAccessible;
        if (m_maxX) m_maxX->IsAccessible = isAccessible;
    }
    void Clear() { m_minX.reset(), m_maxX.reset(); }
};

class IPlatform {
public:
    virtual ~IPlatform() = default;
    virtual std::span<const std::unique_ptr<PlatformNode>> Nodes() const = 0;
    virtual std::unordered_map<const IGraphManager*, DynamicNodes>& DynamicNodesPerGraphDict() = 0;
    virtual rt::Vector2 TopLeft() const = 0;
    virtual rt::Vector2 TopRight() const = 0;
    virtual rt::Vector2 BottomLeft() const = 0;
    virtual rt::Vector2 BottomRight() const = 0;
    virtual rt::Vector2 MostLeftAccessiblePosition() const = 0;
    virtual rt::Vector2 MostRightAccessiblePosition() const = 0;
    virtual bool IsAccessible() const = 0;
    virtual void SetAccessibility(const IGraphManager& graphManager, bool isAccessible) = 0;
    // True for the solid boxes (the marker the pathfinding tests for).
    virtual bool IsPlatform2D() const { return false; }
};

class Platform : public IPlatform {
public:
    static constexpr float DETECT_PLATFORM_THRESHOLD = 0.2f;

    std::span<const std::unique_ptr<PlatformNode>> Nodes() const override { return _nodes; }
    std::unordered_map<const IGraphManager*, DynamicNodes>& DynamicNodesPerGraphDict() override {
        return _dynamicNodesPerGraphDict;
    }
    rt::Vector2 TopLeft() const override { return _topLeft; }
    rt::Vector2 TopRight() const override { return _topRight; }
    rt::Vector2 BottomLeft() const override { return _bottomLeftPoint; }
    rt::Vector2 BottomRight() const override { return _bottomRightPoint; }
    rt::Vector2 MostLeftAccessiblePosition() const override { return _mostLeftAccessiblePosition; }
    rt::Vector2 MostRightAccessiblePosition() const override { return _mostRightAccessiblePosition; }
    bool IsAccessible() const override { return _isAccessible; }
    // Stores the flag, then recomputes the reachable extent for that graph manager.
    void SetAccessibility(const IGraphManager& graphManager, bool isAccessible) override;
    // Gives back the platform's run-time resources (its dynamic nodes and its marker); the object stays
    // readable.
    void DestroyPlatform();
    // The marker and glow follow the last path search only when asked here.
    void RefreshAccessibilityFeedback(bool canPlay);
    void HideAccessibilityFeedback();
    void HideGlows();
    void SetAccessibilityFeedback(std::shared_ptr<IPlatformFeedback> feedback) {
        _feedback = std::move(feedback);
    }
    IPlatformFeedback* AccessibilityFeedback() const { return _feedback.get(); }
    // Top edge length.
    float PlatformSizeX() const { return _platformSizeX; }
    // False when the constructor refused reversed top corners.
    bool HasGeometry() const { return _hasGeometry; }

    int32_t PlayerId = 0;  // owner of a run-time platform; 0 for level platforms

protected:
    // Offsets are relative to the centre. A centre below y = 0 is a ground platform: it is clipped to the
    // width of the level zones (given here) whose bottom is y = 0 and that its segment touches.
    Platform(rt::Vector2 platformCenter, rt::Vector2 pointTopLeftRelativeToCenter,
             rt::Vector2 pointTopRightRelativeToCenter, int32_t playerId, bool walkable,
             std::span<const LevelZone> levelZones);

private:
    std::vector<std::unique_ptr<PlatformNode>> _nodes;
    std::unordered_map<const IGraphManager*, DynamicNodes> _dynamicNodesPerGraphDict;
    rt::Vector2 _topLeft, _topRight, _bottomLeftPoint, _bottomRightPoint;
    rt::Vector2 _mostLeftAccessiblePosition, _mostRightAccessiblePosition;
    std::shared_ptr<IPlatformFeedback> _feedback;
    float _platformSizeX = 0;
    bool _isAccessible = false;
    bool _hasGeometry = false;
};

class Platform1D : public Platform {
public:
    Platform1D(rt::Vector2 platformCenter, rt::Vector2 pointTopLeftRelativeToCenter,
               rt::Vector2 pointTopRightRelativeToCenter, Layers::Layer layer, int32_t playerId,
               bool walkable, std::span<const LevelZone> levelZones = {})
        : Platform(platformCenter, pointTopLeftRelativeToCenter, pointTopRightRelativeToCenter, playerId,
                   walkable, levelZones),
          Layer(layer) {}

    Layers::Layer Layer;
    // The no-card area that covers a run-time wall, set when the controller registers the wall.
    std::shared_ptr<DataCommon::NoActionArea> m_noActionArea;
};

class Platform2D : public Platform {
public:
    Platform2D(rt::Vector2 platformCenter, rt::Vector2 size, int32_t playerId, bool walkable,
               std::span<const LevelZone> levelZones = {})
        : Platform(platformCenter, {-size.x / 2, size.y / 2}, {size.x / 2, size.y / 2}, playerId, walkable,
                   levelZones) {}
    bool IsPlatform2D() const override { return true; }
};

// A box on a collision layer; only the collider's size is used (offset, radius and shape are not).
class ColliderArea : public IColliderArea {
public:
    ColliderArea(Layers::Layer layer, ColliderInfo colliderInfo, rt::Vector2 position, uint16_t groupId)
        : _layer(layer), _colliderInfo(colliderInfo), _position(position), _groupId(groupId) {
        CalculateInfo();
    }
    Layers::Layer GetLayer() const override { return _layer; }
    rt::Vector2 GetCenter() const override { return _position; }
    rt::Vector2 GetHalfExtends() const override { return _halfExtends; }
    rt::Vector2 GetTopLeft() const override { return _topLeft; }
    rt::Vector2 GetTopRight() const override { return _topRight; }
    rt::Vector2 GetBottomLeft() const override { return _bottomLeft; }
    void CalculateInfo() override;
    uint16_t GroupId() const { return _groupId; }
    // Hash of the layer's name followed by the decimal group id.
    int32_t DictionaryKey() const;

private:
    Layers::Layer _layer;
    ColliderInfo _colliderInfo;
    rt::Vector2 _position;
    uint16_t _groupId;
    rt::Vector2 _halfExtends, _topLeft, _topRight, _bottomLeft;
};

}  // namespace ProjectVantor::Match
