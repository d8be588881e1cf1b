// LocationMarker: the edge marker pointing at an off-screen objective: the objective's icon on a background,
// an arrow in the owner's colour and a count badge when it stands for several markers. The controller
// places, turns and groups it; the icon and the badge text stay upright. PooledLocationMarker is the
// controller's handle of a pooled marker: once returned it does nothing and reports
// that it no longer exists, so a stale handle never moves a marker handed out again.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "match/controller/MatchViews.h"
#include "rendering/SpriteRenderer.h"
#include "ui/WorldRichText.h"
#include "view/actors/ViewObjectPool.h"

namespace ProjectVantor::View {

class LocationMarker final : public rt::MonoBehaviour {
    RT_OBJECT(LocationMarker, rt::MonoBehaviour, "ProjectVantor.View.LocationMarker")
public:
    rt::Ref<rt::SpriteRenderer> _background, _arrow, _marker;
    rt::Ref<rt::GameObject> _markerCountBackground;
    rt::Ref<rt::WorldRichText> _markerCount;

    // The marker kind: the identity of the icon sprite, 0 when none.
    int32_t SpriteId() const { return _spriteHash; }
    int32_t CurrentCount() const { return _currentCount; }
    void SetArrowColor(rt::Color color);
    // An empty sprite shows a red empty icon of kind 0.
    void SetMarkerSprite(rt::Sprite* sprite);
    // As SetMarkerSprite, then scales the icon to 0.7 of the background; an empty sprite is logged and
    // ignored.
    void SetMarkerSpriteAndMakeItFitToBackground(rt::Sprite* sprite);
    // Counts of 1 or less hide the badge; an unchanged count writes nothing.
    void SetMarkerCount(int32_t count);
    // The uniform factor that fits `inner` into `outer`.
    static float ScaleFactor(rt::Vector2 outer, rt::Vector2 inner);

    void Awake() override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_background", _background);
        v("_arrow", _arrow);
        v("_marker", _marker);
        v("_markerCountBackground", _markerCountBackground);
        v("_markerCount", _markerCount);
    }

private:
    rt::Transform* _thisTransform = nullptr;
    rt::Transform* _markerTransform = nullptr;
    int32_t _currentCount = 0;
    int32_t _spriteHash = 0;
};

class PooledLocationMarker final : public Match::ILocationMarker {
public:
    PooledLocationMarker(ViewObjectPool& pool, ViewObjectPool::Lease lease) : _lease(pool, lease) {}
    explicit PooledLocationMarker(ViewObjectLease lease) : _lease(std::move(lease)) {}
    LocationMarker* Marker() const;

    void SetSprite(const ObjectConfig& config) override;
    int32_t SpriteId() const override;
    void SetArrowColor(rt::Color color) override;
    void SetActive(bool active) override;
    bool IsActive() const override;
    bool Exists() const override { return _lease.Current(); }
    rt::Vector2 Position() const override;
    void SetPosition(rt::Vector2 position) override;
    void SetRotation(float degrees) override;
    void SetMarkerCount(int32_t count) override;
    void ReturnToPool() override { _lease.Release(); }

private:
    ViewObjectLease _lease;
};

// What a returned marker drops: its count.
void ResetLocationMarker(rt::GameObject& object);
// The pool of marker objects; a returned marker is reset.
std::unique_ptr<ViewObjectPool> MakeLocationMarkerPool(int initialSize);
std::shared_ptr<PooledLocationMarker> TakeLocationMarker(ViewObjectPool& pool);

// A marker object built in code: background, arrow, icon, count badge and its text, inactive.
rt::GameObject* BuildLocationMarker();

}  // namespace ProjectVantor::View
