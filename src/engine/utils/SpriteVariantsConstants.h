// The names of the sprite quality variants.
#pragma once

#include <cstdint>
#include <string_view>

class SpriteVariantsConstants {
public:
    static constexpr std::string_view FOUR_K = "4k";
    static constexpr std::string_view HD = "hd";
    static constexpr std::string_view SD = "sd";

    enum class Variant : int32_t { FOUR_K = 0, HD = 1, SD = 2 };

    // "4k", "hd" or "sd"; the empty text for any other value.
    static constexpr std::string_view GetVariantName(Variant variant) {
        switch (variant) {
            case Variant::FOUR_K:
                return FOUR_K;
            case Variant::HD:
                return HD;
            case Variant::SD:
                return SD;
        }
        return {};
    }
};
