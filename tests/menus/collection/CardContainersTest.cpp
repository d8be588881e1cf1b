// The general card container's own operations on a small tree: child reuse with its two templates, the walk
// over its tiles, its active-children count, and its sort that runs in its own order.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "CollectionTestCards.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "menus/collection/GadgetSortingHelper.h"
#include "menus/collection/HeroCardVisual.h"
#include "menus/collection/HeroSlot.h"
#include "menus/collection/SingleCardVisual.h"
#include "menus/collection/SingleCardsContainer.h"

using namespace Collection;
using namespace CollectionTest;
using S = SortingActivated;
using V = std::vector<std::string>;

namespace {

// Builds a bare container and two hidden templates under a fresh application, then asks the
// container for a number of children and looks at which objects it reused, created or hid. The
// fixture's raw pointers own nothing: the objects live in the object table until TearDown empties
// it. Calls inside one test build on each other, because children left by an earlier request are
// what the next one reuses. The sorting test stands apart: it needs no scene objects and works on
// a plain list of cards.
class CardContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        container = rt::GameObject::Create("Container")->AddComponent<SingleCardsContainer>();
        container->GetGameObject()->AddComponent<rt::RectTransform>();
        tileTemplate = rt::GameObject::Create("TileTemplate");
        tileTemplate->AddComponent<rt::RectTransform>();
        tileTemplate->AddComponent<SingleCardVisual>();
        // Copies of a hidden template start hidden too, so a visible child proves that the
        // container itself switched it on.
        tileTemplate->SetActive(false);
        slotTemplate = rt::GameObject::Create("SlotTemplate");
        slotTemplate->AddComponent<rt::RectTransform>();
        slotTemplate->AddComponent<HeroSlot>();
        slotTemplate->SetActive(false);
        container->m_cardPrefab = tileTemplate;
        container->m_heroSlotPrefab = slotTemplate;
    }
    void TearDown() override {
        // The application goes first, while its objects still exist; emptying the table afterwards
        // leaves nothing for the next test to find.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Counts hidden children as well, so an index stays the same when the container hides a tile.
    // The index must be below the child count.
    rt::GameObject* Child(int i) const { return container->GetTransform()->GetChild(i)->GetGameObject(); }

    std::unique_ptr<rt::Application> app;
    SingleCardsContainer* container = nullptr;
    rt::GameObject* tileTemplate = nullptr;
    rt::GameObject* slotTemplate = nullptr;
};

// Asking for 3 on an empty container makes 3 tiles. Asking for 1 afterwards keeps all 3 objects,
// leaves the first shown and hides the other two, so the child count stays 3 while the active
// count falls to 1.
TEST_F(CardContainerTest, ChildrenAreReusedInOrderCreatedWhenMissingAndOnlyHiddenWhenExtra) {
    std::vector<int> given;
    container->DoActionOnActiveSingleCardVisuals(3, [&](SingleCardVisual*, int i) { given.push_back(i); });
    EXPECT_EQ(given, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(container->GetTransform()->GetChildCount(), 3);
    EXPECT_EQ(container->GetActiveChildrenCount(), 3);

    SingleCardVisual* first = Child(0)->GetComponent<SingleCardVisual>();
    // The callbacks append, so the list is emptied before the next request.
    given.clear();
    container->DoActionOnActiveSingleCardVisuals(1, [&](SingleCardVisual* tile, int i) {
        EXPECT_EQ(tile, first);
        given.push_back(i);
    });
    EXPECT_EQ(given, (std::vector<int>{0}));
    EXPECT_EQ(container->GetTransform()->GetChildCount(), 3);
    EXPECT_EQ(container->GetActiveChildrenCount(), 1);
    EXPECT_FALSE(Child(2)->IsActiveSelf());

    // The walk visits every tile, shown or hidden, with its position among all children.
    std::vector<std::pair<SingleCardVisual*, int>> walked;
    container->BrowseAllCardsInContainer(
        [&](SingleCardVisual* tile, int at) { walked.emplace_back(tile, at); });
    // Stops the test here on a wrong size, since the lines below index up to 2.
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_EQ(walked[0].first, first);
    EXPECT_EQ(walked[2].second, 2);
}

TEST_F(CardContainerTest, HeroSlotsAreMadeAtAnchoredZeroAndScaleOne) {
    auto* rect = dynamic_cast<rt::RectTransform*>(slotTemplate->GetTransform());
    // An offset and a scale of 2 on the template make the reset visible: a plain copy would carry
    // both over to the new slot.
    rect->SetAnchoredPosition({40, -30});
    slotTemplate->GetTransform()->SetLocalScale({2, 2, 2});
    HeroSlot* made = HeroCardVisual::InstanciateHeroSlot(slotTemplate, container->GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform()->GetParent(), container->GetTransform());
    EXPECT_EQ(dynamic_cast<rt::RectTransform*>(made->GetTransform())->GetAnchoredPosition(),
              (rt::Vector2{0, 0}));
    EXPECT_EQ(made->GetTransform()->GetLocalScale(), (rt::Vector3{1, 1, 1}));
    // The call returns null but its hidden copy stays under the container, so the next request
    // meets a child that has no hero slot and must pass over it.
    EXPECT_EQ(HeroCardVisual::InstanciateHeroSlot(tileTemplate, container->GetTransform()), nullptr)
        << "a template without a hero slot";

    int calls = 0;
    container->DoActionOnActiveHeroSlots(2, [&](HeroSlot* slot, int) {
        ++calls;
        EXPECT_TRUE(slot->GetGameObject()->IsActiveSelf());
    });
    EXPECT_EQ(calls, 2);
    // The slot made above is reused first; the hidden copy of the tile template takes no item.
    EXPECT_TRUE(made->GetGameObject()->IsActiveSelf());
    // Two slots are active, the reused one and a new one; the leftover tile copy is a third child
    // that is not counted.
    EXPECT_EQ(container->GetActiveChildrenCount(), 2);
}

// Types: 0 movement, 1 projectile, 2 trap, 3 vigilance, 5 summon.
TEST(ContainerSorting, SortsFirstThenFiltersWithTheUpgradeFilterOnlyForUnlockedLists) {
    // The numbers after each name are cost, rarity, arena and type. By arena, B and d have 0, c
    // and e have 1, a has 2; ties keep the list order, which gives B, d, c, e, a.
    CardSet set{{"a", 3, 1, 2, 1}, {"B", 1, 3, 0, 2}, {"c", 3, 0, 1, 5},
                {"d", 5, 2, 0, 0}, {"e", 3, 1, 1, 3}, {"A_W_Placeholder", 0, 0, 0, 0}};
    // A null entry near the front must be dropped without being read, as must the placeholder
    // card; neither is in an expected list.
    set.list.insert(set.list.begin() + 1, nullptr);
    SortingSources sources;
    // Only d has a high level, so a real order by level would put it first; the second case shows
    // that it does not.
    sources.level = [](const Card& c) { return c.NameKey() == "d" ? 7 : 1; };
    sources.localizedName = [](const Card& c) { return c.NameKey(); };
    sources.canUpgradeNow = [](const Card& c) { return c.NameKey() == "c" || c.NameKey() == "e"; };
    struct Case {
        std::optional<GadgetFilterChoice> choice;
        bool locked;
        V expected;
    };
    const Case cases[] = {
        {std::nullopt, false, {"B", "d", "c", "e", "a"}},                      // arena ascending
        {GadgetFilterChoice{S::LevelDesc}, false, {"B", "d", "c", "e", "a"}},  // levels fall back to arena
        {GadgetFilterChoice{S::CostDesc, true}, false, {"c", "e"}},            // upgrade-ready kept
        {GadgetFilterChoice{S::CostDesc, true}, true, {"d", "a", "c", "e", "B"}},  // not for a locked list
        {GadgetFilterChoice{S::RarityAsc, false, CardCategory::Gadget}, false, {"c", "B"}},
        {GadgetFilterChoice{S::AlphabetDesc, false, CardCategory::Attack}, true, {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice ? static_cast<int>(c.choice->sorting) : -1);
        // For descending cost the order is d (5), then a, c and e (3 each, in list order), then B
        // (1). The upgrade filter then keeps c and e without moving them, unless the list is
        // locked.
        EXPECT_EQ(Names(SortContainerGadgets(set.list, c.choice, c.locked, sources)), c.expected);
    }
    // The container's entry point without a popup.
    EXPECT_EQ(Names(SingleCardsContainer::SortGadgets(nullptr, false, set.list)),
              (V{"B", "d", "c", "e", "a"}));
}

}  // namespace
