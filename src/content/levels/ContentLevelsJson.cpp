// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/LevelInfo.h"
#include "content/levels/SmallRecords.h"

RT_OBJECT_JSON(ChapterInfo)
RT_OBJECT_JSON(GameOptionsManager)
RT_OBJECT_JSON(LevelInfo)
RT_OBJECT_JSON(LocalCardList)
