/*
 * Steps the icon's scale by `_speed` per second and reverses at either bound, starting over from
 * the large end whenever the object is enabled.
 */
#include "view/input/AimFeedback.h"

#include "GameObject.h"
#include "Time.h"
#include "Transform.h"
#include "gamedata/GameConstants.h"

namespace ProjectVantor::View {

void AimFeedback::SetCanPlay(bool canPlay) {
    if (_image) _image->SetColor(canPlay ? GameConstants::CAN_PLAY_COLOR : GameConstants::CANNOT_PLAY_COLOR);
}

void AimFeedback::Awake() {
    MonoSingleton::Awake();
    if (!_isDuplicate) GetGameObject()->SetActive(false);
}

void AimFeedback::OnEnable() {
    MonoSingleton::OnEnable();
    GetTransform()->SetLocalScale({_baseScale, _baseScale, 1});
}

void AimFeedback::Update() {
    const rt::Vector3 scale = GetTransform()->GetLocalScale();
    const float dt = rt::Time::GetDeltaTime();
    const rt::Vector3 next{scale.x + _speed * dt, scale.y + _speed * dt, scale.z};
    // A step past a bound is dropped, not clamped. From 1.05 the first growing step only flips the
    // sign, and shrinking starts on the next frame.
    if (next.x < _endScale || next.x > _baseScale) {
        _speed = -_speed;
        return;
    }
    GetTransform()->SetLocalScale(next);
}

}  // namespace ProjectVantor::View
