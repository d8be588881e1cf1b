// CampaignOffer: what a campaign message delivered as analytics game parameters asks the offer popup to
// show. Parameters are matched by words in their lower-cased names, in the map's order. The context a
// button may open and the product it may sell come only from the popup's shipped allow-lists; anything
// else is refused with a log line (the button then only closes the popup).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Object.h"

struct CampaignOffer {
    struct ShownText {
        std::string text;
        bool localized = false;  // text is a localization key
    };
    std::optional<ShownText> title, description, buttonText;
    std::optional<std::string> imageKey;
    bool buy = false;                          // the button opens the purchase confirmation
    std::optional<std::string> contextChange;  // the button opens this context
    bool productIdGiven = false;               // a product-id parameter parsed (allowed or not)
    std::optional<int32_t> productId;          // the allowed product id, when the last one given is allowed

    static CampaignOffer FromParameters(const std::map<std::string, rt::Json>& parameters,
                                        const std::vector<std::string>& allowedContexts,
                                        const std::vector<int32_t>& allowedProductIds);
};
