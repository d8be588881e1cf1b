/*
 * Turns a fulfilment result and an optional Orbit error into a plain record: what to do next, the
 * popup text and the log line. Nothing is displayed or logged here, so the caller has to act on
 * the fields. Branches that leave the action alone rely on its default, ErrorPopup.
 */
#include "menus/progression/store/PurchaseCompletion.h"

using Result = Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult;

PurchaseCompletion PurchaseCompletion::Describe(Result result, std::optional<orbit::OrbitError> error) {
    constexpr const char* prefix =
        "[PurchaseConfirmationPopup.OnCatalogPurchaseComplete] FulfillStorePurchaseResult: ";
    PurchaseCompletion c;
    switch (result) {
        case Result::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED:
        case Result::SUCCESS_NO_ENTITLEMENTS_CHANGES:
            c.action = Action::Success;
            c.logType = rt::LogType::Info;
            c.logLine = std::string(prefix) + (result == Result::SUCCESS_NO_ENTITLEMENTS_CHANGES
                                                   ? "SUCCESS_NO_ENTITLEMENTS_CHANGES"
                                                   : "SUCCESS_ENTITLEMENT_CHANGES_PROCESSED");
            return c;
        case Result::ORBIT_ERROR:
            c.logType = rt::LogType::Warning;
            c.logLine = std::string(prefix) + "ORBIT_ERROR";
            // An empty optional never equals a value, so a missing code falls through to the error
            // popup.
            if (error == orbit::OrbitError::QuessaMTXUserWalletInsufficientBalance) {
                c.action = Action::BuyCurrency;
                return c;
            }
            c.popupText = "Purchase attempt error:\n[ORBIT_ERROR]";
            if (error) c.popupText += "\n" + orbit::OrbitErrorName(*error);
            return c;
        case Result::FIRST_PARTY_ERROR:
            c.logType = rt::LogType::Warning;
            c.logLine = std::string(prefix) + "FIRST_PARTY_ERROR";
            c.popupText = "menu_purchase_cancelled";
            c.localizePopupText = true;
            return c;
        case Result::GENERAL_ERROR:
            c.logType = rt::LogType::Warning;
            c.logLine = std::string(prefix) + "GENERAL_ERROR";
            c.popupText = "Purchase attempt error:\n[GENERAL_ERROR]";
            return c;
    }
    // Reached only by a value outside the cases above: an ErrorPopup with empty text and no log
    // type.
    return c;
}
