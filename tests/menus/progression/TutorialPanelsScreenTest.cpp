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

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
