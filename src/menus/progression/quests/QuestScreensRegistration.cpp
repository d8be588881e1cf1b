/*
 * Makes the menu types of the quest, chest, PvP and notice screens known to the engine's type
 * registry, and their callable methods to the method registry under text names. It also installs
 * the result screen's quest source. All of it happens in one function that does its work once per
 * process, however often it is called.
 */
#include "menus/progression/quests/QuestScreensRegistration.h"

#include <mutex>

#include "Reflection.h"
#include "menus/progression/chests/ChestIcon.h"
#include "menus/progression/chests/ParticipantChest.h"
#include "menus/progression/chests/PvpChest.h"
#include "menus/progression/chests/UpdateCraftResources.h"
#include "menus/progression/notices/PromotionMenu.h"
#include "menus/progression/notices/StandingNotices.h"
#include "menus/progression/pvp/ArenaDetailsMenu.h"
#include "menus/progression/pvp/ArenaSlide.h"
#include "menus/progression/pvp/MainMenuPVP.h"
#include "menus/progression/pvp/PvpSlideMenu.h"
#include "menus/progression/quests/AchievementsMenu.h"
#include "menus/progression/quests/DailyQuestsMenu.h"
#include "menus/progression/quests/MissionsMenu.h"
#include "menus/progression/quests/ResultQuestJoin.h"
#include "menus/progression/quests/SpecialEventSection.h"
#include "ui/MethodRegistry.h"

// May be called repeatedly and from several threads. The call has to come before anything looks up
// these types or methods in the registries.
void RegisterMenusQuestScreensTypes() {
    static std::once_flag once;
    // Callers arriving during the first run wait for it to finish, so none returns to half-filled
    // registries. If the first run throws, the flag stays unset and the next call starts again
    // from the top.
    std::call_once(once, [] {
        // A new row or screen type of these menus needs its own entry here; registering its
        // methods below does not register the type. Shared bases such as QuestListMenu are not
        // listed; that one could not be created anyway, as its Refresh is pure virtual.
        for (const rt::TypeInfo* type : {&ChestIcon::StaticType(),
                                         &ArenaSlide::StaticType(),
                                         &PvpSlideMenu::StaticType(),
                                         &MainMenuPVP::StaticType(),
                                         &ArenaDetailsMenu::StaticType(),
                                         &PvpChest::StaticType(),
                                         &ParticipantChest::StaticType(),
                                         &UpdateCraftResources::StaticType(),
                                         &PromotionRewardBubble::StaticType(),
                                         &PromotionMenu::StaticType(),
                                         &DemotionMenu::StaticType(),
                                         &PlayerLevelUpPanel::StaticType(),
                                         &LootCapPopup::StaticType(),
                                         &ShipPartElement::StaticType(),
                                         &DailyQuestElement::StaticType(),
                                         &DailyQuestRewardBubble::StaticType(),
                                         &DailyQuestsMenu::StaticType(),
                                         &MissionElement::StaticType(),
                                         &CompletedMissionElement::StaticType(),
                                         &TempMissionUIElement::StaticType(),
                                         &MissionsMenu::StaticType(),
                                         &AchievementElement::StaticType(),
                                         &CompletedAchievementElement::StaticType(),
                                         &AchievementsMenu::StaticType(),
                                         &SpecialEventSection::StaticType(),
                                         &NewsComingSoon::StaticType(),
                                         &MessageOfTheDayMenu::StaticType(),
                                         &LeaderboardMenu::StaticType()})
            rt::TypeRegistry::Register(*type);
        // Placed inside the once-block so that the source is installed a single time along with
        // the types.
        ProgressionScreens::InstallResultQuestSource();
        // The text is the lookup key and is not tied to the C++ name: renaming a method changes
        // the pointer here but leaves the key, and whatever uses the key, as it was.
        rt::MethodRegistry::Register("OpenChestPopup", &ChestIcon::OpenChestPopup);
        rt::MethodRegistry::Register("OnPlayButtonClicked", &ArenaSlide::OnPlayButtonClicked);
        rt::MethodRegistry::Register("SnapToCurrentArena", &PvpSlideMenu::SnapToCurrentArena);
        rt::MethodRegistry::Register("ClickBuyButton", &PvpChest::ClickBuyButton);
        rt::MethodRegistry::Register("Open", &ParticipantChest::Open);
        // Binds the chest's own Refresh; the quest screens' Refresh methods are not registered
        // here, as they are called from code.
        rt::MethodRegistry::Register("Refresh", &ParticipantChest::Refresh);
        rt::MethodRegistry::Register("DisplayBubble", &PromotionMenu::DisplayBubble);
        // The same name is registered again below for LootCapPopup and MissionsMenu, and OpenShop
        // and ClaimRewards also occur twice. A name alone therefore does not pick out a method;
        // the class carried by the member pointer tells the entries apart.
        rt::MethodRegistry::Register("ClosePopup", &PromotionMenu::ClosePopup);
        rt::MethodRegistry::Register("OpenShop", &DemotionMenu::OpenShop);
        rt::MethodRegistry::Register("OpenShop", &PlayerLevelUpPanel::OpenShop);
        rt::MethodRegistry::Register("ClosePopup", &LootCapPopup::ClosePopup);
        rt::MethodRegistry::Register("ClaimRewards", &DailyQuestElement::ClaimRewards);
        rt::MethodRegistry::Register("BuyMoreDailyQuests", &DailyQuestsMenu::BuyMoreDailyQuests);
        // Singular, unlike the ClaimRewards entries for daily quests and achievements around it;
        // the two spellings are different keys.
        rt::MethodRegistry::Register("ClaimReward", &MissionElement::ClaimReward);
        rt::MethodRegistry::Register("ClaimRewards", &AchievementElement::ClaimRewards);
        // The route by which closing the missions screen can lead on to the rate-app screen.
        rt::MethodRegistry::Register("ClosePopup", &MissionsMenu::ClosePopup);
        rt::MethodRegistry::Register("OnClick", &NewsComingSoon::OnClick);
        rt::MethodRegistry::Register("CheckForRedeemableQuest", &MainMenuPVP::CheckForRedeemableQuest);
    });
}
