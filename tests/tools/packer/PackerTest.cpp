/*
 * Packs bundle descriptions into folders and reads the results back with the runtime's and
 * client's own code: the string unzipper, the web requests, the bundle loader and the archive
 * reader. The descriptions are a small sample set, ones written by the tests, and the shipped one.
 * Each test works in a temporary folder that also holds the persistent data path, so nothing it
 * writes meets another test's data. Loaded bundles and objects are process-wide, which is why the
 * fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "ClientRegistration.h"
#include "LogCapture.h"
#include "Packer.h"
#include "Paths.h"
#include "Reflection.h"
#include "RuntimeTypes.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleArchive.h"
#include "bundles/BundleWebRequest.h"
#include "gamedata/ObjectConfigKinds.h"
#include "content/tables/StringZipper.h"
#include "rendering/ParticleSystem.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonDataAsset.h"
#include "web/WebRequest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A data asset small enough to write by hand in the tests. Its parent is a reference to its own
// type, so one asset can name another that lies in a different bundle, which is what the path and
// dependency tests need.
class SampleConfig : public rt::ScriptableObject {
    RT_OBJECT(SampleConfig, rt::ScriptableObject, "Samples.SampleConfig")
public:
    std::string m_title;
    int m_level = 0;
    rt::Ref<SampleConfig> m_parent;
    // These names are the members of the JSON documents the tests pack, such as {"m_parent":
    // "Samples/Root"}.
    template <class V>
    void Reflect(V& v) {
        v("m_title", m_title);
        v("m_level", m_level);
        v("m_parent", m_parent);
    }
};
RT_OBJECT_JSON(SampleConfig)

// A small description of its own, so that the shipped samples can change freely.
std::string SamplesFile() {
    return "tests/tools/packer/sample_content/bundles.json";
}

// Opened as binary so that archives come back byte for byte, which the checksum and size checks
// rely on. A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Waits for a request of any type that has isDone(), for at most about ten seconds, so a request
// that hangs fails the test instead of blocking it. True means finished, not successful: the
// caller still has to look at the result.
template <class R>
bool Poll(R& r) {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!r.isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class PackerTest : public ::testing::Test {
protected:
    // The folder's name joins the process id and the test's name, so tests running at the same
    // time in separate processes do not share one. It is emptied first, because an earlier process
    // may have had the same id and left files behind.
    void SetUp() override {
        rt::TypeRegistry::Register(SampleConfig::StaticType());
        dir_ = fs::temp_directory_path() / ("packer-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        savedData_ = rt::Paths::PersistentDataPath();
        // Data the runtime keeps for the player goes below the test's folder and disappears with
        // it, so a download here cannot be answered from an earlier run's cache.
        rt::Paths::SetPersistentDataPath((dir_ / "device").string());
    }
    // Bundles go first, together with the assets loaded from them, then the remaining objects. The
    // data path is restored before the folder it pointed into is removed.
    void TearDown() override {
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetPersistentDataPath(savedData_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string savedData_;
};

TEST_F(PackerTest, PacksTheSamplesIntoAContentDeliveryFolder) {
    fs::path cdn = dir_ / "cdn";
    packer::PackResult result = packer::Packer::PackFile(SamplesFile(), cdn.string());
    // The message is evaluated only when the assertion fails, so the first error is not asked for
    // when the list is empty.
    ASSERT_TRUE(result.ok()) << result.errors.front();
    EXPECT_EQ(result.inputs.size(), 5u);

    EXPECT_EQ(ReadFile(cdn / "BundleMapHashcode.txt"), result.hash);
    EXPECT_EQ(ReadFile(cdn / "BundleMapUncompressed.txt"), result.mapJson);
    // Read back with the client's own reader.
    const StringZipper::UnzipResult decoded =
        StringZipper::UnzipString(ReadFile(cdn / "BundleMapCompressed.txt"));
    ASSERT_TRUE(decoded.Ok());
    EXPECT_EQ(decoded.text, result.mapJson);

    // The ordered form of the parser keeps members as they stand in the text. The plain form sorts
    // them by name and would hide a change of order from the comparison below.
    auto map = nlohmann::ordered_json::parse(result.mapJson);
    std::vector<std::string> keys;
    for (auto it = map.begin(); it != map.end(); ++it) keys.push_back(it.key());
    // The full list of the map's members in the order they must be written. Adding, removing or
    // moving a member in the packer has to be matched here.
    const std::vector<std::string> declared = {
        "ids",      "def",  "frMvtCd", "plHldCd", "cnCd",  "cnFrCd", "defCfOb", "arn",      "ch",
        "nev",      "ttC1", "ttC2",    "ttC3",    "ttC4",  "ttC5",   "ttO1",    "ttO2",     "ttO3",
        "ttO4",     "ttO5", "ttH1",    "ttH2",    "ttH3",  "ttH4",   "ttH5",    "chGoP",    "lvlP",
        "fgP",      "pveP", "anZoP",   "glZoP",   "lsDrP", "bkTiP",  "cdDifTs", "ch1DifTs", "ch2DifTs",
        "ch3DifTs", "not",  "gv",      "la",      "ui",    "stDt",   "au"};
    EXPECT_EQ(keys, declared);
    EXPECT_EQ(map["ids"],
              nlohmann::ordered_json({"sample_shared", "sample_config", "sample_table", "sample_bank"}));
    EXPECT_EQ(map["defCfOb"], "sample_config");
    EXPECT_EQ(map["au"], nlohmann::ordered_json({"sample_bank"}));
    // Members with nothing to say are still written, as an empty text or an empty list according
    // to their type, and are not left out.
    EXPECT_EQ(map["frMvtCd"], "");
    EXPECT_EQ(map["la"], nlohmann::ordered_json::array());
    ASSERT_EQ(map["def"].size(), 4u);
    for (auto& def : map["def"]) {
        // The file is named by the definition's "n". "c" is the CRC-32 of the whole archive as it
        // lies on disk, and "s" its size in units of 1024 bytes, rounded up: 1024 bytes give 1,
        // 1025 give (1025 + 1023) / 1024 = 2.
        std::string archive = ReadFile(cdn / def["n"].get<std::string>());
        EXPECT_EQ(def["c"].get<uint32_t>(), rt::BundleArchive::Crc32(archive));
        EXPECT_EQ(def["s"].get<int64_t>(), static_cast<int64_t>((archive.size() + 1023) / 1024));
    }
    // Compared as text, which fixes the order of a definition's members as well as their values.
    // The bundle lists "sampleshared" because its configuration's parent lies there.
    EXPECT_EQ(map["def"][1].dump(), R"({"n":"sampleconfig","c":)" + std::to_string(result.definitions[1].c) +
                                        R"(,"d":["sampleshared"],"s":1})");

    // Packing the same content again gives the same files, so clients keep what they cached.
    packer::PackResult again = packer::Packer::PackFile(SamplesFile(), (dir_ / "cdn2").string());
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.hash, result.hash);
    for (auto& def : result.definitions) EXPECT_EQ(ReadFile(cdn / def.n), ReadFile(dir_ / "cdn2" / def.n));
}

// The client's path: hash file, compressed map, then every bundle through the cache, over the loopback.
TEST_F(PackerTest, PackedBundlesDownloadAndLoad) {
    fs::path cdn = dir_ / "cdn";
    packer::PackResult result = packer::Packer::PackFile(SamplesFile(), cdn.string());
    ASSERT_TRUE(result.ok());
    httplib::Server server;
    // Each connection is closed after one request, so no idle connection keeps a server thread
    // waiting.
    server.set_keep_alive_max_count(1);
    ASSERT_TRUE(server.set_mount_point("/content/", cdn.string()));
    // The system picks a free port, and binding happens before the thread starts, so the number is
    // known here and the address can be built from it.
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    // The thread needs a moment to begin listening. The wait gives up after 2000 rounds of a
    // millisecond or more instead of going on for ever.
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(1ms);
    const std::string root = "http://127.0.0.1:" + std::to_string(port) + "/content/";

    rt::WebRequest hash = rt::WebRequest::Get(root + "BundleMapHashcode.txt");
    rt::WebRequest compressed = rt::WebRequest::Get(root + "BundleMapCompressed.txt");
    // Both requests are sent before either is waited for, so they can be under way at the same
    // time.
    hash.Send();
    compressed.Send();
    ASSERT_TRUE(Poll(hash));
    ASSERT_TRUE(Poll(compressed));
    EXPECT_EQ(hash.text(), result.hash);
    const StringZipper::UnzipResult json = StringZipper::UnzipString(compressed.text());
    ASSERT_TRUE(json.Ok());
    auto map = nlohmann::json::parse(json.text);

    std::map<std::string, rt::AssetBundle*> bundles;
    for (auto& def : map["def"]) {  // dependencies come first in the samples
        auto c = def["c"].get<uint32_t>();
        rt::BundleWebRequest r = rt::BundleWebRequest::Get(root + def["n"].get<std::string>(), c, c);
        r.Send();
        ASSERT_TRUE(Poll(r));
        ASSERT_EQ(r.result(), rt::WebResult::Success) << r.error();
        bundles[def["n"]] = r.assetBundle();
    }
    // Nothing below needs the server: the bundles are already loaded, and the assets come out of
    // them. The thread is joined because it uses the server object by reference.
    server.stop();
    thread.join();

    auto* config = bundles["sampleconfig"]->LoadAsset<SampleConfig>("sample_config");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->m_title, "Sample configuration");
    // The parent comes from another bundle, so this holds only if references are resolved across
    // the loaded bundles.
    ASSERT_TRUE(config->m_parent);
    EXPECT_EQ(config->m_parent->m_title, "Shared settings");
    auto* table = bundles["sampletables"]->LoadAsset<rt::TextAsset>("sample_table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "card\tcost\nfire\t3\nwater\t2\n");
    auto* bank = bundles["sampleaudio"]->LoadAsset<rt::TextAsset>("sample_bank");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->bytes().substr(0, 4), "BKHD");

    // The reference is taken while the object lives. Unloading with true also destroys the assets
    // loaded from the bundle, and the reference must then test as empty. The plain pointer
    // "config" may not be used after that.
    rt::Ref<SampleConfig> loaded(config);
    bundles["sampleconfig"]->Unload(true);
    EXPECT_FALSE(loaded);
}

// Each case holds one fault, and packing must stop before the output folder is even created. The
// input files are shared: "a" and "b" are sound, "bad" is cut off in the middle, "child" names a
// path, and "missing.json" is deliberately never written.
TEST_F(PackerTest, FaultyDescriptionsWriteNothing) {
    fs::create_directories(dir_ / "in");
    std::ofstream(dir_ / "in" / "a.json") << R"({"m_level": 1})";
    std::ofstream(dir_ / "in" / "b.json") << R"({"m_level": 2})";
    std::ofstream(dir_ / "in" / "bad.json") << R"({"m_level": )";
    std::ofstream(dir_ / "in" / "child.json") << R"({"m_parent": "Samples/B"})";
    const std::string path = (dir_ / "in" / "bundles.json").string();
    struct Case {
        // The text of the description file, rewritten for each case; file names in it are relative
        // to the folder that file lies in.
        const char* description;
        // The message without the description's path, which the loop puts in front, giving
        // "<path>: <message>".
        std::string error;
    };
    // The map cases follow the kind of member: "gv" has to name an asset some bundle holds, "nev"
    // a bundle, and an entry of "arn" must start with its index. For "ttC2" the fault is that
    // "ttC1" before it is empty. "ids" is refused because the packer fills it itself.
    const Case cases[] = {
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}, {"name": "b", "assets": {"a": "b.json"}}]})",
         R"(asset id "a" is held by bundles "a" and "b")"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}, "dependencies": ["ghost"]}]})",
         R"(bundle "a" depends on "ghost", which is not described)"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "map": {"gv": "ghost"}})",
         R"(map member "gv" names "ghost", which no bundle holds)"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "map": {"nev": ["ghost"]}})",
         R"(map member "nev" names "ghost", which no bundle is called)"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "map": {"arn": ["a"]}})",
         R"(map member "arn": "a" must begin with its index and "_")"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "map": {"ttC2": ["a"]}})",
         "tutorial collection 2 follows an empty one and would be ignored"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "map": {"ids": []}})",
         R"(map member "ids" is not a bundle-map member ("ids" and "def" are written by the packer))"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "missing.json"}}]})",
         "bundle \"a\": cannot read " + (dir_ / "in" / "missing.json").string()},
        {R"({"bundles": [{"name": "a", "assets": {"a": "bad.json"}}]})",
         "bundle \"a\": " + (dir_ / "in" / "bad.json").string() + " is not valid JSON"},
        {R"({"bundles": [{"name": "../a", "assets": {"a": "a.json"}}]})",
         R"(bundle "../a": not a valid bundle name)"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json", "b": "b.json"}}]})",
         R"(bundle "a": holds several assets: "id" must say which one the map names)"},
        {R"({"bundles": []})", R"("bundles" must be a list of bundles)"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "paths": {"Samples/B": "b"}})",
         R"(path "Samples/B" stands for "b", which no bundle holds)"},
        {R"({"bundles": [{"name": "a", "assets": {"a": "a.json"}}], "paths": {"Samples/B": 2}})",
         R"(path "Samples/B" must name an asset)"},
        // The client loads a bundle with its dependencies, and those without theirs: what a bundle or one
        // of its dependencies names by path must be held among them.
        {R"({"bundles": [{"name": "b", "assets": {"b": "b.json"}}, {"name": "c", "assets": {"c": "child.json"}}],
             "paths": {"Samples/B": "b"}})",
         R"(bundle "c" names "Samples/B", held by bundle "b", which it does not depend on)"},
        {R"({"bundles": [{"name": "b", "assets": {"b": "b.json"}},
                         {"name": "c", "assets": {"c": "child.json"}, "dependencies": ["b"]},
                         {"name": "d", "assets": {"d": "a.json"}, "dependencies": ["c"]}],
             "paths": {"Samples/B": "b"}})",
         R"(bundle "d" depends on "c", which names "Samples/B": it must also depend on "b", which holds it)"},
    };
    for (auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the packer reads it. Truncating removes the previous case's longer or shorter
        // text.
        std::ofstream(path, std::ios::trunc) << c.description;
        packer::PackResult result = packer::Packer::PackFile(path, (dir_ / "out").string());
        ASSERT_FALSE(result.ok()) << c.description;
        // Only the first error is compared; a case may report more.
        EXPECT_EQ(result.errors.front(), path + ": " + c.error) << c.description;
        // All cases share this folder, so it must stay absent through the whole loop.
        EXPECT_FALSE(fs::exists(dir_ / "out")) << c.description;
    }
}

// A path a data asset names is written as the name of the asset standing for it, so the reference resolves
// among the loaded bundles; an asset naming no path keeps its bytes.
TEST_F(PackerTest, PathsNamedByADataAssetResolveInTheBundlesStandingForThem) {
    fs::create_directories(dir_ / "in");
    // The title is ordinary text that happens to equal a path. It is here to show that the
    // rewriting goes by the text's value and not by the member's type.
    std::ofstream(dir_ / "in" / "root.json") << R"({"m_title": "Samples/Root", "m_level": 1})";
    std::ofstream(dir_ / "in" / "middle.json") << R"({"m_parent": "Samples/Root",  "m_level": 2})";
    std::ofstream(dir_ / "in" / "leaf.json")
        << R"({"m_parent": "Samples/Root", "m_title": "Samples/Middle"})";
    const std::string path = (dir_ / "in" / "bundles.json").string();
    // "leaf" has to list "root" as well as "middle": it names the root's path itself, and the
    // middle bundle it depends on does too. Dependencies of dependencies are not filled in by the
    // packer.
    std::ofstream(path) << R"({"bundles": [
        {"name": "root", "assets": {"root": "root.json"}},
        {"name": "middle", "assets": {"middle": "middle.json"}, "dependencies": ["root"]},
        {"name": "leaf", "assets": {"leaf": "leaf.json"}, "dependencies": ["middle", "root"]}],
      "paths": {"Samples/Root": "root", "Samples/Middle": "middle"}})";
    const fs::path out = dir_ / "out";
    packer::PackResult result = packer::Packer::PackFile(path, out.string());
    ASSERT_TRUE(result.ok()) << result.errors.front();
    // Started after packing, so it records only what loading the bundles and their assets logs.
    rt::LogCapture log;
    std::vector<rt::AssetBundle*> bundles;
    // The definitions come in the order of the description, root, middle, leaf. That puts
    // dependencies first and lets the checks below use index 0 for the root and 2 for the leaf.
    for (size_t i = 0; i < 3; ++i) {
        bundles.push_back(
            rt::AssetBundle::LoadFromFile((out / result.definitions[i].n).string(), result.definitions[i].c));
        ASSERT_NE(bundles.back(), nullptr) << result.definitions[i].n;
    }
    auto* root = bundles[0]->LoadAsset<SampleConfig>("root");
    auto* leaf = bundles[2]->LoadAsset<SampleConfig>("leaf");
    ASSERT_TRUE(root && leaf);
    // The same object, not an equal one: the reference must lead to the asset already loaded from
    // the root bundle.
    EXPECT_EQ(leaf->m_parent.Get(), root);
    // Every text equal to a path is written as its asset's name, references or not.
    EXPECT_EQ(leaf->m_title, "middle");
    EXPECT_EQ(root->m_title, "root");
    // A reference that could not be resolved might otherwise pass unnoticed for the assets that
    // are not compared here.
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning), 0);
    // The middle asset names a path and is rewritten; an asset naming none keeps its exact bytes.
    std::string bytes, error;
    // The archive is opened directly, below the bundle loader, to see the stored document itself
    // and not the object made from it.
    auto archive = rt::BundleArchive::Open(ReadFile(out / "middle"), error);
    ASSERT_NE(archive, nullptr) << error;
    ASSERT_TRUE(archive->Read(*archive->Find("middle"), bytes, error)) << error;
    // Compared as parsed values, since rewriting a document may change its spacing; the source has
    // two spaces after a comma.
    EXPECT_EQ(nlohmann::json::parse(bytes), nlohmann::json::parse(R"({"m_parent": "root", "m_level": 2})"));
}

// The shipped hero configurations travel with what they name. Loaded as the client loads bundles (a bundle
// with its dependencies, those without theirs), from a hero bundle or from the configuration's own, each
// configuration finds the sample skeleton (with its bones) and the hero animator (with its base machine), and
// nothing is left unresolved.
TEST_F(PackerTest, ShippedHeroConfigurationsFindTheirSkeletonAndAnimatorInThePackedBundles) {
    // No application is created in this test, so the types it would have registered must be
    // registered by hand before any asset is loaded.
    rt::RegisterRuntimeTypes();  // as the application does
    ProjectVantor::RegisterClientTypes();
    const fs::path out = dir_ / "cdn";
    packer::PackResult result = packer::Packer::PackFile("assets/delivery/bundles.json", out.string());
    ASSERT_TRUE(result.ok()) << result.errors.front();
    std::map<std::string, packer::BundleDefinition> definitions;
    // Keyed by bundle name, because the loop looks up each bundle's checksum and its dependency
    // names.
    for (const auto& d : result.definitions) definitions[d.n] = d;
    struct Case {
        const char* root;  // the bundle the client asks for
        // The bundle that holds the configuration. It equals the root in the last three cases and
        // is one of the root's dependencies in the first three.
        const char* bundle;
        const char* asset;
    };
    const Case cases[] = {{"hero_max", "object_max_player", "5e9b8f31c2d04a7fb6e2a9d41c3f0b58"},
                          {"hero_ivy", "object_ivy_player", "c7a0d2b94f6e4e0b9a51d3c2e8f17a46"},
                          {"hero_zed", "object_zed_player", "a3f6c1e8d2b74590be1c7d4f6a2e9b03"},
                          {"object_max_player", "object_max_player", "5e9b8f31c2d04a7fb6e2a9d41c3f0b58"},
                          {"object_ivy_player", "object_ivy_player", "c7a0d2b94f6e4e0b9a51d3c2e8f17a46"},
                          {"object_zed_player", "object_zed_player", "a3f6c1e8d2b74590be1c7d4f6a2e9b03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // Without this a bundle left from the previous case could supply what the current root
        // fails to list, and a missing dependency would go unseen.
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::LogCapture log;
        std::map<std::string, rt::AssetBundle*> loaded;
        // Indexing a map with an unknown name would add an empty definition, so the name is
        // checked first.
        ASSERT_TRUE(definitions.count(c.root));
        // Only the names listed by the root are loaded, before the root itself; their own lists
        // are not followed. Whatever a dependency needs must therefore stand in the root's list as
        // well.
        for (const std::string& name : definitions[c.root].d)
            loaded[name] = rt::AssetBundle::LoadFromFile((out / name).string(), definitions[name].c);
        loaded[c.root] = rt::AssetBundle::LoadFromFile((out / c.root).string(), definitions[c.root].c);
        // Indexing gives null when the bundle was not among those loaded, so this also catches a
        // hero bundle that does not list its configuration's bundle.
        ASSERT_NE(loaded[c.bundle], nullptr);
        auto* config = loaded[c.bundle]->LoadAsset<PlayerConfig>(c.asset);
        ASSERT_NE(config, nullptr);
        rt::SkeletonDataAsset* skeleton = config->SkeletonData().Get();
        ASSERT_NE(skeleton, nullptr);
        const rt::SkeletonData* data = skeleton->GetSkeletonData();
        ASSERT_NE(data, nullptr);
        // Finding a bone shows that the skeleton's data was really read, and not only that its
        // asset was found.
        EXPECT_NE(data->FindBone("head"), nullptr);
        rt::AnimatorOverrideController* animator = config->AnimatorController().Get();
        ASSERT_NE(animator, nullptr);
        // The override controller only replaces parts of a base controller, which is a reference
        // of its own and can be missing although the override was found.
        ASSERT_NE(animator->GetController(), nullptr);
        ASSERT_FALSE(animator->GetController()->layers.empty());
        EXPECT_EQ(animator->GetController()->layers[0].defaultState, "Idle");
        // The hero-power effects come from the bundles too, each an effect template of its own.
        for (const rt::GameObject* effect : {config->HeroPowerStartFX().Get(), config->HeroPowerEndFX().Get()}) {
            ASSERT_NE(effect, nullptr);
            EXPECT_NE(effect->GetComponent<rt::ParticleSystem>(), nullptr) << effect->GetName();
        }
        // Warnings count as failures too, since an unresolved name may show only in the log. The
        // failure does not end the test, so all such lines are printed, each with the root
        // bundle's name from the trace.
        for (const auto& line : log.Lines())
            if (line.type != rt::LogType::Info) ADD_FAILURE() << line.text;
    }
}

}  // namespace
