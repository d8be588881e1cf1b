#pragma once

// Registers the progression menus' components and their data-callable methods; once, before the first scene.
void RegisterMenusProgressionTypes();
