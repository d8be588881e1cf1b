// A lazy reference field read from a resource document loads its asset at its first use, logs a path that
// names nothing then (as the eager read would have at once), and reads at once wherever the resolver does
// not outlive the read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "LazyRef.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "ScriptableObject.h"

namespace lazy_ref_test {
namespace {

namespace fs = std::filesystem;

class Leaf : public rt::ScriptableObject {
    RT_OBJECT(Leaf, rt::ScriptableObject, "Tests.LazyLeaf")
public:
    int m_value = 0;
    RT_FIELDS(m_value)
};
RT_OBJECT_JSON(Leaf)

class Catalogue : public rt::ScriptableObject {
    RT_OBJECT(Catalogue, rt::ScriptableObject, "Tests.LazyCatalogue")
public:
    rt::LazyRef<Leaf> m_later;
    std::vector<rt::LazyRef<Leaf>> m_list;
    rt::Ref<Leaf> m_now;
    RT_FIELDS(m_later, m_list, m_now)
};
RT_OBJECT_JSON(Catalogue)

class LazyRefTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::TypeRegistry::Register(Leaf::StaticType());
        rt::TypeRegistry::Register(Catalogue::StaticType());
        saved_ = rt::Paths::AssetsRoot();
        root_ = fs::temp_directory_path() / ("lazy-ref-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        rt::Paths::SetAssetsRoot(root_.string());
        Write("Leaves/A.json", R"({"$type": "Tests.LazyLeaf", "m_value": 1})");
        Write("Leaves/B.json", R"({"$type": "Tests.LazyLeaf", "m_value": 2})");
        Write("Leaves/C.json", R"({"$type": "Tests.LazyLeaf", "m_value": 3})");
        Write("Catalogue.json", R"({"$type": "Tests.LazyCatalogue", "m_later": "Leaves/A",
                                   "m_list": ["Leaves/B", "Leaves/Missing", null], "m_now": "Leaves/C"})");
        rt::ResourceFolder::ResetCounts();
    }
    void TearDown() override {
        rt::Resources::UnloadAll();
        rt::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / "resources" / rel).parent_path());
        std::ofstream(root_ / "resources" / rel) << text;
    }
    static bool Parsed(const std::string& path) {
        const auto parsed = rt::ResourceFolder::ParsedDocuments();
        return std::find(parsed.begin(), parsed.end(), path) != parsed.end();
    }
    std::string saved_;
    fs::path root_;
};

TEST_F(LazyRefTest, AResourceDocumentsLazyFieldsLoadAtTheirFirstUse) {
    rt::LogCapture log;
    auto* catalogue = rt::Resources::Load<Catalogue>("Catalogue");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(Parsed("Leaves/C"));  // a plain reference is read with its document
    EXPECT_FALSE(Parsed("Leaves/A"));
    EXPECT_FALSE(Parsed("Leaves/B"));
    EXPECT_TRUE(catalogue->m_later.Pending());
    EXPECT_EQ(log.Lines().size(), 0u);

    ASSERT_NE(catalogue->m_later.Get(), nullptr);
    EXPECT_EQ(catalogue->m_later->m_value, 1);
    EXPECT_FALSE(catalogue->m_later.Pending());
    EXPECT_EQ(catalogue->m_later.Get(), rt::Resources::Load<Leaf>("Leaves/A"));  // the cached asset
    EXPECT_FALSE(Parsed("Leaves/B"));  // each field on its own

    ASSERT_EQ(catalogue->m_list.size(), 3u);
    EXPECT_EQ(catalogue->m_list[0]->m_value, 2);
    EXPECT_FALSE(catalogue->m_list[2].Pending());  // null is empty at once
    EXPECT_FALSE(catalogue->m_list[2]);
    EXPECT_EQ(log.Lines().size(), 0u);

    // A path to nothing: the read's warning line, at the first use and only then.
    EXPECT_FALSE(catalogue->m_list[1]);
    EXPECT_FALSE(catalogue->m_list[1]);
    const std::string file = (root_ / "resources" / "Catalogue.json").string();
    EXPECT_EQ(log.Count("Resources: " + file + ": m_list: no asset Leaves/Missing"), 1);
}

TEST_F(LazyRefTest, ReadsOutsideTheResourcesAndCopiesResolveAtOnce) {
    // A read whose resolver may not outlive it (a plain read with a resolver of its own).
    Catalogue plain;
    int asked = 0;
    rt::JsonReadContext context;
    context.resolveAsset = [&](std::string_view path, const rt::TypeInfo& type) {
        ++asked;
        return rt::Resources::Load(path, type);
    };
    plain.ReadJson(rt::Json::parse(R"({"m_later": "Leaves/A"})"), context);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(plain.m_later.Pending());
    EXPECT_EQ(plain.m_later->m_value, 1);

    auto* catalogue = rt::Resources::Load<Catalogue>("Catalogue");
    ASSERT_NE(catalogue, nullptr);
    // A copy of a waiting field waits too, and both find the same asset.
    rt::LazyRef<Leaf> copy = catalogue->m_list[0];
    EXPECT_TRUE(copy.Pending());
    EXPECT_EQ(copy.Get(), catalogue->m_list[0].Get());
    EXPECT_EQ(copy->m_value, 2);

    // Written (and so cloned) as the asset it names.
    rt::JsonWriteContext writing;
    rt::Json out = rt::Json::object();
    catalogue->WriteJson(out, writing);
    EXPECT_EQ(out["m_later"], "Leaves/A");
    EXPECT_TRUE(Parsed("Leaves/A"));
}

}  // namespace
}  // namespace lazy_ref_test
