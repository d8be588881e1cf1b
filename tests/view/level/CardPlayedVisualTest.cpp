// The card-played marker: placed at the aim, armed with the card's delay, its timer fill counting down over
// 3 s, and its pooled handle going stale on return.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "Transform.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "view/level/CardPlayedVisual.h"

namespace {

using namespace ProjectVantor;
using View::CardPlayedVisual;

// Supplies a card with a delay of 1.5 s whose picture does not exist. The card model types are
// registered before the card is read, because its document names its type and node kinds as text.
class CardPlayedVisualTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        CardModel::RegisterCardModelTypes();
        card = CardModel::CardModelAssets::ReadCard(
            R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "Bomb", "nodes": [
                {"kind": "CardInfoNode", "name": "Card info", "m_name": "Bomb", "m_cost": 3, "m_delay": 1.5,
                 "m_cardVisual": "Cards/NoSuchPicture"},
                {"kind": "PlayAnywhereInteractionNode", "name": "Interaction"}]})",
            "Bomb");
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app;
    std::unique_ptr<CardModel::Card> card;
};

TEST_F(CardPlayedVisualTest, ArmsAtTheAimAndCountsTheDelayDown) {
    ASSERT_TRUE(card && card->CardInfo());
    ASSERT_FLOAT_EQ(card->CardInfo()->CardDelay(), 1.5f);
    // The pool is built for one visual, which is why a free count of 1 below means that everything
    // is back.
    View::ViewObjectPool pool([] { return View::BuildCardPlayedVisual(); }, 1);
    std::shared_ptr<View::PooledCardPlayedVisual> handle = View::TakeCardPlayedVisual(pool);
    ASSERT_TRUE(handle && handle->Visual());
    CardPlayedVisual* visual = handle->Visual();
    // Switched off by hand, so that the check further down proves RefreshVisuals switches it on.
    visual->_dropArrow->SetActive(false);
    visual->RefreshVisuals({0, 0}, {4, -2}, card.get(), rt::Color{1, 0, 0, 1}, nullptr);
    const rt::Vector3 at = visual->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, -2);
    EXPECT_TRUE(visual->_dropArrow->IsActiveSelf() && visual->_bottomTimer->IsActiveSelf());
    EXPECT_EQ(visual->_cardSprite->GetSprite(), nullptr);  // the picture is not in the resources
    EXPECT_EQ(visual->CardShown(), card.get());
    // The fill is measured against 3 s and not against the card's own delay, so a delay of 1.5 s
    // starts half full, and 0.75 s left gives 0.25.
    struct Step {
        float dt, left;
    } steps[] = {{0.25f, 1.25f}, {0.25f, 1.0f}, {0.25f, 0.75f}};
    for (const Step& s : steps) {
        app->Step(s.dt);
        EXPECT_FLOAT_EQ(visual->TimeLeft(), s.left);
        EXPECT_FLOAT_EQ(visual->_fillTimer->GetFillAmount(), s.left / 3);
    }
    // Re-armed by the next card play: the full delay again.
    visual->RefreshVisuals({0, 0}, {1, 1}, card.get(), rt::Color{1, 0, 0, 1}, nullptr);
    EXPECT_FLOAT_EQ(visual->TimeLeft(), 1.5f);

    // Returning the visual hides its object but does not destroy it, so the raw pointer can still
    // be read here while the handle already gives null. A second return through the stale handle
    // must not put the visual in the pool twice, which would let two users take the same one.
    handle->ReturnToPool();
    EXPECT_EQ(handle->Visual(), nullptr);
    EXPECT_FALSE(visual->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pool.FreeCount(), 1u);
    handle->ReturnToPool();
    EXPECT_EQ(pool.FreeCount(), 1u);
}

}  // namespace
