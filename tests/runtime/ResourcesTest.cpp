/*
 * Checks loading by path through rt::Resources: data assets, text, prefabs and components on
 * prefabs, along with the refusals and the unloading of unused assets. Tests write small JSON
 * files under a temporary assets root, point rt::Paths at it and load them by a path without
 * extension. The assets root, the type registry and the resource cache are shared by the whole
 * process, so types are registered before loading, and the cache is emptied before the old root is
 * put back. LogCapture collects the log lines, which is how refusals are told apart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "AssetReferences.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Paths.h"
#include "Prefab.h"
#include "Reflection.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "ScriptableObject.h"
#include "rendering/SpriteRenderer.h"

namespace {

namespace fs = std::filesystem;

class Settings : public rt::ScriptableObject {
    RT_OBJECT(Settings, rt::ScriptableObject, "Tests.Settings")
public:
    int m_executionOrder = 0;
    rt::Ref<Settings> m_next;
    // Left out of Reflect on purpose of the check: it counts the calls to OnEnable and cannot be
    // set from a document.
    int enabledCount = 0;
    void OnEnable() override { ++enabledCount; }
    template <class V>
    void Reflect(V& v) {
        v("m_executionOrder", m_executionOrder);
        v("m_next", m_next);
    }
};
RT_OBJECT_JSON(Settings)

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered before any load, because A.json names its type by the registered string.
        rt::TypeRegistry::Register(Settings::StaticType());
        saved_ = rt::Paths::AssetsRoot();
        root_ = fs::temp_directory_path() / ("res-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        fs::remove_all(root_);
        fs::create_directories(root_ / "resources" / "Services");
        rt::Paths::SetAssetsRoot(root_.string());
        Write("Services/A.json",
              R"({"$type": "Tests.Settings", "m_executionOrder": 5, "m_next": "Services/B"})");
        // Has no $type, so the type comes from the caller or from the field that refers to it. The
        // unknown member must not stop the load.
        Write("Services/B.json", R"({"m_executionOrder": -3, "m_unknown": true})");
        Write("Services/Broken.json", R"({"m_executionOrder": )");
        // Refers to itself, the shortest possible cycle.
        Write("Services/Loop.json", R"({"m_next": "Services/Loop"})");
        Write("Texts/hello.txt", "hello\nworld");
    }
    // Assets are unloaded first, while the root they came from is still set; the folder is removed
    // last, when the root no longer points to it.
    void TearDown() override {
        rt::Resources::UnloadAll();
        rt::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    // Takes a path relative to the resources folder and creates parent directories as needed, so
    // tests can add files at any time after SetUp.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / "resources" / rel).parent_path());
        std::ofstream(root_ / "resources" / rel) << text;
    }
    std::string saved_;
    fs::path root_;
};

TEST_F(ResourcesTest, LoadsDataAssetsWithReferencesOnce) {
    auto* a = rt::Resources::Load<Settings>("Services/A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_executionOrder, 5);
    EXPECT_EQ(a->GetName(), "A");
    // OnEnable has run exactly once by the time Load returns.
    EXPECT_EQ(a->enabledCount, 1);
    ASSERT_TRUE(a->m_next);
    EXPECT_EQ(a->m_next->m_executionOrder, -3);
    // B was loaded as a side effect of reading A. Asking for it by path gives the same object, so
    // references and direct loads share one cache.
    EXPECT_EQ(rt::Resources::Load<Settings>("Services/B"), a->m_next.Get());
    EXPECT_EQ(rt::Resources::Load<Settings>("Services/A"), a);
}

TEST_F(ResourcesTest, TextAssets) {
    auto* t = rt::Resources::Load<rt::TextAsset>("Texts/hello");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(), "hello\nworld");
}

TEST_F(ResourcesTest, BadResourcesLogOneLineAndGiveNull) {
    struct Case {
        const char* path;
        const char* fragment;
    };
    // Each fragment shows how far a load got: no file, a syntax error, the depth limit, or a
    // document that parsed but names no known type.
    const Case cases[] = {
        {"Services/Missing", "no resource at \"Services/Missing\""},
        {"Services/Broken", "Broken.json"},
        {"../outside", "no resource"},
        {"Services/Deep", "Deep.json: nested deeper than the limit of 64 levels"},
        {"Services/LongType", "LongType.json: unknown type a string of 100000 bytes"},
        {"Services/ArrayType", "ArrayType.json: unknown type an array of 1 element"},
    };
    Write("Services/Deep.json", R"({"$type": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    Write("Services/LongType.json", R"({"$type": ")" + std::string(100000, 'x') + "\"}");
    // 60 arrays inside one object make 61 levels, within the limit of 64, so this document parses
    // and is refused for its type instead of its depth.
    Write("Services/ArrayType.json", R"({"$type": )" + std::string(60, '[') + std::string(60, ']') + "}");
    for (const auto& c : cases) {
        // A new capture for each case, so that the count of one line covers this load alone.
        rt::LogCapture log;
        EXPECT_EQ(rt::Resources::Load<Settings>(c.path), nullptr) << c.path;
        // Must stop the test on failure, because the next checks read the first line.
        ASSERT_EQ(log.Lines().size(), 1u) << c.path;
        EXPECT_TRUE(log.HasFragment(c.fragment)) << log.Lines()[0].text.substr(0, 200);
        EXPECT_LT(log.Lines()[0].text.size(), 300u) << c.path;  // an outside value is never printed whole
    }
    rt::LogCapture log;
    // Unlike the cases above, the load itself succeeds: only the reference that closes the cycle
    // is dropped, and a log line tells of it.
    auto* loop = rt::Resources::Load<Settings>("Services/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_FALSE(loop->m_next);
    EXPECT_TRUE(log.HasFragment("refers back to itself"));
}

// A scene component that refers to a data asset, as a document names it.
class Holder : public rt::MonoBehaviour {
    RT_OBJECT(Holder, rt::MonoBehaviour, "Tests.Holder")
public:
    rt::Ref<Settings> m_settings;
    template <class V>
    void Reflect(V& v) {
        // Visits the base component's fields first, so they are still read and written along with
        // m_settings.
        rt::MonoBehaviour::Reflect(v);
        v("m_settings", m_settings);
    }
};
RT_OBJECT_JSON(Holder)

// Unloading what nothing holds: assets loaded by code stay; assets a document's fields refer to go with the
// last reference, together with what only they held; a reference kept by a service keeps its asset.
TEST_F(ResourcesTest, UnloadUnusedAssetsDestroysOnlyWhatNothingHolds) {
    rt::RegisterRuntimeTypes();
    rt::TypeRegistry::Register(Holder::StaticType());
    Write("Services/C.json", R"({"$type": "Tests.Settings", "m_executionOrder": 1, "m_next": "Services/D"})");
    Write("Services/D.json", R"({"$type": "Tests.Settings", "m_executionOrder": 2})");
    Write("Services/E.json", R"({"$type": "Tests.Settings", "m_executionOrder": 3})");
    // Builds an object with a single Holder whose field names the given path, so the asset is
    // loaded through a document's field and not by a call to Load.
    auto holderOf = [](const char* path) {
        return rt::Prefab::FromJson(
            rt::Json::parse(std::string(R"x({"components": [{"$type": "Tests.Holder", "m_settings": ")x") +
                            path + "\"}]}"),
            "test");
    };
    rt::Ref<Settings> a(rt::Resources::Load<Settings>("Services/A"));  // by code: B only through A's field
    rt::GameObject* scene = holderOf("Services/C");
    rt::Ref<Settings> c(scene->GetComponent<Holder>()->m_settings);
    ASSERT_TRUE(c);
    rt::Ref<Settings> d(c->m_next);
    ASSERT_TRUE(d);
    // Nothing can go yet: A was loaded by code and holds B, while C is held by the scene's field
    // and by c, and D by C's field and by d.
    EXPECT_EQ(rt::AssetReferences::UnloadUnusedAssets(), 0u);

    // Drops the local handles, which count as holders; from here the scene's field alone holds C,
    // and C holds D.
    c.Reset();
    d.Reset();
    rt::Ref<Settings> watchC(
        rt::Resources::Load<Settings>("Services/C"));  // pins C: a plain pointer went out
    // The scene's reference is gone, but the Load just above pinned C, and C's own field still
    // holds D, so the count stays 0.
    rt::DestroyImmediate(scene);
    EXPECT_EQ(rt::AssetReferences::UnloadUnusedAssets(), 0u);
    EXPECT_TRUE(watchC);

    // Watches an asset without holding it: a Ref here would itself keep the asset from being
    // unloaded. The cell may outlive its object, so both the cell and the pointer inside it are
    // checked.
    auto alive = [](const std::weak_ptr<rt::ObjectCell>& cell) {
        return !cell.expired() && cell.lock()->object;
    };
    rt::GameObject* other = holderOf("Services/E");
    // The map gets its own handle to E, which remains after the object that loaded it is
    // destroyed.
    std::map<int, rt::Ref<Settings>> serviceMap{{1, other->GetComponent<Holder>()->m_settings}};
    std::weak_ptr<rt::ObjectCell> e = serviceMap[1]->Cell();
    rt::DestroyImmediate(other);
    EXPECT_EQ(rt::AssetReferences::UnloadUnusedAssets(), 0u);  // the service's handle holds E
    // Clearing the map removes the last handle, so the next call unloads exactly one asset, E.
    serviceMap.clear();
    EXPECT_EQ(rt::AssetReferences::UnloadUnusedAssets(), 1u);
    EXPECT_FALSE(alive(e));
    // A, B, C and D have all survived the calls that destroyed E.
    EXPECT_TRUE(a && a->m_next && watchC && watchC->m_next);

    // A chain that only fields hold goes in one call.
    Write("Services/F.json", R"({"$type": "Tests.Settings", "m_next": "Services/G"})");
    Write("Services/G.json", R"({"$type": "Tests.Settings"})");
    rt::GameObject* chain = holderOf("Services/F");
    std::weak_ptr<rt::ObjectCell> f = chain->GetComponent<Holder>()->m_settings->Cell();
    std::weak_ptr<rt::ObjectCell> g = chain->GetComponent<Holder>()->m_settings->m_next->Cell();
    rt::DestroyImmediate(chain);
    // F loses its only holder with the object, and G is held by F alone. Both are counted in one
    // call, so releasing F must lead on to G without a second call.
    EXPECT_EQ(rt::AssetReferences::UnloadUnusedAssets(), 2u);
    EXPECT_FALSE(alive(f));
    EXPECT_FALSE(alive(g));
    auto* again = rt::Resources::Load<Settings>("Services/G");
    ASSERT_NE(again, nullptr);  // loads anew
}

}  // namespace

namespace {

TEST(ResourcesPrefabs, PrefabsLoadAsTemplatesThroughResources) {
    namespace fs = std::filesystem;
    auto saved = rt::Paths::AssetsRoot();
    auto root = fs::temp_directory_path() / ("res-prefab-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources" / "Prefabs");
    std::ofstream(root / "resources" / "Prefabs" / "Marker.json")
        << R"({"$type": "rt.GameObject", "name": "Marker"})";
    rt::Paths::SetAssetsRoot(root.string());
    // Makes the type named "rt.GameObject" in the file known before the prefab is loaded.
    rt::RegisterRuntimeTypes();
    auto* prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Marker");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->GetName(), "Marker");
    // Load hands out the cached template itself, not an instance placed in a scene.
    EXPECT_TRUE(prefab->IsTemplate());
    rt::Resources::UnloadAll();
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

// A component reference by a prefab's path reaches that component of the cached template, whichever is
// loaded first; a prefab without it gives null.
TEST(ResourcesPrefabs, AComponentIsFoundOnThePrefabItsPathNames) {
    namespace fs = std::filesystem;
    auto saved = rt::Paths::AssetsRoot();
    auto root = fs::temp_directory_path() / ("res-prefab-part-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources" / "Prefabs");
    std::ofstream(root / "resources" / "Prefabs" / "Sprite.json")
        << R"({"$type": "rt.GameObject", "name": "Sprite", "components": [{"$type": "rt.SpriteRenderer"}]})";
    std::ofstream(root / "resources" / "Prefabs" / "Empty.json")
        << R"({"$type": "rt.GameObject", "name": "Empty"})";
    rt::Paths::SetAssetsRoot(root.string());
    rt::RegisterRuntimeTypes();
    // Runs both orders, since the first request is the one that has to build the template and the
    // second must find it.
    for (bool componentFirst : {true, false}) {
        SCOPED_TRACE(componentFirst ? "component first" : "template first");
        rt::GameObject* prefab =
            componentFirst ? nullptr : rt::Resources::Load<rt::GameObject>("Prefabs/Sprite");
        auto* part = rt::Resources::Load<rt::SpriteRenderer>("Prefabs/Sprite");
        if (componentFirst) prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Sprite");
        // Stops here if either load failed, because both pointers are used below.
        ASSERT_TRUE(prefab && part);
        EXPECT_TRUE(prefab->IsTemplate());
        // The same pointer, not an equal copy: both requests reach one cached template.
        EXPECT_EQ(part, prefab->GetComponent<rt::SpriteRenderer>());
        rt::LogCapture log;
        // The prefab exists but has no components, so the result is null with a message that names
        // the wanted type.
        EXPECT_EQ(rt::Resources::Load<rt::SpriteRenderer>("Prefabs/Empty"), nullptr);
        EXPECT_TRUE(log.HasFragment("holds no rt.SpriteRenderer"));
        // Empties the cache between rounds; otherwise the second round would find the template
        // already built and its order of loading would test nothing.
        rt::Resources::UnloadAll();
    }
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

}  // namespace

namespace {

// The pure virtual method means no object of this class can be made, although its type can be
// registered and named in a document.
class AbstractSetting : public rt::ScriptableObject {
    RT_OBJECT(AbstractSetting, rt::ScriptableObject, "Tests.AbstractSetting")
public:
    virtual int Value() const = 0;
};
RT_OBJECT_JSON(AbstractSetting)

struct HoldsAbstract {
    std::unique_ptr<AbstractSetting> m_setting;
    RT_FIELDS(m_setting)
};

TEST(ResourcesAbstract, AnAbstractTypeIsRefusedNotCreated) {
    namespace fs = std::filesystem;
    // With the type registered, its name is found, so the refusal comes from creating the object
    // and not from an unknown type.
    rt::TypeRegistry::Register(AbstractSetting::StaticType());
    auto saved = rt::Paths::AssetsRoot();
    auto root = fs::temp_directory_path() / ("res-abstract-" + std::to_string(::getpid()));
    fs::create_directories(root / "resources");
    std::ofstream(root / "resources" / "Abstract.json") << R"({"$type": "Tests.AbstractSetting"})";
    rt::Paths::SetAssetsRoot(root.string());
    rt::LogCapture log;
    // Asks for the base class, so the abstract type is chosen by the document's $type and not by
    // the caller.
    EXPECT_EQ(rt::Resources::Load<rt::ScriptableObject>("Abstract"), nullptr);
    EXPECT_TRUE(log.HasFragment("cannot be created"));
    HoldsAbstract holder;
    auto errors =
        rt::FromJson(*rt::ParseJson(R"({"m_setting": {"$type": "Tests.AbstractSetting"}})"), holder);
    // The same refusal through an owning field: the pointer stays null and FromJson returns one
    // error.
    EXPECT_EQ(holder.m_setting, nullptr);
    EXPECT_EQ(errors.size(), 1u);
    rt::Resources::UnloadAll();
    rt::Paths::SetAssetsRoot(saved);
    fs::remove_all(root);
}

}  // namespace
