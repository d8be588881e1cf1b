// The match session that serves when no game-server link is registered (and right after one is
// unregistered): the match controller can subscribe and play with no server at all. Nothing is ever raised;
// plays are logged.
#pragma once

#include <string>

#include "INetworkingManager.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

class NullNetworkingManager : public ScriptableService<NullNetworkingManager, INetworkingManager> {
    RT_OBJECT(NullNetworkingManager, BaseScriptableService, "CobbalEngine.Core.NullNetworkingManager")
public:
    rt::Event<const SimulationEvents&>& onPredictionReceived() override { return onPredictionReceived_; }
    rt::Event<const SimulationEvents&>& onMessageReceived() override { return onMessageReceived_; }

    void Ready() override;
    // Logs "Card with index <i> was played at (<x>, <y>)", one decimal each.
    void PlayCard(int32_t cardIndex, rt::Vector2 position) override;
    // Logs "Power was played at (<x>, <y>)".
    void PlayPower(rt::Vector2 position) override;
    void StartTutorialStep(int32_t) override {}
    void SetAIDisabled(bool) override {}
    void EndPreGameTutorial() override {}
    void Disconnect() override {}

    // "(x, y)" with one decimal each, whatever the locale.
    static std::string FormatPosition(rt::Vector2 position);

private:
    rt::Event<const SimulationEvents&> onPredictionReceived_;
    rt::Event<const SimulationEvents&> onMessageReceived_;
};

}  // namespace CobbalEngine::Core
