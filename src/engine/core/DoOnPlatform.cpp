/*
 * Maps the engine's platform to one mask bit and, on waking, calls DoAction if the component's
 * mask contains it.
 */
#include "DoOnPlatform.h"

namespace CobbalEngine::Core {

Platforms DoOnPlatform::RunningPlatform() {
    switch (rt::Application::GetPlatform()) {
        case rt::RuntimePlatform::Android:
            return Platforms::Android;
        case rt::RuntimePlatform::IPhonePlayer:
            return Platforms::iOS;
        case rt::RuntimePlatform::WindowsPlayer:
            return Platforms::Windows;
        case rt::RuntimePlatform::OSXPlayer:
            return Platforms::OSX;
        case rt::RuntimePlatform::LinuxPlayer:
            return Platforms::Linux;
        case rt::RuntimePlatform::WebGLPlayer:
            return Platforms::WebGL;
    }
    // A platform without a case above counts as Android.
    return Platforms::Android;
}

void DoOnPlatform::Awake() {
    const Platforms running = RunningPlatform();
    // A mask of Windows and iOS is 2 + 16 = 18: on iOS 18 & 16 is 16 and the action runs, on
    // Android 18 & 32 is 0. An empty mask never acts.
    if (static_cast<int32_t>(m_Platform) & static_cast<int32_t>(running)) DoAction(running);
}

}  // namespace CobbalEngine::Core
