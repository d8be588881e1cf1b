// The tutorial's picture panels on the shipped content: every page built for a panel carries its picture and
// the caption text of the page template, and the panels leave the main menu's deck selector clear.
#include "../ShippedMenusFixture.h"

#include <array>
#include <utility>

#include "progression/tutorial/ui/ScrollablePanelsMenu.h"
#include "ui/RectTransformUtility.h"
#include "ui/RichText.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

class TutorialPanelsScreenTest : public ShippedMenusTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        Enter("Contexts/MainMenu");
    }
    void TearDown() override {
        ScrollablePanelsMenu::ScrollablePanels.clear();
        ScrollablePanelsMenu::OnCloseMenu = nullptr;
        ShippedMenusTest::TearDown();
    }
};

TEST_F(TutorialPanelsScreenTest, EveryPageHasItsPictureAndCaption) {
    ScrollablePanelsMenu::ScrollablePanels.assign(2, ScrollablePanelsStep::ScrollablePanelData{});
    Enter("Contexts/TutorialPanels");
    ASSERT_EQ(contexts->CurrentContext(), "Contexts/TutorialPanels");
    auto* menu = rt::FindObjectOfType<ScrollablePanelsMenu>();
    ASSERT_NE(menu, nullptr);
    rt::Transform* pages = menu->_pagesParent.Get();
    ASSERT_NE(pages, nullptr);
    int built = 0;
    for (int k = 0; k < pages->GetChildCount(); ++k) {
        auto* page = pages->GetChild(k)->GetGameObject()->GetComponent<ImageTextElement>();
        if (page == nullptr || !page->GetGameObject()->IsActiveSelf()) continue;
        ++built;
        ASSERT_NE(page->m_image.Get(), nullptr);
        ASSERT_NE(page->m_text.Get(), nullptr) << "page " << k;
        EXPECT_EQ(page->m_text->GetTransform()->GetParent(), page->GetTransform());
        EXPECT_TRUE(page->m_text->GetGameObject()->IsActiveInHierarchy());
    }
    EXPECT_EQ(built, 2);
}

// The pages stand side by side, each as wide as the window onto them, the first one in it; they lay all at
// one place, as narrow as nothing, their captions over each other.
TEST_F(TutorialPanelsScreenTest, PagesStandSideBySideTheFirstInTheViewport) {
    ScrollablePanelsMenu::ScrollablePanels.assign(3, ScrollablePanelsStep::ScrollablePanelData{});
    Enter("Contexts/TutorialPanels", 120);
    auto* menu = rt::FindObjectOfType<ScrollablePanelsMenu>();
    ASSERT_NE(menu, nullptr);
    rt::Transform* pages = menu->_pagesParent.Get();
    ASSERT_NE(pages, nullptr);
    rt::Transform* viewport = pages->GetParent();
    std::array<rt::Vector3, 4> corners{};
    ASSERT_NE(dynamic_cast<rt::RectTransform*>(viewport), nullptr);
    dynamic_cast<rt::RectTransform*>(viewport)->GetWorldCorners(corners);
    const float viewportWidth = corners[2].x - corners[0].x;
    ASSERT_GT(viewportWidth, 0);
    const rt::Vector2 middle = ScreenCentre(viewport);
    std::vector<rt::Vector2> centres;
    for (int k = 0; k < pages->GetChildCount(); ++k)
        if (pages->GetChild(k)->GetGameObject()->IsActiveSelf()) centres.push_back(ScreenCentre(pages->GetChild(k)));
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_NEAR(centres[0].x, middle.x, 2.0f);
    EXPECT_NEAR(centres[0].y, middle.y, 2.0f);
    for (size_t k = 1; k < centres.size(); ++k)
        EXPECT_NEAR(centres[k].x - centres[k - 1].x, viewportWidth, 2.0f) << "page " << k;
}

// The panels open over the main menu in the deck lesson: their Continue button stands clear of the menu's
// deck selector at the foot of the screen, not drawn over its heroes; the pages stay under the title.
TEST_F(TutorialPanelsScreenTest, TheContinueButtonStandsClearOfTheMainMenusDeckSelector) {
    rt::GameObject* selector = rt::GameObject::Find("MainMenuCanvas/MainMenu/MainMenuContent/DeckSelector");
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(selector->IsActiveInHierarchy());
    ScrollablePanelsMenu::ScrollablePanels.assign(2, ScrollablePanelsStep::ScrollablePanelData{});
    Enter("Contexts/TutorialPanels", 120);
    auto* menu = rt::FindObjectOfType<ScrollablePanelsMenu>();
    ASSERT_NE(menu, nullptr);
    rt::Transform* content = menu->GetTransform()->Find("ScrollablePanelsContent");
    ASSERT_NE(content, nullptr);
    // Screen rectangles: bottom and top in pixels, y up.
    auto span = [](const rt::Transform* t) {
        std::array<rt::Vector3, 4> corners{};
        dynamic_cast<const rt::RectTransform&>(*t).GetWorldCorners(corners);
        return std::pair{rt::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]).y,
                         rt::RectTransformUtility::WorldToScreenPoint(nullptr, corners[1]).y};
    };
    const auto [continueBottom, continueTop] = span(content->Find("ContinueButton"));
    const auto [selectorBottom, selectorTop] = span(selector->GetTransform());
    EXPECT_GT(continueBottom, selectorTop) << "the Continue button lies over the deck selector";
    const auto [pagesBottom, pagesTop] = span(content->Find("Viewport"));
    const auto [titleBottom, titleTop] = span(content->Find("Title"));
    EXPECT_GT(pagesBottom, continueTop) << "the pages run under the Continue button";
    EXPECT_LE(pagesTop, titleBottom + 1) << "the pages run under the title";
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
