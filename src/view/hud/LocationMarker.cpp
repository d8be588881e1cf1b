#include "view/hud/LocationMarker.h"

#include <array>
#include <string>

#include "Quaternion.h"
#include "Transform.h"
#include "content/data/ObjectConfig.h"
#include "engine/debugging/Debug.h"
#include "rendering/Sprite.h"

namespace ProjectVantor::View {

using CobbalEngine::Debug;

namespace {

rt::Vector2 UnitSize(const rt::Sprite& sprite) {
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
    _spriteHash = sprite->GetInstanceID();
}

void LocationMarker::SetMarkerSpriteAndMakeItFitToBackground(rt::Sprite* sprite) {
    if (!sprite) {
        Debug::LogError("SetMarkerSpriteAndMakeItFitToBackground: null sprite");
        return;
    }
    SetMarkerSprite(sprite);
    rt::Sprite* background = _background ? _background->GetSprite() : nullptr;
    if (!_marker || !background) return;
    const rt::Vector2 inner = UnitSize(*sprite);
    const rt::Vector3 backgroundScale = _background->GetTransform()->GetLocalScale();
    const rt::Vector2 b = UnitSize(*background);
    const rt::Vector2 outer{b.x * backgroundScale.x * 0.7f, b.y * backgroundScale.y * 0.7f};
    const float factor = ScaleFactor(outer, inner);
    const rt::Vector3 current = _marker->GetTransform()->GetLocalScale();
    _marker->GetTransform()->SetLocalScale({factor, factor, current.z});
}

void LocationMarker::SetMarkerCount(int32_t count) {
    if (count <= 1) {
        if (_markerCountBackground) _markerCountBackground->SetActive(false);
        _currentCount = 0;
        return;
    }
    if (count == _currentCount) return;
    _currentCount = count;
    if (_markerCountBackground) _markerCountBackground->SetActive(true);
    if (_markerCount) _markerCount->SetText(std::to_string(count));
}

float LocationMarker::ScaleFactor(rt::Vector2 outer, rt::Vector2 inner) {
    if (inner.x <= 0 || inner.y <= 0) return 1;
    return outer.x < inner.x * (outer.y / inner.y) ? outer.x / inner.x : outer.y / inner.y;
}

void LocationMarker::LateUpdate() {
    if (!_thisTransform) Awake();
    const float angle = _thisTransform->GetEulerAngles().z;
    const rt::Quaternion upright = rt::Quaternion::Euler({0, 0, -angle});
    if (_markerTransform) _markerTransform->SetLocalRotation(upright);
    if (_markerCount) _markerCount->GetTransform()->SetLocalRotation(upright);
}

PooledLocationMarker::PooledLocationMarker(LocationMarkerPool& pool, rt::GameObject* object, uint32_t generation)
    : _poolAlive(pool._alive), _pool(&pool), _object(object), _generation(generation) {}

LocationMarker* PooledLocationMarker::Marker() const {
    if (!Exists()) return nullptr;
    return _object->GetComponent<LocationMarker>();
}

bool PooledLocationMarker::Exists() const {
    if (!_object || _poolAlive.expired()) return false;
    return _pool->Current(_object.Get(), _generation);
}

void PooledLocationMarker::SetSprite(const ObjectConfig& config) {
    LocationMarker* marker = Marker();
    if (!marker) return;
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
    if (Exists()) _object->SetActive(active);
}

bool PooledLocationMarker::IsActive() const {
    return Exists() && _object->IsActiveSelf();
}

rt::Vector2 PooledLocationMarker::Position() const {
    if (!Exists()) return {};
    const rt::Vector3 p = _object->GetTransform()->GetPosition();
    return {p.x, p.y};
}

void PooledLocationMarker::SetPosition(rt::Vector2 position) {
    if (!Exists()) return;
    const rt::Vector3 p = _object->GetTransform()->GetPosition();
    _object->GetTransform()->SetPosition({position.x, position.y, p.z});
}

void PooledLocationMarker::SetRotation(float degrees) {
    if (Exists()) _object->GetTransform()->SetRotation(rt::Quaternion::Euler({0, 0, degrees}));
}

void PooledLocationMarker::SetMarkerCount(int32_t count) {
    if (LocationMarker* marker = Marker()) marker->SetMarkerCount(count);
}

void PooledLocationMarker::ReturnToPool() {
    if (Exists()) _pool->Return(_object.Get(), _generation);
}

LocationMarkerPool::LocationMarkerPool(Builder builder, int initialSize) : _builder(std::move(builder)) {
    for (int i = 0; i < initialSize; ++i) {
        _entries.push_back({rt::Ref<rt::GameObject>(_builder()), 0, false});
        _free.push_back(_entries.size() - 1);
    }
}

LocationMarkerPool::~LocationMarkerPool() {
    for (Entry& entry : _entries)
        if (entry.object) rt::Destroy(entry.object.Get());
}

LocationMarkerPool::Entry* LocationMarkerPool::Find(const rt::GameObject* object) {
    for (Entry& entry : _entries)
        if (entry.object.Get() == object) return &entry;
    return nullptr;
}

bool LocationMarkerPool::Current(const rt::GameObject* object, uint32_t generation) {
    const Entry* entry = Find(object);
    return entry && entry->inUse && entry->generation == generation && entry->object;
}

std::shared_ptr<PooledLocationMarker> LocationMarkerPool::Get() {
    // Objects destroyed behind the pool's back are dropped from the free list.
    while (!_free.empty() && !_entries[_free.back()].object) _free.pop_back();
    size_t index;
    if (_free.empty()) {
        rt::GameObject* object = _builder ? _builder() : nullptr;
        if (!object) return nullptr;
        _entries.push_back({rt::Ref<rt::GameObject>(object), 0, false});
        index = _entries.size() - 1;
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Entry& entry = _entries[index];
    entry.inUse = true;
    entry.object->SetActive(true);
    return std::make_shared<PooledLocationMarker>(*this, entry.object.Get(), entry.generation);
}

void LocationMarkerPool::Return(rt::GameObject* object, uint32_t generation) {
    Entry* entry = Find(object);
    if (!entry || !entry->inUse || entry->generation != generation) return;
    entry->inUse = false;
    ++entry->generation;
    if (auto* marker = object->GetComponent<LocationMarker>()) marker->SetMarkerCount(0);
    object->SetActive(false);
    object->GetTransform()->SetPositionAndRotation({0, 0, 0}, rt::Quaternion::Identity());
    _free.push_back(static_cast<size_t>(entry - _entries.data()));
}

rt::GameObject* BuildLocationMarker() {
    rt::GameObject* root = rt::GameObject::Create("LocationMarker");
    root->SetActive(false);
    auto* marker = root->AddComponent<LocationMarker>();
    marker->_background = Child(root, "Background")->AddComponent<rt::SpriteRenderer>();
    marker->_background->SetSprite(rt::Sprite::CreatePlaceholder("MarkerBackground", 128, 128));
    marker->_arrow = Child(root, "Arrow")->AddComponent<rt::SpriteRenderer>();
    marker->_arrow->SetSprite(rt::Sprite::CreatePlaceholder("MarkerArrow", 64, 32));
    marker->_arrow->GetTransform()->SetLocalPosition({0, 0.8f, 0});
    marker->_marker = Child(root, "Marker")->AddComponent<rt::SpriteRenderer>();
    rt::GameObject* badge = Child(root, "CountBackground");
    badge->AddComponent<rt::SpriteRenderer>()->SetSprite(rt::Sprite::CreatePlaceholder("MarkerCount", 32, 32));
    badge->GetTransform()->SetLocalPosition({0.5f, -0.5f, 0});
    badge->SetActive(false);
    marker->_markerCountBackground = badge;
    marker->_markerCount = Child(badge, "Count")->AddComponent<rt::WorldRichText>();
    return root;
}

}  // namespace ProjectVantor::View
