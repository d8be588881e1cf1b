// KyMonoSingleton<T>: the base of the platform-services controllers. The first instance wins and a root one
// survives scene loads; a later copy destroys its whole object. Unlike a scene singleton, Instance never
// answers none: when no instance exists it is found in the loaded scenes, else created on a new root object
// named after T.
#pragma once

#include "engine/core/ISingleton.h"
#include "engine/core/MonoSingleton.h"

namespace Kyr::Mobile::Core {

template <class T>
class KyMonoSingleton : public CobbalEngine::Core::MonoSingleton<T>,
                        public CobbalEngine::Core::ILazyInstantiatable {};

}  // namespace Kyr::Mobile::Core
