#include "view/hud/ViewHudRegistration.h"

#include "ExecutionOrder.h"
#include "TypeInfo.h"
#include "view/camera/CameraManager.h"
#include "view/camera/ReconnectCamera.h"

namespace ProjectVantor::View {

void RegisterViewHudTypes() {
    rt::TypeRegistry::Register(CameraManager::StaticType());
    rt::TypeRegistry::Register(ReconnectCamera::StaticType());
}

}  // namespace ProjectVantor::View
