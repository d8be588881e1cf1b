// Enumerations that node fields share with the simulation events and with the level data, under the
// names the node kinds use. Stored as their integer values.
#pragma once

#include "content/data/LevelInfo.h"
#include "content/data/PlayAreas.h"
#include "net/simulation/SimulationEnums.h"

namespace ProjectVantor::CardModel {

using Messages::Animation;
using Messages::Ch3BossAction;
using Messages::DamageAnimationType;
using Messages::Flip;
using Messages::FxBehaviour;
using Messages::IkAction;
using Messages::PartDamageState;
using Messages::Quadrant;
using Messages::SpineEventType;
using Messages::TrajectoryType;

using Messages::StreamType;      // of the toggle-stream event
using Messages::VisibilityType;  // of the visibility event

using NoActionArea = ::DataCommon::NoActionArea;
using LossReason = ::LossReason;

}  // namespace ProjectVantor::CardModel
