// What the store shows when a platform purchase completes: one row per fulfilment result. A platform
// error without a code still shows an error (the purchase did not happen); an insufficient balance opens
// the buy-currency prompt instead of an error.
#pragma once

#include <optional>
#include <string>

#include "Log.h"
#include "net/shared/UlmMessageEnums.h"
#include "platform/sdk/OrbitError.h"

struct PurchaseCompletion {
    enum class Action { Success, BuyCurrency, ErrorPopup };
    Action action = Action::ErrorPopup;
    std::string popupText;           // the error popup's text (title "Error")
    bool localizePopupText = false;  // popupText is a localization key
    std::optional<rt::LogType> logType;
    std::string logLine;

    static PurchaseCompletion Describe(Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult result,
                                       std::optional<orbit::OrbitError> error);
};
