// The tutorial's picture panels on the shipped content: every page built for a panel carries its picture and
// the caption text of the page template.
#include "../ShippedMenusFixture.h"
#include "progression/tutorial/ui/ScrollablePanelsMenu.h"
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

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
