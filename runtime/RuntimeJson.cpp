// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Behaviour.h"
#include "Component.h"
#include "GameObject.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "Transform.h"

RT_OBJECT_JSON(rt::Behaviour)
RT_OBJECT_JSON(rt::Component)
RT_OBJECT_JSON(rt::GameObject)
RT_OBJECT_JSON(rt::MonoBehaviour)
RT_OBJECT_JSON(rt::RectTransform)
RT_OBJECT_JSON(rt::ScriptableObject)
RT_OBJECT_JSON(rt::TextAsset)
RT_OBJECT_JSON(rt::Transform)
