// Singleton kinds: the marker interface of every singleton, and the marker of scene singletons that may be
// created on demand on a new root object.
#pragma once

namespace CobbalEngine::Core {

class ISingleton {
public:
    virtual ~ISingleton() = default;
};

// A MonoSingleton<T> whose T also derives from this is created on a new root object when asked for and
// absent.
class ILazyInstantiatable {};

}  // namespace CobbalEngine::Core
