#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "engine/core/ComponentExtension.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ExtensionGameObject.h"
#include "engine/core/InnerScriptableObject.h"
#include "engine/core/MonoBehaviourExtension.h"
#include "engine/core/ScriptableObjectExtensions.h"

namespace {

class Gadget : public rt::MonoBehaviour {
    RT_OBJECT(Gadget, rt::MonoBehaviour, "Tests.Gadget")
public:
    int m_power = 0;
    std::string m_label;
    rt::Ref<rt::GameObject> m_target;
    int notSaved = 0;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_power", m_power);
        v("m_label", m_label);
        v("m_target", m_target);
    }
};

class ShopData : public InnerScriptableObject {
    RT_OBJECT(ShopData, InnerScriptableObject, "Tests.ShopData")
public:
    int m_price = 0;
    template <class V>
    void Reflect(V& v) {
        InnerScriptableObject::Reflect(v);
        v("m_price", m_price);
    }
};

class SceneObjectHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    static rt::GameObject* Child(rt::GameObject* parent, const std::string& name) {
        auto* child = rt::GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(SceneObjectHelpersTest, ActionOnTimeRunsEachFrameThenCompletes) {
    struct Case {
        float time;
        int actions;  // calls of the action before completion, with 0.1 s frames
    };
    for (const Case& c : {Case{0.0f, 1}, Case{0.25f, 3}}) {
        int actions = 0;
        int completions = 0;
        auto* owner = rt::GameObject::Create("owner")->AddComponent<Gadget>();
        MonoBehaviourExtension::ActionOnTime(
            owner, [&] { ++actions; }, c.time, [&] { ++completions; });
        EXPECT_EQ(actions, 0);                         // the first step is the next frame
        rt::DestroyImmediate(owner->GetGameObject());  // the routine outlives the component
        for (int frame = 0; frame < 10 && completions == 0; ++frame) {
            app_->Step(0.1f);
            if (completions == 0) EXPECT_LE(actions, c.actions);
        }
        EXPECT_EQ(actions, c.actions) << c.time;
        EXPECT_EQ(completions, 1) << c.time;
        app_->Step(0.1f);
        EXPECT_EQ(actions, c.actions);
    }
}

TEST_F(SceneObjectHelpersTest, EnablingComponentsReachesInactiveDescendants) {
    auto* root = rt::GameObject::Create("root");
    auto* a = root->AddComponent<Gadget>();
    auto* hidden = Child(root, "hidden");
    hidden->SetActive(false);
    auto* b = hidden->AddComponent<Gadget>();
    rt::LogCapture log;
    MonoBehaviourExtension::EnableChildrenComponents<Gadget>(a, false);
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_FALSE(b->IsEnabled());
    EXPECT_EQ(log.Count(">>> root False"), 1);
    EXPECT_EQ(log.Count(">>> hidden False"), 1);

    MonoBehaviourExtension::EnableMonoBehaviours<Gadget>(nullptr, {a, nullptr, b}, true);
    EXPECT_TRUE(a->IsEnabled());
    EXPECT_TRUE(b->IsEnabled());
}

TEST_F(SceneObjectHelpersTest, SiblingSearches) {
    auto* parent = rt::GameObject::Create("parent");
    auto* self = Child(parent, "self");
    self->AddComponent<Gadget>();
    auto* plain = Child(parent, "plain");
    auto* nested = Child(Child(parent, "holder"), "nested")->AddComponent<Gadget>();
    auto* later = Child(parent, "later")->AddComponent<Gadget>();
    (void)plain;

    EXPECT_EQ(MonoBehaviourExtension::GetComponentInSiblings<Gadget>(self->GetTransform()), nested);
    auto all = MonoBehaviourExtension::GetComponentsInSiblings<Gadget>(self->GetTransform());
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(*all, (std::vector<Gadget*>{nested, later}));

    auto* lonely = Child(rt::GameObject::Create("other"), "lonely");
    Child(lonely->GetTransform()->GetParent()->GetGameObject(), "empty");
    EXPECT_FALSE(MonoBehaviourExtension::GetComponentsInSiblings<Gadget>(lonely->GetTransform()).has_value());
    EXPECT_EQ(MonoBehaviourExtension::GetComponentInSiblings<Gadget>(parent->GetTransform()),
              nullptr);  // a root
}

TEST_F(SceneObjectHelpersTest, TagsLayersAndTaggedChildren) {
    auto* root = rt::GameObject::Create("root");
    auto* first = Child(root, "first");
    auto* deep = Child(first, "deep");
    auto* second = Child(root, "second");
    ExtensionGameObject::SetTagRecursively(root->GetTransform(), "Enemy");
    ExtensionGameObject::SetLayerMaskRecursively(root->GetTransform(), 9);
    for (auto* go : {root, first, deep, second}) {
        EXPECT_EQ(go->GetTag(), "Enemy");
        EXPECT_EQ(go->GetLayer(), 9);
    }

    first->SetTag("Untagged");
    deep->SetTag("Goal");
    second->SetTag("Goal");
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Goal", false), second);
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Goal", true), deep);
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Enemy", true), root);  // itself
    EXPECT_EQ(ExtensionGameObject::GetFirstChildWithTag(root, "Enemy", false), nullptr);
}

TEST_F(SceneObjectHelpersTest, CopiedComponentsTakeTheSavedFields) {
    auto* source = rt::GameObject::Create("source");
    auto* target = rt::GameObject::Create("target");
    auto* original = source->AddComponent<Gadget>();
    original->m_power = 7;
    original->m_label = "laser";
    original->m_target = target;
    original->notSaved = 3;
    auto* destination = rt::GameObject::Create("destination");
    rt::LogCapture log;
    Gadget* copy = ExtensionGameObject::CopyComponent(destination, original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Has("Initiating copy"));
    EXPECT_EQ(copy->GetGameObject(), destination);
    EXPECT_EQ(copy->m_power, 7);
    EXPECT_EQ(copy->m_label, "laser");
    EXPECT_EQ(copy->m_target.Get(), target);
    EXPECT_EQ(copy->notSaved, 0);
    EXPECT_EQ(ComponentExtension::Copy(original, rt::Transform::StaticType(), destination), nullptr);
}

TEST_F(SceneObjectHelpersTest, InstantiatedAssetsKeepTheirName) {
    auto* asset = rt::CreateInstance<ShopData>();
    asset->SetName("Shop Data");
    asset->m_price = 12;
    ShopData* copy = ScriptableObjectExtensions::Instantiate(asset);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, asset);
    EXPECT_EQ(copy->GetName(), "Shop Data");
    EXPECT_EQ(copy->m_price, 12);
    EXPECT_EQ(ScriptableObjectExtensions::Instantiate<ShopData>(nullptr), nullptr);
}

}  // namespace
