#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Paths.h"
#include "Prefab.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "RuntimeTypes.h"

namespace {

namespace fs = std::filesystem;

// A resources folder of the test's own, written while it is read.
class ResourceFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RegisterRuntimeTypes();
        saved_ = rt::ResourceFolder::GetRoot();
        root_ = fs::temp_directory_path() /
                ("vantor-folder-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        rt::ResourceFolder::SetRoot(root_);
    }
    void TearDown() override {
        rt::Resources::UnloadAll();
        rt::Prefab::UnloadAll();
        rt::ResourceFolder::SetRoot(saved_);
        fs::remove_all(root_);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path, std::ios::binary) << text;
    }
    static bool Found(const std::string& path, const std::string& extension) {
        return rt::ResourceFolder::Find(path, extension).has_value();
    }

    fs::path saved_;
    fs::path root_;
};

TEST_F(ResourceFolderTest, FilesWrittenAfterALookUpAreFoundAndRemovedOnesAreNot) {
    Write("Services/A.json", "{}");
    EXPECT_TRUE(Found("Services/A", ".json"));
    EXPECT_FALSE(Found("Services/A", ".txt"));
    EXPECT_FALSE(Found("Services/B", ".json"));

    // The same directory, a new directory under it and a new top-level file, right after the first look-ups.
    Write("Services/B.json", "{}");
    Write("Services/Deeper/C.txt", "c");
    Write("Top.tsv", "t");
    EXPECT_TRUE(Found("Services/B", ".json"));
    EXPECT_TRUE(Found("Services/Deeper/C", ".txt"));
    EXPECT_TRUE(Found("Top", ".tsv"));

    fs::remove(root_ / "Services/A.json");
    EXPECT_FALSE(Found("Services/A", ".json"));
    // A directory is not a file, whatever its name.
    EXPECT_FALSE(Found("Services/Deeper", ""));

    std::string why;
    EXPECT_FALSE(rt::ResourceFolder::Find("../Services/B", ".json", &why));
    EXPECT_EQ(why, "resource path with an empty, . or .. part");
    EXPECT_FALSE(rt::ResourceFolder::Find("Services/Nothing", ".json", &why));
    EXPECT_EQ(why, "missing");
}

TEST_F(ResourceFolderTest, ResourcesSeeTheFilesOfALaterWriteAndTheFirstExtensionWins) {
    EXPECT_FALSE(rt::Resources::Exists("Texts/hello"));
    Write("Texts/hello.txt", "hello");
    EXPECT_TRUE(rt::Resources::Exists("Texts/hello"));
    Write("Texts/hello.json", R"({"a": 1})");
    std::string text;
    ASSERT_TRUE(rt::Resources::ReadText("Texts/hello", text));
    EXPECT_EQ(text, R"({"a": 1})");
}

TEST_F(ResourceFolderTest, ReadFileGivesTheWholeFileAndSaysWhyItCannot) {
    std::string big(300000, 'x');
    big[123456] = '\0';
    Write("Big.bytes", big);
    auto whole = rt::ResourceFolder::ReadFile(root_ / "Big.bytes");
    ASSERT_TRUE(whole);
    EXPECT_EQ(*whole, big);

    std::string why;
    EXPECT_FALSE(rt::ResourceFolder::ReadFile(root_ / "None.bytes", &why));
    EXPECT_EQ(why, "missing");
    fs::create_directories(root_ / "Folder");
    EXPECT_FALSE(rt::ResourceFolder::ReadFile(root_ / "Folder", &why));
    EXPECT_EQ(why, "missing");
}

// A prefab loaded through Resources is read and parsed once, and a path parsed a second time is counted.
TEST_F(ResourceFolderTest, APrefabThroughResourcesIsParsedOnce) {
    Write("Prefabs/Card.json", R"({"$type": "rt.GameObject", "name": "Card"})");
    rt::ResourceFolder::ResetCounts();
    rt::GameObject* card = rt::Resources::Load<rt::GameObject>("Prefabs/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(rt::ResourceFolder::GetCounts().documentsParsed, 1u);
    EXPECT_EQ(rt::Resources::Load<rt::GameObject>("Prefabs/Card"), card);
    EXPECT_EQ(rt::ResourceFolder::GetCounts().documentsParsed, 1u);

    rt::Resources::UnloadAll();
    rt::Prefab::UnloadAll();
    ASSERT_NE(rt::Resources::Load<rt::GameObject>("Prefabs/Card"), nullptr);
    EXPECT_EQ(rt::ResourceFolder::GetCounts().documentsParsed, 2u);
    EXPECT_EQ(rt::ResourceFolder::GetCounts().documentsParsedAgain, 1u);
}

// The shipped folder does not change under a running client: each of its directories is listed once and
// never checked again, however many look-ups it answers.
TEST(ResourceFolderShipped, EachDirectoryIsListedOnceAndNeverChecked) {
    const fs::path saved = rt::ResourceFolder::GetRoot();
    rt::ResourceFolder::SetRoot(fs::path(rt::Paths::AssetsRoot()) / "resources");
    // Back and forth, as a test that borrows the root for a while does: the shipped index starts over.
    rt::ResourceFolder::SetRoot(fs::temp_directory_path());
    rt::ResourceFolder::SetRoot(fs::path(rt::Paths::AssetsRoot()) / "resources");
    rt::ResourceFolder::ResetCounts();
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(rt::ResourceFolder::Find("Scenes/Boot", ".json"));
        EXPECT_TRUE(rt::ResourceFolder::Find("Scenes/MainMenu", ".json"));
        EXPECT_FALSE(rt::ResourceFolder::Find("Scenes/Boot", ".txt"));
        EXPECT_TRUE(rt::ResourceFolder::Find("Services/AssetBundleManager", ".json"));
        EXPECT_FALSE(rt::ResourceFolder::Find("NoSuchFolder/Thing", ".json"));
    }
    EXPECT_EQ(rt::ResourceFolder::GetCounts().directoriesListed, 3u);
    EXPECT_EQ(rt::ResourceFolder::GetCounts().directoriesChecked, 0u);
    rt::ResourceFolder::SetRoot(saved);
}

}  // namespace
