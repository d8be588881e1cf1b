// A headless application with the client's types, a context manager built from a list of contexts, and
// scene objects that record the context messages and menu steps they receive.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "Resources.h"
#include "engine/core/ServicesManager.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "ui/framework/contexts/IContextObject.h"
#include "ui/framework/menus/AbstractMenu.h"

namespace framework_test {

// A function-local static of an inline function is one object for the whole program, so test files
// that include this header share the list. SetUp empties it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public rt::MonoBehaviour, public IContextObject {
    RT_OBJECT_INLINE_JSON(Recorder, rt::MonoBehaviour, "Tests.Recorder")
public:
    void OnContextEnter() override { Note("Enter"); }
    void OnEnteringTransitionEnd() override { Note("EnterEnd"); }
    void OnLeavingTransitionBegin() override { Note("LeaveBegin"); }
    void OnContextLeave() override { Note("Leave"); }
    void OnChildContextEnter() override { Note("ChildEnter"); }
    void OnBackFromChildContext() override { Note("BackFromChild"); }

private:
    // An entry is the tag, a colon and the event, as in "Shop:Leave". The tag is read when the
    // message arrives, so the object must have its tag by then.
    void Note(const char* what) { Journal().push_back(GetGameObject()->GetTag() + ":" + what); }
};

// A menu whose steps end when the test says so (hold), or at once.
class ManualMenu : public AbstractMenu {
    RT_OBJECT_INLINE_JSON(ManualMenu, AbstractMenu, "Tests.ManualMenu")
public:
    // While true, a step stays unfinished until the test calls Release; it holds the steps without
    // transition too.
    bool hold = false;
    Callback pending;
    bool pendingOpen = false;

    // The callback is moved out and pending cleared before it runs, because the callback may start
    // another step that stores its own. The menu's state changes first, so the callback already
    // sees the finished state. Call this only while a step is held.
    void Release() {
        auto cb = std::move(pending);
        pending = {};
        if (pendingOpen)
            OnMenuOpened();
        else
            OnMenuClosed();
        if (cb) cb();
    }

protected:
    void OnOpen(Callback done) override { Step("open", true, std::move(done)); }
    void OnOpenNoTransition(Callback done) override { Step("openNow", true, std::move(done)); }
    void OnClose(Callback done) override { Step("close", false, std::move(done)); }
    void OnCloseNoTransition(Callback done) override { Step("closeNow", false, std::move(done)); }

private:
    void Step(const char* what, bool open, Callback done) {
        Journal().push_back(GetGameObject()->GetTag() + ":" + what);
        // Both fields must be set before Release, which reads them at once when nothing is held.
        pending = std::move(done);
        pendingOpen = open;
        if (!hold) Release();
    }
};

class FrameworkTest : public ::testing::Test {
protected:
    // The journal and the focus stack are static and outlive a test, so they are emptied here.
    void SetUp() override {
        app_ = std::make_unique<rt::Application>();
        ProjectVantor::RegisterClientTypes();
        Journal().clear();
        FocusGroup::ClearFocusStack();
    }
    // The focus stack holds plain pointers to groups, so it is cleared before the objects are
    // destroyed.
    void TearDown() override {
        FocusGroup::ClearFocusStack();
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }

    static Context Make(std::string tag, std::string parent = "", std::string group = "") {
        Context c;
        c.m_contextTag = std::move(tag);
        c.m_parentContext = std::move(parent);
        c.m_contextGroup = std::move(group);
        return c;
    }

    ContextManager* Install(std::vector<Context> contexts) {
        auto* manager = rt::CreateInstance<ContextManager>();
        // The contexts are in place before the manager is registered as a service. Settle and Go
        // use manager_, so a test calls Install before either of them.
        manager->m_contexts = std::move(contexts);
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IContextManager>(
            manager);
        manager_ = manager;
        return manager;
    }

    // A scene object of the context that records its messages, with a menu.
    ManualMenu* Member(const std::string& tag, bool withMenu = true) {
        auto* go = rt::GameObject::Create(tag + "Object");
        go->SetTag(tag);
        go->AddComponent<Recorder>();
        // Null when no menu was asked for.
        return withMenu ? go->AddComponent<ManualMenu>() : nullptr;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f / 60);
    }
    // Steps until no transition runs and nothing is queued (at most 600 frames).
    int Settle() {
        // Returns the number of frames run; 600 means that the limit was reached.
        int n = 0;
        while (n < 600 && (manager_->InContextTransition() || manager_->QueuedRequestCount() > 0)) {
            Frames(1);
            ++n;
        }
        return n;
    }
    void Go(const std::string& context) {
        manager_->RequestContextChange(context);
        Settle();
    }

    std::unique_ptr<rt::Application> app_;
    ContextManager* manager_ = nullptr;
};

}  // namespace framework_test
