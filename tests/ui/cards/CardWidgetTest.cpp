// The card widget alone, as the menus show it, and a subclass of it as the hand's widget is: found by its
// base, read from a document through both field lists, answering the widget's mana hooks.
#include <gtest/gtest.h>

#include "Application.h"
#include "GameObject.h"
#include "Reflection.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "ui/cards/CardWidget.h"

namespace {

using ProjectVantor::CardModel::Card;
using ProjectVantor::UI::CardWidget;

// A widget with a match behind it: mana is limited there and a covered card may not be dragged.
class MatchCard final : public CardWidget {
    RT_OBJECT_INLINE_JSON(MatchCard, CardWidget, "Tests.MatchCard")
public:
    int32_t _slot = 0;
    bool draggable = true;
    // Both lists go through the same visitor, the base's first, so one document can set widget
    // fields such as _powerCard next to _slot. Dropping the base call would leave the widget's own
    // fields unread.
    template <class V>
    void Reflect(V& v) {
        CardWidget::Reflect(v);
        v("_slot", _slot);
    }
    // The base call still fills the image. Dragging then depends on the fill being exactly 0, so
    // even a card half covered at 0.5 cannot be dragged.
    void SetCountDownFillAmount(float fill) override {
        CardWidget::SetCountDownFillAmount(fill);
        draggable = fill == 0;
    }

protected:
    bool LimitedMana() const override { return true; }
};

// Reads a card from a document holding a single info node, with cost and kind spliced in as
// numbers. The caller owns the result and hands the widget a bare pointer to it.
std::unique_ptr<Card> MakeCard(int cost, int cardType) {
    ProjectVantor::CardModel::RegisterCardModelTypes();
    const std::string json = R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "C", "nodes": [
        {"kind": "CardInfoNode", "name": "Card info", "m_name": "Card", "m_cardType": )" +
                             std::to_string(cardType) + R"(, "m_cost": )" + std::to_string(cost) + "}]}";
    return ProjectVantor::CardModel::CardModelAssets::ReadCard(json, "C");
}

class CardWidgetTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The application is reset by hand because its member destructor would run only after this
        // function, and so after DestroyAll.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // A slot holding a widget with its cost, countdown, countdown edge, mask and kind badges.
    template <class W>
    W* MakeWidget() {
        // The slot is the widget's parent and is what the tests see switched on and off. Each call
        // replaces it, so the field refers to the latest widget only.
        slot = rt::GameObject::Create("Slot");
        auto* go = rt::GameObject::Create("Card");
        go->GetTransform()->SetParent(slot->GetTransform(), false);
        auto* widget = go->AddComponent<W>();
        auto child = [&](const char* name) {
            auto* c = rt::GameObject::Create(name);
            c->GetTransform()->SetParent(go->GetTransform(), false);
            return c;
        };
        // The lambda sits inside a template, so its result is a dependent type and the template
        // keyword is needed for the argument list to parse.
        widget->_costText = child("Cost")->template AddComponent<rt::Text>();
        widget->_manaCountDown = child("Countdown")->template AddComponent<rt::Image>();
        widget->_manaMask = child("Mask")->template AddComponent<rt::Image>();
        widget->_manaIcon = child("Mana")->template AddComponent<rt::Image>();
        widget->_manaEffect = child("Edge")->template AddComponent<rt::RectTransform>();
        widget->_movementHighlight = child("Movement");
        widget->_summonHighlight = child("Summon");
        return widget;
    }
    std::unique_ptr<rt::Application> app = std::make_unique<rt::Application>();
    rt::GameObject* slot = nullptr;
};

TEST_F(CardWidgetTest, ASubclassIsFoundByItsBaseAndReadThroughBothFieldLists) {
    auto* go = rt::GameObject::Create("Hand card");
    auto* card = go->AddComponent<MatchCard>();
    EXPECT_EQ(go->GetComponent<CardWidget>(), card);
    EXPECT_EQ(go->GetComponent(CardWidget::StaticType()), card);
    EXPECT_EQ(rt::FindObjectOfType<CardWidget>(), card);
    EXPECT_EQ(go->GetComponent<MatchCard>(), card);

    rt::JsonReadContext context;
    // One read has to fill fields of both classes, and the whole number 2 has to arrive in the
    // float _highlightScale.
    rt::ReadFields(*card, rt::Json::parse(R"({"_powerCard": true, "_slot": 3, "_highlightScale": 2})"),
                   context);
    EXPECT_TRUE(context.errors.empty());
    EXPECT_TRUE(card->IsPowerCard());
    EXPECT_EQ(card->_slot, 3);
    EXPECT_FLOAT_EQ(card->_highlightScale, 2);

    // The counterpart: an object with only an image must not answer to the widget's type.
    auto* plain = rt::GameObject::Create("Plain")->AddComponent<rt::Image>();
    EXPECT_EQ(plain->GetGameObject()->GetComponent<CardWidget>(), nullptr);
}

TEST_F(CardWidgetTest, OutsideAMatchACardIsShownPaidWithItsCostAndKind) {
    auto* widget = MakeWidget<CardWidget>();
    const auto card = MakeCard(4, 5);  // a summon
    ASSERT_NE(card, nullptr);
    // Start half covered, so that the 0 expected below can only come from SetCard clearing it.
    widget->_manaCountDown->SetFillAmount(0.5f);
    widget->SetCard(card.get());
    EXPECT_TRUE(slot->IsActiveSelf());
    EXPECT_EQ(widget->_costText->GetText(), "4");
    EXPECT_EQ(widget->_manaCountDown->GetFillAmount(), 0);
    EXPECT_FALSE(widget->_manaEffect->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(widget->_summonHighlight->IsActiveSelf());
    EXPECT_FALSE(widget->_movementHighlight->IsActiveSelf());
    EXPECT_TRUE(widget->_manaIcon->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(widget->CardLocKey(), card->NameKey());

    widget->UpdateUI(false);
    EXPECT_FALSE(widget->_manaIcon->GetGameObject()->IsActiveSelf());
    // Taking the card away hides the whole slot, not just the badges.
    widget->SetCard(nullptr);
    EXPECT_FALSE(slot->IsActiveSelf());
}

TEST_F(CardWidgetTest, ManaCoversTheUnpaidPartAndTheSubclassDecidesWhatLimitedManaMeans) {
    struct Case {
        bool limited;
        float mana, fill;
        bool edgeShown;
    };
    // The card costs 4. With 2 mana the plain widget covers 1 - 2/4 = 0.5, while the limited one
    // covers everything until the full cost is there. With 5 mana the fill stops at 0 instead of
    // going to -0.25. The edge shows only for a partial fill, so neither 0 nor 1 has one.
    for (const Case& c : std::vector<Case>{{false, 2, 0.5f, true},
                                           {true, 2, 1, false},
                                           {false, 5, 0, false},
                                           {true, 5, 0, false},
                                           {false, 0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.mana << (c.limited ? " limited" : ""));
        CardWidget* widget =
            c.limited ? static_cast<CardWidget*>(MakeWidget<MatchCard>()) : MakeWidget<CardWidget>();
        const auto card = MakeCard(4, 5);
        widget->SetCard(card.get());
        // The edge is placed from the mask's height, so the size has to be set before the mana
        // update: half of 80 gives the 40 checked below.
        widget->_manaMask->GetRectTransform()->SetSizeDelta({100, 80});
        widget->UpdateManaRaw(c.mana);
        EXPECT_FLOAT_EQ(widget->_manaCountDown->GetFillAmount(), c.fill);
        EXPECT_EQ(widget->_manaEffect->GetGameObject()->IsActiveSelf(), c.edgeShown);
        if (c.edgeShown) {
            EXPECT_FLOAT_EQ(widget->_manaEffect->GetLocalPosition().y, 40);
        }
        // Checks both directions: the cost is black while any part is unpaid and some other colour
        // once it is paid.
        EXPECT_EQ(widget->_costText->GetColor() == rt::Color(0, 0, 0, 1), c.fill != 0);
        // The flag starts true, so the false expected at 2 mana shows that the update went through
        // the subclass's override.
        if (c.limited) {
            EXPECT_EQ(static_cast<MatchCard*>(widget)->draggable, c.fill == 0);
        }
    }
}

}  // namespace
