// The test and debugging components without behaviour: a scene can name each, it stays on its object, and
// the fields it was authored with are read and written back.
#include "../SessionTestSupport.h"

#include "Reflection.h"
#include "session/devtools/DebugComponents.h"

namespace SessionTest {
namespace {

// Creates the debugging components from their registered names, without naming their C++ types.
// The type registry turns a name into the type information that AddComponent builds the component
// from, so a changed name fails in both tests. One test checks that the component outlives a
// frame, and the other passes its fields through the JSON reader and writer.
TEST_F(SessionFixture, DebugComponentsAreFoundByNameAndStayOnTheirObject) {
    for (const char* name :
         {"MemoryText", "NoActionAreaDebug", "ObjectVisualiserForTest", "ObjectsVisualiserForTests",
          "StatSlider", "StateMachineTest", "RigidBodyTest", "HideDebugStuffCheats", "ViewLevel", "TestModel",
          "OddsElement", "PlayerTest", "TrampolineTest", "ColliderTest", "DebugBoot"}) {
        SCOPED_TRACE(name);
        const rt::TypeInfo* type = rt::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr);
        auto* go = rt::GameObject::Create(name);
        // The Ref turns false when its component is destroyed, so testing it again after Step
        // shows that the component did not remove itself.
        rt::Ref<rt::Component> component(go->AddComponent(*type));
        ASSERT_TRUE(component);
        Step();
        EXPECT_TRUE(component);
        EXPECT_EQ(component->GetType().name, name);
    }
}

TEST_F(SessionFixture, DebugComponentsKeepTheirDefaultsAndReadTheirFields) {
    struct Case {
        const char* name;
        const char* defaults;  // the members as a fresh component writes them
        const char* authored;  // members read from a scene, written back unchanged
    };
    // Authored values differ from the defaults, such as m_playerId going from 2 to 3, so a read
    // that changed nothing would be noticed.
    for (const Case& c : {
             Case{"OddsElement", R"({"m_itemName": "", "m_itemOdds": ""})",
                  R"({"m_itemName": "Gold", "m_itemOdds": "12.5%"})"},
             Case{"PlayerTest", R"({"m_playerId": 2})", R"({"m_playerId": 3})"},
             Case{"TrampolineTest", R"({"externalForce": {"x": 0.0, "y": 0.0}})",
                  R"({"externalForce": {"x": 1.5, "y": -2.0}})"},
             Case{"ColliderTest", R"({"m_Layer": 1})", R"({"m_Layer": 5})"},
             Case{"DebugBoot", R"({"m_startingContext": "", "m_additiveScenes": []})",
                  R"({"m_startingContext": "MainMenu", "m_additiveScenes": ["Hud", "Audio"]})"},
         }) {
        SCOPED_TRACE(c.name);
        auto* component = rt::GameObject::Create(c.name)->AddComponent(*rt::TypeRegistry::Find(c.name));
        const rt::Json defaults = rt::Json::parse(c.defaults);
        rt::Json written = rt::ToJson(*component);
        // Only the members listed in the case are compared; a component may write others.
        for (const auto& [member, value] : defaults.items()) EXPECT_EQ(written[member], value) << member;

        const rt::Json authored = rt::Json::parse(c.authored);
        EXPECT_TRUE(rt::FromJson(authored, *component).empty());
        // Written out anew, so the values compared come from the component's fields and not from
        // the input.
        written = rt::ToJson(*component);
        for (const auto& [member, value] : authored.items()) EXPECT_EQ(written[member], value) << member;
    }
}

}  // namespace
}  // namespace SessionTest
