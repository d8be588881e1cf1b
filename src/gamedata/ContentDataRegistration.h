// Registers the data-asset types of the content records with the type registry, so that assets and
// configuration can name them ("PlayerConfig", "GameVariables" ...). Call
// at start-up, before the first scene; later calls do nothing.
#pragma once

void RegisterContentDataTypes();
