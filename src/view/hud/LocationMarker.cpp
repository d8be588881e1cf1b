/*
 * Builds edge markers, draws their icon, arrow and count badge, and lends them out through a pool.
 * The pool's factory calls BuildLocationMarker, and TakeLocationMarker wraps a lease in a
 * PooledLocationMarker, whose calls look the leased object up each time and do nothing, or return
 * an empty value, when there is none. LocationMarker remembers the sprite id and the count between
 * calls; a return to the pool clears the count alone. SetRotation turns the root, and LateUpdate
 * then turns the icon and the badge text back.
 */
#include "view/hud/LocationMarker.h"

#include <array>
#include <string>

#include "Quaternion.h"
#include "Transform.h"
#include "gamedata/ObjectConfig.h"
#include "engine/debugging/Debug.h"
#include "rendering/Sprite.h"

namespace ProjectVantor::View {

using CobbalEngine::Debug;

namespace {

rt::Vector2 UnitSize(const rt::Sprite& sprite) {
    // A pixels-per-unit value of 0 or below counts as 1, which avoids a division by zero. A 128
    // pixel side at 100 pixels per unit measures 1.28.
    const float ppu = sprite.GetPixelsPerUnit() > 0 ? sprite.GetPixelsPerUnit() : 1;
    const rt::Rect rect = sprite.GetRect();
    return {rect.width / ppu, rect.height / ppu};
}

rt::GameObject* Child(rt::GameObject* parent, const char* name) {
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
}

}  // namespace

void LocationMarker::Awake() {
    _thisTransform = GetTransform();
    // Needs _marker to be assigned already. LateUpdate repeats Awake only while _thisTransform is
    // null, so a null cached here would leave the icon turning with the root.
    _markerTransform = _marker ? _marker->GetTransform() : nullptr;
}

void LocationMarker::SetArrowColor(rt::Color color) {
    if (_arrow) _arrow->SetColor(color);
}

void LocationMarker::SetMarkerSprite(rt::Sprite* sprite) {
    if (!_marker) return;
    _marker->SetSprite(sprite);
    if (!sprite) {
        _marker->SetColor(rt::Color{1, 0, 0, 1});
        _spriteHash = 0;
        return;
    }
    // The id is that of the sprite object, so markers showing the same sprite report the same
    // kind.
    _spriteHash = sprite->GetInstanceID();
}

void LocationMarker::SetMarkerSpriteAndMakeItFitToBackground(rt::Sprite* sprite) {
    if (!sprite) {
        Debug::LogError("SetMarkerSpriteAndMakeItFitToBackground: null sprite");
        return;
    }
    // Set before the fitting, so the icon still appears, at its present scale, when there is no
    // background to fit it to.
    SetMarkerSprite(sprite);
    rt::Sprite* background = _background ? _background->GetSprite() : nullptr;
    if (!_marker || !background) return;
    const rt::Vector2 inner = UnitSize(*sprite);
    const rt::Vector3 backgroundScale = _background->GetTransform()->GetLocalScale();
    const rt::Vector2 b = UnitSize(*background);
    // The background's own scale counts, so the icon fits what is really drawn. A 1.28 square
    // background at scale 1 gives an outer box of 0.896; a 2.56 by 1.28 icon then gets the factor
    // 0.896 / 2.56 = 0.35.
    const rt::Vector2 outer{b.x * backgroundScale.x * 0.7f, b.y * backgroundScale.y * 0.7f};
    const float factor = ScaleFactor(outer, inner);
    const rt::Vector3 current = _marker->GetTransform()->GetLocalScale();
    // The factor replaces the old x and y scale and is not multiplied into it, so repeated calls
    // do not shrink the icon further.
    _marker->GetTransform()->SetLocalScale({factor, factor, current.z});
}

void LocationMarker::SetMarkerCount(int32_t count) {
    if (count <= 1) {
        if (_markerCountBackground) _markerCountBackground->SetActive(false);
        // 0 stands for a hidden badge. It makes the next count above 1 differ from the stored one,
        // so going 3, 1, 3 shows the badge again instead of stopping at the unchanged test.
        _currentCount = 0;
        return;
    }
    if (count == _currentCount) return;
    _currentCount = count;
    if (_markerCountBackground) _markerCountBackground->SetActive(true);
    if (_markerCount) _markerCount->SetText(std::to_string(count));
}

// Picks the smaller of the width and height ratios, so neither side overflows. For outer 2 by 1
// and inner 4 by 1 the height ratio 1 would need a width of 4, so the width ratio 0.5 is used. An
// inner side of 0 or below gives 1 and avoids the division.
float LocationMarker::ScaleFactor(rt::Vector2 outer, rt::Vector2 inner) {
    if (inner.x <= 0 || inner.y <= 0) return 1;
    return outer.x < inner.x * (outer.y / inner.y) ? outer.x / inner.x : outer.y / inner.y;
}

void LocationMarker::LateUpdate() {
    // Covers a marker whose transforms are not cached yet.
    if (!_thisTransform) Awake();
    const float angle = _thisTransform->GetEulerAngles().z;
    // The opposite of the root's turn cancels it: a root at 90 degrees gives the icon a local -90,
    // which leaves it upright.
    const rt::Quaternion upright = rt::Quaternion::Euler({0, 0, -angle});
    if (_markerTransform) _markerTransform->SetLocalRotation(upright);
    if (_markerCount) _markerCount->GetTransform()->SetLocalRotation(upright);
}

LocationMarker* PooledLocationMarker::Marker() const {
    rt::GameObject* object = _lease.Object();
    return object ? object->GetComponent<LocationMarker>() : nullptr;
}

void PooledLocationMarker::SetSprite(const ObjectConfig& config) {
    LocationMarker* marker = Marker();
    if (!marker) return;
    // The circle sprite wins when a config has both and is used without fitting. With neither
    // sprite the icon gets the red look and id 0.
    if (config.CircleSprite())
        marker->SetMarkerSprite(config.CircleSprite().Get());
    else if (config.ObjectSprite())
        marker->SetMarkerSpriteAndMakeItFitToBackground(config.ObjectSprite().Get());
    else
        marker->SetMarkerSprite(nullptr);
}

int32_t PooledLocationMarker::SpriteId() const {
    LocationMarker* marker = Marker();
    return marker ? marker->SpriteId() : 0;
}

void PooledLocationMarker::SetArrowColor(rt::Color color) {
    if (LocationMarker* marker = Marker()) marker->SetArrowColor(color);
}

void PooledLocationMarker::SetActive(bool active) {
    if (rt::GameObject* object = _lease.Object()) object->SetActive(active);
}

bool PooledLocationMarker::IsActive() const {
    rt::GameObject* object = _lease.Object();
    return object && object->IsActiveSelf();
}

rt::Vector2 PooledLocationMarker::Position() const {
    rt::GameObject* object = _lease.Object();
    if (!object) return {};
    const rt::Vector3 p = object->GetTransform()->GetPosition();
    return {p.x, p.y};
}

void PooledLocationMarker::SetPosition(rt::Vector2 position) {
    rt::GameObject* object = _lease.Object();
    if (!object) return;
    // Markers move in the plane, so the object's present depth is read and written back.
    const rt::Vector3 p = object->GetTransform()->GetPosition();
    object->GetTransform()->SetPosition({position.x, position.y, p.z});
}

void PooledLocationMarker::SetRotation(float degrees) {
    if (rt::GameObject* object = _lease.Object())
        object->GetTransform()->SetRotation(rt::Quaternion::Euler({0, 0, degrees}));
}

void PooledLocationMarker::SetMarkerCount(int32_t count) {
    if (LocationMarker* marker = Marker()) marker->SetMarkerCount(count);
}

void ResetLocationMarker(rt::GameObject& object) {
    if (auto* marker = object.GetComponent<LocationMarker>()) marker->SetMarkerCount(0);
}

std::unique_ptr<ViewObjectPool> MakeLocationMarkerPool(int initialSize) {
    return std::make_unique<ViewObjectPool>([] { return BuildLocationMarker(); }, initialSize,
                                            ResetLocationMarker);
}

std::shared_ptr<PooledLocationMarker> TakeLocationMarker(ViewObjectPool& pool) {
    const ViewObjectPool::Lease lease = pool.Take();
    // Null when the pool hands out no object, so the caller must test the result.
    return lease.object ? std::make_shared<PooledLocationMarker>(pool, lease) : nullptr;
}

rt::GameObject* BuildLocationMarker() {
    rt::GameObject* root = rt::GameObject::Create("LocationMarker");
    // Switched off before the parts are added, so the marker is not active while half built. It is
    // returned inactive, and whoever takes it has to show it.
    root->SetActive(false);
    auto* marker = root->AddComponent<LocationMarker>();
    marker->_background = Child(root, "Background")->AddComponent<rt::SpriteRenderer>();
    marker->_background->SetSprite(rt::Sprite::CreatePlaceholder("MarkerBackground", 128, 128));
    marker->_arrow = Child(root, "Arrow")->AddComponent<rt::SpriteRenderer>();
    marker->_arrow->SetSprite(rt::Sprite::CreatePlaceholder("MarkerArrow", 64, 32));
    marker->_arrow->GetTransform()->SetLocalPosition({0, 0.8f, 0});
    marker->_marker = Child(root, "Marker")->AddComponent<rt::SpriteRenderer>();
    rt::GameObject* badge = Child(root, "CountBackground");
    badge->AddComponent<rt::SpriteRenderer>()->SetSprite(
        rt::Sprite::CreatePlaceholder("MarkerCount", 32, 32));
    badge->GetTransform()->SetLocalPosition({0.5f, -0.5f, 0});
    // Matches the initial count of 0, which stands for a hidden badge.
    badge->SetActive(false);
    marker->_markerCountBackground = badge;
    // The text is a child of the badge, so hiding the badge hides the number too.
    marker->_markerCount = Child(badge, "Count")->AddComponent<rt::WorldRichText>();
    return root;
}

}  // namespace ProjectVantor::View
