// Skeleton data assets of the skeletal animation runtime, by name.
#pragma once

#include <string_view>

#include "IUpdatable.h"
#include "ServiceTypes.h"

namespace CobbalEngine::Core {

class ISkeletonManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ISkeletonManager")
public:
    // Null when there is no skeleton of that name.
    virtual rt::SkeletonDataAsset* GetSkeleton(std::string_view skeletonName) = 0;
};

}  // namespace CobbalEngine::Core
