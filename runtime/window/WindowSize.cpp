#include "WindowSize.h"

#include <algorithm>
#include <cstdint>

namespace rt {

WindowSize FitWindowSize(WindowSize wanted, WindowSize usable) {
    if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0) return wanted;
    if (wanted.width <= usable.width && wanted.height <= usable.height) return wanted;
    // The tighter direction decides; integer maths so the result never rounds past the usable area.
    const int64_t w = wanted.width, h = wanted.height;
    WindowSize fitted;
    if (int64_t{usable.width} * h <= int64_t{usable.height} * w) {
        fitted.width = usable.width;
        fitted.height = static_cast<int>(int64_t{usable.width} * h / w);
    } else {
        fitted.height = usable.height;
        fitted.width = static_cast<int>(int64_t{usable.height} * w / h);
    }
    fitted.width = std::max(fitted.width, 1);
    fitted.height = std::max(fitted.height, 1);
    return fitted;
}

}  // namespace rt
