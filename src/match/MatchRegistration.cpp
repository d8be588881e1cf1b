#include "match/MatchRegistration.h"

#include "Time.h"
#include "TypeInfo.h"
#include "match/controller/GameController.h"
#include "match/devtools/CheatCanvas.h"
#include "session/services/MatchControllerLink.h"
#include "ui/MethodRegistry.h"

namespace ProjectVantor::Match {

namespace {
// What the session reaches of the game scene's controller, while one lives.
class ControllerLink final : public Session::MatchControllerLink {
public:
    bool HasController() const override { return Controller() != nullptr; }
    double TimeSinceStartup() const override { return rt::Time::GetRealtimeSinceStartup(); }
    float SimulationTime() const override {
        const GameController* c = Controller();
        return c ? c->SimulationTime() : 0;
    }
    bool IsGameOver() const override {
        const GameController* c = Controller();
        return c && c->GameOver();
    }
    std::string LocalId() const override {
        const GameController* c = Controller();
        return c ? c->m_localId : std::string();
    }
    void InitializeLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                         std::function<void()> onBuilt) override {
        if (GameController* c = Controller())
            c->StartCoroutine(c->InitializeLevel(pve, chapterIndex, levelId, std::move(onBuilt)));
    }
    void Initialize() override {
        if (GameController* c = Controller()) c->Initialize();
    }
    void SetConnectionLost() override {
        if (GameController* c = Controller()) c->ConnectionLost = true;
    }

private:
    // The first controller that woke; a duplicate never answers.
    static GameController* Controller() {
        return GameController::HasInstance() ? GameController::Instance() : nullptr;
    }
};
}  // namespace

void RegisterMatchTypes() {
    Session::MatchControllerLink::Register<ControllerLink>();
    rt::TypeRegistry::Register(GameController::StaticType());
    using ProjectVantor::Session::CheatCanvas;
    rt::TypeRegistry::Register(CheatCanvas::StaticType());
    // The developer tools' buttons call these by name.
    rt::MethodRegistry::Register("ToggleElementName", &CheatCanvas::ToggleElementName);
    rt::MethodRegistry::Register("ToggleElementTag", &CheatCanvas::ToggleElementTag);
    rt::MethodRegistry::Register("ToggleLaserAndGoal", &CheatCanvas::ToggleLaserAndGoal);
    rt::MethodRegistry::Register("StopUpdate", &CheatCanvas::StopUpdate);
    rt::MethodRegistry::Register("HideStuff", &CheatCanvas::HideStuff);
}

}  // namespace ProjectVantor::Match
