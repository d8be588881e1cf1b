// AndroidUtilitiesBindings: native notices (toasts) and message and dialog popups through the studio's
// Android utilities plug-in. Each call passes the current activity first; a popup with callbacks names a
// scene object and the methods its buttons call. Outside Android nothing is called.
#pragma once

#include <cstdint>
#include <string>

namespace Kyr::Mobile::Services {

class AndroidUtilitiesBindings {
public:
    static bool RunningOnAndroid();
    // The running activity, read from the engine player class's static "currentActivity". The class handle
    // is released also when the read fails; the failure (std::runtime_error) goes on to the caller.
    static std::string GetCurrentActivity();
    static void DisplayNotification(const std::string& text);
    static void DisplayNotification(const std::string& text, int32_t gravity, int32_t x, int32_t y);
    static void DisplayNotification(const std::string& title, const std::string& text);
    static void DisplayNotification(const std::string& title, const std::string& text, int32_t gravity,
                                    int32_t x, int32_t y);
    static void DisplayMessagePopup(const std::string& title, const std::string& text,
                                    const std::string& button);
    static void DisplayMessagePopup(const std::string& title, const std::string& text,
                                    const std::string& button, const std::string& handlerObject,
                                    const std::string& callback);
    static void DisplayDialogPopup(const std::string& title, const std::string& text,
                                   const std::string& positive, const std::string& negative);
    static void DisplayDialogPopup(const std::string& title, const std::string& text,
                                   const std::string& positive, const std::string& negative,
                                   const std::string& handlerObject, const std::string& positiveCallback,
                                   const std::string& negativeCallback, const std::string& cancelCallback);
    static void DisplayDialogPopup(const std::string& title, const std::string& text,
                                   const std::string& positive, const std::string& neutral,
                                   const std::string& negative);
    static void DisplayDialogPopup(const std::string& title, const std::string& text,
                                   const std::string& positive, const std::string& neutral,
                                   const std::string& negative, const std::string& handlerObject,
                                   const std::string& positiveCallback, const std::string& neutralCallback,
                                   const std::string& negativeCallback, const std::string& cancelCallback);
};

}  // namespace Kyr::Mobile::Services
