// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "progression/tutorial/definitions/AbstractTutorialStep.h"
#include "progression/tutorial/definitions/Tutorial.h"
#include "progression/tutorial/definitions/TutorialCollection.h"

RT_OBJECT_JSON(AbstractTutorialStep)
RT_OBJECT_JSON(Tutorial)
RT_OBJECT_JSON(TutorialCollection)
