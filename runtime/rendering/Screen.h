// Screen: the device's display as the frame sees it: size in pixels, safe area and density.
//
// Headless, the screen is whatever tests or the window backend set (1920 x 1080 by default). A new size
// resets the safe area to the whole screen. Main thread only.
#pragma once

#include "Rect.h"

namespace rt {

class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    // Sizes below 1 pixel are refused with an error line.
    static void SetResolution(int width, int height);

    // In pixels, origin at the bottom left.
    static Rect GetSafeArea();
    // Clipped to the screen.
    static void SetSafeArea(Rect area);

    static float GetDpi();
    static void SetDpi(float dpi);

    // Back to 1920 x 1080, the whole screen safe, 326 dpi.
    static void Reset();
};

}  // namespace rt
