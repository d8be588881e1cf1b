// WebView: shows a page inside the web-view plug-in, framed by margins proportional to the screen. A remote
// address is loaded as is (blanks escaped); a packaged page is first copied, with its image and script of
// the same base name, from the packaged assets to the persistent data folder and loaded from there.
#pragma once

#include <memory>
#include <string>

#include "MonoBehaviour.h"
#include "services/DevicePlugins.h"

namespace Kyr::Mobile::Services {

class WebView : public rt::MonoBehaviour {
    RT_OBJECT(WebView, rt::MonoBehaviour, "WebView")
public:
    std::string Url;
    std::shared_ptr<rt::services::WebViewPlugin> webViewObject =
        std::make_shared<rt::services::WebViewPlugin>();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("Url", Url);
    }

    struct Margins {
        int left, top, right, bottom;
    };
    static Margins MarginsFor(int screenWidth, int screenHeight);
    static std::string EscapeBlanks(std::string text);
    void HideWebview();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetVisible(bool on);
};

class OpenURLInBrowser : public rt::MonoBehaviour {
    RT_OBJECT(OpenURLInBrowser, rt::MonoBehaviour, "OpenURLInBrowser")
public:
    void OpenURL(const std::string& url);
};

}  // namespace Kyr::Mobile::Services
