// Shared test support: a fresh application per test, a journal of component callbacks, and a temporary
// resources folder for scene and prefab documents.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "ExecutionOrder.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "MonoBehaviour.h"
#include "Reflection.h"
#include "ResourceFolder.h"
#include "SceneManager.h"

namespace rt_test {

// Every callback of every Recorder, as "<object>.<Callback>".
inline std::vector<std::string>& Journal() {
    // The function is inline, so this static is one vector shared by every source file that
    // includes the header, and it outlives a single test; SetUp empties it for that reason.
    static std::vector<std::string> journal;
    return journal;
}

// Records each callback; hooks let a test act from inside a callback.
class Recorder : public rt::MonoBehaviour {
    RT_OBJECT_INLINE_JSON(Recorder, rt::MonoBehaviour, "Tests.Recorder")
public:
    // An empty hook is tested for and skipped, since calling an empty std::function throws. Each
    // hook runs after its callback is noted, so lines the hook causes come after the callback's
    // own.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate;
    int m_value = 0;
    rt::Ref<rt::GameObject> m_target;
    rt::Ref<Recorder> m_peer;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_value", m_value);
        v("m_target", m_target);
        v("m_peer", m_peer);
    }

protected:
    void Note(const char* what) { Journal().push_back(GetGameObject()->GetName() + "." + what); }
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Records only Update, so tests can tell the order of types.
template <int N>
class Ordered : public rt::MonoBehaviour {
    // Any N other than 0 or 1 gets the name Tests.Ordered2, so a further instantiation needs its
    // own name here.
    RT_OBJECT_INLINE_JSON(Ordered, rt::MonoBehaviour,
                          N == 0   ? "Tests.Ordered0"
                          : N == 1 ? "Tests.Ordered1"
                                   : "Tests.Ordered2")
protected:
    // No object name goes in, so this line starts with Awake, as in Awake1, while a Recorder's
    // ends with it, as in Bee.Awake.
    void Awake() override { Journal().push_back("Awake" + std::to_string(N)); }
    void Update() override { Journal().push_back("Update" + std::to_string(N)); }
};

// A behaviour without any per-frame callback.
class Quiet : public rt::MonoBehaviour {
    RT_OBJECT_INLINE_JSON(Quiet, rt::MonoBehaviour, "Tests.Quiet")
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        rt::TypeRegistry::Register(Recorder::StaticType());
        rt::TypeRegistry::Register(Quiet::StaticType());
        rt::TypeRegistry::Register(Ordered<0>::StaticType());
        rt::TypeRegistry::Register(Ordered<1>::StaticType());
        rt::TypeRegistry::Register(Ordered<2>::StaticType());
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, then the objects still in the table, then the execution
        // order, which a test may have set and which would otherwise carry over to the next.
        app_.reset();
        rt::ObjectTable::DestroyAll();
        rt::ExecutionOrder::Clear();
        // An empty folder_ means WriteResource did not run: the root was not changed here and
        // oldRoot_ holds nothing to put back.
        if (!folder_.empty()) {
            rt::ResourceFolder::SetRoot(oldRoot_);
            std::filesystem::remove_all(folder_);
        }
    }

    void Step(int frames = 1, float delta = 0.1f) {
        for (int i = 0; i < frames; ++i) app_->Step(delta);
    }

    // Writes "<resources>/<path>" in a temporary resources folder (made on first use).
    void WriteResource(const std::string& path, const std::string& text) {
        if (folder_.empty()) {
            // The process id keeps test processes that run side by side in separate folders. A
            // parameterised test's name has a slash in it, which gives two levels, and
            // create_directories makes both.
            folder_ = std::filesystem::temp_directory_path() /
                      ("vantor_rt_" + std::to_string(::getpid()) + "_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(folder_);
            // Read before SetRoot replaces it, and on first use alone; a second read would save
            // the temporary folder as the old root.
            oldRoot_ = rt::ResourceFolder::GetRoot();
            rt::ResourceFolder::SetRoot(folder_);
        }
        auto file = folder_ / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    static std::vector<std::string> Take() {
        // Copies and then clears, so a call returns just the callbacks since the last one; tests
        // also call it to drop lines they don't compare.
        auto out = Journal();
        Journal().clear();
        return out;
    }

    std::unique_ptr<rt::Application> app_;
    std::filesystem::path folder_;
    std::filesystem::path oldRoot_;
};

}  // namespace rt_test
