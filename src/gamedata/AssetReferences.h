// References to assets that the content records name: the engine's sprites, scene-object templates,
// animator override controllers, skeleton data and audio references, and the card model's cards and heroes.
// In JSON each is the asset's resource path (empty when unset); a path naming an asset of another type
// leaves the reference empty and is reported.
//
// The card model's classes are only declared here, so that card model headers may include the object
// configurations: a header whose records hold cards or heroes includes cardmodel/Card.h and Hero.h itself.
#pragma once

#include "GameObject.h"
#include "LazyRef.h"
#include "Object.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "audio/AudioReferences.h"
#include "rendering/Sprite.h"
#include "skeleton/SkeletonDataAsset.h"

namespace ProjectVantor::CardModel {
class Card;
class Hero;
}  // namespace ProjectVantor::CardModel

using SpriteRef = rt::Ref<rt::Sprite>;
// Effects and templates only a match instantiates: loaded on first use, not with the configuration.
using SceneObjectTemplateRef = rt::LazyRef<rt::GameObject>;
using AnimatorOverrideControllerRef = rt::Ref<rt::AnimatorOverrideController>;
using SkeletonDataAssetRef = rt::Ref<rt::SkeletonDataAsset>;
using SoundEvent = rt::AudioEvent;    // unset when it names no event
using SoundSwitch = rt::AudioSwitch;  // unset when it names no switch
using CardRef = rt::Ref<ProjectVantor::CardModel::Card>;
using HeroRef = rt::Ref<ProjectVantor::CardModel::Hero>;
// A computer opponent's configuration (the card model's DataModel::AI::AIConfig): a plain object reference,
// since the configuration's header includes the card model, which includes the object configurations.
using AIConfigRef = rt::Ref<rt::Object>;
