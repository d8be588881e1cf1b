// References to assets that the content records name but never read: the engine's scene-object templates,
// animator override controllers, skeleton data and audio references, and, as plain object references until
// their types exist (a resource path in JSON, empty when unset), sprites and the card model's assets.
// Joining one is a change of its alias here.
#pragma once

#include "GameObject.h"
#include "Object.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "audio/AudioReferences.h"
#include "skeleton/SkeletonDataAsset.h"

namespace ContentSeams {

using SpriteRef = rt::Ref<rt::Object>;  // a sprite asset
using SceneObjectTemplateRef = rt::Ref<rt::GameObject>;
using AnimatorOverrideControllerRef = rt::Ref<rt::AnimatorOverrideController>;
using SkeletonDataAssetRef = rt::Ref<rt::SkeletonDataAsset>;
using SoundEvent = rt::AudioEvent;               // unset when it names no event
using SoundSwitch = rt::AudioSwitch;             // unset when it names no switch
using CardRef = rt::Ref<rt::Object>;             // a card of the card model
using HeroRef = rt::Ref<rt::Object>;             // a hero of the card model
using AIConfigRef = rt::Ref<rt::Object>;         // a computer opponent's configuration
using CardAndHeroListRef = rt::Ref<rt::Object>;  // a list asset of cards and heroes

}  // namespace ContentSeams
