#include "ObjectPoolManager.h"

#include <algorithm>
#include <set>

#include "Application.h"
#include "GameObject.h"
#include "ObjectPoolProvider.h"
#include "SceneManager.h"
#include "ScenePools.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Pooling {
namespace {

// The key of a setting's template class; 0 without a template.
int32_t KeyOf(const PoolSetting* setting) {
    const IPooledObject* prefab = setting ? setting->m_prefab.Get() : nullptr;
    return prefab ? prefab->GetType().hash : 0;
}

std::vector<PoolSetting*> ScenePoolSettings() {
    std::vector<PoolSetting*> settings;
    for (ScenePools* pools : rt::FindObjectsOfType<ScenePools>())
        for (auto& setting : pools->m_poolSettings)
            if (setting) settings.push_back(setting.Get());
    return settings;
}

}  // namespace

void ObjectPoolManager::OnInitialize() {
    for (auto& setting : m_persistentPools) CreatePool(setting.Get(), true);
    _sceneLoaded = rt::SceneManager::SceneLoaded().Subscribe(
        [this](rt::Scene, rt::LoadSceneMode) { OnLoadedScenesChanged(); });
    _sceneUnloaded =
        rt::SceneManager::SceneUnloaded().Subscribe([this](rt::Scene) { OnLoadedScenesChanged(); });
}

void ObjectPoolManager::OnDispose() {
    _sceneLoaded.Reset();
    _sceneUnloaded.Reset();
}

void ObjectPoolManager::CreatePool(PoolSetting* setting, bool isPersistent) {
    if (!setting) return;
    const IPooledObject* prefab = setting->m_prefab.Get();
    if (!prefab) {
        Debug::LogError("[ObjectPoolManager] Pool setting " + setting->GetName() + " has no template.");
        return;
    }
    IObjectPool* pool = ObjectPoolProvider::GetPoolForType(prefab->GetType());
    if (!pool) {
        Debug::LogError("[ObjectPoolManager] No pool is registered for " + prefab->GetType().fullName + ".");
        return;
    }
    pool->InitializePool(this, setting, isPersistent);
}

void ObjectPoolManager::RegisterObjectPool(const rt::TypeInfo& type, IObjectPool* pool) {
    if (!pool || _objectPools.count(type.hash)) return;
    _objectPools.emplace(type.hash, rt::Ref<IObjectPool>(pool));
    m_currentPools.push_back(PoolContainer{type.name, rt::Ref<IObjectPool>(pool)});
}

IObjectPool* ObjectPoolManager::GetPool(int32_t typeKey) const {
    auto it = _objectPools.find(typeKey);
    return it == _objectPools.end() ? nullptr : it->second.Get();
}

IPooledObject* ObjectPoolManager::TakeFromPool(int32_t typeKey) {
    IObjectPool* pool = GetPool(typeKey);
    return pool ? pool->GetObjectFromPool() : nullptr;
}

void ObjectPoolManager::ReturnObjectToPool(int32_t typeKey, IPooledObject* pooledObject) {
    if (IObjectPool* pool = GetPool(typeKey)) pool->ReturnToPool(pooledObject);
}

void ObjectPoolManager::OnLoadedScenesChanged() {
    if (!rt::Application::IsPlaying()) return;
    const std::vector<PoolSetting*> sceneSettings = ScenePoolSettings();
    std::set<int32_t> needed;
    for (auto& setting : m_persistentPools)
        if (int32_t key = KeyOf(setting.Get())) needed.insert(key);
    for (PoolSetting* setting : sceneSettings)
        if (int32_t key = KeyOf(setting)) needed.insert(key);

    for (auto it = _objectPools.begin(); it != _objectPools.end();) {
        if (needed.count(it->first)) {
            ++it;
            continue;
        }
        if (IObjectPool* pool = it->second.Get()) {
            pool->Dispose();
            rt::Destroy(pool);
        }
        it = _objectPools.erase(it);
    }
    for (PoolSetting* setting : sceneSettings) {
        const int32_t key = KeyOf(setting);
        if (key != 0 && !_objectPools.count(key)) CreatePool(setting, false);
    }
    Core::DelayedActionPool::AddFrames([this] { DeletedPoolsCleanup(); }, 1, this);
}

void ObjectPoolManager::DeletedPoolsCleanup() {
    for (int i = static_cast<int>(m_currentPools.size()) - 1; i >= 0; --i)
        if (!m_currentPools[i]._pool || m_currentPools[i]._pool->IsDestroyPending())
            m_currentPools.erase(m_currentPools.begin() + i);
}

}  // namespace CobbalEngine::Pooling
