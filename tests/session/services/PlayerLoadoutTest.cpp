// The loadout the session sends comes from the player-resources service's current deck.
#include "../SessionTestSupport.h"

#include "Reflection.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "playerrecord/Player.h"

namespace SessionTest {
namespace {

// Player service whose current deck the test controls. It hands out a pointer to its own member,
// so later changes to `deck` are seen by the next reader, and null once `hasDeck` is false.
class DeckHolder : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(DeckHolder, BaseScriptableService, "Tests.Session.DeckHolder")
public:
    ProjectVantor::Persistence::Deck deck;
    bool hasDeck = true;
    ProjectVantor::Persistence::Deck* GetCurrentDeck() override { return hasDeck ? &deck : nullptr; }
};
RT_OBJECT_JSON(DeckHolder)

using PlayerLoadoutTest = SessionFixture;

TEST_F(PlayerLoadoutTest, TheInstalledReaderSendsTheCurrentDeckAndNothingWithoutOne) {
    // The test installs no reader itself; one must already be in place.
    ASSERT_TRUE(PlayerLoadout::CurrentDeckReader());
    auto* holder = rt::CreateInstance<DeckHolder>();
    holder->deck.m_heroIdHashCode = 77;
    holder->deck.m_cardIdHashCodes = {5, -9, 12};
    CobbalEngine::Core::ServicesManager::Instance()
        ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(holder);
    // The first call returns the stored function and the second runs it.
    std::optional<PlayerLoadout> loadout = PlayerLoadout::CurrentDeckReader()();
    ASSERT_TRUE(loadout);
    EXPECT_EQ(loadout->heroIdHashCode, 77);
    EXPECT_EQ(loadout->cardIdHashCodes, (std::vector<int32_t>{5, -9, 12}));
    // With no deck the reader must return an empty optional, not a loadout with a zero hero and no
    // cards.
    holder->hasDeck = false;
    EXPECT_FALSE(PlayerLoadout::CurrentDeckReader()());
}

}  // namespace
}  // namespace SessionTest
