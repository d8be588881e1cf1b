/*
 * Sets up the web view at start and then loads either a remote address or a packaged page copied
 * to persistent storage. Showing, hiding, enabling and disabling all go through one visibility
 * method. A separate small component passes addresses to the system browser.
 */
#include "services/device/WebView.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Log.h"
#include "Paths.h"
#include "rendering/Screen.h"
#include "services/Browser.h"

namespace Kyr::Mobile::Services {

WebView::Margins WebView::MarginsFor(int w, int h) {
    // The divisors are floating point, so rounding happens once, at the end. A 1080 by 1920 screen
    // gives left 154, top 349, right 166 and bottom 274.
    auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return {round(w / 7.0), round(h / 5.5), round(w / 6.5), round(h / 7.0)};
}

std::string WebView::EscapeBlanks(std::string text) {
    // The search resumes three characters on, just past the inserted "%20": "a b c" first becomes
    // "a%20b c" and continues at the b. Other characters stay as they are.
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 3))
        text.replace(at, 1, "%20");
    return text;
}

void WebView::Start() {
    auto* view = webViewObject.get();
    // The loaded callback captures a plain pointer, since a shared one held by the plug-in would
    // make it own itself.
    view->Init({[](const std::string& m) { rt::Log::Info("CallFromJS[" + m + "]"); },
                [](const std::string& m) { rt::Log::Info("CallOnError[" + m + "]"); },
                [view](const std::string& m) {
                    rt::Log::Info("CallOnLoaded[" + m + "]");
                    view->EvaluateJS("Unity.call('ua=' + navigator.userAgent)");
                },
                [](const std::string& m) { rt::Log::Info("CallOnStarted[" + m + "]"); }});
    const Margins m = MarginsFor(rt::Screen::GetWidth(), rt::Screen::GetHeight());
    view->SetMargins(m.left, m.top, m.right, m.bottom);
    view->SetVisibility(true);
    // Only the start of the text is tested, so https addresses match too.
    if (Url.rfind("http", 0) == 0) {
        view->LoadURL(EscapeBlanks(Url));
        return;
    }
    // The page, its image and its script sit side by side in the persistent data folder.
    std::string destination;
    // The page must come last: destination keeps the value of the final round and is what gets
    // loaded. For "help.html" the order is help.jpg, help.js, help.html.
    for (const char* extension : {".jpg", ".js", ".html"}) {
        std::string name = Url;
        if (auto at = name.find(".html"); at != std::string::npos) name.replace(at, 5, extension);
        const std::filesystem::path source = std::filesystem::path(rt::Paths::StreamingAssetsPath()) / name;
        destination = (std::filesystem::path(rt::Paths::PersistentDataPath()) / name).string();
        std::ifstream in(source, std::ios::binary);
        if (!in) rt::Log::Error("[WebView] Packaged file missing: " + source.string());
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::ofstream(destination, std::ios::binary) << bytes.str();
    }
    view->LoadURL("file://" + EscapeBlanks(destination));
}

void WebView::SetVisible(bool on) {
    // The plug-in pointer is a public member that other code can reset, so enabling or disabling
    // without one does nothing.
    if (!webViewObject) return;
    webViewObject->SetVisibility(on);
    rt::Log::Info(on ? "Webview visible" : "Webview invisible");
}

void WebView::OnEnable() {
    SetVisible(true);
}
void WebView::OnDisable() {
    SetVisible(false);
}
void WebView::HideWebview() {
    SetVisible(false);
}

void OpenURLInBrowser::OpenURL(const std::string& url) {
    rt::services::Browser::OpenURL(url);
}

}  // namespace Kyr::Mobile::Services
