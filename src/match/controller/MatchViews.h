// What the match controller asks of the match presentation (object views, HUD, camera, level art, zone
// visuals, pointer and hand strip, play-position previews). The controller holds one MatchViews set; every
// member defaults to a no-op implementation, so a match without views (a headless client, a test that
// watches one kind only) plays the same stream. Views register their set with the controller of the game
// scene. Every call is on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Color.h"
#include "Vector2.h"
#include "content/levels/GameOptionsManager.h"
#include "gamedata/LevelZone.h"
#include "net/simulation/SimulationEvents.h"

class ObjectConfig;
class PlayerConfig;

namespace rt {
class Sprite;
}
class ProjectileConfig;

namespace ProjectVantor::CardModel {
class Card;
class CardInfoNode;
class CardInteractionNode;
}  // namespace ProjectVantor::CardModel

namespace ProjectVantor::GameLevels::Editor {
struct Level;
}

namespace ProjectVantor::Messages {
class CardPlayedEvent;
class CardPlayedVisualEvent;
class HealthEvent;
class LinearTrajectoryEvent;
class PhysicsTrajectoryEvent;
class HomingTrajectoryEvent;
class RotateAroundTrajectoryEvent;
class TrajectoryEvent;
class QuadraticBezierTrajectoryEvent;
}  // namespace ProjectVantor::Messages

namespace ProjectVantor::Match {

using Card = CardModel::Card;
namespace Ev = Messages;

using GameOverType = GameOptionsManager::GameOverType;

struct PlayPreview;

// The centre (hit-box centre) and scale of a view.
class IObjectCenter {
public:
    virtual ~IObjectCenter() = default;
    virtual rt::Vector2 Center() const = 0;
    virtual void SetCenter(rt::Vector2 center) = 0;
    virtual rt::Vector2 GetScale() const = 0;
    virtual void SetScale(rt::Vector2 scale) = 0;
    // The centre minus the position; none for a view that keeps no offset.
    virtual rt::Vector2 CenterOffset() const { return {}; }
};

class ICardPlayedVisual;

// The per-actor animation driver.
class IAnimationController {
public:
    virtual ~IAnimationController() = default;
    virtual void SetTimescale(float) {}
    virtual void SetObjectPosition(rt::Vector2, bool /*resetAfterDesync*/) {}
    virtual void InitPlayer(bool /*isLocal*/) {}
    virtual void CardPlayedEvent(const Ev::CardPlayedEvent&, const Card*) {}
    virtual void CardShowEvent(const Ev::CardPlayedEvent&, const Card*) {}
    virtual void CardHideEvent(const Ev::CardPlayedEvent&, const Card*) {}
    // The visual is the marker of the play the event names (never null when called by the controller).
    virtual void CardPlayedVisualEventHandler(const Ev::CardPlayedVisualEvent&, const Card*,
                                              const ICardPlayedVisual* /*visual*/) {}
    virtual void LinearTrajectoryEvent(const Ev::LinearTrajectoryEvent&, float /*now*/) {}
    virtual void PhysicsTrajectoryEvent(const Ev::PhysicsTrajectoryEvent&, float /*now*/) {}
    virtual void HomingTrajectory(const Ev::HomingTrajectoryEvent&, const Card*, float /*now*/, rt::Vector2) {
    }
    virtual void RotateAroundTrajectoryEvent(const Ev::RotateAroundTrajectoryEvent&, const Card*, float) {}
    virtual void TrajectoryEvent(const Ev::TrajectoryEvent&, float /*now*/) {}
    virtual void QuadraticBezierEvent(const Ev::QuadraticBezierTrajectoryEvent&, float /*now*/) {}
    virtual void StartStunIfNotPlayingVFX() {}
    virtual void StopStunned() {}
    virtual void AnimationEvent(const Ev::AnimationEvent&) {}
    virtual void IkEvent(const Ev::IkEvent&) {}
    virtual void SpineEvent(const Ev::SpineEvent&) {}
    virtual void FlipEvent(const Ev::FlipEvent&) {}
    virtual void CannonStartEvent() {}
    virtual void CannonStopEvent() {}
    virtual bool InCannon() const { return false; }
    virtual void CannonStopPlayer() {}
    virtual void Win() {}
    virtual void Lose() {}
};

// The health and armour bars of a view.
class IHealthView {
public:
    virtual ~IHealthView() = default;
    virtual float HealthRatio() const = 0;
    virtual float ArmorRatio() const = 0;
    virtual bool ShowArmorBar() const { return false; }
    virtual void SetHealthRatio(float ratio, bool activeChange, const Ev::HealthEvent* event) = 0;
    virtual void SetArmorRatio(float ratio, bool armorAbsorbedAllDamage, const Ev::HealthEvent* event) = 0;
    virtual void InitArmor(float /*regenRatioPerSecond*/, float /*refreshTime*/) {}
};

// The sounds a view's configuration names, posted on the view's audio emitter.
enum class ObjectSound : int32_t { Destroyed, Hit, Healed, ArmorHit, CardPlayed };

// One pooled view of a simulation object, with the components the controller drives (absent ones are null).
class IObjectView {
public:
    virtual ~IObjectView() = default;
    virtual std::string Name() const { return {}; }
    virtual rt::Vector2 Position() const = 0;
    virtual void SetPosition(rt::Vector2 position) = 0;
    virtual void SetActive(bool) {}
    // Gives the view back to its pool; the handle is not used afterwards.
    virtual void ReturnToPool() = 0;
    virtual IObjectCenter* Center() { return nullptr; }
    virtual IAnimationController* Animation() { return nullptr; }
    virtual IHealthView* Health() { return nullptr; }
    virtual const ObjectConfig* Config() const { return nullptr; }
    virtual void PostSound(ObjectSound, const Card* = nullptr) {}

    // Generic objects and projectiles.
    virtual void Init(const ObjectConfig&, rt::Color, uint32_t /*index*/, uint8_t /*playerId*/,
                      rt::Vector2 /*start*/, const rt::Vector2* /*customColliderSize*/, uint8_t /*level*/) {}
    virtual bool IsProjectile() const { return false; }
    virtual bool IsGeneric() const { return false; }
    virtual bool IsPlayer() const { return false; }
    // True when the view plays a death or removal animation before it may go back to its pool.
    virtual bool Destroyed() { return false; }
    virtual bool HasSpawned() const { return false; }
    virtual void OnSpawned() {}
    virtual void InitTeslaLine(IObjectView& /*otherTower*/) {}
    virtual void FlipParticleSystemXForDirection(float) {}
    virtual void SetFillValue(float, rt::Color) {}
    virtual void SetLookAtPosition(rt::Vector2) {}
    virtual void SetVisibility(Ev::VisibilityEvent::VisibilityType, uint32_t /*localPlayerId*/) {}
    virtual void ProjectileSetTimescale(float) {}
    virtual void ProjectileWasMoved(rt::Vector2 /*direction*/, rt::Vector2 /*position*/) {}
    virtual void ProjectileOnDeath() {}
    virtual void ProjectileOnHit() {}
    virtual void ProjectileFxBehaviour(const Ev::FxBehaviourEvent&) {}

    // Heroes.
    virtual void InitPlayer(const PlayerConfig*, rt::Color, uint8_t /*playerId*/, rt::Vector2 /*start*/,
                            bool /*isLocal*/, uint8_t /*level*/) {}
    virtual void InterruptAction() {}
    virtual bool IsGrounded() const { return true; }
    virtual bool HasMovedDuringLastUpdate() const { return false; }
    virtual void HideActionVisuals() {}
    virtual void HideCanvasUI() {}
};

// An edge marker pointing at an objective.
class ILocationMarker {
public:
    virtual ~ILocationMarker() = default;
    virtual void SetSprite(const ObjectConfig&) {}
    virtual int32_t SpriteId() const { return 0; }
    virtual void SetArrowColor(rt::Color) {}
    virtual void SetActive(bool) {}
    virtual bool IsActive() const { return false; }
    // False once the marker's scene object is gone.
    virtual bool Exists() const { return true; }
    virtual rt::Vector2 Position() const { return {}; }
    virtual void SetPosition(rt::Vector2) {}
    // About the depth axis, in degrees.
    virtual void SetRotation(float) {}
    virtual void SetMarkerCount(int32_t) {}
    virtual void ReturnToPool() {}
};

// The marker shown where a played card will act while its delay runs.
class ICardPlayedVisual {
public:
    virtual ~ICardPlayedVisual() = default;
    virtual void RefreshVisuals(rt::Vector2 /*from*/, rt::Vector2 /*aim*/, const Card*, rt::Color,
                                const Ev::CardPlayedEvent&) {}
    // Where the marker stands (the aimed position once refreshed).
    virtual rt::Vector2 Position() const = 0;
    virtual void ReturnToPool() {}
};

// A zone visual (animated no-action area, goal zone, laser door, blocking-tile part, fog tile, cannon
// highlight); Destroy removes its scene object.
class IZoneVisual {
public:
    virtual ~IZoneVisual() = default;
    virtual void TurnZoneOpaque(float /*distance*/) {}
    virtual void Destroy() {}
    // Blocking-tile parts: the cell's position (false when the visual has none) and the junction sprite for
    // the neighbours touching it.
    virtual bool CellPosition(rt::Vector2& /*out*/) const { return false; }
    virtual void DetermineBlockingTileJunction(bool /*left*/, bool /*right*/, bool /*up*/, bool /*down*/) {}
};

enum class ZoneVisualKind : int32_t {
    NoHeroArea,
    NoCardArea,
    GoalZone,
    LaserDoor,
    BlockingTilePart,
    FogBlocker,
    CannonTriggerHighlight,
};

class IMatchViewPools {
public:
    virtual ~IMatchViewPools() = default;
    // A view of that kind from its pool; null when the pool has none.
    virtual std::shared_ptr<IObjectView> GetFromPool(Ev::ObjectType) { return nullptr; }
    virtual std::shared_ptr<ILocationMarker> GetLocationMarker() { return nullptr; }
    virtual std::shared_ptr<ICardPlayedVisual> GetCardPlayedVisual() { return nullptr; }
};

// The in-match HUD.
class IMatchHud {
public:
    virtual ~IMatchHud() = default;
    virtual void SetMana(float, bool /*limited*/) {}
    virtual void SetManaSpent(float) {}
    virtual void InitMana(float /*max*/) {}
    virtual void UpdateGameTimer(int32_t) {}
    virtual void HideConnectingSplashScreen() {}
    virtual void SetCountdownText(int32_t, bool /*singleOpponent*/) {}
    virtual void SetCard(int32_t, const Card*) {}
    virtual void SetNextCard(const Card*) {}
    virtual void SetPowerCard(const Card*) {}
    virtual void SetPowerUsable(bool) {}
    virtual void SetNextCardCountDownFill(float) {}
    virtual void UpdateGoalCounter() {}
    virtual void UpdateGoalCounterRace(int32_t) {}
    virtual void UpdateObjectiveBar(float, bool /*animate*/, bool /*showLostHealth*/) {}
    virtual void UpdateRaceTracker(float, float, int32_t) {}
    // One more tracked object on the objective bar (a race opponent or an escorted object), drawn by its
    // picture; UpdateRaceTracker moves it by its index in the order of the calls.
    virtual void AddOpponentTracker(rt::Sprite* /*picture*/) {}
    virtual void ShowPvpPlayerHud(bool /*local*/, bool /*show*/) {}
    virtual void SetPlayerPictureInHud(bool /*local*/, const PlayerConfig*) {}
    virtual void SetHudScore(bool /*local*/, int32_t) {}
    virtual void UnselectCard(int32_t) {}
    virtual void OnCardPlayed(int32_t) {}
    virtual void OnPowerPlayed() {}
    virtual void StartCannonLightsAnimation(float) {}
    virtual void EnableFireCannonButton(bool) {}
    virtual bool IsHeroPowerReady() const { return false; }
    virtual void DisableMatchPointerInput() {}
    virtual void ShowGameOverWinOrLoseBanner(GameOverType, uint8_t /*winnerId*/) {}
    virtual void ShowGameOverCircularCurtain() {}
    virtual void SetGameOver(GameOverType, uint8_t /*lossReason*/) {}
    virtual void InitTopBar(bool /*singleOpponent*/, int32_t /*collectTotal*/, int32_t /*opponents*/) {}
    virtual void InitObjectivePanel(bool /*singleOpponent*/, int32_t /*collectTotal*/,
                                    int32_t /*opponents*/) {}
    // A main objective of the stage, named by its localization key, listed on the objective panel with its
    // picture.
    virtual void AddObjective(const std::string& /*nameLocKey*/, rt::Sprite* /*picture*/) {}
};

class IMatchCamera {
public:
    virtual ~IMatchCamera() = default;
    virtual void Initialize(const std::vector<LevelZone>&, int32_t /*cameraType*/, rt::Vector2 /*offset*/) {}
    virtual void SetLocalPlayer(IObjectView&) {}
    virtual void EnableGameOverFollowMode() {}
    virtual void OnZoneLocked(const LevelZone&) {}
    virtual bool IsMovingTooFast() const { return false; }
    virtual rt::Vector2 ScreenToWorld(rt::Vector2 screen) const { return screen; }
};

class Platform;
class IPlatformFeedback;

// The level art and the zone visuals.
class IMatchLevelView {
public:
    virtual ~IMatchLevelView() = default;
    virtual void ImportSprites(const GameLevels::Editor::Level&, bool /*usesPlaceholderWalls*/) {}
    // False while the import started by ImportSprites still runs (it may wait for the level's art set).
    virtual bool ImportDone() const { return true; }
    // Photographs the imported static art into background sprites, then removes the photographed objects.
    virtual void BakeBackground() {}
    virtual void RemovePlatforms2D(uint8_t) {}
    virtual void EnablePlatforms2D(uint8_t) {}
    virtual void ToggleStream(bool, rt::Vector2 /*bottomLeft*/, rt::Vector2Int /*size*/, int32_t /*type*/,
                              int32_t /*direction*/) {}
    // A visual of that kind over the box; null when the view makes none.
    virtual std::shared_ptr<IZoneVisual> CreateZoneVisual(ZoneVisualKind, rt::Vector2 /*center*/,
                                                          rt::Vector2 /*halfExtends*/, uint16_t /*groupId*/) {
        return nullptr;
    }
    // The reachability marker and glow sprites of a platform with geometry; null when the view makes none.
    virtual std::shared_ptr<IPlatformFeedback> CreatePlatformFeedback(const Platform&) { return nullptr; }
};

// The pointer, the hand strip, the dragged card and the tutorial dialog.
class IMatchInput {
public:
    virtual ~IMatchInput() = default;
    virtual rt::Vector2 PointerScreenPosition() const { return {}; }
    virtual bool PointerHeld() const { return false; }
    virtual bool PointerReleasedThisFrame() const { return false; }
    virtual bool IsMouseInsideCardsContainer(float /*screenY*/) const { return false; }
    // Snaps a dragged hand card back and makes it unselectable; false when none is dragged.
    virtual bool ResetDraggedCard() { return false; }
    virtual bool TutorialDisablesInputs() const { return false; }
};

// The play-position previews: they draw what the card-play rules decided and decide nothing.
class IVisualFeedbacks {
public:
    virtual ~IVisualFeedbacks() = default;
    // A card of that node is selected: the preview of its kind reads what it draws.
    virtual void Initialize(const CardModel::CardInteractionNode&) {}
    virtual void ShowInteractionFeedbacks(const PlayPreview&, bool /*isInCardsContainer*/, bool /*canPlay*/) {
    }
    virtual void HideInteractionFeedbacks(bool /*completelyHide*/) {}
};

// The chapter boss's visual behaviour, when the level has one.
class IBossVisual {
public:
    virtual ~IBossVisual() = default;
    virtual void ChangeQuadrant(const Ev::QuadSwitchEvent&) {}
    virtual void ChangePartState(const Ev::Ch3BossPartDamagingEvent&) {}
    virtual void Action(const Ev::BossCh3WeaponActionEvent&) {}
};

// The HUD's hero-power effects: the icon effect stops when the power is played.
class IHudEffects {
public:
    virtual ~IHudEffects() = default;
    virtual void StopIconActivated() {}
};

struct MatchViews {
    IMatchViewPools* pools = nullptr;
    IMatchHud* hud = nullptr;
    IMatchCamera* camera = nullptr;
    IMatchLevelView* level = nullptr;
    IMatchInput* input = nullptr;
    IVisualFeedbacks* feedbacks = nullptr;
    IBossVisual* boss = nullptr;
    IHudEffects* hudEffects = nullptr;  // the particle-system launcher of the HUD, when the scene has one

    // The same set with every empty member replaced by its no-op implementation.
    MatchViews WithDefaults() const;
};

}  // namespace ProjectVantor::Match
