// Registers the player-resources subsystem's data assets and services; called once at start-up.
#pragma once

void RegisterLobbyResourcesTypes();
