/*
 * Turns loosely named campaign parameters into a typed offer in a single pass. Each name is tested
 * for title, description, image, button and product id in that order, and the first match decides
 * the branch. A later parameter for the same slot overwrites an earlier one. Contexts and product
 * ids are checked against the caller's lists before they enter the offer.
 */
#include "menus/progression/store/CampaignOffer.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "Log.h"
#include "Reflection.h"

namespace {

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Accepts an id as a JSON integer or as a string holding nothing but the number: 42 and "42" pass,
// while 42.0, "42x", " 42" and "" give nothing.
std::optional<int32_t> ParseId(const rt::Json& value) {
    if (value.is_number_integer()) {
        const int64_t n = value.get<int64_t>();
        // Checked before narrowing: 3000000000 would otherwise turn into the unrelated id
        // -1294967296.
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(n);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    int32_t id = 0;
    // from_chars stops at the first character it cannot use without reporting an error, so "42x"
    // yields 42 with `end` at the x. Comparing `end` with the end of the text rejects it.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return id;
}

}  // namespace

CampaignOffer CampaignOffer::FromParameters(const std::map<std::string, rt::Json>& parameters,
                                            const std::vector<std::string>& allowedContexts,
                                            const std::vector<int32_t>& allowedProductIds) {
    CampaignOffer offer;
    for (const auto& [name, value] : parameters) {
        const std::string lower = Lower(name);
        const std::string text = value.is_string() ? value.get<std::string>() : std::string();
        // The name, not the value, tells whether the text is a key: "TitleLocalizedKey" marks its
        // value for localization, "Title" is shown as written.
        const auto shown = [&] { return ShownText{text, lower.find("localizedkey") != std::string::npos}; };
        // The order of the tests matters: a name such as "ButtonTitle" sets the title and never
        // reaches the button branch.
        if (lower.find("title") != std::string::npos) {
            offer.title = shown();
        } else if (lower.find("description") != std::string::npos) {
            offer.description = shown();
        } else if (lower.find("image") != std::string::npos) {
            offer.imageKey = text;
        } else if (lower.find("button") != std::string::npos) {
            // Only names are lower-cased; the value must be exactly "Buy", so "buy" does not
            // count.
            if (lower.find("interaction") != std::string::npos && text == "Buy") offer.buy = true;
            if (lower.find("contextchange") != std::string::npos) {
                if (std::find(allowedContexts.begin(), allowedContexts.end(), text) != allowedContexts.end())
                    offer.contextChange = text;
                else
                    rt::Log::Error("[CampaignOfferPopup] Refused campaign context \"" + text +
                                   "\": not one the offer popup may open");
                // Keeps the context name, allowed or refused, from becoming the button's label
                // below.
                continue;
            }
            offer.buttonText = shown();
        } else if (lower.find("productid") != std::string::npos) {
            const auto id = ParseId(value);
            // An unreadable id is ignored completely, so a product set by an earlier parameter
            // stays.
            if (!id) continue;
            offer.productIdGiven = true;
            if (std::find(allowedProductIds.begin(), allowedProductIds.end(), *id) !=
                allowedProductIds.end()) {
                offer.productId = id;
            } else {
                // The last id wins even when refused: an allowed 5 followed by a refused 9 leaves
                // no product, while productIdGiven stays true.
                offer.productId.reset();
                rt::Log::Error("[CampaignOfferPopup] Refused campaign product " + std::to_string(*id) +
                               ": not one the offer popup may sell");
            }
        }
    }
    return offer;
}
