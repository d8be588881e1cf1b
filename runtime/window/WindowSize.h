// WindowSize: the size a new window opens at. The wanted size (the screen's) is kept when it fits inside the
// display's usable area; otherwise it is scaled down, aspect kept, to the largest size that fits. A display
// that reports no usable area leaves the wanted size as it is.
#pragma once

namespace rt {

struct WindowSize {
    int width = 0;
    int height = 0;

    bool operator==(const WindowSize&) const = default;
};

// Never larger than `usable` in either direction, never smaller than 1 x 1; the wanted size unchanged when
// either size is not positive.
WindowSize FitWindowSize(WindowSize wanted, WindowSize usable);

}  // namespace rt
