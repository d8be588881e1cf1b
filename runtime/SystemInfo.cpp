/*
 * Getter and setter share one function-local static, so the default holds until the first set.
 */
#include "SystemInfo.h"

namespace rt {
namespace {

int& Memory() {
    static int megabytes = 4096;
    return megabytes;
}

}  // namespace

int SystemInfo::GetSystemMemorySize() {
    return Memory();
}

void SystemInfo::SetSystemMemorySize(int megabytes) {
    Memory() = megabytes < 0 ? 0 : megabytes;
}

}  // namespace rt
