#pragma once

// Registers the collection and deck screens' component types. Called once at start-up.
void RegisterMenusCollectionTypes();
