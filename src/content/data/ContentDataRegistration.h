// Registers the data-asset types of the content records with the type registry, so that assets and
// configuration can name them ("PlayerConfig", "LevelInfo" ...), and the blackboard singleton's accessor
// with the singletons provider. Call at start-up, before the first scene; later calls do nothing.
#pragma once

void RegisterContentDataTypes();
