// PoolSetting: the data asset that describes one object pool: its template, the name of the object that holds
// its copies, how many copies it starts with and how it grows when every copy is in use.
//   FixedSize  never grows: a request with every copy in use is a programming error (std::overflow_error);
//   Increment  grows by m_incrementSize copies (when at least 1);
//   Multiply   multiplies its size by m_multiplyBy (when at least 2 and the pool holds at least one copy).
// A setting that does not let the pool grow is treated as FixedSize once the pool is full.
#pragma once

#include <cstdint>
#include <string>

#include "IPooledObject.h"
#include "ScriptableObject.h"

namespace CobbalEngine::Pooling {

enum class PoolType : int32_t { FixedSize = 0, Increment = 1, Multiply = 2 };

class PoolSetting : public rt::ScriptableObject {
    RT_OBJECT(PoolSetting, rt::ScriptableObject, "CobbalEngine.Pooling.PoolSetting")
public:
    rt::Ref<IPooledObject> m_prefab;  // the template: a scene-object template carrying the pooled component
    std::string m_poolContainerName;
    int m_initialPoolSize = 0;
    PoolType m_poolType = PoolType::FixedSize;
    int m_incrementSize = 0;
    int m_multiplyBy = 0;

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_prefab", m_prefab);
        v("m_poolContainerName", m_poolContainerName);
        v("m_initialPoolSize", m_initialPoolSize);
        v("m_poolType", m_poolType);
        v("m_incrementSize", m_incrementSize);
        v("m_multiplyBy", m_multiplyBy);
    }
};

}  // namespace CobbalEngine::Pooling
