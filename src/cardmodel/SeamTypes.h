// The types of neighbouring subsystems that the card model uses, under the names the card model's code
// uses. Each alias names a minimal stand-in in cardmodel/seams/ until the owning subsystem's type is joined
// in; joining one is a change of its alias (and, for the stand-in assets, of their tests' fakes).
#pragma once

#include "cardmodel/seams/AssetUniqueID.h"
#include "cardmodel/seams/ContentAssets.h"
#include "cardmodel/seams/Layers.h"
#include "cardmodel/seams/ObjectHandle.h"
#include "cardmodel/seams/PathPoint.h"
#include "cardmodel/seams/PlayerResources.h"

namespace ProjectVantor::CardModel {

using IAssetUniqueID = Seams::IAssetUniqueID;
using ObjectHandle = Seams::ObjectHandle;
using ObjectConfig = Seams::ObjectConfig;
using PlayerConfig = Seams::PlayerConfig;
using ArmorConfig = Seams::ArmorConfig;
using UpgradesData = Seams::UpgradesData;
using PlayerLevelData = Seams::PlayerLevelData;
using IPlayerResourcesManager = Seams::IPlayerResourcesManager;
using PlayerResources = Seams::PlayerResources;
using Layers = Seams::Layers;
using PathPoint = Seams::PathPoint;

}  // namespace ProjectVantor::CardModel
