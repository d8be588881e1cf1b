// Registers the records that name cards and heroes: levels, chapters, deck records and the game options.
#pragma once

void RegisterContentLevelsTypes();
