// The skeleton service that serves when none is configured: it has no skeletons.
#pragma once

#include "ISkeletonManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

class NullSkeletonManager : public ScriptableService<NullSkeletonManager, ISkeletonManager> {
    RT_OBJECT(NullSkeletonManager, BaseScriptableService, "CobbalEngine.Core.NullSkeletonManager")
public:
    rt::SkeletonDataAsset* GetSkeleton(std::string_view) override { return nullptr; }
};

}  // namespace CobbalEngine::Core
