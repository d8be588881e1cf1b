/*
 * Runs scene and prefab documents through the scene manager and checks what the objects, the
 * callback journal, the log and the load events show afterwards. The fixture writes build settings
 * and two scenes into the temporary resources folder and subscribes to the loaded and unloaded
 * events; the tests write further documents, load them and step frames where work is deferred. A
 * load asked for between frames is done on return, while one asked for inside a frame, an
 * asynchronous one or a Destroy needs steps before its effect can be checked.
 */
#include <cctype>

#include "ExecutionOrder.h"
#include "ObjectTree.h"
#include "Prefab.h"
#include "Reflection.h"
#include "RuntimeFixture.h"
#include "Time.h"
#include "Transform.h"

namespace rt_test {
namespace {

using Lines = std::vector<std::string>;

// First instance wins; a later one destroys its object but finishes its own Awake.
class Single : public rt::MonoBehaviour {
    RT_OBJECT(Single, rt::MonoBehaviour, "Tests.Single")
public:
    // Static, so it would carry over from one test to the next; the fixture's SetUp empties it.
    static inline rt::Ref<Single> instance;
    bool duplicate = false;
    bool awakeFinished = false;

protected:
    void Awake() override {
        if (!instance) {
            instance.Reset(this);
        } else {
            duplicate = true;
            // Destroy waits for the end of the frame, so this object is still valid for the write
            // to awakeFinished below and for the test that reads duplicate afterwards.
            rt::Destroy(GetGameObject());
        }
        awakeFinished = true;
    }
};
RT_OBJECT_JSON(Single)

class Scenes : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        rt::TypeRegistry::Register(Single::StaticType());
        Single::instance.Reset();
        // The order of this list gives the build indexes: A is 0 and B is 1, which the additive
        // test uses to load B by number.
        WriteResource("Scenes/BuildSettings.json", R"({"scenes": ["A", "B"]})");
        WriteResource("Scenes/A.json", R"({"roots": [
            {"name": "Keeper", "components": [{"$type": "Tests.Recorder"}]},
            {"name": "Local", "components": [{"$type": "Tests.Recorder"}],
             "children": [{"name": "Nested", "components": [{"$type": "Tests.Recorder"}]}]}]})");
        WriteResource("Scenes/B.json",
                      R"({"roots": [{"name": "Bee", "components": [{"$type": "Tests.Recorder"}]}]})");
        loaded = rt::SceneManager::SceneLoaded().Subscribe(
            [this](rt::Scene s, rt::LoadSceneMode m) { events.push_back("loaded " + s.GetName()); });
        unloaded = rt::SceneManager::SceneUnloaded().Subscribe(
            [this](rt::Scene s) { events.push_back("unloaded " + s.GetName()); });
    }
    Lines events;
    rt::Subscription loaded, unloaded;
};

TEST_F(Scenes, SingleLoadKeepsPersistentRootsAndDestroysTheRest) {
    ASSERT_TRUE(rt::SceneManager::LoadScene("A"));
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "A");
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetBuildIndex(), 0);
    auto* keeper = rt::GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    rt::DontDestroyOnLoad(keeper->GetComponent<Recorder>());
    // A Ref, unlike a raw pointer, can be tested after its object is destroyed, which the check
    // after the load of B relies on.
    rt::Ref<rt::GameObject> nested(rt::GameObject::Find("Nested"));
    rt::LogCapture log;
    rt::DontDestroyOnLoad(nested.Get());  // not a root: refused
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 1);
    // One frame gets the Start and update calls out of the way, and Take drops them, so the next
    // list holds just what the load of B caused.
    Step();
    Take();

    ASSERT_TRUE(rt::SceneManager::LoadScene("B"));
    // Keeper is absent because it moved to the persistent scene. The other objects of A are both
    // disabled, parent before child, before the first is destroyed, and Bee wakes after the last
    // is gone. No frame was stepped, so Bee has no Start yet.
    EXPECT_EQ(Take(), (Lines{"Local.OnDisable", "Nested.OnDisable", "Local.OnDestroy", "Nested.OnDestroy",
                             "Bee.Awake", "Bee.OnEnable"}));
    EXPECT_FALSE(nested);  // a reference to a destroyed object tests absent
    EXPECT_TRUE(rt::IsAlive(keeper));
    EXPECT_EQ(keeper->GetScene(), rt::SceneManager::GetPersistentScene());
    EXPECT_EQ(rt::SceneManager::GetSceneCount(), 1);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "B");
    EXPECT_EQ(events, (Lines{"loaded A", "unloaded A", "loaded B"}));
    Step();
    Lines frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Keeper.Update"), 1);  // persistent objects keep running
}

TEST_F(Scenes, AdditiveLoadKeepsTheLoadedScene) {
    ASSERT_TRUE(rt::SceneManager::LoadScene("A"));
    ASSERT_TRUE(rt::SceneManager::LoadScene(1, rt::LoadSceneMode::Additive));
    EXPECT_EQ(rt::SceneManager::GetSceneCount(), 2);
    EXPECT_TRUE(rt::SceneManager::GetSceneByName("A").IsLoaded());
    EXPECT_EQ(rt::SceneManager::GetSceneByName("B").GetRootCount(), 1);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "A");
    EXPECT_NE(rt::GameObject::Find("Local"), nullptr);
    EXPECT_NE(rt::GameObject::Find("Bee"), nullptr);

    auto op = rt::SceneManager::UnloadSceneAsync("B");
    EXPECT_FALSE(op->IsDone());
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(rt::GameObject::Find("Bee"), nullptr);
    EXPECT_FALSE(rt::SceneManager::GetSceneByName("B").IsValid());
    rt::LogCapture log;
    auto last = rt::SceneManager::UnloadSceneAsync("A");
    Step();
    EXPECT_TRUE(last->HasFailed());
    EXPECT_TRUE(log.Has("Cannot unload the last loaded scene 'A'."));
    EXPECT_TRUE(rt::SceneManager::GetSceneByName("A").IsLoaded());
}

TEST_F(Scenes, AsynchronousLoadCompletesAfterItsFrames) {
    ASSERT_TRUE(rt::SceneManager::LoadScene("A"));
    Take();
    // Two requests are queued: B is read and activated first, and A, held by its flag, has to
    // wait.
    auto op = rt::SceneManager::LoadSceneAsync("B", rt::LoadSceneMode::Additive);
    auto second = rt::SceneManager::LoadSceneAsync("A", rt::LoadSceneMode::Single);
    second->SetAllowSceneActivation(false);
    int completedAt = 0;
    auto sub = op->OnCompleted([&](rt::AsyncOperation&) { completedAt = rt::Time::GetFrameCount(); });
    EXPECT_FALSE(op->IsDone());
    Step();
    EXPECT_FALSE(op->IsDone());
    // 0.9 is the progress of a scene that is read but not activated, so Bee can't be found yet.
    EXPECT_FLOAT_EQ(op->GetProgress(), 0.9f);
    EXPECT_EQ(rt::GameObject::Find("Bee"), nullptr);
    Step();
    EXPECT_TRUE(op->IsDone());
    // The synchronous load of A took no frame, so the two steps give frame 2.
    EXPECT_EQ(completedAt, 2);
    EXPECT_NE(rt::GameObject::Find("Bee"), nullptr);
    Lines frame = Take();
    EXPECT_EQ(std::count(frame.begin(), frame.end(), "Bee.Start"), 1);  // started in the frame it arrived
    // The next request was held back: read, but not activated.
    Step(3);
    EXPECT_FLOAT_EQ(second->GetProgress(), 0.9f);
    EXPECT_NE(rt::GameObject::Find("Bee"), nullptr);
    // Three steps were not enough while activation was held; once it is allowed, one more is.
    second->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(rt::GameObject::Find("Bee"), nullptr);
    // The Single load unloads both loaded scenes, the earlier one first, before its own scene
    // arrives, even though that scene has the name of one being unloaded.
    EXPECT_EQ(events, (Lines{"loaded A", "loaded B", "unloaded A", "unloaded B", "loaded A"}));
}

TEST_F(Scenes, LoadSceneDuringAFrameCompletesAtTheNextFrame) {
    ASSERT_TRUE(rt::SceneManager::LoadScene("A"));
    auto* local = rt::GameObject::Find("Local")->GetComponent<Recorder>();
    local->onUpdate = [](Recorder& self) {
        self.onUpdate = nullptr;
        EXPECT_TRUE(rt::SceneManager::LoadScene("B"));
        EXPECT_TRUE(self.GetGameObject()->IsActiveInHierarchy());  // still running in its scene
    };
    Step();
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "A");
    Step();
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "B");
}

struct BadScene {
    const char* name;
    const char* file;  // null: no file
    const char* message;
};

class BadScenes : public Scenes, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadScenes, OneLineNamingTheFileAndNothingLoads) {
    const auto& p = GetParam();
    if (p.file) WriteResource(std::string("Scenes/") + p.name + ".json", p.file);
    ASSERT_TRUE(rt::SceneManager::LoadScene("A"));
    // Made after A is loaded, so it holds lines from the faulty load alone, and the count of one
    // is checked before the asynchronous attempt can add more.
    rt::LogCapture log;
    EXPECT_FALSE(rt::SceneManager::LoadScene(p.name));
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.HasFragment(p.message)) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "A");  // nothing was unloaded
    auto op = rt::SceneManager::LoadSceneAsync(p.name);
    Step(2);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->HasFailed());
    EXPECT_NE(rt::GameObject::Find("Local"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadScenes,
    ::testing::Values(BadScene{"Missing", nullptr, "Scenes/Missing.json is missing"},
                      BadScene{"Broken", R"({"roots": [)", "Scenes/Broken.json: not JSON"},
                      BadScene{"NoRoots", R"({"objects": []})", "Scenes/NoRoots.json: expected {\"roots\""},
                      BadScene{"Array", R"([1, 2])", "Scenes/Array.json: expected"},
                      BadScene{"../Escape", nullptr, "resource path with an empty, . or .. part"}),
    [](const auto& info) {
        // GoogleTest allows letters, digits and underscores in a parameter's name, so other
        // characters are dropped: ../Escape becomes Escape. The cast is needed because
        // std::isalnum is undefined for negative char values.
        std::string name;
        for (char ch : std::string(info.param.name))
            if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
        return name;
    });

TEST_F(Scenes, FaultsInsideADocumentAreSkipped) {
    WriteResource("Scenes/C.json", R"({"roots": [
        {"name": "Ok", "layer": 3, "components": [{"$type": "No.Such.Type"}, {"$type": "Tests.Recorder", "m_value": "x"},
                                    {"m_value": 1}]},
        7,
        {"name": 5, "layer": 99, "children": {"not": "a list"}}]})");
    rt::LogCapture log;
    ASSERT_TRUE(rt::SceneManager::LoadScene("C"));
    EXPECT_TRUE(log.HasFragment("Scenes/C.json: components: unknown component type No.Such.Type"));
    EXPECT_TRUE(log.HasFragment("Scenes/C.json: m_value: expected an integer"));
    // Seven faults give seven warnings: the unknown type, the text in m_value, the component
    // without a $type, the root that is a number, the name 5, the layer 99 and the children that
    // are not a list.
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 7);
    auto* ok = rt::GameObject::Find("Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->GetLayer(), 3);
    EXPECT_NE(ok->GetComponent<Recorder>(), nullptr);
    // The third root is kept in spite of its faults and, as its name was no string, is called
    // GameObject. The root 7 makes no object, hence two roots.
    EXPECT_NE(rt::GameObject::Find("GameObject"), nullptr);
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetRootCount(), 2);
}

TEST_F(Scenes, ReferencesInADocumentAndExecutionOrderAcrossRoots) {
    // Set before the load, because the objects wake while the scene loads. The lower number goes
    // first, so Ordered1 wakes ahead of Ordered0, which has no order set here.
    rt::ExecutionOrder::Set<Ordered<1>>(-5);
    // References 3 and 4 in the first root point forward to things that come later in the text, so
    // they can be resolved only once those have been read.
    WriteResource("Scenes/R.json", R"({"roots": [
        {"name": "First", "$id": 1, "components": [{"$type": "Tests.Ordered0"},
            {"$type": "Tests.Recorder", "$id": 2, "m_target": {"$ref": 3}, "m_peer": {"$ref": 4}}]},
        {"name": "Second", "active": false, "$id": 3, "tag": "Spare",
         "components": [{"$type": "Tests.Ordered1"}, {"$type": "Tests.Recorder", "$id": 4, "m_peer": {"$ref": 2}}]},
        {"name": "Third", "components": [{"$type": "Tests.Ordered1"}]}]})");
    ASSERT_TRUE(rt::SceneManager::LoadScene("R"));
    auto* first = rt::GameObject::Find("First")->GetComponent<Recorder>();
    EXPECT_EQ(first->m_target->GetName(), "Second");
    ASSERT_TRUE(first->m_peer);
    EXPECT_EQ(first->m_peer->m_peer.Get(), first);
    EXPECT_EQ(first->m_target->GetTag(), "Spare");
    EXPECT_FALSE(first->m_peer->IsAwake());  // its object is inactive
    Lines awakes;
    // rfind with position 0 is a starts-with test: it takes Awake1 from Ordered and leaves out
    // First.Awake from a Recorder.
    for (auto& l : Take())
        if (l.rfind("Awake", 0) == 0) awakes.push_back(l);
    // Second has an Ordered1 too, but it is inactive, so it adds no line.
    EXPECT_EQ(awakes, (Lines{"Awake1", "Awake0"}));  // Third's Ordered1 before First's Ordered0
}

TEST_F(Scenes, FirstInstanceWinsAndTheDuplicateGoesAtTheEndOfTheFrame) {
    WriteResource("Scenes/S.json", R"({"roots": [{"name": "One", "components": [{"$type": "Tests.Single"}]},
                                                 {"name": "Two", "components": [{"$type": "Tests.Single"}]}]})");
    ASSERT_TRUE(rt::SceneManager::LoadScene("S"));
    auto* two = rt::GameObject::Find("Two")->GetComponent<Single>();
    EXPECT_TRUE(two->duplicate);
    EXPECT_TRUE(two->awakeFinished);
    rt::Ref<Single> twoRef(two);
    Step();
    EXPECT_FALSE(twoRef);
    EXPECT_EQ(Single::instance->GetGameObject()->GetName(), "One");
}

TEST_F(Scenes, InstantiateAPrefabRemapsInnerReferencesAndKeepsOuterOnes) {
    WriteResource("Prefabs/Card.json", R"({"$type": "rt.GameObject", "name": "Card", "$id": 1,
        "components": [{"$type": "Tests.Recorder", "$id": 2, "m_value": 4, "m_target": {"$ref": 3}}],
        "children": [{"name": "Face", "$id": 3, "components": [{"$type": "Tests.Recorder", "m_peer": {"$ref": 2}}]}]})");
    rt::GameObject* card = rt::Prefab::Load("Prefabs/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(rt::Prefab::Load("Prefabs/Card"), card);  // cached
    EXPECT_TRUE(card->IsTemplate());
    EXPECT_EQ(rt::FindObjectOfType<Recorder>(), nullptr);  // templates are not in any scene
    EXPECT_TRUE(Take().empty());                           // and never wake

    auto* outside = rt::GameObject::Create("Outside");
    auto* parent = rt::GameObject::Create("Hand");
    parent->GetTransform()->SetLocalPosition({100, 0, 0});
    // Points the template itself at a scene object, to give the copy a reference that leaves the
    // cloned hierarchy.
    card->GetComponent<Recorder>()->m_peer.Reset(outside->AddComponent<Recorder>());
    Take();

    auto* copy = rt::Instantiate(card, parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Card(Clone)");
    // The copy keeps its own local position of zero under the parent, so its world position is the
    // parent's.
    EXPECT_EQ(copy->GetTransform()->GetPosition(), rt::Vector3(100, 0, 0));
    auto* recorder = copy->GetComponent<Recorder>();
    EXPECT_EQ(recorder->m_value, 4);
    auto* face = copy->GetTransform()->Find("Face")->GetGameObject();
    EXPECT_EQ(recorder->m_target.Get(), face);                          // inside: the copy's own child
    EXPECT_EQ(face->GetComponent<Recorder>()->m_peer.Get(), recorder);  // ... and its own component
    EXPECT_EQ(recorder->m_peer->GetGameObject(), outside);              // outside: the same object
    EXPECT_EQ(Take(), (Lines{"Card(Clone).Awake", "Card(Clone).OnEnable", "Face.Awake", "Face.OnEnable"}));

    // Given a component, Instantiate copies its whole object and returns the matching component on
    // the copy. The source here is Face, a child, so its parent Card(Clone) lies outside what is
    // copied.
    auto* second =
        rt::Instantiate(face->GetComponent<Recorder>(), rt::Vector3(1, 2, 3), rt::Quaternion::Identity());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetGameObject()->GetName(), "Face(Clone)");
    EXPECT_EQ(second->GetTransform()->GetPosition(), rt::Vector3(1, 2, 3));
    EXPECT_EQ(second->m_peer.Get(), recorder);  // pointed outside the cloned hierarchy: kept

    // An inactive template makes inactive copies that wake when activated.
    card->SetActive(false);
    auto* sleeping = rt::Instantiate(card);
    EXPECT_FALSE(sleeping->IsActiveInHierarchy());
    EXPECT_FALSE(sleeping->GetComponent<Recorder>()->IsAwake());
}

TEST_F(Scenes, BadPrefabsAreRefused) {
    WriteResource("Prefabs/Broken.json", "{");
    WriteResource("Prefabs/Asset.json", R"({"$type": "Some.DataAsset"})");
    WriteResource("Prefabs/Deep.json",
                  R"({"$type": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    // 50 lists inside one object are 51 levels, under the limit of 64 that stops Deep, so this one
    // parses and is refused for its $type instead: a list whose one element is the next list.
    WriteResource("Prefabs/Wide.json", R"({"$type": )" + std::string(50, '[') + std::string(50, ']') + "}");
    // A prefab without a $type is accepted, so the fault here is the reference by path back to the
    // document being loaded; the prefab still loads, with that reference left empty.
    WriteResource(
        "Prefabs/Loop.json",
        R"({"name": "Loop", "components": [{"$type": "Tests.Recorder", "m_target": "Prefabs/Loop"}]})");
    rt::LogCapture log;
    EXPECT_EQ(rt::Prefab::Load("Prefabs/Broken"), nullptr);
    EXPECT_EQ(rt::Prefab::Load("Prefabs/Asset"), nullptr);
    EXPECT_EQ(rt::Prefab::Load("Prefabs/Nothing"), nullptr);
    EXPECT_EQ(rt::Prefab::Load("Prefabs/Deep"), nullptr);
    EXPECT_EQ(rt::Prefab::Load("Prefabs/Wide"), nullptr);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 5);
    EXPECT_TRUE(log.HasFragment("Prefabs/Deep.json: not JSON: nested deeper than the limit of 64 levels"));
    EXPECT_TRUE(log.HasFragment("not a prefab (its $type is an array of 1 element)"));
    EXPECT_TRUE(log.HasFragment("Prefabs/Nothing.json: missing"));
    log.Clear();
    auto* loop = rt::Prefab::Load("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_FALSE(loop->GetComponent<Recorder>()->m_target);
    EXPECT_TRUE(log.HasFragment("refers to itself"));
}

TEST_F(Scenes, ReferencesToAPrefabByPath) {
    WriteResource("Prefabs/Gem.json", R"({"name": "Gem"})");
    WriteResource("Scenes/P.json", R"({"roots": [{"name": "Holder",
        "components": [{"$type": "Tests.Recorder", "m_target": "Prefabs/Gem"}]}]})");
    ASSERT_TRUE(rt::SceneManager::LoadScene("P"));
    auto* holder = rt::GameObject::Find("Holder")->GetComponent<Recorder>();
    ASSERT_TRUE(holder->m_target);
    // A text value in an object reference is taken as a prefab path, and the cache makes it the
    // same object that Load returns.
    EXPECT_EQ(holder->m_target.Get(), rt::Prefab::Load("Prefabs/Gem"));
    auto json = rt::ObjectTree::Write(*holder->GetGameObject(), *std::make_unique<rt::JsonWriteContext>());
    // The document lists one component, yet the Recorder is written at index 1: another component
    // of the object comes before it.
    EXPECT_EQ(json["components"][1]["m_target"], "Prefabs/Gem");  // written back as its path
}

}  // namespace
}  // namespace rt_test
