// The shipped chapter maps on the offline lobby: the map menu pages between a chapter's fog sections; each
// section lies over the pins it hides and, brought to the snapper's marker, keeps them on the screen.
#include "../ShippedMenusFixture.h"
#include "gamedata/FogInfo.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/LevelInfo.h"
#include "menus/progression/Level_Pin.h"
#include "menus/progression/MainMenuPVE.h"
#include "menus/progression/MapMenuManager.h"
#include "rendering/Screen.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

class ShippedChapterMapTest : public ShippedMenusTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        Record().m_experience = 100;  // the campaign opens at level 2
        ASSERT_TRUE(resources->HasUnlockedPVE());
        if (resources->IsLootCapEmpty()) resources->SetLootPopupDate();
        for (const char* context : {"Contexts/MainMenu", "Contexts/Pve", "Contexts/PveMap"}) Enter(context);
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/PveMap");
    }
};

TEST_F(ShippedChapterMapTest, EachCentredSectionKeepsItsPinsOnScreen) {
    auto* screen = MainMenuPVE::Instance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->_mapMenu.Get(), nullptr);
    ScrollViewSnapping* snapper = screen->_mapMenu->m_mapSnapper.Get();
    ASSERT_NE(snapper, nullptr) << "the shipped map menu pages with a snapper";
    ASSERT_NE(snapper->m_centerRef.Get(), nullptr);
    const float screenWidth = static_cast<float>(rt::Screen::GetWidth());
    const float centre = snapper->m_centerRef->GetPosition().x;
    const size_t chapters = screen->Slides().size();
    ASSERT_GE(chapters, 2u);
    for (size_t c = 0; c < chapters; ++c) {
        SCOPED_TRACE("chapter index " + std::to_string(c));
        screen->m_chapterIndex = static_cast<int32_t>(c);
        screen->RefreshPve();
        Frames(60);  // the chapter's first fog sections are opened by the lobby, which refreshes the screen
        const ChapterInfo* chapter = screen->CurrentChapter();
        ASSERT_NE(chapter, nullptr);
        ASSERT_EQ(screen->Fogs().size(), chapter->ListFogInfos().size());
        ASSERT_GE(screen->Fogs().size(), 2u);
        EXPECT_EQ(snapper->CurrentIndex(), 0);  // each chapter opens on its first section, the map at rest
        EXPECT_NEAR(screen->Fogs()[0]->GetTransform()->GetPosition().x, centre, 1e-2);
        for (size_t k = 0; k < screen->Fogs().size(); ++k) {
            SCOPED_TRACE("section " + std::to_string(k));
            snapper->SnapTo(static_cast<int>(k));
            for (int frame = 0; frame < 300 && !snapper->GlideEnded(); ++frame) Frames(1);
            ASSERT_TRUE(snapper->GlideEnded());
            ASSERT_EQ(snapper->CurrentIndex(), static_cast<int>(k));
            EXPECT_NEAR(screen->Fogs()[k]->GetTransform()->GetPosition().x, centre, 1e-2);
            const auto& hidden = chapter->ListFogInfos()[k]->ListOfLevelsHiddenByThisFogSection();
            ASSERT_FALSE(hidden.empty());
            for (int32_t levelId : hidden) {
                const Level_Pin* pin = nullptr;
                const auto& levels = chapter->ListLevelInfos();
                for (size_t i = 0; i < levels.size() && i < screen->Pins().size(); ++i)
                    if (levels[i] && levels[i]->LevelId() == levelId) pin = screen->Pins()[i].Get();
                ASSERT_NE(pin, nullptr) << "level " << levelId;
                auto* rect = dynamic_cast<rt::RectTransform*>(pin->GetTransform());
                const float x = rect->GetPosition().x, half = rect->GetRect().width / 2;
                EXPECT_GE(x - half, 0.0f) << "level " << levelId;
                EXPECT_LE(x + half, screenWidth) << "level " << levelId;
                // The section lies over the pins it hides.
                auto* fog = dynamic_cast<rt::RectTransform*>(screen->Fogs()[k]->GetTransform());
                EXPECT_NEAR(x, fog->GetPosition().x, fog->GetRect().width / 2) << "level " << levelId;
            }
        }
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
