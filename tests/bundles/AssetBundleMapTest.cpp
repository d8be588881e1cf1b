// The bundle map's JSON goes through the limited reader: a deep or malformed document is refused with the
// reason, never read.
#include <gtest/gtest.h>

#include <string>

#include "bundles/AssetBundleMap.h"

namespace {

using CobbalEngine::AssetBundles::AssetBundleMap;

TEST(AssetBundleMapTest, DeepOrMalformedDocumentsAreRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::string json;
        const char* reason;
    };
    const Case cases[] = {
        {"deep", "{\"ids\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         "not readable JSON"},
        {"truncated", R"({"ids": ["a")", "not readable JSON"},
        {"not an object", "[1, 2]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AssetBundleMap::Parse(c.json, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
