#include "ArrayViews.h"

namespace orbit {

void ArrayView_byte::DestroyNative(void* h) {
    ORBIT_ENTRY("delete_orbit_ArrayView_byte", void(void*))(h);
}
uint32_t ArrayView_byte::size() {
    return ORBIT_ENTRY("orbit_ArrayView_byte_size", uint32_t(void*))(nativeHandle);
}
uint8_t ArrayView_byte::getat(uint32_t i) {
    return ORBIT_ENTRY("orbit_ArrayView_byte_getat", uint8_t(void*, uint32_t))(nativeHandle, i);
}
std::vector<uint8_t> ArrayView_byte::CreateCsArray(const std::shared_ptr<ArrayView_byte>& list) {
    const uint32_t n = list->size();
    std::vector<uint8_t> out(n);
    for (uint32_t i = 0; i < n; ++i) out[i] = list->getat(i);
    return out;
}

}  // namespace orbit
