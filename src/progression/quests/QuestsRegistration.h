// The quest catalogues' registration: joins them to the offline lobby (its table of links) and to the online
// player-resources service (quest lookups, match progress and the lobby's quest tables).
#pragma once

namespace ProjectVantor::Quests {

void RegisterProgressionQuestTypes();
// Fills the quest entries of the offline lobby's links and of the online service's catalogue hooks (again
// after a test has reset them).
void ConnectQuestCatalogues();

}  // namespace ProjectVantor::Quests
