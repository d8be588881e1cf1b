/*
 * Lets the session and the card targeting reach the running match without holding its controller.
 * ControllerLink and MatchTargeting keep no state: each call that needs the controller looks it up
 * again, so neither can keep a pointer to one that is gone. Where there is none, reads give a
 * neutral value or the base class's answer, and commands do nothing. RegisterMatchTypes installs
 * both adapters, and enters the controller and the developer canvas in the registries that find
 * types and methods by name.
 */
#include "match/MatchRegistration.h"

#include "Time.h"
#include "TypeInfo.h"
#include "cardmodel/targeting/TargetingContext.h"
#include "gamedata/NoActionAreaUtils.h"
#include "gamedata/ObjectConfig.h"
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
    // Needs no controller, unlike the simulation time below, so it also answers between matches.
    double TimeSinceStartup() const override { return rt::Time::GetRealtimeSinceStartup(); }
    float SimulationTime() const override {
        const GameController* c = Controller();
        // 0 stands both for no controller and for a simulation at its start; HasController tells
        // the two apart.
        return c ? c->SimulationTime() : 0;
    }
    bool IsGameOver() const override {
        const GameController* c = Controller();
        // False also when no controller lives, so false alone does not prove that a match is
        // running.
        return c && c->GameOver();
    }
    std::string LocalId() const override {
        const GameController* c = Controller();
        return c ? c->m_localId : std::string();
    }
    void InitializeLevel(std::pair<bool, bool> pve, int32_t chapterIndex, int32_t levelId,
                         std::function<void()> onBuilt) override {
        // The level is built by a coroutine that the controller itself runs, so this call does not
        // wait for the whole build. Without a controller nothing starts and onBuilt is never
        // called.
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

// The card model and the engine each have their own vector type; points are converted on the way
// into the match's calls.
rt::Vector2 Rt(CardModel::Vector2 v) {
    return {v.x, v.y};
}

// What card targeting reads of the game scene's match: its local hero, level zones, no-action areas and path
// graph. Without a controller it answers as no match does.
class MatchTargeting final : public CardModel::TargetingContext {
public:
    std::optional<CardModel::LocalHeroState> LocalHero() const override {
        const GameController* c = Controller();
        // A missing controller and a controller without a local hero end the same way, as no hero
        // state.
        IObjectView* hero = c ? c->LocalPlayerController() : nullptr;
        if (!hero) return std::nullopt;
        CardModel::LocalHeroState state;
        const rt::Vector2 p = hero->Position();
        // A view without a centre object uses its position as centre, so center is filled for
        // every hero.
        const rt::Vector2 centre = hero->Center() ? hero->Center()->Center() : p;
        state.position = {p.x, p.y};
        state.center = {centre.x, centre.y};
        state.isGrounded = hero->IsGrounded();
        state.hasMovedDuringLastUpdate = hero->HasMovedDuringLastUpdate();
        // Without a config the mask and the height keep the defaults of LocalHeroState.
        if (const ::ObjectConfig* config = hero->Config()) {
            state.collisionLayerMask = static_cast<int32_t>(config->CollisionLayerMask());
            state.colliderHeight = config->ColliderSize().y;
        }
        return state;
    }
    bool IsOutsideLevelZones(CardModel::Vector2 point, const CardModel::Area& playArea) const override {
        const GameController* c = Controller();
        if (!c) return TargetingContext::IsOutsideLevelZones(point, playArea);
        return NoActionAreaUtils::IsOutsideLevelZones(c->LevelZones(), Rt(point), playArea, nullptr);
    }
    bool IsTargetInNoActionArea(const CardModel::CardInfoNode& cardInfo, CardModel::Vector2 point,
                                const CardModel::Area& playArea) const override {
        const GameController* c = Controller();
        if (!c) return TargetingContext::IsTargetInNoActionArea(cardInfo, point, playArea);
        return NoActionAreaUtils::IsTargetInNoActionArea(c->NoActionAreas(), cardInfo, Rt(point), playArea,
                                                         nullptr);
    }
    std::optional<CardModel::Vector2> GetClosestPathNode(CardModel::Vector2 point) const override {
        GameController* c = Controller();
        // Only the nodes that the graph returns as within its constraints are candidates. No
        // controller and no node found both give an empty result.
        const PlatformNode* node =
            c ? PathFindingUtils::GetClosestNode(Rt(point), c->Graph().NodesInConstraints(), false) : nullptr;
        if (!node) return std::nullopt;
        return CardModel::Vector2{node->Position().x, node->Position().y};
    }
    void GenerateShortestPaths(const CardModel::ShortestPathsRequest& r) override {
        GameController* c = Controller();
        if (!c) return;
        // The request brings the start, the jump and distance limits and the body's mask and
        // height; the level's geometry comes from the controller as it is at this moment. After a
        // change of platforms or walls the paths must therefore be requested again.
        c->Graph().GenerateShortestPaths(
            Rt(r.start), r.maxJumpDistance, r.maxXDistance, r.maxYDistance, c->Platforms1D(),
            c->CreatedWalls(), c->Platforms2D(), c->ColliderAreas(),
            static_cast<::Layers::LayerMask>(r.collisionLayerMask), r.objectHeight, r.entireStage);
    }

private:
    static GameController* Controller() {
        return GameController::HasInstance() ? GameController::Instance() : nullptr;
    }
};
}  // namespace

void RegisterMatchTypes() {
    Session::MatchControllerLink::Register<ControllerLink>();
    CardModel::TargetingContext::Register<MatchTargeting>();
    rt::TypeRegistry::Register(GameController::StaticType());
    using ProjectVantor::Session::CheatCanvas;
    rt::TypeRegistry::Register(CheatCanvas::StaticType());
    // The developer tools' buttons call these by name.
    rt::MethodRegistry::Register("ToggleElementName", &CheatCanvas::ToggleElementName);
    // The string is the key a button is bound by. Renaming the C++ method leaves the binding
    // intact, while changing the string cuts the button off.
    rt::MethodRegistry::Register("ToggleElementTag", &CheatCanvas::ToggleElementTag);
    rt::MethodRegistry::Register("ToggleLaserAndGoal", &CheatCanvas::ToggleLaserAndGoal);
    rt::MethodRegistry::Register("StopUpdate", &CheatCanvas::StopUpdate);
    rt::MethodRegistry::Register("HideStuff", &CheatCanvas::HideStuff);
}

}  // namespace ProjectVantor::Match
