#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application.h"
#include "EndOfRun.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "Reflection.h"

namespace {

std::vector<std::string> g_heard;

// Records whether the run's scene objects were already gone when the resets ran.
class EndOfRunWitness : public rt::MonoBehaviour {
    RT_OBJECT(EndOfRunWitness, rt::MonoBehaviour, "Tests.EndOfRunWitness")
public:
    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
    }

protected:
    void OnDestroy() override { g_heard.push_back("destroyed"); }
};
RT_OBJECT_JSON(EndOfRunWitness)

// Each run's resets run once as it shuts down, after its scene objects are gone, in key order; registering a
// key again replaces its reset, so a registration made at every start still resets once per run.
TEST(EndOfRun, ResetsRunOnceAtTheEndOfEveryRunAfterTheSceneObjects) {
    g_heard.clear();
    rt::EndOfRun::Register("tests.b", [] { g_heard.push_back("b"); });
    rt::EndOfRun::Register("tests.a", [] { g_heard.push_back("first a"); });
    {
        rt::Application app;
        rt::EndOfRun::Register("tests.a", [] { g_heard.push_back("a"); });
        rt::GameObject::Create("witness")->AddComponent<EndOfRunWitness>();
        app.Step(1.0f / 60);
        EXPECT_TRUE(g_heard.empty());
        app.Shutdown();
        // Shutting down again (the destructor does) resets nothing more.
    }
    EXPECT_EQ(g_heard, (std::vector<std::string>{"destroyed", "a", "b"}));
    g_heard.clear();
    {
        rt::Application app;
        app.Step(1.0f / 60);
    }
    EXPECT_EQ(g_heard, (std::vector<std::string>{"a", "b"}));
    rt::EndOfRun::Register("tests.a", nullptr);
    rt::EndOfRun::Register("tests.b", nullptr);
}

}  // namespace
