/*
 * Makes the progression menus known to the runtime by type and by method name, and gives the
 * collection screens an adapter for blocking the main menu's inputs. The adapter holds no state:
 * it looks up MainMenuManager on each call and forwards to it. Registration runs in one guarded
 * pass, first the component types, then the field copy and the adapter, then the methods that data
 * calls by name.
 */
#include "menus/progression/ProgressionMenusRegistration.h"

#include <mutex>

#include "FieldCopy.h"
#include "Reflection.h"
#include "menus/collection/MainMenuInputs.h"
#include "menus/progression/ChapterMapReferences.h"
#include "menus/progression/FogSectionReferences.h"
#include "menus/progression/Level_Pin.h"
#include "menus/progression/MainMenuManager.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/MapMenuManager.h"
#include "menus/progression/MissionsCounter.h"
#include "menus/progression/PlayerProfileMenu.h"
#include "menus/progression/PvELevelRestrictionsMenu.h"
#include "menus/progression/PveMapLevelInfoMenu.h"
#include "menus/progression/SetLevelId.h"
#include "menus/progression/SetPvE.h"
#include "menus/progression/World_Slide.h"
#include "services/settings/SettingsManager.h"
#include "ui/MethodRegistry.h"

namespace {

// The main menu's input block as the collection screens ask for it.
struct MainMenuManagerInputs final : MainMenuInputs {
    void Disable() override {
        // The manager is looked up at each call rather than kept, so a request made while there is
        // no main menu does nothing.
        if (auto* manager = MainMenuManager::Instance()) manager->DisableInputs();
    }
    void Enable() override {
        if (auto* manager = MainMenuManager::Instance()) manager->EnableInputs();
    }
    bool InputsDisabled() override {
        auto* manager = MainMenuManager::Instance();
        // Without a manager the inputs count as enabled, so a caller sees false rather than a
        // block that nobody could lift.
        return manager && manager->InputsDisabled();
    }
};

}  // namespace

void RegisterMenusProgressionTypes() {
    static std::once_flag once;
    // A repeated call returns without registering twice, and a concurrent one waits until the
    // first has finished. If the lambda throws, the flag stays unset and the next call runs the
    // whole list again.
    std::call_once(once, [] {
        for (const rt::TypeInfo* type :
             {&MainMenuManager::StaticType(), &MainMenuPVE::StaticType(), &Level_Pin::StaticType(),
              &FogSectionReferences::StaticType(), &World_Slide::StaticType(),
              &ChapterMapReferences::StaticType(), &DisplayLevelNumber::StaticType(),
              &MapMenuManager::StaticType(), &MissionsCounter::StaticType(), &SetPvE::StaticType(),
              &SetLevelId::StaticType(), &PveMapLevelInfoMenu::StaticType(),
              &PvELevelRestrictionsMenu::StaticType(), &PlayerProfileMenu::StaticType()})
            rt::TypeRegistry::Register(*type);
        rt::RegisterFieldCopy<PlayerProfileMenu>();
        MainMenuInputs::Register<MainMenuManagerInputs>();
        // The string is the name data uses for the method, so renaming the C++ method must leave
        // it unchanged, or the data has to change with it.
        rt::MethodRegistry::Register("DisplayGeneralTab", &PlayerProfileMenu::DisplayGeneralTab);
        rt::MethodRegistry::Register("DisplayPVPTab", &PlayerProfileMenu::DisplayPVPTab);
        rt::MethodRegistry::Register("DisplayCampaignTab", &PlayerProfileMenu::DisplayCampaignTab);
        rt::MethodRegistry::Register("DisplayAchievementsTab", &PlayerProfileMenu::DisplayAchievementsTab);
        rt::MethodRegistry::Register("SetLevelId", &Level_Pin::SetLevelId);
        rt::MethodRegistry::Register("SetGameMode", &Level_Pin::SetGameMode);
        rt::MethodRegistry::Register("StartLevelButton", &Level_Pin::StartLevelButton);
        rt::MethodRegistry::Register("OnExploreFogBtnClick", &FogSectionReferences::OnExploreFogBtnClick);
        rt::MethodRegistry::Register("Explore", &World_Slide::Explore);
        // A name may repeat across classes: OnClick is registered for two and StartLevelButton for
        // three. The member pointer carries the class that the entry belongs to.
        rt::MethodRegistry::Register("OnClick", &SetPvE::OnClick);
        rt::MethodRegistry::Register("OnClick", &SetLevelId::OnClick);
        rt::MethodRegistry::Register("OnScrollViewSnapped", &MainMenuPVE::OnScrollViewSnapped);
        rt::MethodRegistry::Register("OnScrollRectValueChanged", &MainMenuPVE::OnScrollRectValueChanged);
        rt::MethodRegistry::Register("AddHiddenChapterSlide", &MainMenuPVE::AddHiddenChapterSlide);
        rt::MethodRegistry::Register("RefreshPve", &MainMenuPVE::RefreshPve);
        rt::MethodRegistry::Register("StartLevelButton", &PveMapLevelInfoMenu::StartLevelButton);
        rt::MethodRegistry::Register("StartLevelButton", &PvELevelRestrictionsMenu::StartLevelButton);
        using Kyr::Mobile::Services::SettingsManager;
        // SettingsManager contributes only methods here; its type is not among those registered
        // above.
        rt::MethodRegistry::Register("OnContextEnter", &SettingsManager::OnContextEnter);
        rt::MethodRegistry::Register("ClosePopup", &SettingsManager::ClosePopup);
        rt::MethodRegistry::Register("DisableAll", &SettingsManager::DisableAll);
        rt::MethodRegistry::Register("OpenSupport", &SettingsManager::OpenSupport);
        // The cast fixes the exact signature, the one taking a PointerEventData pointer, so the
        // member's address stays unambiguous even if the name is overloaded.
        rt::MethodRegistry::Register(
            "OnBeginDrag",
            static_cast<void (MapMenuManager::*)(rt::PointerEventData*)>(&MapMenuManager::OnBeginDrag));
        rt::MethodRegistry::Register(
            "OnEndDrag",
            static_cast<void (MapMenuManager::*)(rt::PointerEventData*)>(&MapMenuManager::OnEndDrag));
    });
}
