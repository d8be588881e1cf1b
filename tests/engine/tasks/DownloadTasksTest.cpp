/*
 * Runs the download and bundle tasks against a real HTTP server on the loopback interface and
 * checks their status, progress, retries and log lines. Tests register bodies with Put, start a
 * task and then pump Frame, which steps the application and after it the manager, until a
 * condition holds. The server answers on a thread of its own, so the maps of files, failures and
 * hits are shared with the test under one mutex. Retry delay, reachability, data path and loaded
 * bundles are process-wide, which is why the fixture sets them up and puts them back around each
 * test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Application.h"
#include "LogCapture.h"
#include "Paths.h"
#include "TextAsset.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleArchive.h"
#include "bundles/BundleBuilder.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/tasks/AssetBundleDownloadTask.h"
#include "engine/tasks/AssetBundleLoadTask.h"
#include "engine/tasks/DownloadTask.h"
#include "engine/tasks/NetworkReachability.h"
#include "engine/tasks/RetryDelay.h"
#include "engine/tasks/TasksManager.h"
#include "engine/tasks/TransferRetries.h"

namespace CobbalEngine::Tasks {
namespace {

namespace fs = std::filesystem;
using Status = AsyncTask::Status;

// The text goes in as notes.txt and the tests load it back as "notes". A failed build is recorded
// by EXPECT and does not stop the test, so the caller then gets whatever out holds.
std::string Pack(const std::string& text) {
    rt::BundleBuilder builder;
    std::string error, out;
    EXPECT_TRUE(builder.Add("notes.txt", text, error));
    EXPECT_TRUE(builder.Build(out, error)) << error;
    return out;
}

// A loopback server: /f/<name> from memory; a file answers 404 for its next `failing` requests.
class DownloadTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs on the server's thread, hence the lock. The pattern is matched against the path
        // without its query, so an address ending in ?token=... still finds its file.
        server_.Get(R"(/f/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            std::string name = req.matches[1];
            // Counted before the outcome is chosen, so refused requests are hits too: two failures
            // and one success make 3.
            ++hits_[name];
            if (failing_[name] > 0 || !files_.count(name)) {
                // A name that was never Put also ends here and takes its counter below zero; Put
                // overwrites the counter, so a later registration starts afresh.
                --failing_[name];
                res.status = 404;
                return;
            }
            res.set_content(files_[name], "application/octet-stream");
        });
        // One request per connection: it closes after the answer instead of staying open and idle
        // for a next request.
        server_.set_keep_alive_max_count(1);
        // Bound before the thread starts, so port_ is final by the time Url or the server thread
        // needs it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // The wait is bounded to 2000 sleeps of 1 ms, so a server that does not come up cannot
        // hang the test here.
        for (int i = 0; i < 2000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Process id and test name together keep parallel runs, and tests within one run, out of
        // each other's files.
        dir_ = fs::temp_directory_path() / ("dltask-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        savedData_ = rt::Paths::PersistentDataPath();
        rt::Paths::SetPersistentDataPath(dir_.string());
        // A base of 20 ms keeps the retries short. The log lines expected below (0.02 s, then 0.04
        // s) follow from this number and change with it.
        RetryDelay::SetSeconds(0.02f);
        Core::RegisterEngineCoreTypes();
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, while the server can still answer. stop() must come before
        // join(), because the thread stays inside listen_after_bind until the server is stopped.
        app_.reset();
        server_.stop();
        thread_.join();
        NetworkReachability::SetReachable(true);
        RetryDelay::SetSeconds(RetryDelay::kDefaultSeconds);
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetPersistentDataPath(savedData_);
        fs::remove_all(dir_);
    }
    // Replaces the body and restarts the failure count, but keeps the hits, so Hits covers the
    // whole test. With failing = 2 the next two requests get 404 and the third gets the bytes.
    void Put(const std::string& name, std::string bytes, int failing = 0) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(bytes);
        failing_[name] = failing;
    }
    // A name nobody has requested yet is inserted with 0, so asking early is fine.
    int Hits(const std::string& name) {
        std::lock_guard lock(mutex_);
        return hits_[name];
    }
    std::string Url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/f/" + name;
    }
    // Tests the condition before each frame, so one that already holds costs no frame. After 5000
    // frames, at least five seconds, it gives up and returns false, which turns a stuck task into
    // a failed assertion instead of a hang.
    template <class F>
    bool Until(F done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frame() {
        // The application steps before the manager, so the manager's update sees what this step
        // changed.
        app_->Step(0.016f);
        tasks_.OnUpdate();
        // Real time has to pass as well: the server works on another thread and needs a chance to
        // answer between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, int> failing_;
    std::map<std::string, int> hits_;
    fs::path dir_;
    std::string savedData_;
    std::unique_ptr<rt::Application> app_;
    // Lives until the fixture is destroyed, so it still holds its tasks when TearDown has already
    // destroyed the application.
    TasksManager tasks_{"main"};
};

// Follows one transfer through three requests: 404, 404, then the body. The failures must stay
// invisible to the callback and to the manager's completion count.
TEST_F(DownloadTasksTest, A404IsRetriedWithAWaitUntilTheServerAnswersAndTheCallbackRunsOnce) {
    Put("hash.txt", "abc123", /*failing=*/2);
    rt::LogCapture log;
    int callbacks = 0;
    // The query may carry a token: the log names host and path only.
    auto task = std::make_shared<DownloadTask>(Url("hash.txt") + "?token=s3cret",
                                               DownloadTask::DownloadType::Text, [&](DownloadTask& t) {
                                                   ++callbacks;
                                                   EXPECT_EQ(t.status(), Status::Success);
                                               });
    int completions = 0;
    auto subscription = tasks_.onForegroundLoadingCompleted.Subscribe([&] { ++completions; });
    // The second argument is the background flag; false makes this a foreground task, the kind
    // that drives the completion event and the completed count.
    tasks_.StartTask(task, false);
    // While it fails it is still work to come: no completion, progress below 1, nothing finished.
    ASSERT_TRUE(Until([&] { return Hits("hash.txt") >= 1 && log.HasFragment("Retrying"); }));
    EXPECT_EQ(task->status(), Status::Running);
    EXPECT_EQ(task->Text(), nullptr);
    EXPECT_EQ(TransferRetries::Failing(), 1);  // what the boot screen reads to say that a server is down
    // A few frames into the retries the manager must not have taken a failed attempt for the end
    // of the task.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(completions, 0);
    EXPECT_LT(tasks_.progress(), 1.0f);
    EXPECT_EQ(tasks_.CompletedCount(), 0);
    ASSERT_TRUE(Until([&] { return task->status() == Status::Success; }));
    // One more update, so that the manager has surely moved the finished task to its completed
    // ones before they are counted.
    Frame();
    EXPECT_EQ(tasks_.CompletedCount(), 1);
    EXPECT_EQ(*task->Text(), "abc123");
    EXPECT_EQ(TransferRetries::Failing(), 0);
    EXPECT_EQ(task->Bytes(), nullptr);
    EXPECT_EQ(task->progress(), 1.0f);
    EXPECT_EQ(Hits("hash.txt"), 3);
    // Three requests, but the address is logged once.
    EXPECT_EQ(log.Count("[DownloadTask] " + Url("hash.txt")), 1);
    EXPECT_FALSE(log.HasFragment("s3cret"));
    // The second failure in a row waits twice as long and says that it keeps failing.
    EXPECT_EQ(log.Count("[DownloadTask] HTTP/1.1 404 Not Found. Retrying in 0.02 s"), 1);
    EXPECT_EQ(
        log.Count("[DownloadTask] HTTP/1.1 404 Not Found. Retrying in 0.04 s (keeps failing: 2 attempts "
                  "in a row)"),
        1);
    // Success is final: further frames bring neither a second callback nor a fourth request.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Hits("hash.txt"), 3);
}

// An empty body must be told apart from no body: Text() then points to an empty string, whereas it
// is null as long as nothing has arrived.
TEST_F(DownloadTasksTest, EmptyBodySucceedsAndUnbuiltKindsStayRunning) {
    Put("empty.txt", "");
    auto empty = std::make_shared<DownloadTask>(Url("empty.txt"), DownloadTask::DownloadType::Text);
    auto movie = std::make_shared<DownloadTask>(Url("empty.txt"), DownloadTask::DownloadType::Movie);
    tasks_.StartTask(empty, false);
    tasks_.StartTask(movie, false);
    ASSERT_TRUE(Until([&] { return empty->status() == Status::Success; }));
    EXPECT_EQ(*empty->Text(), "");
    EXPECT_EQ(empty->progress(), 1.0f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(movie->status(), Status::Running);
    EXPECT_EQ(movie->progress(), 0.0f);
    // Both tasks were given the same address, so a single hit shows that the Movie task sent no
    // request.
    EXPECT_EQ(Hits("empty.txt"), 1);
}

TEST_F(DownloadTasksTest, DisposeStopsTheRetriesAndNoCallbackFollows) {
    Put("gone.txt", "late", /*failing=*/1000);
    bool called = false;
    auto task = std::make_shared<DownloadTask>(Url("gone.txt"), DownloadTask::DownloadType::Text,
                                               [&](DownloadTask&) { called = true; });
    // Started without the manager, which never learns of this task; the retries have to go on
    // without it.
    task->Init();
    ASSERT_TRUE(Until([&] { return Hits("gone.txt") >= 2; }));
    // Counts failing transfers, not failed attempts: after a retry it is still 1.
    EXPECT_EQ(TransferRetries::Failing(), 1);
    task->Dispose();
    EXPECT_EQ(TransferRetries::Failing(), 0);
    const int hits = Hits("gone.txt");
    // The server would now deliver, so a retry that survived Dispose would succeed and run the
    // callback. Sixty frames last at least 60 ms, longer than the 0.04 s wait after a second
    // failure.
    Put("gone.txt", "late", 0);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(called);
    EXPECT_LE(Hits("gone.txt"), hits + 1);  // at most the request already in flight
    // Disposing a task that was never initialised is allowed and leaves it Invalid.
    DownloadTask never(Url("x"), DownloadTask::DownloadType::Text);
    never.Dispose();
    EXPECT_EQ(never.status(), Status::Invalid);
}

TEST_F(DownloadTasksTest, NoNetworkHoldsTheRequestUntilReachable) {
    Put("b", Pack("bundle text"));
    NetworkReachability::SetReachable(false);
    auto waiting = std::make_shared<AssetBundleDownloadTask>(Url("b"), 3, &tasks_, /*needsInternet=*/true);
    tasks_.StartTask(waiting, false);
    // The manager has started the task, yet it stays at Initializing and the server sees nothing,
    // however many frames pass.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(waiting->status(), Status::Initializing);
    EXPECT_EQ(waiting->progress(), 0.0f);
    EXPECT_EQ(Hits("b"), 0);
    NetworkReachability::SetReachable(true);
    ASSERT_TRUE(Until([&] { return waiting->status() == Status::Success; }));
    ASSERT_NE(waiting->bundle(), nullptr);
    EXPECT_EQ(waiting->bundle()->LoadAsset<rt::TextAsset>("notes")->text(), "bundle text");
    // Unloaded first, so the second task has to produce its bundle while none from this address is
    // still held by the test.
    waiting->bundle()->Unload(true);

    // Cached under the same address and version: no transfer, and no wait for the network.
    NetworkReachability::SetReachable(false);
    auto cached = std::make_shared<AssetBundleDownloadTask>(Url("b"), 3, &tasks_, /*needsInternet=*/false);
    tasks_.StartTask(cached, false);
    ASSERT_TRUE(Until([&] { return cached->status() == Status::Success; }));
    EXPECT_EQ(Hits("b"), 1);
}

// Unlike DownloadTask, whose callback waits for the success, this task reports every attempt: its
// callback sees Failure, Failure, Success.
TEST_F(DownloadTasksTest, FailedBundleDownloadReportsAndResubmitsItselfAfterAWait) {
    Put("c", Pack("third time"), /*failing=*/2);
    rt::LogCapture log;
    std::vector<Status> seen;
    auto task = std::make_shared<AssetBundleDownloadTask>(
        Url("c") + "?sig=s3cret", 1, &tasks_, false,
        [&](AssetBundleDownloadTask& t) { seen.push_back(t.status()); });
    tasks_.StartTask(task, false);
    // Failure is not a final state here. It lasts for the wait before the next attempt, long
    // enough for a check after each frame to catch it.
    ASSERT_TRUE(Until([&] { return task->status() == Status::Failure; }));
    EXPECT_EQ(TransferRetries::Failing(), 1);
    ASSERT_TRUE(Until([&] { return task->status() == Status::Success; }));
    EXPECT_EQ(TransferRetries::Failing(), 0);
    EXPECT_EQ(seen, (std::vector<Status>{Status::Failure, Status::Failure, Status::Success}));
    EXPECT_EQ(task->attempts(), 3);
    EXPECT_EQ(log.Count("[AssetBundleDownloadTask] Error downloading asset " + Url("c") +
                        " (HTTP/1.1 404 Not Found). Reputting it in queue in 0.02 s"),
              1);
    EXPECT_EQ(log.Count("[AssetBundleDownloadTask] Error downloading asset " + Url("c") +
                        " (HTTP/1.1 404 Not Found). Reputting it in queue in 0.04 s (keeps failing: 2 "
                        "attempts in a row)"),
              1);
    EXPECT_FALSE(log.HasFragment("s3cret"));
    // Retried twice, it is still one finished task: counted once and disposed once.
    Frame();
    EXPECT_EQ(tasks_.CompletedCount(), 1);
}

TEST_F(DownloadTasksTest, ABodyOfAnotherChecksumOrPastItsSizeIsAFailedAttemptNeverCached) {
    const std::string real = Pack("the bundle the map describes");
    std::string noise(200000, '\0');  // does not compress: the body stays larger than the cap
    uint32_t seed = 12345;
    // A linear congruential generator with a fixed seed, so each run serves the same bytes.
    // Unsigned arithmetic wraps by definition, and the top byte is taken because the low bits of
    // such a generator repeat quickly.
    for (char& ch : noise) ch = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    struct Case {
        const char* name;
        std::string served;
        uint64_t maxBytes;
        const char* error;
    };
    // The first body fits under its cap of 1u << 20 = 1048576 bytes and fails on the checksum
    // alone. The second is wrong in both respects, and the error expected is the one about size.
    const Case cases[] = {
        {"damaged", Pack("a damaged bundle, same size!"), 1u << 20, "CRC mismatch: expected "},
        {"endless", Pack(noise), 4096, "Response body exceeds the limit of 4096 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name for each case gives it an address and a hit count of its own.
        const std::string name = std::string("checked-") + c.name;
        Put(name, c.served);
        rt::LogCapture log;
        auto task = std::make_shared<AssetBundleDownloadTask>(Url(name), 1, &tasks_, false);
        // Set before the start, so the first attempt is already checked. The checksum is that of
        // the real bundle, which neither served body matches.
        task->SetChecks(rt::BundleArchive::Crc32(real), c.maxBytes);
        tasks_.StartTask(task, false);
        ASSERT_TRUE(Until([&] { return task->status() == Status::Failure; }));
        EXPECT_EQ(task->bundle(), nullptr);
        EXPECT_TRUE(log.HasFragment("[AssetBundleDownloadTask] Error downloading asset " + Url(name) + " (" +
                                    c.error))
            << c.error;
        // Retried like any failure; once the server holds the bundle of the map, it loads, and the refused
        // body was never cached (the success took a transfer of its own).
        const int hits = Hits(name);
        Put(name, real);
        ASSERT_TRUE(Until([&] { return task->status() == Status::Success; }));
        // Another refused attempt may slip in before the new body is in place, so the test asks
        // for more hits, not for exactly one more.
        EXPECT_GT(Hits(name), hits);
        ASSERT_NE(task->bundle(), nullptr);
        EXPECT_EQ(task->bundle()->LoadAsset<rt::TextAsset>("notes")->text(), "the bundle the map describes");
        task->bundle()->Unload(true);
    }
}

// The wait is the base times 2^(failures - 1), cut at 60 s: with a base of 1 the sixth failure
// gives 32, and the seventh would give 64 and gives 60. Forty failures check that the doubling
// cannot run away.
TEST(RetryDelay, DoublesAfterEachFailureInARowUpToAMinute) {
    RetryDelay::SetSeconds(1);
    const std::pair<int, float> waits[] = {{1, 1}, {2, 2}, {3, 4}, {6, 32}, {7, 60}, {40, 60}};
    for (const auto& [failures, seconds] : waits)
        EXPECT_EQ(RetryDelay::SecondsAfter(failures), seconds) << failures;
    // With a base of 90 the third failure gives neither 360 nor the cap of 60, but 90.
    RetryDelay::SetSeconds(90);
    EXPECT_EQ(RetryDelay::SecondsAfter(3), 90) << "a base above the cap is kept";
    // The setting is static and there is no fixture here to restore it.
    RetryDelay::SetSeconds(RetryDelay::kDefaultSeconds);
}

TEST_F(DownloadTasksTest, BundleLoadFromAFileFailsVisiblyWhenThereIsNoBundle) {
    const std::string good = (dir_ / "good").string();
    {
        // The stream lives in a block of its own so that it is flushed and closed before the task
        // opens the file.
        std::ofstream out(good, std::ios::binary);
        out << Pack("from disk");
    }
    struct Case {
        std::string path;
        Status status;
    };
    for (const Case& k : {Case{good, Status::Success}, Case{(dir_ / "absent").string(), Status::Failure}}) {
        int callbacks = 0;
        auto task = std::make_shared<AssetBundleLoadTask>(k.path, [&](AssetBundleLoadTask&) { ++callbacks; });
        tasks_.StartTask(task, false);
        // Both outcomes end the activity, so one wait serves the good and the absent file.
        ASSERT_TRUE(Until([&] { return !task->IsActive(); })) << k.path;
        EXPECT_EQ(task->status(), k.status) << k.path;
        EXPECT_EQ(task->bundle() != nullptr, k.status == Status::Success);
        // The callback runs once for a failure as well, so a caller must look at the status before
        // using the bundle.
        EXPECT_EQ(callbacks, 1);
        if (k.status == Status::Failure) {
            EXPECT_FALSE(task->error().empty());
        }
    }
}

}  // namespace
}  // namespace CobbalEngine::Tasks
