// Joins the result screens' quest source to the mission, daily-quest and achievement managers.
#pragma once

namespace ProgressionScreens {

// Replaces the result screens' source with one that reads the three quest managers.
void InstallResultQuestSource();

}  // namespace ProgressionScreens
