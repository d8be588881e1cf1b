// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "services/device/GameCenterLocalPlayer.h"
#include "services/device/WebView.h"

RT_OBJECT_JSON(GameCenterLocalPlayerPlugin::GameCenterLocalPlayer)
RT_OBJECT_JSON(Kyr::Mobile::Services::WebView)
RT_OBJECT_JSON(Kyr::Mobile::Services::OpenURLInBrowser)
