/*
 * Checks the engine's small static helpers: time texts, bit tests, float trimming and hex, guarded
 * iteration, text hashing and type-name search. Most tests feed literal inputs and compare exact
 * results, with tables where one rule has many edge cases. The tests share no state, so they can
 * run in any order. The boundary inputs matter most, since they pin sign handling, bit-number
 * wrapping, truncation and refusal of missing callbacks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/utils/ExtensionMethods.h"
#include "engine/utils/FloatExtension.h"
#include "engine/utils/IntExtensions.h"
#include "engine/utils/TrackingUtils.h"
#include "engine/utils/TypeExtensions.h"

namespace {

using CobbalEngine::FloatExtension;
using CobbalEngine::IntExtensions;
using CobbalEngine::TrackingUtils;

TEST(IntExtensions, TimeStrings) {
    struct Case {
        int32_t seconds;
        const char* full;
        const char* shortText;
    };
    // The full form adds hours, then days, as the value grows, while the short form keeps counting
    // minutes: 4500 seconds is 01:15:00 in full but 75:00 in short. The sign goes in front and the
    // parts come from the magnitude. The smallest int32_t has no positive counterpart in 32 bits,
    // so its last row fails if the value is simply negated in that type.
    const Case cases[] = {
        {0, "00:00", "0:00"},
        {5, "00:05", "0:05"},
        {59, "00:59", "0:59"},
        {60, "01:00", "1:00"},
        {-65, "-01:05", "-1:05"},
        {754, "12:34", "12:34"},
        {3725, "01:02:05", "62:05"},
        {4500, "01:15:00", "75:00"},
        {36000, "10:00:00", "600:00"},
        {90061, "1d01:01:01", "1501:01"},
        {-90061, "-1d01:01:01", "-1501:01"},
        {std::numeric_limits<int32_t>::min(), "-24855d03:14:08", "-35791394:08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntExtensions::ToTimeString(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(IntExtensions::ToShortTimeString(c.seconds), c.shortText) << c.seconds;
    }
}

TEST(IntExtensions, Flags) {
    // The second argument is a bit number, not a mask: 0b1000 has bit 3 set and bit 2 clear.
    EXPECT_TRUE(IntExtensions::ContainsFlag(int32_t{0b1000}, 3));
    EXPECT_FALSE(IntExtensions::ContainsFlag(int32_t{0b1000}, 2));
    EXPECT_TRUE(IntExtensions::ContainsFlag(int32_t{0b1000}, 35));  // bit numbers wrap at 32
    // Bit 31 is the sign bit, so the masked result is negative here and a test for greater than
    // zero would miss it.
    EXPECT_TRUE(IntExtensions::ContainsFlag(std::numeric_limits<int32_t>::min(), 31));
    EXPECT_TRUE(IntExtensions::ContainsFlag(uint64_t{1} << 40, 40));
    EXPECT_TRUE(IntExtensions::ContainsFlag(uint64_t{1} << 40, 104));  // and at 64

    // The list holds bit numbers that must be combined with OR. Adding the masks would turn 3, 3
    // into 8 + 8 = 16 and look at the wrong bit.
    const std::vector<int32_t> repeated{3, 3};
    EXPECT_TRUE(IntExtensions::ContainsFlags(0b1000, repeated));
    EXPECT_FALSE(IntExtensions::ContainsFlags(0b0100, repeated));
    // One shared bit is enough for ContainsFlags: 0b1010 and 0b0011 meet in bit 1.
    // ContainsAllFlags needs both low bits, and a request for no flags is met by any value.
    EXPECT_TRUE(IntExtensions::ContainsFlags(0b1010, 0b0011));
    EXPECT_TRUE(IntExtensions::ContainsAllFlags(0b1011, 0b0011));
    EXPECT_FALSE(IntExtensions::ContainsAllFlags(0b1001, 0b0011));
    EXPECT_TRUE(IntExtensions::ContainsAllFlags(0b1001, 0));
    // Here the first value may hold nothing outside the mask. Zero therefore passes, while 0b1100
    // fails because of bit 3.
    EXPECT_TRUE(IntExtensions::ContainsFlagsOnly(0, 0b0110));
    EXPECT_TRUE(IntExtensions::ContainsFlagsOnly(0b0100, 0b0110));
    EXPECT_FALSE(IntExtensions::ContainsFlagsOnly(0b1100, 0b0110));
    const std::vector<int32_t> bits{1, 2};
    EXPECT_TRUE(IntExtensions::ContainsFlagsOnly(0b0110, bits));
    EXPECT_FALSE(IntExtensions::ContainsAllFlags(0b0010, bits));
}

TEST(FloatExtension, TrimAndColorHex) {
    EXPECT_EQ(FloatExtension::Trim(3.75f), 0.75f);
    EXPECT_EQ(FloatExtension::Trim(-2.5f), -0.5f);
    EXPECT_EQ(FloatExtension::Trim(0.25f), 0.25f);
    EXPECT_EQ(FloatExtension::Trim(-0.25f), -0.25f);
    EXPECT_EQ(FloatExtension::Trim(3e10f), 0.0f);  // beyond the int range: no overflowing conversion

    EXPECT_EQ(FloatExtension::ToColorHex(1.0f), "ff");
    // The scaled value is truncated, not rounded: 0.5 * 255 = 127.5 gives 127, which is 7f. In the
    // same way 0.1 gives 25, or 19 in hex.
    EXPECT_EQ(FloatExtension::ToColorHex(0.5f), "7f");
    EXPECT_EQ(FloatExtension::ToColorHex(0.0f), "00");
    EXPECT_EQ(FloatExtension::ToColorHex(0.1f), "19");
    EXPECT_THROW(FloatExtension::ToColorHex(1.01f), std::out_of_range);
    EXPECT_THROW(FloatExtension::ToColorHex(-0.01f), std::out_of_range);
}

TEST(ExtensionMethods, ForEachRefusesAnAbsentAction) {
    std::vector<int> seen;
    Kyr::ExtensionMethods::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    std::function<void(int)> absent;
    // EXPECT_THROW would check the type alone; catching by hand also lets the message, the name of
    // the missing argument, be compared.
    try {
        Kyr::ExtensionMethods::ForEach(seen, absent);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "action");
    }
    // A plain null function pointer needs its own check, since calling it is undefined behaviour,
    // whereas an empty std::function throws its own exception type.
    void (*none)(int) = nullptr;
    EXPECT_THROW(Kyr::ExtensionMethods::ForEach(seen, none), std::invalid_argument);
}

TEST(TrackingUtils, SdbmOverUtf16Units) {
    EXPECT_EQ(TrackingUtils::SDBM(""), 0);
    EXPECT_EQ(TrackingUtils::SDBM("a"), 97);
    // Each step multiplies the hash by 65599 and adds the next unit, so "ab" gives 97 * 65599 + 98
    // = 6363201.
    EXPECT_EQ(TrackingUtils::SDBM("ab"), 97 * 65599 + 98);
    // "é" is one unit 0xE9, not its two UTF-8 bytes.
    EXPECT_EQ(TrackingUtils::SDBM("\xC3\xA9"), 0xE9);
    // Long texts wrap in 32 bits.
    uint32_t h = 0;
    // The expected value is built in unsigned arithmetic, where wrapping is well defined; signed
    // overflow would not be.
    for (char c : std::string("level_complete_chapter_3")) h = h * 65599u + static_cast<unsigned char>(c);
    EXPECT_EQ(TrackingUtils::SDBM("level_complete_chapter_3"), static_cast<int32_t>(h));
}

// A type's simple name, then its declared interfaces from the last to the first, then each base in turn.
TEST(TypeExtensions, NameContainsRecursivelySearchesNamesInterfacesAndBases) {
    // The base pointers link leaf to middle to root, and each record must outlive those that point
    // to it. The names carry a dotted prefix that the search ignores, which is why "Shop" is not
    // found below.
    const rt::TypeInfo root = rt::MakeTypeInfo("Tests.BaseWidget", nullptr, nullptr);
    const rt::TypeInfo middle = rt::MakeTypeInfo("Tests.Panel", &root, nullptr);
    const rt::TypeInfo leaf = rt::MakeTypeInfo("Other.Shop.StorePopup", &middle, nullptr);
    rt::DeclareInterface(middle, "IRefreshable");
    rt::DeclareInterface(middle, "IUpdatable");
    rt::DeclareInterface(middle, "IUpdatable");  // once
    EXPECT_EQ(middle.interfaces.size(), 2u);
    // Matching is by case-sensitive fragment, so "Popup" is found and "popup" is not. An empty
    // fragment occurs in every name.
    const struct {
        const char* name;
        bool found;
    } cases[] = {{"Popup", true},  {"Store", true},  {"Shop", false}, {"Refresh", true}, {"Updatable", true},
                 {"Widget", true}, {"popup", false}, {"Panel", true}, {"", true},        {"Missing", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TypeExtensions::NameContainsRecursively(leaf, c.name), c.found) << c.name;
    EXPECT_FALSE(TypeExtensions::NameContainsRecursively(root, "Panel")) << "bases only, never derived types";
}

}  // namespace
