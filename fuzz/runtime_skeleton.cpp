// Skeleton documents come with downloaded content: reading arbitrary bytes must never crash or hang, and a
// document that reads must pose and animate safely.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Log.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::Log::SetConsole(false), true);
    (void)quiet;
    std::string error;
    auto skeletonData =
        rt::SkeletonJson::Read(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!skeletonData) return 0;
    rt::Skeleton skeleton(*skeletonData);
    skeleton.SetToSetupPose();
    skeleton.UpdateWorldTransform();
    rt::AnimationState state(*skeletonData);
    for (size_t i = 0; i < skeletonData->animations.size() && i < 4; ++i) {
        state.SetAnimation(static_cast<int>(i), skeletonData->animations[i].name, true);
        state.Update(0.1f);
    }
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    return 0;
}
