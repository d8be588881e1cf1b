// Something that can reload itself; true when it did.
#pragma once

namespace CobbalEngine::Core {

class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual bool Refresh() = 0;
};

}  // namespace CobbalEngine::Core
