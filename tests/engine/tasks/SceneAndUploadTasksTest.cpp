/*
 * Checks the tasks that load and unload scenes and the one that posts a form. The scene tests
 * write small scene documents into a temporary resource folder and count frames exactly, since
 * nothing there depends on another thread. The upload tests talk to a loopback server on its own
 * thread, so they poll with short sleeps and read the recorded requests under a mutex. In both, a
 * frame steps the application first and the task manager second.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "ResourceFolder.h"
#include "SceneManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/tasks/LoadLevelTask.h"
#include "engine/tasks/TasksManager.h"
#include "engine/tasks/UnloadLevelTask.h"
#include "engine/tasks/UploadTask.h"

namespace CobbalEngine::Tasks {
namespace {

namespace fs = std::filesystem;
using Status = AsyncTask::Status;

// The scenes Menu, Game and Hud exist as files and nothing is loaded at the start. The resource
// root and the scene manager are process-wide, so TearDown resets both.
class SceneTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::RegisterEngineCoreTypes();
        folder_ =
            fs::temp_directory_path() / ("scenetask-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "Scenes");
        oldRoot_ = rt::ResourceFolder::GetRoot();
        rt::ResourceFolder::SetRoot(folder_);
        // Each document holds one root object named after its scene, for example {"roots":
        // [{"name": "MenuRoot"}]}.
        for (const char* name : {"Menu", "Game", "Hud"}) {
            std::ofstream(folder_ / "Scenes" / (std::string(name) + ".json"))
                << R"({"roots": [{"name": ")" << name << R"(Root"}]})";
        }
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        app_.reset();
        rt::SceneManager::Reset();
        rt::ObjectTable::DestroyAll();
        rt::ResourceFolder::SetRoot(oldRoot_);
        fs::remove_all(folder_);
    }
    void Frame() {
        app_->Step(0.016f);
        tasks_.OnUpdate();
    }
    // Asks the scene manager and not the task, so the tests compare what a task reports with what
    // is really loaded.
    static bool Loaded(const char* scene) { return rt::SceneManager::GetSceneByName(scene).IsValid(); }

    fs::path folder_;
    fs::path oldRoot_;
    std::unique_ptr<rt::Application> app_;
    TasksManager tasks_{"main"};
};

TEST_F(SceneTasksTest, LoadsSingleThenAdditiveWithProgressAndOneCallbackEach) {
    rt::LogCapture log;
    int calls = 0;
    std::vector<Status> seen;
    auto single = std::make_shared<LoadLevelTask>("Menu", false, [&](LoadLevelTask& t) {
        ++calls;
        seen.push_back(t.status());
    });
    tasks_.StartTask(single, false);
    // The log line and the Initializing status are there as soon as StartTask returns; progress
    // moves only with the first frame.
    EXPECT_EQ(log.Count("Loading scene : Menu"), 1);
    EXPECT_EQ(single->status(), Status::Initializing);
    EXPECT_EQ(single->progress(), 0.0f);
    EXPECT_EQ(tasks_.progress(), 0.0f);

    // First frame: the document is read (the engine holds at 0.9 until activation).
    Frame();
    EXPECT_EQ(single->status(), Status::Running);
    EXPECT_FLOAT_EQ(single->progress(), 0.9f);
    EXPECT_FALSE(Loaded("Menu"));
    EXPECT_GT(tasks_.progress(), 0.0f);
    EXPECT_LT(tasks_.progress(), 1.0f);
    // The second frame activates the scene. Only now is it found by name, and the task and the
    // manager reach 1.0 together.
    Frame();
    EXPECT_EQ(single->status(), Status::Success);
    EXPECT_TRUE(Loaded("Menu"));
    EXPECT_EQ(tasks_.progress(), 1.0f);
    EXPECT_FALSE(tasks_.isLoading());
    EXPECT_EQ(single->result().has_value(), false);

    auto additive = std::make_shared<LoadLevelTask>("Hud", true);
    tasks_.StartTask(additive, false);
    EXPECT_EQ(log.Count("Loading additive scene : Hud"), 1);
    // Stops as soon as the task ends; the limit of four frames keeps a stuck load from looping
    // forever.
    for (int i = 0; i < 4 && additive->IsActive(); ++i) Frame();
    EXPECT_EQ(additive->status(), Status::Success);
    EXPECT_TRUE(Loaded("Menu"));
    EXPECT_TRUE(Loaded("Hud"));

    // A single load replaces both.
    tasks_.StartTask(std::make_shared<LoadLevelTask>("Game", false), false);
    // The test kept no pointer to this task, so it cannot ask for its status and runs a fixed
    // number of frames.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(Loaded("Game"));
    EXPECT_FALSE(Loaded("Menu"));
    EXPECT_FALSE(Loaded("Hud"));
    // Only the first load was given a callback, and the later loads do not make it run again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, std::vector<Status>{Status::Success});
}

TEST_F(SceneTasksTest, UnloadsAnAddedSceneAndRefusedScenesFail) {
    // Loaded directly and at once, without a task or a frame. Menu has to come first, since a load
    // that is not additive replaces what is there.
    ASSERT_TRUE(rt::SceneManager::LoadScene("Menu"));
    ASSERT_TRUE(rt::SceneManager::LoadScene("Hud", rt::LoadSceneMode::Additive));
    rt::LogCapture log;
    auto unload = std::make_shared<UnloadLevelTask>("Hud");
    tasks_.StartTask(unload, false);
    EXPECT_EQ(log.Count("Unloading scene : Hud"), 1);
    EXPECT_EQ(unload->status(), Status::Initializing);
    // One frame is enough to unload, whereas a load needs one to read and one to activate.
    Frame();
    EXPECT_EQ(unload->status(), Status::Success);
    EXPECT_FALSE(Loaded("Hud"));
    EXPECT_TRUE(Loaded("Menu"));

    // A scene that is not part of the application, and a scene that is not loaded.
    bool called = false;
    auto missing = std::make_shared<LoadLevelTask>("Nowhere", true, [&](LoadLevelTask&) { called = true; });
    auto notLoaded = std::make_shared<UnloadLevelTask>("Game");
    tasks_.StartTask(missing, false);
    tasks_.StartTask(notLoaded, false);
    // Both refusals show within one frame, and each error names the scene it is about.
    Frame();
    EXPECT_EQ(missing->status(), Status::Failure);
    EXPECT_NE(missing->error().find("Nowhere"), std::string::npos);
    // The callback runs for a failed load too, so code in it cannot assume that the scene exists.
    EXPECT_TRUE(called);
    EXPECT_EQ(notLoaded->status(), Status::Failure);
    EXPECT_NE(notLoaded->error().find("Game"), std::string::npos);
    EXPECT_TRUE(Loaded("Menu"));
}

// A loopback server that records the form posts it receives.
class UploadTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs on the server's thread. Body and content type are pushed under one lock, so the
        // same index in both lists belongs to the same request.
        server_.Post("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.body);
            contentTypes_.push_back(req.get_header_value("Content-Type"));
            res.set_content("ok", "text/plain");
        });
        // Touches no shared state and therefore needs no lock.
        server_.Post("/refuse", [](const httplib::Request&, httplib::Response& res) { res.status = 403; });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the server thread to be up, but for no more than 2000 sleeps.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Core::RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    // The server must be stopped before the join, or the thread would stay in its listen loop and
    // the join would not return.
    void TearDown() override {
        app_.reset();
        server_.stop();
        thread_.join();
        rt::ObjectTable::DestroyAll();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // The 1 ms sleep gives the server thread time to answer; 5000 rounds without success return
    // false and fail the calling assertion.
    template <class F>
    bool Until(F done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            app_->Step(0.016f);
            tasks_.OnUpdate();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    std::vector<std::string> contentTypes_;
    std::unique_ptr<rt::Application> app_;
    TasksManager tasks_{"main"};
};

TEST_F(UploadTaskTest, PostsTheFormOnceAndSucceeds) {
    rt::WebForm form;
    form.AddField("player", "Ada Lovelace");
    // The value holds the two characters that separate form fields. Unescaped, it would read as a
    // second field named 13; escaped, & becomes %26 and = becomes %3D. The space in the other
    // value becomes %20, not a plus sign.
    form.AddField("score", "12&13=25");
    auto task = std::make_shared<UploadTask>(Url("/upload"), form);
    EXPECT_EQ(task->progress(), 0.0f);
    rt::LogCapture log;
    // Started without the manager; stepping the application alone has to carry the upload to its
    // end.
    task->Init();
    EXPECT_EQ(task->status(), Status::Initializing);
    ASSERT_TRUE(Until([&] { return !task->IsActive(); }));
    EXPECT_EQ(task->status(), Status::Success);
    EXPECT_FALSE(task->result().has_value());
    EXPECT_EQ(task->responseCode(), 200);
    EXPECT_EQ(task->progress(), 1.0f);
    // The handler wrote these lists on the other thread, so they are read under the same mutex.
    std::lock_guard lock(mutex_);
    ASSERT_EQ(bodies_.size(), 1u);
    EXPECT_EQ(bodies_[0], "player=Ada%20Lovelace&score=12%2613%3D25");
    EXPECT_EQ(contentTypes_[0], "application/x-www-form-urlencoded");
    // A successful upload is silent: the capture began before Init and has no lines.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(UploadTaskTest, AnHttpErrorEndsInErrorWithTheStatusLineAsResultAndNoRetry) {
    // The form is empty, and the refusal does not depend on it.
    auto task = std::make_shared<UploadTask>(Url("/refuse"), rt::WebForm{});
    tasks_.StartTask(task, false);
    ASSERT_TRUE(Until([&] { return !task->IsActive(); }));
    EXPECT_EQ(task->status(), Status::Error);
    ASSERT_TRUE(task->result().has_value());
    // On an error the result holds the status line as a string, while a success leaves it empty.
    // The bare number is available from responseCode() in both cases.
    EXPECT_EQ(std::any_cast<std::string>(task->result()), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(task->responseCode(), 403);
    // Twenty more steps would let a retry show itself as a change of status.
    for (int i = 0; i < 20; ++i) app_->Step(0.016f);
    EXPECT_EQ(task->status(), Status::Error);
}

TEST(UploadTaskAddress, OnlyCharactersThatCannotStandInAnAddressAreEscaped) {
    // Delimiters stay, and so does the percent sign: an address that already contains %20 must not
    // turn it into %2520.
    EXPECT_EQ(UploadTask::EscapeAddress("http://host:80/a/b?x=1&y=%20#f"), "http://host:80/a/b?x=1&y=%20#f");
    // Escaping works on bytes: the accented letter is two bytes in UTF-8 and becomes %C3%A9, the
    // line feed becomes %0A.
    EXPECT_EQ(UploadTask::EscapeAddress("http://host/my file\n\xc3\xa9"), "http://host/my%20file%0A%C3%A9");
    // Never initialised, so nothing is sent to this address; Dispose leaves the status at Invalid.
    UploadTask never("http://127.0.0.1:1/x", rt::WebForm{});
    never.Dispose();
    EXPECT_EQ(never.status(), Status::Invalid);
}

}  // namespace
}  // namespace CobbalEngine::Tasks
