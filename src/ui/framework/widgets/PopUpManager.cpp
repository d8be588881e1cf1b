/*
 * Shows one reusable message box and makes it give way to the foremost popup. Each opening is kept
 * as a closure that can replay it: OpenClosablePopUp either runs Fill at once or parks the closure
 * in _waiting, and Update replays it once the foremost popup is gone. Fill sets the buttons and
 * texts and then requests the context that shows the box. The static PopUpManager operations
 * forward to the popup of the registered manager.
 */
#include "PopUpManager.h"

#include <utility>

#include "GameObject.h"
#include "content/localization/LocalizationData.h"
#include "engine/debugging/Debug.h"
#include "ui/framework/menus/AbstractMenu.h"

using CobbalEngine::Debug;

void ScalablePopUp::Awake() {
    rt::Ref<ChangeContext> context = m_context;
    // Captures a reference to the context, checked on each call, so the action does nothing if the
    // context no longer exists.
    m_defaultBackAction = [context] {
        if (auto* c = context.Get()) c->RequestContextBack();
    };
}

void ScalablePopUp::OpenClosablePopUp(const std::string& text, const std::string& title,
                                      const std::string& leftButtonText, const std::string& rightButtonText,
                                      Action leftButtonOkAction, Action rightButtonOkAction,
                                      Action buttonCloseAction) {
    // The closure copies texts and actions before the actions are moved into Fill below, so the
    // same message can be opened again.
    _lastOpening = [this, text, title, leftButtonText, rightButtonText, leftButtonOkAction, rightButtonOkAction,
                    buttonCloseAction] {
        Fill(text, title, leftButtonText, rightButtonText, leftButtonOkAction, rightButtonOkAction,
             buttonCloseAction);
    };
    if (ForemostPopup::Get().IsShown()) {
        Debug::Log("[ScalablePopUp] \"" + title + "\" waits behind the foremost popup");
        // There is a single waiting slot: a second message arriving while the foremost popup is up
        // replaces the first.
        _waiting = _lastOpening;
        return;
    }
    // A message shown now cancels an older one still waiting, which Update would otherwise open
    // over it.
    _waiting = nullptr;
    Fill(text, title, leftButtonText, rightButtonText, std::move(leftButtonOkAction),
         std::move(rightButtonOkAction), std::move(buttonCloseAction));
}

// Has two phases. With a message waiting, it polls until the foremost popup hides and then opens
// it. With none waiting, it watches for the foremost popup appearing over an open box, parks that
// message and closes the box.
void ScalablePopUp::Update() {
    const bool foremost = ForemostPopup::Get().IsShown();
    if (_waiting) {
        if (foremost) return;
        // The slot is emptied before the call, so the message is opened once and a new wait set
        // during the call is kept.
        const Action open = std::exchange(_waiting, nullptr);
        open();
        return;
    }
    if (!foremost || !_lastOpening) return;
    const auto* menu = GetComponent<AbstractMenu>();
    // A box already closed or closing was dismissed, so its message must not come back when the
    // foremost popup hides.
    if (!menu || menu->State() == MENU_STATE::Closed || menu->State() == MENU_STATE::Closing) return;
    // Not drawn under the foremost popup: closed, and opened again once it hides.
    _waiting = _lastOpening;
    if (auto* c = m_context.Get()) c->RequestContextBack();
}

// An empty action hides its button, so the actions passed decide which of the three buttons
// appear; a button text alone shows nothing.
void ScalablePopUp::Fill(const std::string& text, const std::string& title, const std::string& leftButtonText,
                         const std::string& rightButtonText, Action leftButtonOkAction,
                         Action rightButtonOkAction, Action buttonCloseAction) {
    std::pair<XButton*, Action*> buttons[] = {{m_okLeftButton.Get(), &leftButtonOkAction},
                                              {m_okRightButton.Get(), &rightButtonOkAction},
                                              {m_closeButton.Get(), &buttonCloseAction}};
    for (auto& [button, action] : buttons) {
        if (!button) continue;
        // The box is reused, so listeners of the previous message must go or its actions would run
        // again on this click.
        button->onClick.RemoveAllListeners();
        if (*action) {
            button->GetGameObject()->SetActive(true);
            button->onClick.AddListener(this, *action);
        } else {
            button->GetGameObject()->SetActive(false);
        }
    }
    if (auto* t = m_okLeftButtonText.Get()) t->SetText(leftButtonText);
    if (auto* t = m_okRightButtonText.Get()) t->SetText(rightButtonText);
    // The texts come from the language files, whose line breaks are written as "\n".
    if (auto* t = m_text.Get()) t->SetText(LocalizationData::ExpandLineBreaks(text));
    if (auto* t = m_titleText.Get()) t->SetText(LocalizationData::ExpandLineBreaks(title));
    // Requested last, once the contents are in place.
    if (auto* c = m_context.Get()) c->RequestContextChange();
}

void ScalablePopUp::OpenOkPopup(const std::string& text, const std::string& title,
                                const std::string& buttonText, Action buttonLeftOkAction) {
    OpenClosablePopUp(text, title, buttonText, "", std::move(buttonLeftOkAction), {}, {});
}

// The right button gets the default back action and so just closes the box. The left button runs
// the caller's action alone, which has to close the box itself if that is wanted.
void ScalablePopUp::OpenOkCancelPopup(const std::string& text, const std::string& title,
                                      const std::string& buttonLeftText, const std::string& buttonRightText,
                                      Action buttonLeftOkAction) {
    OpenClosablePopUp(text, title, buttonLeftText, buttonRightText, std::move(buttonLeftOkAction),
                      m_defaultBackAction, {});
}

void PopUpManager::Awake() {
    // The first live manager keeps the registration; a later one logs an error and stays
    // unregistered.
    if (instance_ && instance_.Get() != this) {
        Debug::LogError("DOUBLON DE SINGLETON", this);
        return;
    }
    instance_ = this;
}

ScalablePopUp* PopUpManager::Popup() {
    PopUpManager* manager = instance_.Get();
    return manager ? manager->m_popUpUI.Get() : nullptr;
}

// All three actions are empty, so the box has no visible button and must be closed by other means,
// such as the back key.
void PopUpManager::OpenSimplePopup(const std::string& text, const std::string& title) {
    if (auto* p = Popup()) p->OpenClosablePopUp(text, title, "", "", {}, {}, {});
}

void PopUpManager::OpenOkPopup(const std::string& text, const std::string& title,
                               const std::string& buttonText, Action buttonLeftOkAction) {
    if (auto* p = Popup()) p->OpenOkPopup(text, title, buttonText, std::move(buttonLeftOkAction));
}

void PopUpManager::OpenNoticePopup(const std::string& text, const std::string& title,
                                   const std::string& buttonText) {
    // The default action is set in the popup's Awake; before that it is empty and the button would
    // be hidden.
    if (auto* p = Popup()) p->OpenOkPopup(text, title, buttonText, p->DefaultBackAction());
}

void PopUpManager::OpenOkCancelPopup(const std::string& text, const std::string& title,
                                     const std::string& buttonLeftText, const std::string& buttonRightText,
                                     Action leftButtonOkAction) {
    if (auto* p = Popup())
        p->OpenOkCancelPopup(text, title, buttonLeftText, buttonRightText, std::move(leftButtonOkAction));
}

void PopUpManager::OpenRichPopup(const std::string& text, const std::string& title,
                                 const std::string& leftButtonText, const std::string& rightButtonText,
                                 Action leftButtonOkAction, Action rightButtonOkAction,
                                 Action buttonCloseAction, Action) {
    if (auto* p = Popup())
        p->OpenClosablePopUp(text, title, leftButtonText, rightButtonText, std::move(leftButtonOkAction),
                             std::move(rightButtonOkAction), std::move(buttonCloseAction));
}
