// Enumerations that node fields share with the simulation events and with the level data, under the
// names the node kinds use. Stored as their integer values.
#pragma once

#include "gamedata/LossReason.h"
#include "gamedata/PlayAreas.h"
#include "net/simulation/SimulationEnums.h"

namespace ProjectVantor::CardModel {

using Animation = Messages::Animation;
using Ch3BossAction = Messages::Ch3BossAction;
using DamageAnimationType = Messages::DamageAnimationType;
using Flip = Messages::Flip;
using FxBehaviour = Messages::FxBehaviour;
using IkAction = Messages::IkAction;
using PartDamageState = Messages::PartDamageState;
using Quadrant = Messages::Quadrant;
using SpineEventType = Messages::SpineEventType;
using TrajectoryType = Messages::TrajectoryType;

using StreamType = Messages::StreamType;          // of the toggle-stream event
using VisibilityType = Messages::VisibilityType;  // of the visibility event

using NoActionArea = ::DataCommon::NoActionArea;
using LossReason = ::LossReason;

}  // namespace ProjectVantor::CardModel
