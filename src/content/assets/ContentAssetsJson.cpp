// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "content/assets/CardAndHeroList.h"
#include "content/assets/LDData.h"
#include "content/assets/LevelArtSprites.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/assets/SkeletonManager.h"

RT_OBJECT_JSON(CardAndHeroList)
RT_OBJECT_JSON(LDData)
RT_OBJECT_JSON(ResourcesAssetManager)
RT_OBJECT_JSON(SkeletonManager)
RT_OBJECT_JSON(LevelArtSprites)
