/*
 * Tests a reference that remembers a component by its path of child indexes under a root, so that
 * it can find the counterpart after the hierarchy was destroyed and built again. While the
 * component lives it is returned directly; once it is gone, the path is walked from the root. A
 * component that cannot be reached gives null and a warning.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Reflection.h"
#include "engine/core/RespawnableReference.h"

namespace CobbalEngine::Core {
namespace {

// An empty component, there only to be found by its type.
class Marker : public rt::MonoBehaviour {
    RT_OBJECT(Marker, rt::MonoBehaviour, "Tests.Marker")
};
RT_OBJECT_JSON(Marker)

class RespawnableReferenceTest : public ::testing::Test {
protected:
    void SetUp() override { app_ = std::make_unique<rt::Application>(); }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    // `count` children under parent; returns them.
    static std::vector<rt::GameObject*> Children(rt::GameObject* parent, int count) {
        std::vector<rt::GameObject*> out;
        for (int i = 0; i < count; ++i) {
            auto* child = rt::GameObject::Create("child" + std::to_string(i));
            // Children are attached in order of creation, so an element's place in the returned
            // list is also its child index.
            child->GetTransform()->SetParent(parent->GetTransform());
            out.push_back(child);
        }
        return out;
    }
    // The root's visual: four children, the fourth with two children, a Marker on the second of those.
    static Marker* BuildVisual(rt::GameObject* root) {
        // Index 3 on the first level and index 1 on the second give the path {3, 1} that the tests
        // expect.
        auto level1 = Children(root, 4);
        auto level2 = Children(level1[3], 2);
        return level2[1]->AddComponent<Marker>();
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(RespawnableReferenceTest, FindsTheComponentAgainOnARebuiltHierarchy) {
    auto* root = rt::GameObject::Create("root");
    Marker* original = BuildVisual(root);
    RespawnableReference<Marker> reference(original, root->GetTransform());
    ASSERT_TRUE(reference.Path().has_value());
    EXPECT_EQ(*reference.Path(), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(reference.Get(), original);  // alive: no walk

    // Immediate destruction shortens the child list at once, so the loop runs from the last index
    // down and the remaining indexes stay valid.
    for (int i = root->GetTransform()->GetChildCount() - 1; i >= 0; --i)
        rt::DestroyImmediate(root->GetTransform()->GetChild(i)->GetGameObject());
    Marker* rebuilt = BuildVisual(root);
    EXPECT_NE(rebuilt, nullptr);
    // The conversion to a pointer looks the component up too, and here finds the one in the new
    // hierarchy at {3, 1}.
    EXPECT_EQ(static_cast<Marker*>(reference), rebuilt);
}

TEST_F(RespawnableReferenceTest, WithoutAComponentItIsNull) {
    auto* root = rt::GameObject::Create("root");
    RespawnableReference<Marker> reference(nullptr, root->GetTransform());
    EXPECT_FALSE(reference.Path().has_value());
    EXPECT_EQ(reference.Get(), nullptr);
    // A default-constructed reference has neither component nor root, and still answers null.
    EXPECT_EQ(RespawnableReference<Marker>().Get(), nullptr);
}

TEST_F(RespawnableReferenceTest, UnreachableComponentsGiveNullWithAWarning) {
    auto* root = rt::GameObject::Create("root");
    auto* stranger = rt::GameObject::Create("stranger")->AddComponent<Marker>();
    rt::LogCapture log;
    RespawnableReference<Marker> outside(stranger, root->GetTransform());
    // Being outside the root does not matter while the component lives, since no path is needed.
    EXPECT_EQ(outside.Get(), stranger);
    rt::DestroyImmediate(stranger->GetGameObject());
    EXPECT_EQ(outside.Get(), nullptr);
    // One warning in all, although Get was called twice: the lookup that found the living
    // component logged none.
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 1);

    // A rebuilt hierarchy without the recorded child.
    RespawnableReference<Marker> inside(BuildVisual(root), root->GetTransform());
    for (int i = root->GetTransform()->GetChildCount() - 1; i >= 0; --i)
        rt::DestroyImmediate(root->GetTransform()->GetChild(i)->GetGameObject());
    // Only indexes 0 and 1 exist now, so the walk along {3, 1} stops at its first step.
    Children(root, 2);
    EXPECT_EQ(inside.Get(), nullptr);
    EXPECT_TRUE(log.HasFragment("has no child 3"));
}

}  // namespace
}  // namespace CobbalEngine::Core
