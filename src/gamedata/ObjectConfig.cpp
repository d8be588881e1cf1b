/*
 * Checks the authored id hash on enabling, and supplies the derived values of the asset: the scale
 * fallback, the lazily built collider records and the random skin.
 */
#include "gamedata/ObjectConfig.h"

#include <random>

#include "StringHash.h"
#include "engine/debugging/Debug.h"

namespace {

// Seeded once, on the first draw; all assets then share one sequence.
std::minstd_rand& SkinRandom() {
    static std::minstd_rand random{std::random_device{}()};
    return random;
}

}  // namespace

void ObjectConfig::OnEnable() {
    // An asset without an id has nothing to compare.
    if (_uniqueID.empty()) return;
    const int32_t expected = rt::StringHash(_uniqueID);
    if (expected == _uniqueIdHashCode) return;
    CobbalEngine::Debug::LogError("[ObjectConfig] " + GetName() + ": the unique id hash " +
                                  std::to_string(_uniqueIdHashCode) + " does not match the hash " +
                                  std::to_string(expected) + " of the unique id \"" + _uniqueID + "\"");
}

rt::Vector2 ObjectConfig::ParticleScaleRatio() const {
    // Only when both are 0: (0, 2) is returned as authored.
    if (_particleScaleRatio.x == 0 && _particleScaleRatio.y == 0) return {1, 1};
    return _particleScaleRatio;
}

const ::ColliderInfo& ObjectConfig::ColliderInfo() const {
    // The cache is mutable, so this const read can fill it.
    if (!_colliderInfo.value) _colliderInfo.value.emplace(_colliderShape, _size, _radius, _colliderOffset);
    return *_colliderInfo.value;
}

const ::ColliderInfo& ObjectConfig::HitBoxInfo() const {
    if (_hitBoxIsCollider) return ColliderInfo();
    if (!_hitBoxInfo.value)
        _hitBoxInfo.value.emplace(_hitBoxShape, _hitBoxSize, _hitBoxRadius, _hitBoxOffset);
    return *_hitBoxInfo.value;
}

const std::string& ObjectConfig::AnySkin() const {
    // Must come first: size() - 1 would wrap around on an empty list.
    if (m_RandomSkin.empty()) return m_defaultSkin;
    std::uniform_int_distribution<size_t> pick(0, m_RandomSkin.size() - 1);
    return m_RandomSkin[pick(SkinRandom())];
}
