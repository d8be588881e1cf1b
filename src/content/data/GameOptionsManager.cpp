/*
 * Replaces the snapshot with the card hashes, then the hero hashes. Neither span may view
 * AllUnlockedCardsBeforeChest itself, since assign overwrites it.
 */
#include "content/data/GameOptionsManager.h"

void GameOptionsManager::KeepAllUnlockedCardsBeforeChest(std::span<const int32_t> unlockedCardIdHashes,
                                                         std::span<const int32_t> unlockedHeroIdHashes) {
    AllUnlockedCardsBeforeChest.assign(unlockedCardIdHashes.begin(), unlockedCardIdHashes.end());
    AllUnlockedCardsBeforeChest.insert(AllUnlockedCardsBeforeChest.end(), unlockedHeroIdHashes.begin(),
                                       unlockedHeroIdHashes.end());
}
