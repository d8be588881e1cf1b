// The device plug-ins the client talks to outside the engine's own interface, in process: the studio's
// Android utilities (native notices and popups; a popup button calls a method on a named scene object) and
// the web view (margins, visibility, the loaded address, page scripts). Calls are recorded for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rt::services {

class AndroidUtilitiesPlugin {
public:
    struct Call {
        std::string method;
        std::vector<std::string> arguments;  // after the activity
    };
    static void CallStatic(const std::string& method, std::vector<std::string> arguments) {
        Calls().push_back({method, std::move(arguments)});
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
