// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "content/localization/FontOverride.h"
#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizeAudioSource.h"
#include "content/localization/LocalizeMeshTexture.h"
#include "content/localization/LocalizeRawImage.h"
#include "content/localization/LocalizeText.h"
#include "content/localization/LocalizedAudioGroup.h"
#include "content/localization/LocalizedTextureGroup.h"

RT_OBJECT_JSON(FontOverride)
RT_OBJECT_JSON(LocalizationManager)
RT_OBJECT_JSON(LocalizeAudioSource)
RT_OBJECT_JSON(LocalizeMeshTexture)
RT_OBJECT_JSON(LocalizeRawImage)
RT_OBJECT_JSON(LocalizeText)
RT_OBJECT_JSON(LocalizedAudioGroup)
RT_OBJECT_JSON(LocalizedTextureGroup)
