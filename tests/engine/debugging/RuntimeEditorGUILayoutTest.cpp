/*
 * Checks that GetFormattedName capitalises the first letter and puts a space before each later
 * capital, so "maxHealth" gives "Max Health" and "HP" gives "H P".
 */
#include <gtest/gtest.h>

#include "engine/debugging/RuntimeEditorGUILayout.h"

namespace CobbalEngine::Debugging {
namespace {

TEST(RuntimeEditorGUILayoutTest, FormattedNames) {
    struct Case {
        const char* label;
        const char* name;
    };
    for (const Case& c : {Case{"maxHealth", "Max Health"}, Case{"HP", "H P"}, Case{"speed", "Speed"},
                          Case{"", ""}, Case{"x", "X"}, Case{"m_value", "M_value"}})
        EXPECT_EQ(RuntimeEditorGUILayout::GetFormattedName(c.label), c.name) << c.label;
}

}  // namespace
}  // namespace CobbalEngine::Debugging
