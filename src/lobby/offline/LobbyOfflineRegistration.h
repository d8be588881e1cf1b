// Registers the offline lobby's types: its data asset and its singleton accessor, the upgrade data asset it
// reads, and the offline player-resources service (created from "Services/FakeLobbyPlayerResourcesManager"
// when the service configuration lists it). Call at start-up, before the first scene; later calls do
// nothing.
#pragma once

namespace ProjectVantor::MobileLobby {

void RegisterLobbyOfflineTypes();

}  // namespace ProjectVantor::MobileLobby
