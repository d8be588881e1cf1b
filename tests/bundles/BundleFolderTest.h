// The bundle tests' common fixture: a folder of the test's own that holds the run's persistent data and
// store while the test runs (both put back after it), short transfer retries, and frames stepped in real
// time until a condition holds (the loopback server answers on its own thread).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Application.h"
#include "KeyValueStore.h"
#include "Paths.h"
#include "engine/tasks/RetryDelay.h"

namespace CobbalEngine::AssetBundles::Testing {

class BundleFolderTest : public ::testing::Test {
protected:
    // dir_ becomes "<temp>/<prefix>-<pid>-<test name>", holding an empty "data" folder.
    void MakeFolder(const std::string& prefix) {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix + "-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
    }
    // The run's persistent data and store move into the folder; transfers retry after 20 ms.
    void UseFolder() {
        savedData_ = rt::Paths::PersistentDataPath();
        rt::Paths::SetPersistentDataPath((dir_ / "data").string());
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        CobbalEngine::Tasks::RetryDelay::SetSeconds(0.02f);
    }
    // What UseFolder changed goes back, and the folder goes.
    void ReleaseFolder() {
        CobbalEngine::Tasks::RetryDelay::SetSeconds(CobbalEngine::Tasks::RetryDelay::kDefaultSeconds);
        rt::Paths::SetPersistentDataPath(savedData_);
        rt::KeyValueStore::ResetDefault((dir_ / "discard.json").string());
        std::filesystem::remove_all(dir_);
    }
    // Steps frames until the condition holds (bounded by real time).
    template <class F>
    bool Until(F done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            app_->Step(0.016f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::filesystem::path dir_;
    std::string savedData_;
    std::unique_ptr<rt::Application> app_;
};

}  // namespace CobbalEngine::AssetBundles::Testing
