/*
 * Loads text resources from a temporary assets folder through LoadResourceTask and checks how a
 * found, an absent and an empty path end, with the frames pumped by hand on one thread.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Application.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Resources.h"
#include "TextAsset.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/tasks/LoadResourceTask.h"
#include "engine/tasks/TasksManager.h"

namespace CobbalEngine::Tasks {
namespace {

namespace fs = std::filesystem;
using Status = AsyncTask::Status;

// A resources folder of its own with one text.
class LoadResourceTaskTest : public ::testing::Test {
protected:
    // The assets root is process-wide: it is saved, pointed at the folder before the application
    // is created, and restored in TearDown.
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("srtasks-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "resources" / "Scenes");
        fs::create_directories(root_ / "resources" / "Texts");
        // Each stream is a temporary, so the file is complete and closed at the end of its
        // statement.
        std::ofstream(root_ / "resources" / "Scenes" / "Extra.json") << R"({"roots": []})";
        std::ofstream(root_ / "resources" / "Texts" / "hello.txt") << "hello";
        saved_ = rt::Paths::AssetsRoot();
        rt::Paths::SetAssetsRoot(root_.string());
        Core::RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
    }
    // No sleep between frames, and at most 200 of them, so a load that never ends fails the
    // assertion around this call.
    template <class F>
    bool Until(F done) {
        for (int i = 0; i < 200; ++i) {
            if (done()) return true;
            app_->Step(0.016f);
            tasks_.OnUpdate();
        }
        return done();
    }

    fs::path root_;
    std::string saved_;
    std::unique_ptr<rt::Application> app_;
    TasksManager tasks_{"main"};
};

TEST_F(LoadResourceTaskTest, ResourceTaskOutcomes) {
    rt::LogCapture log;
    int callbacks = 0;
    // Resource paths are given without the extension: this one finds hello.txt.
    auto text = std::make_shared<LoadResourceTask<rt::TextAsset>>("Texts/hello", [&](auto&) { ++callbacks; });
    auto missing = std::make_shared<LoadResourceTask<rt::TextAsset>>("Texts/absent");
    auto empty = std::make_shared<LoadResourceTask<rt::TextAsset>>("");
    tasks_.StartTask(text, false);
    tasks_.StartTask(missing, false);
    tasks_.StartTask(empty, false);
    // An empty path is refused inside StartTask, before any frame, and ends in Error; a path that
    // leads to nothing takes frames and ends in Failure.
    EXPECT_EQ(empty->status(), Status::Error);
    EXPECT_TRUE(log.HasFragment("Trying to load a resource whose path is an empty string."));
    EXPECT_TRUE(log.Has("Loading Texts/hello from Resources"));
    ASSERT_TRUE(Until([&] { return !text->IsActive() && !missing->IsActive(); }));
    ASSERT_EQ(text->status(), Status::Success);
    EXPECT_EQ(text->asset()->text(), "hello");
    EXPECT_EQ(missing->status(), Status::Failure);
    EXPECT_EQ(missing->asset(), nullptr);
    EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace CobbalEngine::Tasks
