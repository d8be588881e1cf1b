/*
 * Follows bundles from opening a file through loading assets to unloading, and checks the objects
 * and log lines that result. For each test the fixture writes two archives to a temporary folder:
 * cards, whose card refers to an element beside it and to another in common, and common itself.
 * Small reflected types receive the fields of the JSON documents. Loaded bundles and objects live
 * in process-wide tables, so teardown clears those before it removes the folder. Several tests
 * capture the log, because a failed load returns only null and gives its reason there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleBuilder.h"
#include "rendering/Material.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The leaf of the test documents: it refers to nothing, so loading one never pulls in another
// asset.
class Element : public rt::ScriptableObject {
    RT_OBJECT(Element, rt::ScriptableObject, "Tests.Bundles.Element")
public:
    std::string m_label;
    template <class V>
    void Reflect(V& v) {
        v("m_label", m_label);
    }
};
RT_OBJECT_JSON(Element)

class Card : public rt::ScriptableObject {
    // The last argument is the name that a document gives in "$type" to be read as this class.
    RT_OBJECT(Card, rt::ScriptableObject, "Tests.Bundles.Card")
public:
    int m_cost = 0;
    // A document writes a reference as the asset's name without its extension: "fire" stands for
    // fire.json.
    rt::Ref<Element> m_element;
    // Filled from a different bundle than the card's own, to cover lookups across loaded bundles.
    rt::Ref<Element> m_shared;
    // Left out of Reflect, so no document can set it; it counts only OnEnable calls.
    int enabled = 0;
    void OnEnable() override { ++enabled; }
    template <class V>
    void Reflect(V& v) {
        v("m_cost", m_cost);
        v("m_element", m_element);
        v("m_shared", m_shared);
    }
};
RT_OBJECT_JSON(Card)

class Skin : public rt::ScriptableObject {
    RT_OBJECT(Skin, rt::ScriptableObject, "Tests.Bundles.Skin")
public:
    // Written as a path such as "Materials/Grey", which is found in the client's resources rather
    // than in a bundle.
    rt::Ref<rt::Material> m_material;
    rt::Ref<Element> m_element;
    template <class V>
    void Reflect(V& v) {
        v("m_material", m_material);
        v("m_element", m_element);
    }
};
RT_OBJECT_JSON(Skin)

class Link : public rt::ScriptableObject {
    RT_OBJECT(Link, rt::ScriptableObject, "Tests.Bundles.Link")
public:
    // No test document has the index -1, so a link whose fields were not read cannot pass for L0.
    int m_index = -1;
    rt::Ref<Link> m_next;
    template <class V>
    void Reflect(V& v) {
        v("m_index", m_index);
        v("m_next", m_next);
    }
};
RT_OBJECT_JSON(Link)

std::string Pack(const std::vector<std::pair<std::string, std::string>>& entries) {
    rt::BundleBuilder builder;
    std::string error, out;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so does not
    // compile in a function that returns a string.
    for (auto& [name, bytes] : entries) EXPECT_TRUE(builder.Add(name, bytes, error)) << error;
    EXPECT_TRUE(builder.Build(out, error)) << error;
    return out;
}

// Checks the request every millisecond and gives up after 10 seconds, so that a load that hangs
// fails its test instead of blocking the run. Callers assert on the result before they read the
// asset.
template <class R>
bool Poll(R& request) {
    auto end = std::chrono::steady_clock::now() + 10s;
    while (!request.isDone()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Gives each test its own folder with fresh cards and common archives, and clears the loaded
// bundles and objects afterwards so that no name stays taken for the next test.
class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered before a document can name them in "$type". Link is used by one
        // test only, which registers it there.
        rt::TypeRegistry::Register(Element::StaticType());
        rt::TypeRegistry::Register(Card::StaticType());
        rt::TypeRegistry::Register(Skin::StaticType());
        rt::TypeRegistry::Register(rt::Material::StaticType());
        // The process id and the test name keep apart the folders of tests that run in parallel
        // processes.
        dir_ = fs::temp_directory_path() / ("bundles-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // broken.json stops right after its colon. The builder packs it without complaint, so the
        // fault appears only when the asset is loaded. The bank's bytes are given with their
        // length of 6, because the zero byte inside would otherwise end the string early.
        Write("cards", Pack({{"card_fire.json", R"({"$type": "Tests.Bundles.Card", "m_cost": 3,
                                                    "m_element": "fire", "m_shared": "common_element"})"},
                             {"fire.json", R"({"$type": "Tests.Bundles.Element", "m_label": "Fire"})"},
                             {"broken.json", R"({"m_cost": )"},
                             {"table.tsv", "a\tb\n"},
                             {"bank.bnk", std::string("BKHD\0\1", 6)}}));
        Write("common",
              Pack({{"common_element.json", R"({"$type": "Tests.Bundles.Element", "m_label": "C"})"}}));
    }
    void TearDown() override {
        rt::AssetBundle::UnloadAllAssetBundles(true);
        // Also takes the assets that an earlier Unload(false) left alive, which no loaded bundle
        // accounts for any more.
        rt::ObjectTable::DestroyAll();
        fs::remove_all(dir_);
    }
    // The temporary stream is closed at the end of its statement, so the file is complete when its
    // path is returned and the call can be nested inside LoadFromFile.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return Path(name);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST_F(AssetBundleTest, LoadsNamedAssetsOfEachKind) {
    // common has to be loaded before card_fire is read, since m_shared is looked up among the
    // loaded bundles.
    rt::AssetBundle* common = rt::AssetBundle::LoadFromFile(Path("common"));
    rt::AssetBundle* cards = rt::AssetBundle::LoadFromFile(Path("cards"));
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(cards->GetName(), "cards");
    // Names come in the order they were packed, without extensions. The broken document is listed
    // as well, because listing parses nothing.
    EXPECT_EQ(cards->GetAllAssetNames(),
              (std::vector<std::string>{"card_fire", "fire", "broken", "table", "bank"}));

    Card* card = cards->LoadAsset<Card>("card_fire");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetName(), "card_fire");
    EXPECT_EQ(card->m_cost, 3);
    EXPECT_EQ(card->enabled, 1);
    ASSERT_TRUE(card->m_element);
    EXPECT_EQ(card->m_element->m_label, "Fire");
    EXPECT_EQ(card->m_element.Get(), cards->LoadAsset<Element>("fire"));  // one object per asset
    ASSERT_TRUE(card->m_shared);                                          // found in the other loaded bundle
    EXPECT_EQ(card->m_shared->m_label, "C");
    // A repeated load returns the existing object, so the card is not read again.
    EXPECT_EQ(cards->LoadAsset<Card>("card_fire"), card);

    auto* table = cards->LoadAsset<rt::TextAsset>("table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(), "a\tb\n");
    auto* bank = cards->LoadAsset<rt::TextAsset>("bank");
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->bytes(), std::string("BKHD\0\1", 6));
    // The same entry can also be asked for as text. That gives a second object with the raw
    // document, and the card built from it stays as it is.
    auto* cardText = cards->LoadAsset<rt::TextAsset>("card_fire");
    ASSERT_NE(cardText, nullptr);
    EXPECT_NE(cardText->text().find("\"m_cost\": 3"), std::string::npos);
    // The two classes are not related by inheritance to each other, so their addresses are
    // compared through the shared base.
    EXPECT_NE(static_cast<rt::Object*>(cardText), static_cast<rt::Object*>(card));
}

TEST_F(AssetBundleTest, AbsentOrOtherTypesAreNullAndBrokenContentIsAnError) {
    rt::AssetBundle* cards = rt::AssetBundle::LoadFromFile(Path("cards"));
    ASSERT_NE(cards, nullptr);
    rt::LogCapture log;
    EXPECT_EQ(cards->LoadAsset<Card>("nothing"), nullptr);
    EXPECT_EQ(cards->LoadAsset<Card>("fire"), nullptr);   // an Element
    EXPECT_EQ(cards->LoadAsset<Card>("table"), nullptr);  // text, not a data asset
    // An absent name and a mismatched type are ordinary answers and log nothing; only the document
    // that cannot be parsed is an error.
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(cards->LoadAsset<Card>("broken"), nullptr);
    ASSERT_EQ(log.CountOfType(rt::LogType::Error), 1);
    EXPECT_TRUE(log.HasFragment("AssetBundle cards: broken.json: "));
}

TEST_F(AssetBundleTest, HostileDocumentsAreRefusedWithAShortLine) {
    // deep.json nests 100000 arrays where 64 levels are allowed, and named.json gives a type name
    // of 50000 characters. Both fit in an archive, so they are refused when loaded and not when
    // the bundle is opened.
    Write("hostile",
          Pack({{"deep.json", R"({"$type": )" + std::string(100000, '[') + std::string(100000, ']') + "}"},
                {"named.json", R"({"$type": ")" + std::string(50000, 'T') + "\"}"}}));
    rt::AssetBundle* hostile = rt::AssetBundle::LoadFromFile(Path("hostile"));
    ASSERT_NE(hostile, nullptr);
    rt::LogCapture log;
    EXPECT_EQ(hostile->LoadAsset<Card>("deep"), nullptr);
    EXPECT_EQ(hostile->LoadAsset<Card>("named"), nullptr);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "AssetBundle hostile: deep.json: nested deeper than the limit of 64 levels");
    // The oversized name is reported by its length instead of its text, which keeps the log line
    // short.
    EXPECT_EQ(lines[1].text, "AssetBundle hostile: named.json: unknown type a string of 50000 bytes");
}

TEST_F(AssetBundleTest, UnloadDestroysWhatWasLoadedOnlyWhenAsked) {
    rt::AssetBundle* cards = rt::AssetBundle::LoadFromFile(Path("cards"));
    ASSERT_NE(cards, nullptr);
    // These weak references read as null once their object is destroyed, which shows what each
    // Unload took with it.
    rt::Ref<rt::AssetBundle> bundleRef(cards);
    rt::Ref<Card> card(cards->LoadAsset<Card>("card_fire"));
    rt::Ref<rt::TextAsset> table(cards->LoadAsset<rt::TextAsset>("table"));
    ASSERT_TRUE(card && table);
    cards->Unload(false);
    // The bundle object itself goes even with false; the argument decides only about the assets
    // loaded from it.
    EXPECT_FALSE(bundleRef);
    EXPECT_TRUE(card);
    EXPECT_TRUE(rt::AssetBundle::GetAllLoadedAssetBundles().empty());

    cards = rt::AssetBundle::LoadFromFile(Path("cards"));  // the name is free again
    ASSERT_NE(cards, nullptr);
    rt::Ref<Card> again(cards->LoadAsset<Card>("card_fire"));
    ASSERT_TRUE(again);
    // The new bundle reads its own copy and does not pick up the card that survived the earlier
    // one.
    EXPECT_NE(again.Get(), card.Get());
    cards->Unload(true);
    EXPECT_FALSE(again);
    EXPECT_TRUE(card);  // loaded from the earlier bundle, left alive
}

TEST_F(AssetBundleTest, RefusedFilesGiveNoBundleAndAnErrorLine) {
    std::string bytes;
    {
        std::ifstream in(Path("cards"), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The checksum covers the whole file as it lies on disk, the same value that LoadFromFile
    // compares.
    uint32_t crc = rt::BundleArchive::Crc32(bytes);
    Write("junk", "not a bundle");
    struct Case {
        std::string path;
        uint32_t crc;
        std::string line;
    };
    // The first two cases expect a CRC of 0 and fail for reasons of their own. The third names a
    // good bundle with a checksum one off, so only the comparison can refuse it; should crc + 1
    // wrap around to 0, the value would still differ from crc.
    const Case cases[] = {
        {Path("missing"), 0, "AssetBundle: " + Path("missing") + ": cannot open: No such file or directory"},
        {Path("junk"), 0, "AssetBundle: " + Path("junk") + ": not a zip archive: Not a zip archive"},
        {Path("cards"), crc + 1,
         fmt::format("AssetBundle: {}: CRC mismatch: expected {}, the file has {}", Path("cards"), crc + 1,
                     crc)},
    };
    for (auto& c : cases) {
        // A new capture for each case, so the count of one error covers that case alone.
        rt::LogCapture log;
        EXPECT_EQ(rt::AssetBundle::LoadFromFile(c.path, c.crc), nullptr) << c.path;
        EXPECT_TRUE(log.Has(c.line)) << c.line;
        EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
    }
    rt::AssetBundle* ok = rt::AssetBundle::LoadFromFile(Path("cards"), crc);
    ASSERT_NE(ok, nullptr);
    rt::LogCapture log;
    // A bundle is named after its file, so loading the same path again collides with the one still
    // held in ok.
    EXPECT_EQ(rt::AssetBundle::LoadFromFile(Path("cards")), nullptr);
    EXPECT_TRUE(log.Has("AssetBundle: " + Path("cards") + ": a bundle named \"cards\" is already loaded"));
}

TEST_F(AssetBundleTest, AsyncLoadsCompleteWhenPolled) {
    rt::AssetBundleCreateRequest create = rt::AssetBundle::LoadFromFileAsync(Path("cards"));
    ASSERT_TRUE(Poll(create));
    rt::AssetBundle* cards = create.assetBundle();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(create.progress(), 1.0f);
    EXPECT_EQ(create.error(), "");

    rt::AssetBundleRequest load = cards->LoadAssetAsync<Element>("fire");
    ASSERT_TRUE(Poll(load));
    ASSERT_NE(load.assetAs<Element>(), nullptr);
    EXPECT_EQ(load.assetAs<Element>()->m_label, "Fire");
    // An asynchronous load and a direct one give the same object.
    EXPECT_EQ(load.asset(), cards->LoadAsset<Element>("fire"));

    rt::AssetBundleRequest absent = cards->LoadAssetAsync<Element>("nothing");
    // A name the bundle does not hold is answered at once, so this needs no polling.
    EXPECT_TRUE(absent.isDone());
    EXPECT_EQ(absent.asset(), nullptr);

    rt::AssetBundleRequest orphan = cards->LoadAssetAsync<rt::TextAsset>("table");
    // The bundle is unloaded before the request is polled. The request must still finish, and it
    // then gives null rather than an asset of a bundle that is gone.
    cards->Unload(true);
    ASSERT_TRUE(Poll(orphan));
    EXPECT_EQ(orphan.asset(), nullptr);

    rt::LogCapture log;
    rt::AssetBundleCreateRequest missing = rt::AssetBundle::LoadFromFileAsync(Path("missing"));
    ASSERT_TRUE(Poll(missing));
    EXPECT_EQ(missing.assetBundle(), nullptr);
    // The request carries the bare reason, and the log receives exactly one error for the same
    // failure.
    EXPECT_EQ(missing.error(), "cannot open: No such file or directory");
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 1);
}

TEST_F(AssetBundleTest, RegisteredLoadersBuildTheirTypes) {
    int calls = 0;
    // The loader gets the asset name without its extension and the parsed document. It captures
    // calls by reference, so calls must outlive the registration.
    rt::Subscription loader = rt::AssetBundle::RegisterLoader(
        Element::StaticType(), [&calls](std::string_view name, const rt::Json& doc) {
            ++calls;
            auto* e = rt::New<Element>();
            e->m_label = "built " + std::string(name) + " " + doc.value("m_label", std::string());
            return e;
        });
    rt::AssetBundle* common = rt::AssetBundle::LoadFromFile(Path("common"));
    ASSERT_NE(common, nullptr);
    Element* e = common->LoadAsset<Element>("common_element");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->m_label, "built common_element C");
    EXPECT_EQ(common->LoadAsset<Element>("common_element"), e);
    // The second load above returned the object already built, so the loader ran only once.
    EXPECT_EQ(calls, 1);
    // Ends the registration. The bundle is then unloaded and opened again, since it would
    // otherwise hand back the object built earlier; the fresh one is read from its fields and has
    // the plain label.
    loader.Reset();
    common->Unload(true);
    common = rt::AssetBundle::LoadFromFile(Path("common"));
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->LoadAsset<Element>("common_element")->m_label, "C");
}

}  // namespace

// A bundle carries documents: the pictures and materials they name come from the client's own resources, while
// a document no loaded bundle holds stays missing rather than being taken from the client's copy.
TEST_F(AssetBundleTest, PicturesAndMaterialsOutsideTheBundlesComeFromTheClientsResources) {
    // The assets root is shared by the whole process, so it is kept here and put back after the
    // load.
    const std::string savedRoot = rt::Paths::AssetsRoot();
    fs::create_directories(dir_ / "assets" / "resources" / "Materials");
    std::ofstream(dir_ / "assets" / "resources" / "Materials" / "Grey.json") << R"({"$type": "rt.Material"})";
    // A decoy: an asset named water exists in the client's resources but in no loaded bundle, so
    // the reference to it has to stay empty.
    std::ofstream(dir_ / "assets" / "resources" / "water.json")
        << R"({"$type": "Tests.Bundles.Element", "m_label": "client's copy"})";
    rt::Paths::SetAssetsRoot((dir_ / "assets").string());
    Write("skins", Pack({{"skin.json", R"({"$type": "Tests.Bundles.Skin", "m_material": "Materials/Grey",
                                           "m_element": "water"})"}}));
    rt::AssetBundle* skins = rt::AssetBundle::LoadFromFile(Path("skins"));
    ASSERT_NE(skins, nullptr);
    rt::LogCapture log;
    Skin* skin = skins->LoadAsset<Skin>("skin");
    // Put back before the result is checked, so that a failed assertion below still leaves the old
    // root for later tests.
    rt::Paths::SetAssetsRoot(savedRoot);
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The single line shows that the material was resolved without complaint. A missing reference
    // does not fail the load either: the skin exists and only m_element is empty.
    EXPECT_EQ(lines[0].text, "AssetBundle skins: skin.json: m_element: no asset water");
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->m_material);
    // The root no longer points to the temporary folder, so the match depends on Resources
    // returning the material it already holds.
    EXPECT_EQ(skin->m_material.Get(), rt::Resources::Load<rt::Material>("Materials/Grey"));
    EXPECT_FALSE(skin->m_element);
    // Drops the material from the shared resources before the next test.
    rt::Resources::UnloadAll();
}

// A chain of references that goes back and forth between two bundles is cut at the same bound as one inside
// the client's resources, with one error naming the chain, instead of recursing until the stack runs out.
TEST_F(AssetBundleTest, AChainOfReferencesAcrossBundlesIsCutAtABoundedDepthWithOneError) {
    rt::TypeRegistry::Register(Link::StaticType());
    // Far beyond the bound of 64. The last link names L7000, which neither bundle holds, but
    // reading stops long before it.
    constexpr int kLength = 7000;
    std::vector<std::pair<std::string, std::string>> even, odd;
    // Even links go to one bundle and odd ones to the other, so each step of the chain changes
    // bundles: L0 in even, L1 in odd, L2 in even again.
    for (int i = 0; i < kLength; ++i)
        (i % 2 ? odd : even)
            .emplace_back(fmt::format("L{}.json", i),
                          fmt::format(R"({{"$type": "Tests.Bundles.Link", "m_index": {}, "m_next": "L{}"}})",
                                      i, i + 1));
    rt::AssetBundle* evens = rt::AssetBundle::LoadFromFile(Write("even", Pack(even)));
    rt::AssetBundle* odds = rt::AssetBundle::LoadFromFile(Write("odd", Pack(odd)));
    ASSERT_NE(evens, nullptr);
    ASSERT_NE(odds, nullptr);
    rt::LogCapture log;
    Link* first = evens->LoadAsset<Link>("L0");
    ASSERT_NE(first, nullptr);
    int depth = 0;
    // L0 to L63 are read, and the reference in L63 is left empty, so the walk ends after 64 links
    // with their indexes in order.
    for (Link* l = first; l; l = l->m_next.Get()) EXPECT_EQ(l->m_index, depth++);
    EXPECT_EQ(depth, 64);
    ASSERT_EQ(log.CountOfType(rt::LogType::Error), 1);
    // L64 has an even number, so the even bundle reports it. The chain is shortened in the middle
    // to keep the line readable.
    EXPECT_TRUE(
        log.Has("AssetBundle even: L64.json: references nested deeper than 64 assets (L0 -> L1 -> ... -> "
                "L63 -> L64)"));
    // The bound is on the chain being read, not on the loads made before: the next link reads on.
    Link* next = odds->LoadAsset<Link>("L65");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->m_index, 65);
}
