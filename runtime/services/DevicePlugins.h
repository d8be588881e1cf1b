// The device plug-ins the client talks to outside the engine's own interface, in process: the engine's
// Android classes as reached by name (the player class holds the running activity), the studio's Android
// utilities (native notices and popups; a popup button calls a method on a named scene object) and the web
// view (margins, visibility, the loaded address, page scripts). Calls are recorded for tests.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rt::services {

// A handle to an Android class, open from construction to destruction; its static object fields are
// texts here (an object's description). Open handles are counted so a test sees each one released.
class AndroidJavaClass {
public:
    // The engine's player class; its static "currentActivity" is the running activity.
    static constexpr const char* PlayerClassName = "rt.android.Player";
    static constexpr const char* DefaultActivity = "rt.android.Activity@main";

    explicit AndroidJavaClass(std::string className) : _name(std::move(className)) { ++Open(); }
    ~AndroidJavaClass() { --Open(); }
    AndroidJavaClass(const AndroidJavaClass&) = delete;
    AndroidJavaClass& operator=(const AndroidJavaClass&) = delete;

    // Throws std::runtime_error when the class has no such static field.
    std::string GetStatic(const std::string& field) const {
        auto it = Fields().find({_name, field});
        if (it == Fields().end()) throw std::runtime_error("No static field " + field + " in class " + _name);
        return it->second;
    }

    static int OpenHandles() { return Open(); }
    // Test control: sets or (with no value) removes a static field.
    static void SetStatic(const std::string& className, const std::string& field,
                          std::optional<std::string> value) {
        if (value) {
            Fields()[{className, field}] = std::move(*value);
        } else {
            Fields().erase({className, field});
        }
    }

private:
    static int& Open() {
        static int open = 0;
        return open;
    }
    static std::map<std::pair<std::string, std::string>, std::string>& Fields() {
        static std::map<std::pair<std::string, std::string>, std::string> fields{
            {{PlayerClassName, "currentActivity"}, DefaultActivity}};
        return fields;
    }
    std::string _name;
};

class AndroidUtilitiesPlugin {
public:
    struct Call {
        std::string method;
        std::vector<std::string> arguments;  // after the activity
        std::string activity;
    };
    static void CallStatic(const std::string& method, std::string activity,
                           std::vector<std::string> arguments) {
        Calls().push_back({method, std::move(arguments), std::move(activity)});
    }
    static std::vector<Call>& Calls() {
        static std::vector<Call> calls;
        return calls;
    }
};

class WebViewPlugin {
public:
    using Handler = std::function<void(const std::string&)>;
    struct Handlers {
        Handler onMessage, onError, onLoaded, onStarted;
    };
    void Init(Handlers handlers) { _handlers = std::move(handlers), _initialized = true; }
    void SetMargins(int left, int top, int right, int bottom) { margins = {left, top, right, bottom}; }
    void SetVisibility(bool on) { visible = on; }
    void LoadURL(const std::string& url) {
        loaded = url;
        if (_handlers.onStarted) _handlers.onStarted(url);
        if (_handlers.onLoaded) _handlers.onLoaded(url);
    }
    void EvaluateJS(const std::string& script) { scripts.push_back(script); }
    bool Initialized() const { return _initialized; }

    std::vector<int> margins;
    bool visible = false;
    std::string loaded;
    std::vector<std::string> scripts;

private:
    Handlers _handlers;
    bool _initialized = false;
};

}  // namespace rt::services
