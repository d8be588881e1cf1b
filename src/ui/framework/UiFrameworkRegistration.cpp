/*
 * Hands the screen framework over to the runtime in a single pass, so that its components can be
 * found by type and its button handlers by name. The pass adds an end-of-run cleanup, then the
 * component types, then the field copies for some of those types, then the named methods, and last
 * one execution order. Classes with several handlers add their own names through a static
 * function, while the rest are named here directly. The types come before the field copies and
 * method names that refer to them. A component added to the framework needs its entry in the type
 * list, and a handler called by name needs one here or in its class.
 */
#include "UiFrameworkRegistration.h"

#include <mutex>

#include "EndOfRun.h"
#include "ExecutionOrder.h"
#include "FieldCopy.h"
#include "TypeInfo.h"
#include "ui/MethodRegistry.h"
#include "ui/framework/contexts/AndroidBackButtonListener.h"
#include "ui/framework/contexts/ChangeContext.h"
#include "ui/framework/contexts/ContextEvent.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/ContextObjectActivate.h"
#include "ui/framework/contexts/ContextObjectClearHistory.h"
#include "ui/framework/contexts/ContextObjectQuit.h"
#include "ui/framework/contexts/ContextObjectSelected.h"
#include "ui/framework/contexts/ContextTimeScale.h"
#include "ui/framework/contexts/ContextTimedEvent.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "ui/framework/layout/AspectRatioThreshold.h"
#include "ui/framework/layout/HideIfLargerThan.h"
#include "ui/framework/layout/PlatformLayout.h"
#include "ui/framework/layout/ScaledStretchedRectTransform.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/layout/UIEditionGrid.h"
#include "ui/framework/menus/AbstractMenu.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"
#include "ui/framework/menus/AnimationMenu.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/menus/DOTweenMenuWithDefaultContext.h"
#include "ui/framework/menus/DOTweenTransitionGroup.h"
#include "ui/framework/menus/LoadingMenu.h"
#include "ui/framework/widgets/LanguageToggleElement.h"
#include "ui/framework/widgets/LocalizeSelectableOnPlatform.h"
#include "ui/framework/widgets/OnClickOutside.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"
#include "ui/framework/widgets/SelectableVisual.h"
#include "ui/framework/widgets/SmallBehaviours.h"
#include "ui/framework/widgets/XButton.h"
#include "ui/framework/widgets/XButtonToggleBarManager.h"
#include "ui/framework/widgets/XContentSizeFitter.h"

// May be called more than once and from several threads: the first call does the work, and a call
// that arrives meanwhile waits until it has finished. If a step throws, std::call_once leaves the
// flag unset, so the next call starts again from the first step.
void RegisterUiFrameworkTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The focus stack and the claim on the back key are reached through static functions, with
        // no component to take them away when it is destroyed. This hook clears both together, so
        // that a later run in the same process does not begin with groups or a claimed press from
        // the one before.
        rt::EndOfRun::Register("ui.focus", [] {
            FocusGroup::ClearFocusStack();
            BackKeyPress::Reset();
        });
        // The list holds addresses of the type descriptions, not copies. Base and derived classes
        // have separate entries: AbstractMenu and DOTweenMenu, or XButton and HoldButton, are each
        // named. Classes declared with RT_OBJECT belong here; a plain struct such as ContextPair,
        // which has only RT_FIELDS, is reached through the component that holds it and has no
        // entry.
        for (const rt::TypeInfo* type :
             {// contexts
              &ContextManager::StaticType(), &ContextEvent::StaticType(), &ContextTimedEvent::StaticType(),
              &ContextObjectActivate::StaticType(), &ContextObjectSelected::StaticType(),
              &ContextTimeScale::StaticType(), &ContextObjectClearHistory::StaticType(),
              &ContextObjectQuit::StaticType(), &ChangeContext::StaticType(),
              &ClearContextHistoryOnStart::StaticType(), &EditorContextSelector::StaticType(),
              &FocusGroup::StaticType(), &AndroidBackButtonListener::StaticType(),
              &AndroidBackButtonOverride::StaticType(), &ExitGamePopup::StaticType(),
              &ExitTutorialPopup::StaticType(),
              // menus
              &AbstractMenu::StaticType(), &DOTweenMenu::StaticType(), &AnimationMenu::StaticType(),
              &DOTweenTransitionGroup::StaticType(), &DOTweenMenuWithDefaultContext::StaticType(),
              &LoadingMenu::StaticType(), &UpdateProgression::StaticType(),
              &AcceptDownloadPopup::StaticType(),
              // widgets
              &SelectableVisual::StaticType(), &XButton::StaticType(), &HoldButton::StaticType(),
              &XToggle::StaticType(), &XSlider::StaticType(), &XScrollbar::StaticType(),
              &XDropdown::StaticType(), &XInputField::StaticType(), &PopUpManager::StaticType(),
              &ScalablePopUp::StaticType(), &OnClickOutside::StaticType(),
              &OpenPopupDebugButton::StaticType(), &XButtonToggleBarManager::StaticType(),
              &XButtonToggleBarManagerAnimated::StaticType(), &XButtonToggleBarItem::StaticType(),
              &XButtonTab::StaticType(), &XButtonTabsBar::StaticType(), &DelayedUIEvents::StaticType(),
              &LayoutGroupsRebuilder::StaticType(), &XContentSizeFitter::StaticType(),
              &UI::Utils::ScrollRectSmoothSnapping::StaticType(), &ScrollViewSnapping::StaticType(),
              &ScrollRectDeceleration::StaticType(), &SliderScrollBar::StaticType(),
              &AutoUIElementToggler::StaticType(), &AutoBlink::StaticType(), &AutoDisable::StaticType(),
              &PlayAnywhereAnimation::StaticType(), &OnPlayAnimationSpeedSet::StaticType(),
              &GameObjectHighlight::StaticType(), &TrackableSlider::StaticType(),
              &DisableBottomPanel::StaticType(), &ImageTextElement::StaticType(), &DestroyMe::StaticType(),
              &ClickToSelectItem::StaticType(), &DisableForWinterEvent::StaticType(),
              &AutoExpandGridLayoutGroup::StaticType(), &LanguageToggleElement::StaticType(),
              &LocalizeSelectableOnPlatform::StaticType(), &LocalizeTextOnPlatform::StaticType(),
              // layout
              &ScaleForAspectRatioThreshold::StaticType(), &SpacingForAspectRatioThreshold::StaticType(),
              &ActivateObjectForAspectRatioThreshold::StaticType(),
              &ScaledStretchedRectTransform::StaticType(), &SetHeightToSumChildren::StaticType(),
              &ResizeToScreenSafeArea::StaticType(), &RepositionOnIPhoneX::StaticType(),
              &ResizeOnIPhoneX::StaticType(), &SetMarginsOnIPhoneX::StaticType(),
              &HideIfLargerThan::StaticType(), &UIEditionGrid::StaticType()})
            rt::TypeRegistry::Register(*type);
        // The ten types named here are also in the list above; this call adds to their
        // registration and does not replace it. A type taken out of the framework has to leave
        // both places.
        rt::RegisterFieldCopy<SelectableVisual, XButton, HoldButton, XToggle, XSlider, XScrollbar, XDropdown,
                              XInputField, AutoBlink, ClickToSelectItem>();
        ContextManager::RegisterCreateMethod();
        // Adds the twelve request handlers of ChangeContext. Their names sit beside their
        // definitions, so a new request needs no change here.
        ChangeContext::RegisterMethods();
        // This class and ExitTutorialPopup both register the names CloseGame and ClosePopup, each
        // with a pointer to its own method. A name alone therefore does not identify a handler;
        // the class belongs to it too.
        ExitGamePopup::RegisterMethods();
        ExitTutorialPopup::RegisterMethods();
        // The text is the name a handler is looked up by, and the compiler does not tie it to the
        // method beside it. Renaming the C++ method leaves the text valid, but changing the text
        // breaks whatever still asks for the old name.
        rt::MethodRegistry::Register("openSimplePopup", &OpenPopupDebugButton::openSimplePopup);
        rt::MethodRegistry::Register("openOkPopup", &OpenPopupDebugButton::openOkPopup);
        // Registered once through the base class AbstractMenu rather than for each menu type;
        // UIEventClose, its counterpart, is the last name added below.
        rt::MethodRegistry::Register("UIEventOpen", &AbstractMenu::UIEventOpen);
        rt::MethodRegistry::Register("RequestChangeToDefaultContext",
                                     &DOTweenMenuWithDefaultContext::RequestChangeToDefaultContext);
        rt::MethodRegistry::Register("BtnSelected", &XButtonToggleBarManagerAnimated::BtnSelected);
        rt::MethodRegistry::Register("SelectButton", &XButtonTab::SelectButton);
        rt::MethodRegistry::Register("TriggerEvents", &DelayedUIEvents::TriggerEvents);
        // startDragging and stopDragging are two halves of one gesture and are both needed by
        // name, one for its start and one for its end.
        rt::MethodRegistry::Register("startDragging", &ScrollViewSnapping::startDragging);
        rt::MethodRegistry::Register("stopDragging", &ScrollViewSnapping::stopDragging);
        rt::MethodRegistry::Register("SetRectValue", &SliderScrollBar::SetRectValue);
        rt::MethodRegistry::Register("SetSliderValue", &SliderScrollBar::SetSliderValue);
        rt::MethodRegistry::Register("ShowResultsScreen", &DisableBottomPanel::ShowResultsScreen);
        rt::MethodRegistry::Register("OnValueChanged", &LanguageToggleElement::OnValueChanged);
        rt::MethodRegistry::Register("UIEventClose", &AbstractMenu::UIEventClose);
        // The persistent listener hears the back key before the focus groups, so its exceptions win.
        rt::ExecutionOrder::Set<AndroidBackButtonListener>(-50);
    });
}
