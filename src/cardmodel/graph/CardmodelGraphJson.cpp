// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "cardmodel/graph/ConnectionKnob.h"
#include "cardmodel/graph/ConnectionPort.h"
#include "cardmodel/graph/ValueConnectionKnob.h"

RT_OBJECT_JSON(ProjectVantor::CardModel::ConnectionKnob)
RT_OBJECT_JSON(ProjectVantor::CardModel::ConnectionPort)
RT_OBJECT_JSON(ProjectVantor::CardModel::ValueConnectionKnob)
