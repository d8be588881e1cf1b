// RenderTextureFormat: the pixel formats a render target may take, with their names, and whether this
// engine's drawing backends can render into each. Both backends draw 8-bit RGBA, so the colour formats of
// 8 bits per channel are supported and the others are not.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace rt {

enum class RenderTextureFormat : int32_t {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    Shadowmap = 3,
    RGB565 = 4,
    ARGB4444 = 5,
    ARGB1555 = 6,
    Default = 7,
    ARGB2101010 = 8,
    DefaultHDR = 9,
    ARGB64 = 10,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
    ARGBInt = 17,
    RGInt = 18,
    RInt = 19,
    BGRA32 = 20,
    RGB111110Float = 22,
    RG32 = 23,
    RGBAUShort = 24,
    RG16 = 25,
    BGRA10101010_XR = 26,
    BGR101010_XR = 27,
    R16 = 28,
};

struct RenderTextureFormatName {
    RenderTextureFormat format;
    std::string_view name;
};

// Every format, in the order of their values.
inline constexpr std::array<RenderTextureFormatName, 28> kRenderTextureFormats{{
    {RenderTextureFormat::ARGB32, "ARGB32"},
    {RenderTextureFormat::Depth, "Depth"},
    {RenderTextureFormat::ARGBHalf, "ARGBHalf"},
    {RenderTextureFormat::Shadowmap, "Shadowmap"},
    {RenderTextureFormat::RGB565, "RGB565"},
    {RenderTextureFormat::ARGB4444, "ARGB4444"},
    {RenderTextureFormat::ARGB1555, "ARGB1555"},
    {RenderTextureFormat::Default, "Default"},
    {RenderTextureFormat::ARGB2101010, "ARGB2101010"},
    {RenderTextureFormat::DefaultHDR, "DefaultHDR"},
    {RenderTextureFormat::ARGB64, "ARGB64"},
    {RenderTextureFormat::ARGBFloat, "ARGBFloat"},
    {RenderTextureFormat::RGFloat, "RGFloat"},
    {RenderTextureFormat::RGHalf, "RGHalf"},
    {RenderTextureFormat::RFloat, "RFloat"},
    {RenderTextureFormat::RHalf, "RHalf"},
    {RenderTextureFormat::R8, "R8"},
    {RenderTextureFormat::ARGBInt, "ARGBInt"},
    {RenderTextureFormat::RGInt, "RGInt"},
    {RenderTextureFormat::RInt, "RInt"},
    {RenderTextureFormat::BGRA32, "BGRA32"},
    {RenderTextureFormat::RGB111110Float, "RGB111110Float"},
    {RenderTextureFormat::RG32, "RG32"},
    {RenderTextureFormat::RGBAUShort, "RGBAUShort"},
    {RenderTextureFormat::RG16, "RG16"},
    {RenderTextureFormat::BGRA10101010_XR, "BGRA10101010_XR"},
    {RenderTextureFormat::BGR101010_XR, "BGR101010_XR"},
    {RenderTextureFormat::R16, "R16"},
}};

// The format a render target takes when none is asked for.
inline constexpr RenderTextureFormat kDefaultRenderTextureFormat = RenderTextureFormat::ARGB32;

constexpr bool SupportsRenderTextureFormat(RenderTextureFormat format) {
    return format == RenderTextureFormat::ARGB32 || format == RenderTextureFormat::BGRA32 ||
           format == RenderTextureFormat::Default;
}

}  // namespace rt
