// MatchControllerLink: what the session needs of the match controller of the running match: its clock, its
// game-over state, building the level, starting it, and being told that its connection was lost. The match
// controller installs itself with SetCurrent when it wakes and clears the slot when it is destroyed; with
// no controller installed, there is no match (the watchdog never fires, nothing is over).
//
// The controller receives the event batches by subscribing to the session's onMessageReceived and
// onPredictionReceived (INetworkingManager) from Initialize.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace ProjectVantor::Session {

class MatchControllerLink {
public:
    virtual ~MatchControllerLink() = default;

    // Real seconds since start-up, as the controller reads them.
    virtual double TimeSinceStartup() const = 0;
    // The controller's match clock, in seconds.
    virtual float SimulationTime() const = 0;
    virtual bool IsGameOver() const = 0;
    // The match channel configured in the scene; usually empty.
    virtual std::string LocalId() const = 0;
    // Builds the level (over frames) and then calls onBuilt; pve is (not PvP, versus the AI).
    virtual void InitializeLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                                 std::function<void()> onBuilt) = 0;
    // Starts the match: the controller subscribes to the session's two batch events here.
    virtual void Initialize() = 0;
    virtual void SetConnectionLost() = 0;

    static MatchControllerLink* Current() { return Slot(); }
    static void SetCurrent(MatchControllerLink* link) { Slot() = link; }

private:
    static MatchControllerLink*& Slot() {
        static MatchControllerLink* current = nullptr;
        return current;
    }
};

}  // namespace ProjectVantor::Session
