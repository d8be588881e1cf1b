// The kept lists of what the scenes hold: listed in the order a walk over the loaded scenes meets them, through
// objects made, parented, reordered, switched off and on, destroyed and carried to the persistent scene, and
// from a template's copy and a component added later, without walking the scenes.
#include <string>
#include <vector>

#include "Prefab.h"
#include "RuntimeFixture.h"
#include "SceneContents.h"
#include "Transform.h"

namespace rt_test {
namespace {

class Listed : public rt::MonoBehaviour {
    RT_OBJECT_INLINE_JSON(Listed, rt::MonoBehaviour, "Tests.Listed")
};
class ListedMore : public Listed {
    RT_OBJECT_INLINE_JSON(ListedMore, Listed, "Tests.ListedMore")
};

class KeptSceneContents : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        rt::TypeRegistry::Register(Listed::StaticType());
        rt::TypeRegistry::Register(ListedMore::StaticType());
    }
    rt::GameObject* Make(const char* name, rt::GameObject* parent = nullptr, bool listed = true) {
        auto* go = rt::GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        if (listed) go->AddComponent<Listed>();
        return go;
    }
    // The names of the objects of the kept list, and of a walk over the active objects, in order.
    static std::vector<std::string> Kept() {
        std::vector<rt::Component*> found;
        const uint64_t visits = rt::SceneSearchVisits();
        rt::SceneContents::ActiveInHierarchyOrder({&Listed::StaticType()}, found);
        EXPECT_EQ(rt::SceneSearchVisits(), visits) << "the kept list walked the scenes";
        std::vector<std::string> names;
        for (rt::Component* c : found) names.push_back(c->GetGameObject()->GetName());
        return names;
    }
    static std::vector<std::string> Walked() {
        std::vector<std::string> names;
        rt::detail::VisitLoadedObjects(false, [&](rt::GameObject* go) {
            for (size_t i = 0; i < go->GetComponentCount(); ++i)
                if (go->GetComponentAt(i)->IsA(Listed::StaticType())) names.push_back(go->GetName());
            return true;
        });
        return names;
    }
};

TEST_F(KeptSceneContents, ListsWhatAWalkFindsInTheWalksOrder) {
    // Made before the list is first asked for: the table's objects list them once.
    auto* a = Make("A");
    auto* a1 = Make("A1", a);
    auto* a2 = Make("A2", a);
    auto* b = Make("B");
    Make("B1", b, false);
    auto* b2 = Make("B2", Make("B1a", b->GetTransform()->GetChild(0)->GetGameObject(), false));
    EXPECT_EQ(Kept(), (std::vector<std::string>{"A", "A1", "A2", "B", "B2"}));

    struct Step {
        const char* name;
        std::function<void()> change;
    };
    WriteResource("Prefabs/Listed.json",
                  R"({"$type": "rt.GameObject", "name": "T", "components": [{"$type": "Tests.ListedMore"}],
                      "children": [{"$type": "rt.GameObject", "name": "TChild",
                                    "components": [{"$type": "Tests.Listed"}]}]})");
    rt::GameObject* prefab = rt::Prefab::Load("Prefabs/Listed");
    ASSERT_NE(prefab, nullptr);
    const std::vector<Step> steps{
        {"a child moves first", [&] { a2->GetTransform()->SetSiblingIndex(0); }},
        {"a root moves last", [&] { a->GetTransform()->SetAsLastSibling(); }},
        {"switched off", [&] { a->SetActive(false); }},
        {"switched on", [&] { a->SetActive(true); }},
        {"reparented", [&] { a1->GetTransform()->SetParent(b2->GetTransform(), false); }},
        {"a second component on an object", [&] { b->AddComponent<ListedMore>(); }},
        {"a template's copy", [&] { rt::Instantiate(prefab, a->GetTransform()); }},
        {"destroyed", [&] { rt::DestroyImmediate(b2); }},
        {"to the persistent scene", [&] { rt::DontDestroyOnLoad(b); }},
        {"a new root", [&] { Make("C"); }},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Kept(), Walked()) << s.name;
    }
    EXPECT_EQ(Walked(), (std::vector<std::string>{"A", "A2", "T(Clone)", "TChild", "C", "B", "B"}));
    // Templates and the objects they hold are on no scene: never listed.
    EXPECT_EQ(rt::SceneContents::ComponentsOf(Listed::StaticType()).size(), 7u);
}

}  // namespace
}  // namespace rt_test
