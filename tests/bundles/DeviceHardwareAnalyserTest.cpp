/*
 * Checks which sprite variant the analyser picks for a given screen size and memory. Each test
 * fills m_qualitySettings, sets the simulated device through rt::Screen and rt::SystemInfo, and
 * compares the result of GetBundleVariantForDevice.
 */
#include <gtest/gtest.h>

#include "SystemInfo.h"
#include "bundles/DeviceHardwareAnalyser.h"
#include "rendering/Screen.h"

namespace {

using Variant = SpriteVariantsConstants::Variant;

class DeviceHardwareAnalyserTest : public ::testing::Test {
protected:
    // Screen and memory are static state that outlives the fixture, so they are put back for the
    // tests that follow.
    void TearDown() override {
        rt::Screen::Reset();
        rt::SystemInfo::SetSystemMemorySize(4096);
    }
    DeviceHardwareAnalyser analyser;
};

TEST_F(DeviceHardwareAnalyserTest, FirstSettingTheDevicePassesOnScreenAndMemory) {
    // Ordered from the most to the least demanding, because the first match wins. Memory equal to
    // the limit passes (4000 gives FOUR_K), while a screen side has to exceed its limit.
    analyser.m_qualitySettings = {
        {Variant::FOUR_K, {2560, 1440}, 4000}, {Variant::HD, {1280, 720}, 2000}, {Variant::SD, {0, 0}, 0}};
    struct Case {
        int width, height, memory;
        Variant variant;
    } cases[] = {
        {1920, 1080, 3000, Variant::HD},  // too small for 4k
        {1280, 720, 3000, Variant::SD},   // neither side exceeds the hd threshold
        {1080, 1920, 3000, Variant::HD},  // portrait: the long side is the height
        {1281, 600, 3000, Variant::HD},   // one side is enough
        {3840, 2160, 3000, Variant::HD},  // too little memory for 4k
        {3840, 2160, 4000, Variant::FOUR_K}, {1920, 1080, 1000, Variant::SD},
    };
    for (const Case& c : cases) {
        rt::Screen::SetResolution(c.width, c.height);
        rt::SystemInfo::SetSystemMemorySize(c.memory);
        EXPECT_EQ(analyser.GetBundleVariantForDevice(), c.variant)
            << c.width << "x" << c.height << " " << c.memory;
    }
}

TEST_F(DeviceHardwareAnalyserTest, NoneChosenGivesTheLastAndNoSettingsGiveNone) {
    // At 800x480 neither side exceeds either limit, so the last entry is returned although the
    // device fails it.
    analyser.m_qualitySettings = {{Variant::FOUR_K, {2560, 1440}, 4000}, {Variant::HD, {1280, 720}, 8000}};
    rt::Screen::SetResolution(800, 480);
    EXPECT_EQ(analyser.GetBundleVariantForDevice(), Variant::HD);
    analyser.m_qualitySettings.clear();
    EXPECT_EQ(analyser.GetBundleVariantForDevice(), std::nullopt);
}

}  // namespace
