// The card-drag hint's ghost shows the card of the tagged hand slot, as a power card when asked, even when
// the level has no trigger area for it (the ghost then stays hidden).
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "Resources.h"
#include "cardmodel/Card.h"
#include "progression/tutorial/ui/TutorialCardDrag.h"
#include "view/hud/CardSpecificPlayObjective.h"
#include "view/input/CardDraggable.h"

namespace {

using ProjectVantor::CardModel::Card;
using ProjectVantor::View::CardDraggable;

class CardDragHintTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        card = rt::Resources::Load<Card>("Cards/CARD_FIREBALL");
        ASSERT_NE(card, nullptr);
        // A hand slot: the tagged object, its card widget below it.
        auto* slot = rt::GameObject::Create("HandSlot");
        slot->AddComponent<rt::RectTransform>();
        slot->SetTag("Tutorial/Card2");
        auto* widget = rt::GameObject::Create("Card");
        widget->AddComponent<rt::RectTransform>()->SetParent(slot->GetTransform(), false);
        widget->AddComponent<CardDraggable>()->SetCard(card);

        hint = rt::GameObject::Create("TutorialCardDrag")->AddComponent<TutorialCardDrag>();
        auto* ghost = rt::GameObject::Create("Ghost");
        hint->m_objectToMove = ghost->AddComponent<rt::RectTransform>();
        ghost->SetActive(false);
        auto* ghostSlot = rt::GameObject::Create("GhostSlot");
        ghostSlot->AddComponent<rt::RectTransform>()->SetParent(ghost->GetTransform(), false);
        auto* ghostCard = rt::GameObject::Create("GhostCard");
        ghostCard->AddComponent<rt::RectTransform>()->SetParent(ghostSlot->GetTransform(), false);
        hint->m_card = ghostCard->AddComponent<CardDraggable>();
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
        rt::Resources::UnloadAll();
    }

    std::unique_ptr<rt::Application> app;
    Card* card = nullptr;
    TutorialCardDrag* hint = nullptr;
};

TEST_F(CardDragHintTest, TheGhostShowsTheTaggedCardAsAPowerCardWhenAsked) {
    for (const bool power : {true, false}) {
        SCOPED_TRACE(power);
        hint->StartAnimation("Tutorial/Card2", 7, power, false, 0);
        EXPECT_EQ(hint->m_card->GetCard(), card);
        EXPECT_EQ(hint->m_card->IsPowerCard(), power);
        EXPECT_FALSE(hint->m_objectToMove->GetGameObject()->IsActiveSelf()) << "no trigger area 7: hidden";
        EXPECT_FALSE(hint->IsTweening());
    }
}

TEST_F(CardDragHintTest, WithoutTheTaggedObjectTheGhostKeepsWhatItShowed) {
    hint->StartAnimation("Tutorial/NoSuchCard", 7, true, false, 0);
    EXPECT_EQ(hint->m_card->GetCard(), nullptr);
    EXPECT_FALSE(hint->m_card->IsPowerCard());
}

// The shipped hint's ghost is the on-screen objective of playing one particular card: it carries the
// card-objective marker and shows the tagged card.
TEST_F(CardDragHintTest, TheShippedGhostIsMarkedAsTheCardObjectiveAndShowsTheTaggedCard) {
    auto* prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Tutorial/TutorialUI");
    ASSERT_NE(prefab, nullptr);
    rt::GameObject* ui = rt::Instantiate(prefab);
    auto* shipped = ui->GetComponentInChildren<TutorialCardDrag>(true);
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->m_card, nullptr);
    EXPECT_NE(shipped->m_card->GetGameObject()->GetComponent<ProjectVantor::View::CardSpecificPlayObjective>(),
              nullptr);
    shipped->StartAnimation("Tutorial/Card2", 7, false, false, 0);
    EXPECT_EQ(shipped->m_card->GetCard(), card);
}

}  // namespace
