// References to assets that the content records name but never read. Scene-object templates are the
// engine's; the kinds that the engine's renderers, animation and audio runtimes and the card model do not
// offer yet are plain object references (a resource path in JSON, empty when unset). Joining one is a change
// of its alias here.
#pragma once

#include "GameObject.h"
#include "Object.h"

namespace ContentSeams {

using SpriteRef = rt::Ref<rt::Object>;                      // a sprite asset
using SceneObjectTemplateRef = rt::Ref<rt::GameObject>;     // a scene-object template (prefab)
using AnimatorOverrideControllerRef = rt::Ref<rt::Object>;  // an animator override controller
using SkeletonDataAssetRef = rt::Ref<rt::Object>;           // skeleton data of the 2D skeletal runtime
using SoundEventRef = rt::Ref<rt::Object>;                  // an event of the audio middleware
using SoundSwitchRef = rt::Ref<rt::Object>;                 // a switch of the audio middleware
using CardRef = rt::Ref<rt::Object>;                        // a card of the card model
using HeroRef = rt::Ref<rt::Object>;                        // a hero of the card model
using AIConfigRef = rt::Ref<rt::Object>;                    // a computer opponent's configuration
using CardAndHeroListRef = rt::Ref<rt::Object>;             // a list asset of cards and heroes

}  // namespace ContentSeams
