// MatchControllerLink: what the session needs of the match controller of the running match: its clock, its
// game-over state, building the level, starting it, and being told that its connection was lost. The match
// layer registers its implementation at start-up; it answers for the controller of the game scene while one
// lives. These bodies are the answer while there is no match (no controller, or no match layer): the
// watchdog never fires, nothing is over, and nothing is built or started.
//
// The controller receives the event batches by subscribing to the session's onMessageReceived and
// onPredictionReceived (INetworkingManager) from Initialize.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "Time.h"
#include "engine/core/UpperLayer.h"

namespace ProjectVantor::Session {

struct MatchControllerLink : CobbalEngine::Core::UpperLayer<MatchControllerLink> {
    // A match controller is there to answer.
    virtual bool HasController() const { return false; }
    // Real seconds since start-up, as the controller reads them.
    virtual double TimeSinceStartup() const { return rt::Time::GetRealtimeSinceStartup(); }
    // The controller's match clock, in seconds.
    virtual float SimulationTime() const { return 0; }
    virtual bool IsGameOver() const { return false; }
    // The match channel configured in the scene; usually empty.
    virtual std::string LocalId() const { return {}; }
    // Builds the level (over frames) and then calls onBuilt; pve is (not PvP, versus the AI).
    virtual void InitializeLevel(std::pair<bool, bool> /*pve*/, int32_t /*chapterIndex*/, int32_t /*levelId*/,
                                 std::function<void()> /*onBuilt*/) {}
    // Starts the match: the controller subscribes to the session's two batch events here.
    virtual void Initialize() {}
    virtual void SetConnectionLost() {}
};

}  // namespace ProjectVantor::Session
