// Registers the screen framework's types, services and execution orders; once, before the first scene.
#pragma once

void RegisterUiFrameworkTypes();
