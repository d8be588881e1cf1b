// JourneyDriver: the whole client in the test process, driven as a player would: taps on UI elements by their
// path in the scene (through the event system, so a covered or hidden element cannot be tapped), drags, the
// back key, and waits for a context or a text. Every step is written to stderr with the journey's name, so a
// failing journey says where it stood; a failed wait or tap also leaves a screenshot in the journey's folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "Vector2.h"
#include "Vector3.h"
#include "boot/ContentSource.h"
#include "support/InProcessClient.h"

namespace Journeys {

class JourneyDriver {
public:
    // A fresh folder for the journey's store and saves, removed when the driver goes.
    explicit JourneyDriver(std::string journey);
    ~JourneyDriver();
    JourneyDriver(const JourneyDriver&) = delete;
    JourneyDriver& operator=(const JourneyDriver&) = delete;

    // The client as it starts: registration, the application, the first scene of the build list.
    void Start();
    // The client as it quits: every object and loaded asset goes; the folder stays.
    void Stop();
    void Restart() {
        Stop();
        Start();
    }
    bool Running() const { return client_ != nullptr; }

    // Where the client takes its content from, as its command line says; from the next Start on.
    void SetContentSource(ContentSource content) { content_ = std::move(content); }
    // Service classes (full names) the boot creates after its configured list, as a service list naming
    // them would; from the next Start on.
    void SetExtraBootServices(std::vector<std::string> classes) { extraBootServices_ = std::move(classes); }

    // One line of the journey's log.
    void Note(const std::string& what) const;
    void Frames(int count, float delta = 1.0f / 60);
    // Real time let pass after each frame, for journeys whose peers answer from other processes (0: none).
    void SetRealTimePerFrame(std::chrono::microseconds pause) { realTimePerFrame_ = pause; }
    // Steps frames until `done` holds; false (with a log line and a screenshot) after `maxFrames`.
    bool WaitFor(const std::function<bool()>& done, const std::string& what, int maxFrames = 1800);
    bool WaitForContext(const std::string& tag, int maxFrames = 1800);
    // Some active text of the loaded scenes contains `text`.
    bool WaitForText(const std::string& text, int maxFrames = 1800);

    // The active object at `path` ("Root/Child/Grandchild") in the loaded scenes, the persistent one
    // included; a root instantiated from a template matches its template's name.
    rt::GameObject* Find(const std::string& path) const;
    // The text of the object at `path` (its plain or rich text, else its first child's); empty when there is
    // none.
    std::string ReadText(const std::string& path) const;
    std::string CurrentContext() const;
    bool InTransition() const;

    // A tap (press and release) on the middle of the UI element at `path`; false when it is missing, inactive
    // or covered by another element at that point.
    bool Tap(const std::string& path);
    // A pointer pressed on the element at `path`, moved to `screenTo` over `steps` frames, and released
    // there.
    bool Drag(const std::string& path, rt::Vector2 screenTo, int steps = 12);
    // Steps frames until the UI element at `path` takes input at its middle (it is there, active and nothing
    // lies over it, as a tap or a drag needs); false (with a log line and a screenshot) after `maxFrames`.
    bool WaitUntilUncovered(const std::string& path, int maxFrames = 1800);
    // The screen point of a world position under the main camera.
    static rt::Vector2 WorldToScreen(rt::Vector3 world);
    void Back();

    // A picture of the current frame in the journey's folder; its path, or empty when none could be drawn.
    std::string Screenshot(const std::string& name);

    const std::filesystem::path& Folder() const { return folder_; }
    rt::Application& App() { return client_->App(); }

private:
    bool ScreenPointOf(const rt::GameObject* target, rt::Vector2& screen, std::string& why) const;
    void Fail(const std::string& what);

    std::string journey_;
    std::filesystem::path folder_;
    std::unique_ptr<ClientSupport::InProcessClient> client_;
    int screenshots_ = 0;
    ContentSource content_;
    std::vector<std::string> extraBootServices_;
    std::chrono::microseconds realTimePerFrame_{0};
};

}  // namespace Journeys
