// Registers the PvP, quest, chest and standing-notice screens' components and their button methods.
#pragma once

void RegisterMenusQuestScreensTypes();
