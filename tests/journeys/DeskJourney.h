// A person at the desk: the client in a real window on a virtual display (Xvfb), signed in against the
// scripted lobby through the title storage that names it, its matches on the game-server peer's play mode,
// driven only by mouse clicks and drags sent as window-system events. Each screen is checked and
// photographed (/tmp/vantor-journeys/desk-*.png).
//
// The desk's journeys follow one player through the first-time tutorial and its lessons. Each starts where
// the one before it leaves the player: the lobby serves the desk scenario's player with a record file laid
// over it (tools/peers/play/records/), and the journey before it ends by checking that its client's player
// is that record.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include <nlohmann/json.hpp>

#include "PeerJourneys.h"
#include "Vector2.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "support/VirtualDisplay.h"
#include "window/SdlWindow.h"

namespace ProjectVantor::Match {
class GameController;
}

namespace DeskJourneys {

using namespace Journeys;

// The running client's window: frames as the executable's loop runs them (events in, the step, the picture
// drawn and presented, paced to the frame rate, so the peers' real time goes with the client's), and a
// person's input as window-system events: the pointer moved, the left button pressed and released.
class Desk {
public:
    Desk(JourneyDriver& d, PeerProcess& lobby, PeerProcess& server) : d_(d), lobby_(lobby), server_(server) {}
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    bool Open();

    void Frames(int n);
    bool WaitFor(const std::function<bool()>& done, const std::string& what, int maxFrames = 1800);
    bool WaitForContext(const std::string& tag, int maxFrames = 1800);

    // The middle of a UI element, where the pointer finds it first; false (with the reason) otherwise.
    bool PointOf(rt::GameObject* target, const std::string& path, rt::Vector2& at);
    bool Click(const std::string& path);
    bool ClickObject(rt::GameObject* target);
    void ClickAt(rt::Vector2 at);
    // A press on `from`, the pointer carried to `to` over a few frames with the button held, released there.
    void DragAt(rt::Vector2 from, rt::Vector2 to, int steps = 12);
    bool Drag(rt::GameObject* card, rt::Vector2 to);
    // Plays the hand card at `path` as a person does: dropped just above the hand, and where the card refuses
    // that place, a little further along the level, until `played` counts one more play.
    using Spots = std::vector<std::array<float, 2>>;
    bool PlayCard(
        const std::string& path, const std::function<int()>& played,
        const Spots& spots = {
            {0.3f, 0.35f}, {0.45f, 0.35f}, {0.2f, 0.35f}, {0.6f, 0.35f}, {0.3f, 0.5f}, {0.75f, 0.4f}});
    // A bubble takes its words a frame after it opens, and they are drawn the frame after.
    static bool BubbleSpeaks();
    // The guide's dialog that waits for a click on its button, clicked (again while it does not go, as a
    // person does) until it no longer waits.
    bool ClickTheGuideAway();
    // The guide's page that waits for a tap: waited for, photographed as `shot`, tapped (again while it does
    // not go, as a person does) until the dialog has closed.
    bool GuideTapped(const std::string& what, const std::string& shot);
    // The window's picture of the current frame, in the journeys' pictures folder.
    std::string Shot(const std::string& name);

    // A match the lobby finds, from the action that asks for it (`start`, run after the peers' counts are
    // taken) to the match running as a person sees it start: the lobby asked, the match screen, the game
    // server joined, the match clock running.
    bool IntoTheMatch(const std::function<bool()>& start);
    // The game server has ended the match entered last.
    bool MatchOver() const;
    // The match entered last played to its end, the lobby told as its game server would tell it (the
    // `command` line), and the result screen (`result`: "PvpResult", "PveResult") with its continue button;
    // the game server's line on the end ("MATCH OVER ..."), empty when a step failed.
    std::string ToTheResult(const std::string& result, const std::string& command = "matchResult");
    // The result's continue button clicked, and the result screen left.
    bool LeaveTheResult(const std::string& result);

private:
    // Screen pixels (bottom-left origin) to window points (top-left origin).
    void Mouse(Uint32 type, rt::Vector2 screen, bool held);
    void Fail(const std::string& what);

    JourneyDriver& d_;
    PeerProcess& lobby_;
    PeerProcess& server_;
    std::unique_ptr<rt::SdlWindow> window_;
    int shots_ = 0;
    size_t endsBefore_ = 0;  // the game server's match ends before the match entered last
};

ProjectVantor::Match::GameController* Match();
// The first active button whose path passes `wanted`, wherever its interface was placed.
rt::GameObject* ButtonWhere(const std::function<bool(const std::string&)>& wanted);
// Every active button whose path passes `wanted`.
std::vector<rt::GameObject*> ButtonsWhere(const std::function<bool(const std::string&)>& wanted);
// Of `candidates`, the one nearest to where the guide's hand points; none while the hand is not shown.
rt::GameObject* PointedByTheGuide(const std::vector<rt::GameObject*>& candidates);
bool EndsWith(const std::string& text, const std::string& suffix);
rt::GameObject* ButtonEndingWith(const std::string& suffix);
// The first active object of that name, wherever the tutorial lifted it.
rt::GameObject* ActiveNamed(const std::string& name);
rt::GameObject* TutorialDialogButton();
// The guide's dialog, open (and, with `waitsForAClick`, showing its button).
bool GuideOpen(bool waitsForAClick);
bool GuideGone();
// The guide's dialog waits for its button to be clicked before the tutorial (and the match's input) goes on.
bool GuideWaitsForAClick();
// The local hero is seen above the hand strip (400 of the match canvas's 1920 units, from the bottom).
bool HeroAboveTheHand();
std::string HandCard(int index);
std::string SourcePath(const std::string& relative);
nlohmann::json ReadJson(const std::string& path);
// A record file of tools/peers/play/records/.
std::string RecordPath(const std::string& name);

// The client's player as a lobby record spells it: the fields its mirror of the record keeps.
nlohmann::json PlayerAsARecord();
// The record files of tools/peers/play/records/ that a journey's lobby lays over its player, in order.
using Records = std::vector<std::string>;
// The desk scenario's player (tools/peers/play/lobby.json) with `records` laid over it, as the lobby peer
// serves it, in the spelling of PlayerAsARecord.
nlohmann::json DeskPlayerWith(const Records& records);

// One desk journey: the virtual display (skipped without Xvfb), the peers, the client and its window.
class DeskJourney : public ::testing::Test {
protected:
    void SetUp() override;
    // The peers and the client started; the lobby serves the desk scenario's player with `records` laid
    // over it, and the game server cuts each match to `matchSeconds` of match time.
    void Start(const Records& records, int matchSeconds);
    // Start, then signed in, the record received and the main menu shown: where a later journey begins.
    void StartAtTheMainMenu(const Records& records, int matchSeconds);
    // The journey's end: the client's player is the desk scenario's with `records` laid over it, where the
    // next journey starts.
    void ExpectThePlayerToBe(const Records& records);
    static CobbalEngine::Core::IPlayerResourcesManager* Player();

    TestSupport::VirtualDisplay display;
    JourneyDriver d{"desk"};
    std::optional<PeerProcess> server;
    std::optional<PeerProcess> lobby;
    std::optional<Desk> desk;
};

}  // namespace DeskJourneys
