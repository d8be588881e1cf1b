// KyServicesManager: the marker component of the persistent platform-services group object; the group's
// controllers sit beside it. Nothing of its own.
#pragma once

#include "MonoBehaviour.h"

namespace Kyr::Mobile::Services {

class KyServicesManager : public rt::MonoBehaviour {
    RT_OBJECT(KyServicesManager, rt::MonoBehaviour, "Kyr.Mobile.Services.KyServicesManager")
};

}  // namespace Kyr::Mobile::Services
