// The PvP menu on the shipped content and the offline lobby: opened from the main menu through its
// context, the arena strip set from the player's arena, and the play button's request chain.
#include <algorithm>

#include "../../ShippedMenusFixture.h"
#include "LogCapture.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "lobby/resources/staticdata/ArenaTrophyDataManager.h"
#include "Resources.h"
#include "TextAsset.h"
#include "cardmodel/CardInfoNode.h"
#include "cardmodel/Hero.h"
#include "content/localization/LocalizeRawImage.h"
#include "engine/core/ILocalizationManager.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IAssetManager.h"
#include "menus/collection/CardWidgetView.h"
#include "menus/collection/HeroSlot.h"
#include "menus/collection/SingleCardVisual.h"
#include "rendering/Screen.h"
#include "ui/Text.h"
#include "view/input/CardDraggable.h"
#include "menus/progression/notices/NoticeRules.h"
#include "menus/progression/pvp/ArenaDetailsMenu.h"
#include "menus/progression/pvp/ArenaSlide.h"
#include "menus/progression/pvp/MainMenuPVP.h"
#include "menus/progression/pvp/PvpSlideMenu.h"
#include "ui/framework/widgets/XButton.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using PvpScreenTest = ShippedMenusTest;

TEST_F(PvpScreenTest, OpensOnThePlayersArenaAndPlayRequestsTheMatchChain) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Pvp");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/Pvp");
    auto* menu = rt::FindObjectOfType<MainMenuPVP>();
    auto* strip = rt::FindObjectOfType<PvpSlideMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(menu->State(), MENU_STATE::Opened);
    EXPECT_EQ(strip->State(), MENU_STATE::Opened);
    EXPECT_EQ(menu->m_currentTrophies->GetText(), std::to_string(resources->GetTrophies()));
    const int32_t arena = resources->GetCurrentArena();
    ASSERT_GE(arena, 1);
    const auto* next = resources->GetArenaTrophyDataManager()->GetArenaData(std::min(arena, 4) + 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(menu->m_goalTrophies->GetText(), std::to_string(next->m_minTrophies));

    ASSERT_EQ(strip->Slides().size(), 5u);
    ArenaSlide* current = nullptr;
    for (size_t i = 0; i < strip->Slides().size(); ++i) {
        ArenaSlide* slide = strip->Slides()[i].Get();
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->m_arenaId, static_cast<int32_t>(i + 1));
        const bool mine = slide->m_arenaId == arena;
        EXPECT_EQ(slide->m_playButton->IsActiveSelf(), mine) << i;
        EXPECT_EQ(slide->m_lockImage->GetGameObject()->IsActiveSelf(), !mine) << i;
        if (mine) current = slide;
    }
    ASSERT_NE(current, nullptr);

    int fired = 0;
    auto* events = ServicesManager::Get<CobbalEngine::Core::IGameplayEventManager>();
    const auto listener = CobbalEngine::Core::GameplayEventListener::Keyed(
        &fired,
        [&fired](CobbalEngine::Core::GameplayEvent, CobbalEngine::Core::GameplayEventData) { ++fired; });
    events->RegisterEventListener(CobbalEngine::Core::GameplayEvent::ArenaPlayBtnClicked, listener);
    auto* options = GameOptionsManager::Instance();
    options->PvE = {true, true};
    options->ChapterIndex = 2;
    rt::LogCapture log;
    current->m_playButton->GetComponent<rt::Button>()->onClick.Invoke();
    events->UnregisterEventListener(CobbalEngine::Core::GameplayEvent::ArenaPlayBtnClicked, listener);

    EXPECT_EQ(fired, 1);
    EXPECT_EQ(options->LevelId, arena);
    EXPECT_EQ(options->ChapterIndex, 0);
    EXPECT_EQ(options->PvE, (std::pair<bool, bool>{false, true}));
    std::vector<std::string> requests;
    for (const auto& line : log.Lines())
        if (line.text.rfind("Requesting context: ", 0) == 0) requests.push_back(line.text);
    EXPECT_EQ(requests, (std::vector<std::string>{"Requesting context: Contexts/EmptyScene",
                                                  "Requesting context: Contexts/Game"}));
}

// The arena pictures print the trophies each arena is reached from (drawn from the lobby's table); the offline
// lobby promotes by its own table, whose bar would then name another goal than the picture beside it.
TEST_F(PvpScreenTest, TheOfflineAndTheLobbysArenaTablesAgreeOnTheTrophiesOfEachArena) {
    const auto* offline = resources->GetArenaTrophyDataManager();
    ASSERT_NE(offline, nullptr);
    const auto* text = rt::Resources::Load<rt::TextAsset>("StaticData/ArenaTrophyData");
    ASSERT_NE(text, nullptr);
    const ArenaTrophyDataManager lobby(text->text());
    ASSERT_EQ(offline->GetTopArenaId(), 5);
    ASSERT_EQ(lobby.GetTopArenaId(), 5);
    for (int32_t arena = 1; arena <= 5; ++arena) {
        EXPECT_EQ(offline->GetArenaData(arena)->m_minTrophies, lobby.GetArenaData(arena)->m_minTrophies) << arena;
        EXPECT_EQ(offline->GetArenaData(arena)->m_demoteTrophies, lobby.GetArenaData(arena)->m_demoteTrophies)
            << arena;
    }
}

// An arena has one name in each language: the title of its level (the arena details, the profile) and the
// name the promotion and demotion notices give it.
TEST_F(PvpScreenTest, EachArenaHasOneNameWhereverItIsNamed) {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    auto* assets = ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    for (rt::SystemLanguage language : {rt::SystemLanguage::English, rt::SystemLanguage::French}) {
        localization->LoadLanguage(language);
        for (int32_t arena = 1; arena <= 5; ++arena) {
            SCOPED_TRACE(arena);
            LevelInfo* level = assets->GetPVPLevelInfo(arena);
            ASSERT_NE(level, nullptr);
            const std::string title = localization->GetLocalizedText(level->LevelTitle());
            EXPECT_NE(title, level->LevelTitle()) << "a text of the language";
            EXPECT_EQ(localization->GetLocalizedText(NoticeRules::ArenaNameKey(arena)), title);
        }
    }
}

// The strip comes to rest with the player's arena in the middle of its viewport, whichever arena that is.
TEST_F(PvpScreenTest, TheStripCentresThePlayersArena) {
    Enter("Contexts/MainMenu");
    for (int32_t arena = 1; arena <= 5; ++arena) {
        SCOPED_TRACE(arena);
        Record().m_currentArena = arena;
        ASSERT_EQ(resources->GetCurrentArena(), arena);
        Enter("Contexts/Pvp", 200);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/Pvp");
        auto* strip = rt::FindObjectOfType<PvpSlideMenu>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->Slides().size(), 5u);
        ASSERT_NE(strip->_snapper.Get(), nullptr);
        EXPECT_FALSE(strip->_snapper->IsSnapping());
        auto centre = [](rt::RectTransform* rect) {
            std::array<rt::Vector3, 4> corners;
            rect->GetWorldCorners(corners);
            return (corners[0].x + corners[2].x) / 2;
        };
        auto* viewport = strip->_snapper->_viewport.Get();
        auto* slide =
            rt::RectTransform::From(strip->Slides()[static_cast<size_t>(arena - 1)]->GetTransform());
        ASSERT_NE(viewport, nullptr);
        ASSERT_NE(slide, nullptr);
        EXPECT_NEAR(centre(slide), centre(viewport), 1.0f);
        contexts->RequestContextBack();
        Frames(40);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
    }
}

// After a match the arena screen is reached with the history cleared: the back key still leads to the main
// menu.
TEST_F(PvpScreenTest, TheBackKeyLeavesTheArenasForTheMainMenuAfterAMatch) {
    Enter("Contexts/MainMenu");
    Enter("Contexts/Pvp");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/Pvp");
    contexts->ClearContextHistory();
    rt::Input::InjectKey(rt::KeyCode::Escape, true);
    Frames(1);
    rt::Input::InjectKey(rt::KeyCode::Escape, false);
    Frames(40);
    EXPECT_EQ(contexts->CurrentContext(), "Contexts/MainMenu");
}

TEST_F(PvpScreenTest, ArenaDetailsShowTheArenasMinimumAndItsFourChests) {
    Enter("Contexts/MainMenu");
    const auto* table = resources->GetArenaTrophyDataManager();
    ASSERT_NE(table, nullptr);
    Enter("Contexts/Pvp");
    GameOptionsManager::Instance()->LevelId = 0;
    // Each slide's details button opens its own arena, locked arenas included.
    for (int32_t arena : {1, 2}) {
        SCOPED_TRACE(arena);
        const auto* record = table->GetArenaData(arena);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/Pvp");
        auto* strip = rt::FindObjectOfType<PvpSlideMenu>();
        ASSERT_NE(strip, nullptr);
        ASSERT_EQ(strip->Slides().size(), 5u);
        ArenaSlide* slide = strip->Slides()[static_cast<size_t>(arena - 1)].Get();
        ASSERT_NE(slide, nullptr);
        rt::Transform* button = slide->GetTransform()->Find("DetailsButton");
        ASSERT_NE(button, nullptr);
        button->GetGameObject()->GetComponent<XButton>()->Press();
        Frames(40);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/ArenaDetails");
        EXPECT_EQ(GameOptionsManager::Instance()->LevelId, arena);
        auto* details = rt::FindObjectOfType<ArenaDetailsMenu>();
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->_scoreZone->IsActiveSelf(), record->m_minTrophies > 0);
        EXPECT_EQ(details->_scoreText->GetText(), std::to_string(record->m_minTrophies));
        ASSERT_EQ(details->_chestIcons.size(), 4u);
        const char* ids[] = {"Chest_Silver", "Chest_Gold", "Chest_Magic", "Chest_Giant"};
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(details->_chestIcons[i]->ProductId(), ids[i]);
        contexts->RequestContextBack();
        Frames(40);
    }
}

// The arena's cards in its details name themselves in the player's language inside their plates, a word never
// broken, at 10 pixels or more in a 1280 x 720 window (the smaller tiles broke Clignement in two).
TEST_F(PvpScreenTest, ArenaDetailsNameTheirCardsReadablyInThePlayersLanguage) {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    localization->LoadLanguage(rt::SystemLanguage::French);
    Enter("Contexts/MainMenu");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        rt::Screen::SetResolution(width, height);
        GameOptionsManager::Instance()->LevelId = 1;
        Enter("Contexts/ArenaDetails");
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/ArenaDetails");
        auto* details = rt::FindObjectOfType<ArenaDetailsMenu>();
        ASSERT_TRUE(details && details->_cardContainer);
        std::vector<SingleCardVisual*> tiles;
        details->_cardContainer->GetComponentsInChildren(tiles);
        int named = 0;
        for (SingleCardVisual* tile : tiles) {
            if (!tile->AssociatedCard() || !tile->Widget()) continue;
            auto* widget = tile->Widget()->GetGameObject()->GetComponent<ProjectVantor::View::CardDraggable>();
            ASSERT_TRUE(widget && widget->_nameText);
            rt::Text* name = widget->_nameText.Get();
            const std::string text = name->GetText();
            SCOPED_TRACE(text);
            ++named;
            EXPECT_EQ(text, localization->GetLocalizedText(tile->AssociatedCard()->NameKey()));
            const float pixels = name->GetCachedFontSize() * name->GetTransform()->GetLossyScale().y;
            EXPECT_GE(pixels, 10.0f * static_cast<float>(height) / 720.0f) << "drawn too small to read";
            const rt::TextLayoutResult& layout = name->GetTextLayout();
            EXPECT_LE(layout.LineCount(), 1 + std::count(text.begin(), text.end(), ' ')) << "a word broken in two";
            EXPECT_LE(layout.height, name->GetRectTransform()->GetRect().height + 1) << "runs out of its plate";
        }
        EXPECT_GT(named, 0);
        contexts->RequestContextBack();
        Frames(40);
    }
    localization->LoadLanguage(rt::SystemLanguage::English);
    rt::Screen::Reset();
}

// An arena's details list the heroes it unlocks, one slot each with the hero's picture, greyed while the arena
// is still locked.
TEST_F(PvpScreenTest, ArenaDetailsShowTheHeroesOfTheArena) {
    // The shipped heroes' powers all belong to the first arena: here one hero comes with the second.
    auto* ivy = rt::Resources::Load<CardModel::Hero>("Heroes/Ivy");
    ASSERT_TRUE(ivy && ivy->PowerCard() && ivy->PowerCard()->CardInfo());
    ivy->PowerCard()->CardInfo()->m_arena = CardModel::MakeValue<CardModel::IntValue>(2);
    Enter("Contexts/MainMenu");
    Enter("Contexts/Pvp");
    int shown = 0;
    for (int32_t arena = 1; arena <= 5; ++arena) {
        SCOPED_TRACE(arena);
        const auto heroes = resources->GetHeroesOfArena(arena).value_or(std::vector<CardModel::Hero*>{});
        auto* strip = rt::FindObjectOfType<PvpSlideMenu>();
        ASSERT_NE(strip, nullptr);
        ArenaSlide* slide = strip->Slides()[static_cast<size_t>(arena - 1)].Get();
        ASSERT_NE(slide, nullptr);
        slide->GetTransform()->Find("DetailsButton")->GetGameObject()->GetComponent<XButton>()->Press();
        Frames(40);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/ArenaDetails");
        auto* details = rt::FindObjectOfType<ArenaDetailsMenu>();
        ASSERT_NE(details, nullptr);
        rt::Transform* list = details->GetTransform()->Find("ArenaDetailsContent/Scroll/Content/Heroes");
        ASSERT_NE(list, nullptr);
        std::vector<HeroSlot*> slots;
        for (int c = 0; c < list->GetChildCount(); ++c)
            if (auto* slot = list->GetChild(c)->GetGameObject()->GetComponent<HeroSlot>();
                slot && slot->GetGameObject()->IsActiveSelf())
                slots.push_back(slot);
        ASSERT_EQ(slots.size(), heroes.size());
        const bool locked = resources->GetCurrentArena() < arena;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i]->ShownHero(), heroes[i]);
            ASSERT_NE(slots[i]->_heroVisual, nullptr);
            EXPECT_NE(slots[i]->_heroVisual->GetSprite(), nullptr) << "the hero's picture";
            EXPECT_EQ(slots[i]->_heroVisual->GetAssignedMaterial() != nullptr, locked);
        }
        shown += static_cast<int>(slots.size());
        contexts->RequestContextBack();
        Frames(40);
    }
    EXPECT_EQ(shown, 1);
}

// The banner over the strip has its words in the picture: it shows the picture of the player's language, in
// its own colours, and another one once the language changes.
TEST_F(PvpScreenTest, TheArenasBannerShowsThePictureOfThePlayersLanguage) {
    auto* localization = ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
    localization->LoadLanguage(rt::SystemLanguage::English);
    Enter("Contexts/MainMenu");
    Enter("Contexts/Pvp");
    LocalizeRawImage* banner = nullptr;
    for (auto* localize : rt::FindObjectsOfType<LocalizeRawImage>(true))
        if (localize->GetGameObject()->GetName() == "ArenasBanner") banner = localize;
    ASSERT_NE(banner, nullptr);
    ASSERT_TRUE(banner->m_image);
    auto* english = rt::Resources::Load<rt::Texture>("Art/Localized/en/PvpBanner");
    auto* french = rt::Resources::Load<rt::Texture>("Art/Localized/fr/PvpBanner");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(banner->m_image->GetTexture(), english);
    // Drawn in its own colours: a tint darkens its words into its dark band.
    const rt::Color colour = banner->m_image->GetColor();
    EXPECT_EQ(std::min({colour.r, colour.g, colour.b, colour.a}), 1.0f);

    localization->LoadLanguage(rt::SystemLanguage::French);
    Frames(3);  // the held group reloads for the new language before the change is announced
    EXPECT_EQ(banner->m_image->GetTexture(), french);
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
