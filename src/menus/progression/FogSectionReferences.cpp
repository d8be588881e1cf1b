/*
 * Hands the explore click to the campaign screen, if one exists.
 */
#include "menus/progression/FogSectionReferences.h"

#include "menus/progression/MainMenuPVE.h"

void FogSectionReferences::OnExploreFogBtnClick() {
    if (auto* screen = MainMenuPVE::Instance()) screen->RequestExploreCurrentFog();
}
