// The transition's scene work on real scene files: a main scene loaded in single mode, additive scenes
// loaded for a context and unloaded when it is left, and a scene that cannot load.
#include <filesystem>
#include <fstream>

#include "FrameworkFixture.h"
#include "ResourceFolder.h"
#include "SceneManager.h"

namespace framework_test {
namespace {

namespace fs = std::filesystem;

class ContextScenesTest : public FrameworkTest {
protected:
    // The scene files and the resource root are ready before the base SetUp creates the
    // application and before the Start scene is made. The process id in the folder name keeps test
    // processes that run at the same time from sharing files.
    void SetUp() override {
        saved_ = rt::ResourceFolder::GetRoot();
        root_ = fs::temp_directory_path() / ("context-scenes-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Scenes");
        // Each stream is a temporary, so its file is flushed and closed at the end of the
        // statement, before a scene is loaded from it. For "Menu" the text is {"roots": [{"name":
        // "MenuRoot"}]}.
        for (const char* name : {"Menu", "Extra", "Hud"})
            std::ofstream(root_ / "Scenes" / (std::string(name) + ".json"))
                << R"({"roots": [{"name": ")" << name << R"(Root"}]})";
        rt::ResourceFolder::SetRoot(root_);
        FrameworkTest::SetUp();
        rt::SceneManager::CreateScene("Start");
    }
    // The application goes first, then the old root comes back, and only then is the folder
    // deleted, so no frame runs with the root on a deleted folder.
    void TearDown() override {
        FrameworkTest::TearDown();
        rt::ResourceFolder::SetRoot(saved_);
        fs::remove_all(root_);
    }
    static bool Loaded(const char* name) { return rt::SceneManager::GetSceneByName(name).IsLoaded(); }
    fs::path root_, saved_;
};

TEST_F(ContextScenesTest, AnAdditiveSceneIsLoadedAgainWhenItsContextIsEnteredAgain) {
    Context withExtra = Make("Shop", "Main");
    withExtra.m_additiveScenes = {"Extra"};
    Context main = Make("Main");
    main.m_contextScene = "Menu";
    Install({main, withExtra});
    Go("Main");
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "Menu");
    Go("Shop");
    EXPECT_TRUE(Loaded("Extra"));
    Go("Main");
    // Go returns as soon as the transition has ended; the extra frames leave time for the unload
    // to finish.
    Frames(3);
    EXPECT_FALSE(Loaded("Extra"));
    EXPECT_TRUE(manager_->CurrentAdditiveScenes().empty());
    Go("Shop");
    EXPECT_TRUE(Loaded("Extra"));
}

TEST_F(ContextScenesTest, ExtraScenesOfARequestLoadAfterTheMainScene) {
    Context main = Make("Main");
    main.m_contextScene = "Menu";
    Install({main});
    // The empty name must be dropped: the list checked below holds Hud alone.
    manager_->RequestContextChangeWithAdditiveScenes("Main", {"Hud", ""});
    Settle();
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "Menu");
    EXPECT_TRUE(Loaded("Hud"));
    EXPECT_EQ(manager_->CurrentAdditiveScenes(), (std::vector<std::string>{"Hud"}));
}

TEST_F(ContextScenesTest, AMainSceneThatCannotLoadIsReportedAndTheTransitionEnds) {
    Context broken = Make("Broken");
    broken.m_contextScene = "NoSuchScene";
    Install({broken});
    rt::LogCapture log;
    manager_->RequestContextChange("Broken");
    const int frames = Settle();
    // Settle gives up at 600, so a smaller count proves that the transition ended by itself.
    EXPECT_LT(frames, 600);
    EXPECT_EQ(manager_->CurrentContext(), "Broken");
    EXPECT_TRUE(log.Has("[ContextManager] The scene NoSuchScene of the context Broken did not load; the transition goes "
                        "on without it."));
}

}  // namespace
}  // namespace framework_test
