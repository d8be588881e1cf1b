// A generic message box reachable from anywhere: one ScalablePopUp in the scene (title, text, up to three
// buttons), opened through PopUpManager's static operations. The popup is shown by requesting its context,
// so it takes part in the history and the back key like any screen; its buttons do only what their actions
// do. Before a PopUpManager is registered the operations do nothing. One message at a time: while the
// foremost popup (ForemostPopup) is up, a message waits behind it, an open one closing to wait too.
#pragma once

#include <functional>
#include <string>

#include "MonoBehaviour.h"
#include "engine/core/UpperLayer.h"
#include "ui/Text.h"
#include "ui/framework/contexts/ChangeContext.h"
#include "ui/framework/widgets/XButton.h"

// The popup every message box waits behind while it is up (the connection error popup, registered by the
// session); with none registered nothing waits.
struct ForemostPopup : CobbalEngine::Core::UpperLayer<ForemostPopup> {
    virtual bool IsShown() { return false; }
};

class ScalablePopUp : public rt::MonoBehaviour {
    RT_OBJECT(ScalablePopUp, rt::MonoBehaviour, "ScalablePopUp")
public:
    using Action = std::function<void()>;

    rt::Ref<rt::Text> m_text;
    rt::Ref<rt::Text> m_okLeftButtonText;
    rt::Ref<rt::Text> m_okRightButtonText;
    rt::Ref<rt::Text> m_titleText;
    rt::Ref<XButton> m_okLeftButton;
    rt::Ref<XButton> m_okRightButton;
    rt::Ref<XButton> m_closeButton;
    rt::Ref<ChangeContext> m_context;

    void OpenClosablePopUp(const std::string& text, const std::string& title,
                           const std::string& leftButtonText, const std::string& rightButtonText,
                           Action leftButtonOkAction, Action rightButtonOkAction, Action buttonCloseAction);
    void OpenOkPopup(const std::string& text, const std::string& title, const std::string& buttonText,
                     Action buttonLeftOkAction);
    void OpenOkCancelPopup(const std::string& text, const std::string& title,
                           const std::string& buttonLeftText, const std::string& buttonRightText,
                           Action buttonLeftOkAction);
    const Action& DefaultBackAction() const { return m_defaultBackAction; }
    // A message waits behind the foremost popup.
    bool IsWaiting() const { return static_cast<bool>(_waiting); }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_text", m_text);
        v("m_okLeftButtonText", m_okLeftButtonText);
        v("m_okRightButtonText", m_okRightButtonText);
        v("m_titleText", m_titleText);
        v("m_okLeftButton", m_okLeftButton);
        v("m_okRightButton", m_okRightButton);
        v("m_closeButton", m_closeButton);
        v("m_context", m_context);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void Fill(const std::string& text, const std::string& title, const std::string& leftButtonText,
              const std::string& rightButtonText, Action leftButtonOkAction, Action rightButtonOkAction,
              Action buttonCloseAction);

    Action m_defaultBackAction;
    Action _lastOpening;  // the last message opened, to open again once the foremost popup hides
    Action _waiting;      // behind the foremost popup
};

class PopUpManager : public rt::MonoBehaviour {
    RT_OBJECT(PopUpManager, rt::MonoBehaviour, "PopUpManager")
public:
    using Action = ScalablePopUp::Action;

    rt::Ref<ScalablePopUp> m_popUpUI;

    static PopUpManager* instance() { return instance_.Get(); }
    static void OpenSimplePopup(const std::string& text, const std::string& title);
    static void OpenOkPopup(const std::string& text, const std::string& title, const std::string& buttonText,
                            Action buttonLeftOkAction);
    static void OpenOkCancelPopup(const std::string& text, const std::string& title,
                                  const std::string& buttonLeftText, const std::string& buttonRightText,
                                  Action leftButtonOkAction);
    // An OK popup whose button only closes it.
    static void OpenNoticePopup(const std::string& text, const std::string& title, const std::string& buttonText);
    // buttonBgAction is accepted and not used.
    static void OpenRichPopup(const std::string& text, const std::string& title,
                              const std::string& leftButtonText, const std::string& rightButtonText,
                              Action leftButtonOkAction, Action rightButtonOkAction, Action buttonCloseAction,
                              Action buttonBgAction);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_popUpUI", m_popUpUI);
    }

protected:
    void Awake() override;

private:
    static ScalablePopUp* Popup();
    static inline rt::Ref<PopUpManager> instance_;
};

// OpenPopupDebugButton: a test component with two fixed popups.
class OpenPopupDebugButton : public rt::MonoBehaviour {
    RT_OBJECT(OpenPopupDebugButton, rt::MonoBehaviour, "OpenPopupDebugButton")
public:
    std::string simpletext = " test";
    void openSimplePopup() { PopUpManager::OpenSimplePopup(simpletext, "HELLO"); }
    void openOkPopup() { PopUpManager::OpenOkPopup("Do you want some Bacon ?", "Food", "I DO", {}); }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("simpletext", simpletext);
    }
};
