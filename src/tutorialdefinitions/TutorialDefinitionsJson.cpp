// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

RT_OBJECT_JSON(AbstractTutorialStep)
RT_OBJECT_JSON(Tutorial)
RT_OBJECT_JSON(TutorialCollection)
