// Steps several journeys share, written as a player (or, where the journey is not about them, the record
// itself) would take them.
#pragma once

#include <cstdint>
#include <string>

#include "JourneyDriver.h"

namespace Journeys {

// The paths of the main menu's content and of the store's, which journeys tap their buttons under.
inline const std::string kMenu = "MainMenuCanvas/MainMenu/MainMenuContent/";
inline const std::string kStore = "StoreMenu/StoreMenuContent/";

// A new install through the boot screen's agreement, by taps; true once the agreement is recorded.
bool AcceptTheAgreement(JourneyDriver& d);
// The tutorials before the main menu marked done through the record's own requests (the tutorial itself is
// another journey's subject); the client is running past the agreement. With `beforeTheRealStore`, the
// lesson after which the store sells its real products stays ahead of the player, with the lessons it
// waits for.
bool CompleteTheTutorialsThroughTheRecord(JourneyDriver& d, bool beforeTheRealStore = false);
// A player who has accepted the agreement and finished every tutorial before the main menu, made through the
// record's own requests (the tutorial itself is another journey's subject); the client is stopped afterwards.
bool MakeReturningPlayer(JourneyDriver& d, bool beforeTheRealStore = false);
// A returning player's client started and on the main menu; the set-up of the menu journeys.
bool StartReturningPlayerAtTheMainMenu(JourneyDriver& d, bool beforeTheRealStore = false);
// A player past the agreement whose lessons before `lessonId` are done through the record (the tutorial
// before the menus with them), started again and on the main menu, where the lesson `lessonId` comes next.
bool StartBeforeTheLesson(JourneyDriver& d, int32_t lessonId);
// The store opened from the main menu by its button.
bool OpenTheStore(JourneyDriver& d);

}  // namespace Journeys
