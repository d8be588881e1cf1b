#include "IPooledObject.h"

#include "IObjectPool.h"
#include "Quaternion.h"
#include "Transform.h"
#include "Vector3.h"

namespace CobbalEngine::Pooling {

void IPooledObject::Initialize(IObjectPool* owner) {
    _owner.Reset(owner);
}

void IPooledObject::OnReturnToPool() {
    ++_generation;
    GetGameObject()->SetActive(false);
    GetTransform()->SetPositionAndRotation(rt::Vector3::Zero(), rt::Quaternion::Identity());
}

void IPooledObject::OnReInitialize() {
    GetGameObject()->SetActive(true);
}

void IPooledObject::ReturnToPool() {
    if (IObjectPool* owner = Owner()) owner->ReturnToPool(this);
}

}  // namespace CobbalEngine::Pooling
