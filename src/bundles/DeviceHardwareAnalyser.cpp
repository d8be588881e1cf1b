/*
 * Picks a sprite variant by testing the quality settings in their stored order against the current
 * screen and memory.
 */
#include "DeviceHardwareAnalyser.h"

#include <algorithm>

#include "SystemInfo.h"
#include "rendering/Screen.h"

std::optional<SpriteVariantsConstants::Variant> DeviceHardwareAnalyser::GetBundleVariantForDevice() const {
    if (m_qualitySettings.empty()) return std::nullopt;
    const int width = rt::Screen::GetWidth();
    const int height = rt::Screen::GetHeight();
    // Ordering the sides makes orientation irrelevant: 1080x1920 and 1920x1080 both give 1920 and
    // 1080.
    const auto longSide = static_cast<float>(std::max(width, height));
    const auto shortSide = static_cast<float>(std::min(width, height));
    const int memory = rt::SystemInfo::GetSystemMemorySize();
    for (const QualitySetting& setting : m_qualitySettings) {
        const bool screen =
            longSide > setting.m_screenSizeThreshold.x || shortSide > setting.m_screenSizeThreshold.y;
        // Memory equal to the setting passes, while a side equal to its threshold does not.
        if (screen && memory >= setting.m_amountOfRam) return setting.m_bundleVariant;
    }
    return m_qualitySettings.back().m_bundleVariant;
}
