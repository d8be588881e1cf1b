/*
 * Checks how the task manager queues, steps, counts and disposes tasks, and in which order the
 * service container steps its two managers. The tasks are scripted: a test decides what Init
 * reports, how far the progress is and when the task ends, and reads back how often the manager
 * called it. No threads or files are involved, so each OnUpdate is one exact step and the
 * expectations can name the very update in which something happens. The last test runs a whole
 * application and compares a trace shared by a service and two tasks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ScriptableService.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/TasksManager.h"

namespace CobbalEngine::Tasks {
namespace {

// A task whose progress and end the test sets; it counts the manager's calls.
class ScriptedTask : public AsyncTask {
public:
    // The trace is borrowed, not owned, so it has to outlive the task. Without one the calls are
    // only counted.
    explicit ScriptedTask(std::vector<std::string>* trace = nullptr, std::string name = {})
        : trace_(trace), name_(std::move(name)) {}

    float progress() const override { return progress_; }
    std::any result() const override { return {}; }
    // The status after Init is the test's choice: with Invalid or Error the task is never active.
    void Init() override {
        ++inits;
        Note("Init");
        SetStatus(initStatus);
    }
    void OnExecute() override {
        ++executes;
        Note("OnExecute");
        // Finish() only asks for the end; the status changes here, at the next OnExecute, so a
        // task always ends inside an update.
        if (finishNext) SetStatus(Status::Success);
    }
    // Leaves the status alone and counts, so a second Dispose would show up as 2.
    void Dispose() override { ++disposes; }

    void Finish() { finishNext = true; }
    void SetProgress(float p) { progress_ = p; }

    Status initStatus = Status::Initializing;
    bool finishNext = false;
    int inits = 0, executes = 0, disposes = 0;

private:
    void Note(const char* what) {
        if (trace_) trace_->push_back(name_ + "." + what);
    }
    std::vector<std::string>* trace_;
    std::string name_;
    float progress_ = 0;
};

std::shared_ptr<ScriptedTask> Task() {
    return std::make_shared<ScriptedTask>();
}

TEST(TasksManagerTest, TheProgressFormula) {
    TasksManager tasks("main");
    auto a = Task(), b = Task(), running = Task();
    a->Finish();
    b->Finish();
    running->SetProgress(0.5f);
    tasks.StartTask(a, false);
    tasks.StartTask(b, false);
    tasks.StartTask(running, false);
    tasks.OnUpdate();  // a and b finish: they count in the divisor, not yet in the numerator
    // (0 + 0.5) / 3: the half-done task over all three.
    EXPECT_FLOAT_EQ(tasks.progress(), 0.5f / 3);
    tasks.StartTask(Task(), false);  // one more task, not yet under way
    // Set after StartTask, because each start uses up one prediction; the other way round none
    // would be left. The result is then 2.5 / 5.
    tasks.SetPredictedTasksCount(1);
    tasks.OnUpdate();
    // (2 finished + 0.5) / (2 active or queued + 0 incoming + 2 finished + 1 predicted)
    EXPECT_FLOAT_EQ(tasks.progress(), 0.5f);
}

TEST(TasksManagerTest, FiveAtATimeTheSixthWaitsInOrder) {
    TasksManager tasks("main");
    std::vector<std::shared_ptr<ScriptedTask>> started;
    for (int i = 0; i < 6; ++i) started.push_back(Task());
    for (auto& t : started) tasks.StartTask(t, false);
    EXPECT_EQ(tasks.ForegroundActiveCount(), 5);
    EXPECT_EQ(tasks.ForegroundQueuedCount(), 1);
    // The sixth is only queued: its Init has not run, and an update that frees no place does not
    // change that.
    EXPECT_EQ(started[5]->inits, 0);
    tasks.OnUpdate();
    EXPECT_EQ(started[5]->inits, 0);
    // A place in the middle of the active tasks is freed, not the oldest one; the waiting task
    // takes it all the same.
    started[2]->Finish();
    tasks.OnUpdate();  // the sixth becomes active here, but is not stepped yet
    EXPECT_EQ(started[5]->inits, 1);
    EXPECT_EQ(started[5]->executes, 0);
    tasks.OnUpdate();
    EXPECT_EQ(started[5]->executes, 1);

    // The same limit for background tasks, which are disposed once they finish.
    for (int i = 0; i < 7; ++i) tasks.StartTask(Task(), true);
    // The foreground still has five active tasks of its own, so the two limits are counted apart.
    EXPECT_EQ(tasks.BackgroundActiveCount(), 5);
    EXPECT_EQ(tasks.BackgroundQueuedCount(), 2);
}

TEST(TasksManagerTest, ATaskThatNeverStartsIsFoundFinishedAtTheNextUpdate) {
    TasksManager tasks("main");
    auto invalid = Task();
    invalid->initStatus = AsyncTask::Status::Invalid;
    auto error = Task();
    error->initStatus = AsyncTask::Status::Error;
    tasks.StartTask(invalid, false);
    tasks.StartTask(error, false);
    // Neither task is active after Init, so this update moves both to the completed ones. Even the
    // failed one counts as done: 2 / 2 gives a progress of 1.
    tasks.OnUpdate();
    EXPECT_EQ(tasks.ForegroundActiveCount(), 0);
    EXPECT_EQ(tasks.CompletedCount(), 2);
    EXPECT_FLOAT_EQ(tasks.progress(), 1.0f);
}

TEST(TasksManagerTest, CountsThatStayAtZero) {
    TasksManager tasks("main");
    // Starting a task without a prediction must not take the count to -1, nor may removing an
    // incoming task that was never announced.
    tasks.StartTask(Task(), false);
    EXPECT_EQ(tasks.PredictedTasksCount(), 0);
    tasks.RemoveIncomingTask();
    EXPECT_EQ(tasks.IncomingTasksCount(), 0);
    tasks.SetPredictedTasksCount(2);
    // This start uses up one of the two predictions.
    tasks.StartTask(Task(), false);
    EXPECT_EQ(tasks.PredictedTasksCount(), 1);
}

TEST(TasksManagerTest, LoadingPhaseEvents) {
    rt::LogCapture log;
    TasksManager tasks("main");
    int started = 0, completed = 0;
    auto s1 = tasks.onForegroundLoadingStarted.Subscribe([&] { ++started; });
    auto s2 = tasks.onForegroundLoadingCompleted.Subscribe([&] { ++completed; });
    auto a = Task(), b = Task();
    tasks.StartTask(a, false);
    tasks.StartTask(b, false);
    // Two starts but one event: the phase opens with the first foreground task, and the second
    // joins it.
    EXPECT_EQ(started, 1);
    a->Finish();
    b->Finish();
    tasks.OnUpdate();
    EXPECT_EQ(completed, 1);
    // When nothing is left to do the progress is full in the same update, although a finished task
    // otherwise enters the numerator one update later.
    EXPECT_FLOAT_EQ(tasks.progress(), 1.0f);
    EXPECT_FALSE(tasks.isLoading());
    EXPECT_EQ(log.Count("Stopped Loading"), 1);
    tasks.OnUpdate();
    tasks.OnUpdate();
    EXPECT_EQ(completed, 3);  // every update while the phase stays complete
    // Finished foreground tasks are kept until NotifyAsyncLoadingComplete, which disposes each
    // once and ends the phase. After it the event no longer fires and the progress is back at 0.
    EXPECT_EQ(a->disposes, 0);
    tasks.NotifyAsyncLoadingComplete();
    EXPECT_EQ(a->disposes, 1);
    EXPECT_EQ(b->disposes, 1);
    tasks.OnUpdate();
    EXPECT_EQ(completed, 3);
    EXPECT_FLOAT_EQ(tasks.progress(), 0.0f);
}

TEST(TasksManagerTest, APredictionLeftHoldsThePhaseOpen) {
    rt::LogCapture log;
    TasksManager tasks("main");
    int completed = 0;
    auto sub = tasks.onForegroundLoadingCompleted.Subscribe([&] { ++completed; });
    // The start below uses up one prediction, so one is left that no task ever fills.
    tasks.SetPredictedTasksCount(2);
    auto a = Task();
    a->Finish();
    tasks.StartTask(a, false);
    tasks.OnUpdate();
    // The second update brings the finished task into the numerator: 1 / (1 + 1) = 0.5. Each of
    // the two updates logs the open prediction.
    tasks.OnUpdate();
    EXPECT_FLOAT_EQ(tasks.progress(), 0.5f);  // D / (D + 1)
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(log.Count("No foreground task running, but still 1 predicted tasks that haven't started yet."),
              2);
    // The notification closes the phase regardless: it logs what was never started and still
    // disposes the finished task.
    tasks.NotifyAsyncLoadingComplete();
    EXPECT_EQ(log.Count("Loading complete, but 1 predicted tasks were never started."), 1);
    EXPECT_EQ(a->disposes, 1);
}

TEST(TasksManagerTest, BackgroundAndIncomingWork) {
    TasksManager tasks("bundles");
    int started = 0, completed = 0;
    auto s1 = tasks.onForegroundLoadingStarted.Subscribe([&] { ++started; });
    auto s2 = tasks.onForegroundLoadingCompleted.Subscribe([&] { ++completed; });
    auto bg = Task();
    // Background work counts as loading, but raises neither foreground event and leaves the
    // progress at 0.
    tasks.StartTask(bg, true);
    EXPECT_TRUE(tasks.isLoading());
    tasks.OnUpdate();
    bg->Finish();
    tasks.OnUpdate();
    // A background task is disposed in the update that finds it finished, without waiting for a
    // notification.
    EXPECT_EQ(bg->disposes, 1);
    EXPECT_FALSE(tasks.isLoading());
    EXPECT_FLOAT_EQ(tasks.progress(), 0.0f);

    // Announced work alone, with no task behind it, keeps the manager loading until each
    // announcement is taken back.
    tasks.AddIncomingTasks(2);
    tasks.OnUpdate();
    EXPECT_TRUE(tasks.isLoading());
    tasks.RemoveIncomingTask();
    tasks.RemoveIncomingTask();
    tasks.OnUpdate();
    EXPECT_FALSE(tasks.isLoading());
    EXPECT_FLOAT_EQ(tasks.progress(), 0.0f);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(completed, 0);
}

TEST(TasksManagerTest, AThrowingTaskEndsWithErrorAndTheOthersGoOn) {
    class Throwing : public ScriptedTask {
    public:
        // Replaces the counting version, so executes stays 0 for this task.
        void OnExecute() override { throw std::runtime_error("task failed"); }
    };
    rt::LogCapture log;
    TasksManager tasks("main");
    auto bad = std::make_shared<Throwing>();
    auto good = Task();
    tasks.StartTask(bad, false);
    tasks.StartTask(good, false);
    tasks.OnUpdate();
    EXPECT_EQ(bad->status(), AsyncTask::Status::Error);
    // The second task still runs in the very update in which the first one threw: the exception is
    // caught per task and logged once.
    EXPECT_EQ(good->executes, 1);
    EXPECT_EQ(log.Count("task failed"), 1);
}

// A service that records when the container steps it.
class ITaskOrderProbe : public virtual Core::IService {
    VANTOR_SERVICE_INTERFACE("Tests.ITaskOrderProbe")
};
// The service is created without arguments and cannot be handed the trace, so it reaches it
// through this pointer. Null means that nothing is recorded.
std::vector<std::string>* g_trace = nullptr;
class TaskOrderProbe : public Core::ScriptableService<TaskOrderProbe, ITaskOrderProbe> {
    RT_OBJECT(TaskOrderProbe, BaseScriptableService, "Tests.TaskOrderProbe")
public:
    void OnUpdate(float, float) override {
        if (g_trace) g_trace->push_back("service.OnUpdate");
    }
};
RT_OBJECT_JSON(TaskOrderProbe)

TEST(TasksManagerTest, TheContainerStepsMainThenBundlesAfterTheServices) {
    Core::RegisterEngineCoreTypes();
    std::vector<std::string> trace;
    g_trace = &trace;
    {
        // The block ends the application, and with it the container, before the trace is compared.
        rt::Application app;
        auto* container = Core::ServicesManager::Instance();
        ASSERT_NE(container, nullptr);
        container->RegisterService<ITaskOrderProbe>(rt::CreateInstance<TaskOrderProbe>());
        // The bundles task is started first on purpose: the expected order then comes from the
        // container and not from the order of the starts.
        container->m_bundlesInitialLoadingTasksManager.StartTask(
            std::make_shared<ScriptedTask>(&trace, "bundles"), false);
        container->m_mainTasksManager.StartTask(std::make_shared<ScriptedTask>(&trace, "main"), false);
        // Drops the Init entries made by the two starts, so that only the one step below is
        // compared.
        trace.clear();
        app.Step(0.1f);
        EXPECT_EQ(container->m_mainTasksManager.name(), "main");
        EXPECT_EQ(container->m_bundlesInitialLoadingTasksManager.name(), "bundles");
    }
    // The pointer must not outlive the local vector it points to.
    g_trace = nullptr;
    rt::ObjectTable::DestroyAll();
    EXPECT_EQ(trace, (std::vector<std::string>{"service.OnUpdate", "main.OnExecute", "bundles.OnExecute"}));
}

}  // namespace
}  // namespace CobbalEngine::Tasks
