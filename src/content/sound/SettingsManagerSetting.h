// The player's settings, by the number the settings screen stores them under.
#pragma once

#include <cstdint>

enum class SettingsManagerSetting : int32_t {
    MusicVolume = 0,
    SFXVolume = 1,
    UIVolume = 2,
};
