// Registers the tutorial's types and its service, and joins the tutorial to the boot screen and the offline
// lobby. Called once from start-up, before the first scene.
#pragma once

void RegisterProgressionTutorialTypes();
