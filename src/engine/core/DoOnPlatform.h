// DoOnPlatform: a component that adapts its object to the platform the application runs on. When it wakes,
// and only then, it acts if its mask holds the running platform's bit; subclasses say what it does.
#pragma once

#include <cstdint>

#include "Application.h"
#include "MonoBehaviour.h"

namespace CobbalEngine::Core {

// A bit set of platforms.
enum class Platforms : int32_t {
    Standalone = 1,
    Windows = 2,
    OSX = 4,
    Linux = 8,
    iOS = 16,
    Android = 32,
    WindowsPhone = 64,
    WindowsMetro = 128,
    XBoxOne = 256,
    PS4 = 512,
    Vita = 1024,
    WebGL = 2048,
};

class DoOnPlatform : public rt::MonoBehaviour {
    RT_OBJECT(DoOnPlatform, rt::MonoBehaviour, "CobbalEngine.Core.DoOnPlatform")
public:
    Platforms m_Platform = static_cast<Platforms>(0);

    // The bit of the platform the application runs on (the engine's platform; Android unless told otherwise).
    static Platforms RunningPlatform();

    virtual void DoAction(Platforms platform) = 0;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_Platform", m_Platform);
    }

protected:
    void Awake() override;
};

}  // namespace CobbalEngine::Core
