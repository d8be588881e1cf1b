/*
 * Checks parenting, rotation, sibling order, component and object searches, tags, layers and
 * rectangle layout on small scenes built inside the tests. Objects come from the fixture's Make,
 * which appends a new object to its parent, so the order of the Make calls is also the starting
 * sibling order. The component types declared here exist to be searched for: by exact type, by
 * base class or through a plain interface. Refused operations are judged by counting logged
 * errors, so the log capture has to be alive before the refused call, and by checking that the
 * state did not change.
 */
#include <array>

#include "Prefab.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "RuntimeFixture.h"

namespace rt_test {
namespace {

class Hierarchy : public RuntimeTest {
protected:
    // Creates a scene root when parent is null. Otherwise the false passed to SetParent keeps the
    // new object's local values, so it sits at the parent's origin rather than holding its world
    // pose.
    rt::GameObject* Make(const char* name, rt::GameObject* parent = nullptr) {
        auto* go = rt::GameObject::Create(name);
        if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
        return go;
    }
};

// Deliberately outside the runtime's object types: searches by this interface have to work
// although it has no RT_OBJECT declaration.
struct ISelectable {
    virtual ~ISelectable() = default;
    virtual int Id() const = 0;
};

class Button : public rt::MonoBehaviour, public ISelectable {
    RT_OBJECT(Button, rt::MonoBehaviour, "Tests.Button")
public:
    int Id() const override { return 7; }
};
RT_OBJECT_JSON(Button)

TEST_F(Hierarchy, SetParentKeepsWorldPoseOrLocalValues) {
    auto* parent = Make("P");
    parent->GetTransform()->SetLocalPosition({10, 0, 0});
    parent->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto* child = Make("C");
    child->GetTransform()->SetLocalPosition({1, 1, 0});

    child->GetTransform()->SetParent(parent->GetTransform(), true);
    EXPECT_EQ(child->GetTransform()->GetPosition(), rt::Vector3(1, 1, 0));
    EXPECT_EQ(child->GetTransform()->GetLossyScale(), rt::Vector3(1, 1, 1));
    // (1,1) relative to a parent at (10,0) turned 90 degrees and scaled 2: local (0.5, 4.5).
    EXPECT_EQ(child->GetTransform()->GetLocalPosition(), rt::Vector3(0.5f, 4.5f, 0));
    // The child had no world rotation, so its local angle has to cancel the parent's 90 degrees.
    // The result, -90, is reported as 270.
    EXPECT_NEAR(child->GetTransform()->GetLocalEulerAngles().z, 270, 1e-3);

    child->GetTransform()->SetParent(nullptr, false);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    EXPECT_EQ(child->GetTransform()->GetLocalPosition(), rt::Vector3(1, 0, 0));
    // The local point (1,0) is scaled by 2 to (2,0), turned 90 degrees to (0,2), then moved by
    // (10,0), which gives (10,2).
    EXPECT_EQ(child->GetTransform()->GetPosition(), rt::Vector3(10, 2, 0));
    // A transform's own world position is its local origin, whatever rotation and scale it kept
    // from the earlier reparenting.
    EXPECT_EQ(child->GetTransform()->InverseTransformPoint({10, 2, 0}), rt::Vector3::Zero());
    EXPECT_EQ(parent->GetTransform()->TransformPoint({1, 0, 0}), rt::Vector3(10, 2, 0));
}

TEST_F(Hierarchy, RotationsRoundTrip) {
    // Angles past 180 must come back in the same form: 270 has to read as 270, not -90.
    for (float z : {0.f, 30.f, 90.f, 179.f, 270.f}) {
        auto q = rt::Quaternion::Euler(0, 0, z);
        EXPECT_NEAR(q.EulerAngles().z, z, 1e-3) << z;
    }
    // With all three axes turned at once, the angles come back only if composing and extracting
    // use the same axis order.
    rt::Vector3 e{20, 40, 60};
    auto back = rt::Quaternion::Euler(e).EulerAngles();
    EXPECT_NEAR(back.x, 20, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    EXPECT_NEAR(back.z, 60, 1e-3);
    EXPECT_EQ(rt::Quaternion::Euler(0, 0, 90) * rt::Vector3(1, 0, 0), rt::Vector3(0, 1, 0));
    auto* go = Make("A");
    go->GetTransform()->SetUp({1, 0, 0});
    EXPECT_EQ(go->GetTransform()->GetUp(), rt::Vector3(1, 0, 0));
}

TEST_F(Hierarchy, RefusesCycles) {
    auto* a = Make("A");
    auto* b = Make("B", a);
    rt::LogCapture log;
    // Both calls would close a loop: the first puts a under its own child, the second under
    // itself. Each logs one error and leaves the links as they were.
    a->GetTransform()->SetParent(b->GetTransform());
    a->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 2);
    EXPECT_EQ(a->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(b->GetTransform()->GetParent(), a->GetTransform());
}

TEST_F(Hierarchy, SiblingOrder) {
    auto* root = Make("Root");
    auto* a = Make("a", root);
    auto* b = Make("b", root);
    auto* c = Make("c", root);
    // Joins the children's names in their current order and reads root afresh on each call, so it
    // can be reused after every move.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root->GetTransform()->GetChildCount(); ++i)
            s += root->GetTransform()->GetChild(i)->GetGameObject()->GetName();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    a->GetTransform()->SetAsLastSibling();
    EXPECT_EQ(names(), "bca");
    c->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(names(), "cba");
    // An index past the end is clamped to the last place, so b moves behind a and "cba" becomes
    // "cab".
    b->GetTransform()->SetSiblingIndex(99);
    EXPECT_EQ(names(), "cab");
    EXPECT_EQ(a->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetTransform()->GetChild(3), nullptr);
    EXPECT_EQ(root->GetTransform()->GetChild(-1), nullptr);
    // Roots have an order within their scene too.
    auto* other = Make("Other");
    // Root was made first and holds index 0. Its children a, b and c do not count among the roots.
    EXPECT_EQ(other->GetTransform()->GetSiblingIndex(), 1);
    other->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetRootGameObjects().front(), other);
}

TEST_F(Hierarchy, ComponentSearches) {
    auto* root = Make("Root");
    auto* mid = Make("Mid", root);
    auto* leaf = Make("Leaf", mid);
    auto* hidden = Make("Hidden", root);
    // Inactive but still in the tree, so every search below shows whether it takes in inactive
    // objects.
    hidden->SetActive(false);
    auto* deep = leaf->AddComponent<Button>();
    auto* off = hidden->AddComponent<Button>();
    root->AddComponent<Quiet>();

    EXPECT_EQ(leaf->GetComponent<ISelectable>(), static_cast<ISelectable*>(deep));  // by interface
    // GetComponent looks at the object itself only; the Button two levels down needs the
    // InChildren form.
    EXPECT_EQ(root->GetComponent<Button>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Button>(), deep);
    std::vector<ISelectable*> all;
    // The element type of the vector picks what is searched for, and true takes in the Button on
    // the inactive object.
    root->GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 2u);
    std::vector<Button*> active;
    root->GetComponentsInChildren(active);
    EXPECT_EQ(active, (std::vector<Button*>{deep}));
    // The object the search starts from is held to the same rule: being inactive, it hides even
    // its own component unless true is passed.
    EXPECT_EQ(hidden->GetComponentInChildren<Button>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Button>(true), off);
    EXPECT_NE(leaf->GetComponentInParent<Quiet>(), nullptr);
    // A search through the parents begins at the component's own object, so deep finds itself.
    EXPECT_EQ(deep->GetComponentInParent<rt::MonoBehaviour>(), deep);
    EXPECT_EQ(leaf->GetComponent(Button::StaticType()), deep);

    EXPECT_EQ(rt::FindObjectOfType<ISelectable>(), static_cast<ISelectable*>(deep));
    EXPECT_EQ(rt::FindObjectsOfType<Button>(true).size(), 2u);
    // Transform paths are relative and leave out the starting object's name. They also reach
    // inactive children, unlike GameObject::Find, which takes a path from the root or a bare name
    // at any depth.
    EXPECT_EQ(root->GetTransform()->Find("Mid/Leaf"), leaf->GetTransform());
    EXPECT_EQ(root->GetTransform()->Find("Hidden"), hidden->GetTransform());
    EXPECT_EQ(rt::GameObject::Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(rt::GameObject::Find("Leaf"), leaf);
    EXPECT_EQ(rt::GameObject::Find("Hidden"), nullptr);  // inactive objects are not found
}

// Has no state, since only its type matters. SearchedMore derives from it so that one component
// can answer a search for either type.
class Searched : public rt::MonoBehaviour {
    RT_OBJECT(Searched, rt::MonoBehaviour, "Tests.Searched")
};
RT_OBJECT_JSON(Searched)
class SearchedMore : public Searched {
    RT_OBJECT(SearchedMore, Searched, "Tests.SearchedMore")
};
RT_OBJECT_JSON(SearchedMore)

// A scene-wide search for a type no scene object carries answers without walking the scene (a template's
// components do not count); once one is there, on any object that may hold it, the search walks and finds it.
TEST_F(Hierarchy, SearchesForATypeNobodyCarriesWalkNoScene) {
    // The template below names its component type by string, so the types are registered before it
    // is loaded.
    rt::TypeRegistry::Register(Searched::StaticType());
    rt::TypeRegistry::Register(SearchedMore::StaticType());
    auto* root = Make("Root");
    // Gives a walk something to visit, so that one made by mistake would show in the visit
    // counter.
    for (int i = 0; i < 20; ++i) Make("Child", root);
    WriteResource("Prefabs/Searched.json",
                  R"({"$type": "rt.GameObject", "name": "T", "components": [{"$type": "Tests.SearchedMore"}]})");
    rt::GameObject* prefab = rt::Prefab::Load("Prefabs/Searched");
    ASSERT_NE(prefab, nullptr);
    uint64_t before = rt::SceneSearchVisits();
    EXPECT_EQ(rt::FindObjectOfType<Searched>(true), nullptr);
    EXPECT_TRUE(rt::FindObjectsOfType<SearchedMore>(true).empty());
    EXPECT_EQ(rt::SceneSearchVisits(), before);

    // A copy of the template joins the scene under the root; a subclass counts for its bases.
    rt::GameObject* copy = rt::Instantiate(prefab, root->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(rt::FindObjectOfType<Searched>(), copy->GetComponent<Searched>());
    EXPECT_GT(rt::SceneSearchVisits(), before);
    // Taken out of the scene by destruction, a plain object added later, and removed again.
    rt::DestroyImmediate(copy);
    auto* plain = Make("Plain", root)->AddComponent<Searched>();
    plain->GetGameObject()->SetActive(false);
    EXPECT_EQ(rt::FindObjectOfType<Searched>(), nullptr);  // inactive: walked, not found
    EXPECT_EQ(rt::FindObjectOfType<Searched>(true), plain);
    rt::DestroyImmediate(plain);
    // The searches just above walked the scene, so the counter is read again. Plain itself stays
    // in the scene; only its component is gone, and that alone must end the walking.
    before = rt::SceneSearchVisits();
    EXPECT_EQ(rt::FindObjectOfType<Searched>(true), nullptr);
    EXPECT_EQ(rt::SceneSearchVisits(), before);
}

TEST_F(Hierarchy, TagsAndLayers) {
    auto* a = Make("A");
    auto* b = Make("B", a);
    auto* c = Make("C");
    b->SetTag("Enemy");
    c->SetTag("Enemy");
    // Both b and c carry the tag and are active; the single search gives b.
    EXPECT_EQ(rt::GameObject::FindWithTag("Enemy"), b);
    EXPECT_EQ(rt::GameObject::FindGameObjectsWithTag("Enemy").size(), 2u);
    c->SetActive(false);
    EXPECT_EQ(rt::GameObject::FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(a->GetTag(), "Untagged");
    rt::LogCapture log;
    // 32 is refused with one error and the layer stays 0, while 8 is accepted below.
    a->SetLayer(32);
    EXPECT_EQ(a->GetLayer(), 0);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    a->SetLayer(8);
    EXPECT_EQ(a->GetLayer(), 8);
}

TEST_F(Hierarchy, RectTransformFollowsItsParentsRectangle) {
    auto* canvas = Make("Canvas");
    auto* root = canvas->AddComponent<rt::RectTransform>();
    EXPECT_EQ(canvas->GetTransform(), root);  // replaced the plain transform
    root->SetSizeDelta({800, 600});
    // With the pivot in the corner, the root's rectangle runs from (0,0) to (800,600), so the
    // positions below can be read as distances from that corner.
    root->SetPivot({0, 0});

    auto* panel = Make("Panel", canvas)->AddComponent<rt::RectTransform>();
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-20, -20});  // stretched with a 10 margin
    // The size is the anchored span plus the size delta: 800 - 20 = 780 and 600 - 20 = 580. The
    // rectangle is measured from the panel's central pivot, hence the start at (-390,-290).
    EXPECT_EQ(panel->GetRect(), rt::Rect(-390, -290, 780, 580));
    EXPECT_EQ(panel->GetLocalPosition(), rt::Vector3(400, 300, 0));

    auto* button = Make("Button", panel->GetGameObject())->AddComponent<rt::RectTransform>();
    button->SetAnchorMin({1, 0});
    button->SetAnchorMax({1, 0});
    button->SetPivot({1, 0});
    button->SetSizeDelta({100, 40});
    button->SetAnchoredPosition({-5, 5});
    std::array<rt::Vector3, 4> corners;
    button->GetWorldCorners(corners);
    // The panel covers (10,10) to (790,590), so the anchor is at (790,10) and the pivot, offset by
    // (-5,5), at (785,15). The button extends 100 to the left and 40 up from there. Corner 0 is
    // the bottom left, corner 2 the top right.
    EXPECT_EQ(corners[0], rt::Vector3(685, 15, 0));
    EXPECT_EQ(corners[2], rt::Vector3(785, 55, 0));

    root->SetSizeDelta({1000, 600});  // the stretched panel and its anchored button follow
    button->GetWorldCorners(corners);
    // The panel's right edge is now at 990, and 990 - 5 = 985.
    EXPECT_EQ(corners[2], rt::Vector3(985, 55, 0));

    button->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, 50);
    EXPECT_EQ(button->GetRect().width, 50);
    panel->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, 100);
    // The anchors still span the parent's 600, so a height of 100 needs a delta of 100 - 600 =
    // -500. Split evenly by the central pivot, that puts the lower offset at 250.
    EXPECT_EQ(panel->GetSizeDelta().y, -500);
    EXPECT_EQ(panel->GetOffsetMin(), rt::Vector2(10, 250));
    panel->SetOffsetMin({0, 0});
    // Moving the lower offset leaves the upper edge in place, at 600 - 250 = 350, so the height
    // grows from 100 to 350.
    EXPECT_EQ(panel->GetRect().height, 350);

    // Both vertical anchors go to the parent's top edge. As the pivot is at the button's bottom,
    // its anchored y becomes -(10 + 30) = -40; x stays at -5.
    button->SetInsetAndSizeFromParentEdge(rt::RectTransform::Edge::Top, 10, 30);
    EXPECT_EQ(button->GetAnchorMin().y, 1);
    EXPECT_EQ(button->GetRect().height, 30);
    // Setting the world position moves the anchored position.
    button->SetPosition(button->GetPosition() + rt::Vector3(3, 4, 0));
    // Nothing above the button is rotated or scaled, so the world step adds directly: -5 + 3 = -2
    // and -40 + 4 = -36.
    EXPECT_EQ(button->GetAnchoredPosition(), rt::Vector2(-2, -36));
}

}  // namespace
}  // namespace rt_test
