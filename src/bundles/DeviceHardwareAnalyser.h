// DeviceHardwareAnalyser: the data-asset singleton that picks the sprite variant a device can afford from
// its screen size and its memory, by the first quality setting the device passes ("Singletons/
// DeviceHardwareAnalyser" configures the settings).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Object.h"
#include "Vector2.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/utils/SpriteVariantsConstants.h"

class DeviceHardwareAnalyser : public CobbalEngine::Core::ScriptableSingleton<DeviceHardwareAnalyser> {
    RT_OBJECT(DeviceHardwareAnalyser, CobbalEngine::Core::ScriptableSingleton<DeviceHardwareAnalyser>,
              "DeviceHardwareAnalyser")
public:
    struct QualitySetting {
        SpriteVariantsConstants::Variant m_bundleVariant = SpriteVariantsConstants::Variant::SD;
        rt::Vector2 m_screenSizeThreshold;  // pixels: x for the long side, y for the short side
        int32_t m_amountOfRam = 0;          // megabytes of system memory
        RT_FIELDS(m_bundleVariant, m_screenSizeThreshold, m_amountOfRam)
    };

    std::vector<QualitySetting> m_qualitySettings;  // in priority order

    static void RegisterResolveInstanceMethod() { RegisterResolveInstance(); }

    // The first setting whose threshold the screen exceeds on one side at least (long side above x, or
    // short side above y) with at least its memory; the last setting when none passes; none without
    // settings.
    std::optional<SpriteVariantsConstants::Variant> GetBundleVariantForDevice() const;

    template <class V>
    void Reflect(V& v) {
        v("m_qualitySettings", m_qualitySettings);
    }
};
