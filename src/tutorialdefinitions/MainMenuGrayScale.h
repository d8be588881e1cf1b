// The main menu's grey-scale material, which the tutorial widgets give to the elements they freeze. The
// main-menu manager owns the material and installs the look-up when it wakes; without one the look-up
// answers none and frozen elements keep their material (they are still made inert).
#pragma once

#include <functional>

#include "rendering/Material.h"

struct MainMenuGrayScale {
    static inline std::function<rt::Material*()> m_grayScaleMaterial;

    static rt::Material* Material() { return m_grayScaleMaterial ? m_grayScaleMaterial() : nullptr; }
};
