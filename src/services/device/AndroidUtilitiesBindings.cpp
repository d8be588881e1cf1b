/*
 * Forwards notice and popup requests to static methods of the Android plug-in. Each display
 * overload puts its arguments into an ordered list of strings and hands it to one helper, which
 * checks the platform, fetches the current activity and makes the call. No state is kept between
 * calls, so the order that matters is that of the strings within each list. A failure while
 * reading the activity passes through the helper to the code that asked for the popup.
 */
#include "services/device/AndroidUtilitiesBindings.h"

#include <vector>

#include "Application.h"
#include "services/DevicePlugins.h"

namespace Kyr::Mobile::Services {
namespace {

// The list is taken by value and moved on to the plug-in, since no overload needs it afterwards.
void Call(const char* method, std::vector<std::string> arguments) {
    // This test must stay ahead of the activity lookup, which reads a Java class. On other
    // platforms the request ends here without a log line or an exception.
    if (!AndroidUtilitiesBindings::RunningOnAndroid()) return;
    rt::services::AndroidUtilitiesPlugin::CallStatic(method, AndroidUtilitiesBindings::GetCurrentActivity(),
                                                     std::move(arguments));
}

}  // namespace

bool AndroidUtilitiesBindings::RunningOnAndroid() {
    return rt::Application::GetPlatform() == rt::RuntimePlatform::Android;
}

// Nothing is cached: the static is read again for each popup, so the plug-in gets the activity
// that is current at that moment. There is no platform test here, so a direct caller has to make
// it first.
std::string AndroidUtilitiesBindings::GetCurrentActivity() {
    const rt::services::AndroidJavaClass player(rt::services::AndroidJavaClass::PlayerClassName);
    return player.GetStatic("currentActivity");
}

void AndroidUtilitiesBindings::DisplayNotification(const std::string& text) {
    Call("displayNotification", {text});
}
void AndroidUtilitiesBindings::DisplayNotification(const std::string& text, int32_t gravity, int32_t x,
                                                   int32_t y) {
    // Numbers travel as decimal text: gravity 17, x 0 and y -40 become "17", "0" and "-40" after
    // the message.
    Call("displayNotification", {text, std::to_string(gravity), std::to_string(x), std::to_string(y)});
}
void AndroidUtilitiesBindings::DisplayNotification(const std::string& title, const std::string& text) {
    // The four notification overloads share one plug-in method name and send 1, 4, 2 or 5 strings;
    // nothing else in the list tells the forms apart, so no argument may be dropped when it is
    // empty.
    Call("displayNotification", {title, text});
}
void AndroidUtilitiesBindings::DisplayNotification(const std::string& title, const std::string& text,
                                                   int32_t gravity, int32_t x, int32_t y) {
    Call("displayNotification", {title, text, std::to_string(gravity), std::to_string(x), std::to_string(y)});
}
void AndroidUtilitiesBindings::DisplayMessagePopup(const std::string& title, const std::string& text,
                                                   const std::string& button) {
    Call("displayMessagePopup", {title, text, button});
}
void AndroidUtilitiesBindings::DisplayMessagePopup(const std::string& title, const std::string& text,
                                                   const std::string& button,
                                                   const std::string& handlerObject,
                                                   const std::string& callback) {
    // The handler object comes before the name of the method to call on it.
    Call("displayMessagePopup", {title, text, button, handlerObject, callback});
}
void AndroidUtilitiesBindings::DisplayDialogPopup(const std::string& title, const std::string& text,
                                                  const std::string& positive, const std::string& negative) {
    Call("displayDialogPopup", {title, text, positive, negative});
}
void AndroidUtilitiesBindings::DisplayDialogPopup(const std::string& title, const std::string& text,
                                                  const std::string& positive, const std::string& negative,
                                                  const std::string& handlerObject,
                                                  const std::string& positiveCallback,
                                                  const std::string& negativeCallback,
                                                  const std::string& cancelCallback) {
    Call("displayDialogPopup", {title, text, positive, negative, handlerObject, positiveCallback,
                                negativeCallback, cancelCallback});
}

void AndroidUtilitiesBindings::DisplayDialogPopup(const std::string& title, const std::string& text,
                                                  const std::string& positive, const std::string& neutral,
                                                  const std::string& negative) {
    // The neutral label sits between the positive and negative ones, here and in the callback form
    // below, where the callbacks follow in the same order with cancel last.
    Call("displayDialogPopup", {title, text, positive, neutral, negative});
}
void AndroidUtilitiesBindings::DisplayDialogPopup(
    const std::string& title, const std::string& text, const std::string& positive,
    const std::string& neutral, const std::string& negative, const std::string& handlerObject,
    const std::string& positiveCallback, const std::string& neutralCallback,
    const std::string& negativeCallback, const std::string& cancelCallback) {
    Call("displayDialogPopup", {title, text, positive, neutral, negative, handlerObject, positiveCallback,
                                neutralCallback, negativeCallback, cancelCallback});
}

}  // namespace Kyr::Mobile::Services
