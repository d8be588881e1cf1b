// Registers the boot screen's types; once, before the first scene.
#pragma once

void RegisterContentBootTypes();
