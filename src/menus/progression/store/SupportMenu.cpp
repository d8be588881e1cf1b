/*
 * Opens the mail client or a help page in the browser, then leaves the menu. Both actions end in
 * ClosePopup, which records the declined rating and steps back.
 */
#include "menus/progression/store/SupportMenu.h"

#include <cctype>

#include <fmt/format.h>

#include "Log.h"
#include "engine/core/IAnalyticsEventsManager.h"
#include "menus/progression/store/StoreServices.h"
#include "services/Browser.h"

std::string SupportMenu::EscapeDataString(std::string_view text) {
    std::string out;
    // Unsigned bytes keep isalnum within its defined range for UTF-8 text. "a b&c" becomes
    // "a%20b%26c".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

std::string SupportMenu::SearchAddress(std::string_view searchLink, std::string_view homeLink,
                                       std::string_view text) {
    if (text.empty()) return std::string(homeLink);
    const std::string escaped = EscapeDataString(text);
    std::string address(searchLink);
    const auto at = address.find("{0}");
    // A search address without the placeholder can't carry the text, so the home page opens
    // instead.
    if (at == std::string::npos) {
        rt::Log::Error("[SupportMenu.SearchFaq] The search address has no {0} placeholder");
        return std::string(homeLink);
    }
    // Replaces the three characters of the first "{0}" only.
    address.replace(at, 3, escaped);
    return address;
}

void SupportMenu::ContactSupport() {
    if (auto* analytics =
            CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAnalyticsEventsManager>())
        analytics->SendSupportEventLog();
    rt::services::Browser::OpenURL("mailto:" + SUPPORT_MAIL);
    ClosePopup();
}

void SupportMenu::SearchFaq() {
    // A missing search field counts as an empty search.
    const std::string text = _searchField ? _searchField->GetText() : std::string();
    rt::services::Browser::OpenURL(SearchAddress(FAQ_LINK, HELP_LINK, text));
    ClosePopup();
}

void SupportMenu::ClosePopup() {
    if (auto* player = Store::PlayerResources()) player->SetDeclinedRating(true);
    Store::RequestContextBack();
}
