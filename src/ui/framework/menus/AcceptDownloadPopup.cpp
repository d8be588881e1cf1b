/*
 * Asks the player to accept a download, showing its size in a localized message. Start keeps the
 * popup inactive until Show fills in the texts and activates it; pressing the button passes the
 * consent to the boot bundles and hides it again.
 */
#include "AcceptDownloadPopup.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "GameObject.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/framework/menus/BootBundles.h"

using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::ServicesManager;

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
    return text;
}

}  // namespace

std::string AcceptDownloadPopup::SizeText(int64_t kilobytes) {
    if (kilobytes <= 999) return std::to_string(kilobytes) + " KB";
    // Units are decimal, and one decimal is kept: 1250 becomes 1.25, then 12.5, which rounds to
    // the even 12 and gives 1.2 MB.
    const double megabytes = static_cast<float>(kilobytes) / 1000.0f;
    const int saved = std::fegetround();
    // nearbyint follows the thread's current rounding mode, so it is set for this call and then
    // restored.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(megabytes * 10.0) / 10.0;
    std::fesetround(saved);
    return fmt::format("{}", rounded) + " MB";
}

void AcceptDownloadPopup::Start() {
    _canvas = GetGameObject()->GetComponent<rt::Canvas>();
    GetGameObject()->SetActive(false);
}

void AcceptDownloadPopup::Show() {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    auto text = [&](const char* key) {
        // Without a localization service, the key itself is shown.
        return localization ? localization->GetLocalizedText(key) : std::string(key);
    };
    if (auto* t = _title.Get()) t->SetText(text(DOWNLOAD_TITLE));
    std::unique_ptr<BootBundles> bundles = BootBundles::ForService();
    const int64_t size = bundles ? bundles->DataSizeToDownloadInKB() : 0;
    std::string message = ReplaceAll(text(DOWNLOAD_PROGRESS), "{0}", SizeText(size));
    // Turns a backslash followed by n, as typed in the localized text, into a real line break.
    message = ReplaceAll(std::move(message), "\\n", "\n");
    if (auto* t = _mainMessage.Get()) t->SetText(message);
    if (auto* t = _buttonText.Get()) t->SetText(text(DOWNLOAD_BUTTON));
    if (auto* button = _button.Get()) {
        rt::Ref<rt::GameObject> popup(GetGameObject());
        button->onClick.AddListener(this, [popup] {
            // The bundles object made in Show is gone by the time of the press, so a new one is
            // requested.
            if (auto b = BootBundles::ForService()) b->AcceptedToDownloadMoreData(true);
            if (auto* go = popup.Get()) go->SetActive(false);
        });
    }
    GetGameObject()->SetActive(true);
    if (auto* canvas = _canvas.Get()) canvas->SetEnabled(true);
}
