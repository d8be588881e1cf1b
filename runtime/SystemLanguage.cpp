#include "SystemLanguage.h"

namespace rt {
namespace {
SystemLanguage g_deviceLanguage = SystemLanguage::English;
}

SystemLanguage GetDeviceLanguage() {
    return g_deviceLanguage;
}
void SetDeviceLanguage(SystemLanguage language) {
    g_deviceLanguage = language;
}

}  // namespace rt
