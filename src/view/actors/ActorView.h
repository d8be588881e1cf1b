// ActorView: one pooled hero, object or projectile view as the match controller sees it (IObjectView),
// forwarding to the components on its scene object. ActorViewPool hands them out and takes them back: a
// returned view is reset (ObjectGeneric.Reset, Projectile.Reset) and deactivated, and a second return of the
// same use does nothing. A view outliving its pool still answers; its return then only deactivates it.
// Given a source, the pool takes its copies from the engine's pool of the view's pooled wrapper and gives
// them back there (the wrapper resets them); it builds its own only while the source has none.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "GameObject.h"
#include "engine/pooling/IPooledObject.h"
#include "match/controller/MatchViews.h"

namespace ProjectVantor::View {

class ActorViewPool;
class AnimationController;
class Health;
class ObjectGeneric;
class PlayerController;
class Projectile;

class ActorView final : public Match::IObjectView {
public:
    ActorView(Messages::ObjectType kind, rt::GameObject* root);

    rt::GameObject* Root() const { return _root.Get(); }
    ObjectGeneric* Generic() const;
    Projectile* GetProjectile() const;
    PlayerController* Player() const;
    View::Health* Bars() const;
    AnimationController* Driver() const;
    bool InUse() const { return _inUse; }

    std::string Name() const override;
    rt::Vector2 Position() const override;
    void SetPosition(rt::Vector2 position) override;
    void SetActive(bool active) override;
    void ReturnToPool() override;
    Match::IObjectCenter* Center() override;
    Match::IAnimationController* Animation() override;
    Match::IHealthView* Health() override;
    const ObjectConfig* Config() const override;
    // On the object's audio emitter; a hero's armour hit on its health bar; a card on the view's object.
    void PostSound(Match::ObjectSound sound, const Match::Card* card = nullptr) override;
    void Init(const ObjectConfig&, rt::Color, uint32_t index, uint8_t playerId, rt::Vector2 start,
              const rt::Vector2* customColliderSize, uint8_t level) override;
    bool IsProjectile() const override { return _kind == Messages::ObjectType::Projectile; }
    bool IsGeneric() const override { return _kind == Messages::ObjectType::ObjectGeneric; }
    bool IsPlayer() const override { return _kind == Messages::ObjectType::Player; }
    bool Destroyed() override;
    bool HasSpawned() const override;
    void OnSpawned() override;
    void InitTeslaLine(Match::IObjectView& otherTower) override;
    void FlipParticleSystemXForDirection(float directionX) override;
    void SetFillValue(float fill, rt::Color colour) override;
    void SetLookAtPosition(rt::Vector2 position) override;
    void ProjectileSetTimescale(float timeScale) override;
    void ProjectileWasMoved(rt::Vector2 direction, rt::Vector2 position) override;
    void ProjectileOnDeath() override;
    void ProjectileOnHit() override;
    void ProjectileFxBehaviour(const Messages::FxBehaviourEvent&) override;
    void InitPlayer(const PlayerConfig*, rt::Color, uint8_t playerId, rt::Vector2 start, bool isLocal,
                    uint8_t level) override;
    void InterruptAction() override;
    bool IsGrounded() const override;
    bool HasMovedDuringLastUpdate() const override;
    void HideActionVisuals() override;
    void HideCanvasUI() override;
    void SetVisibility(Messages::VisibilityType type, uint32_t localPlayerId) override;

private:
    friend class ActorViewPool;
    Messages::ObjectType _kind;
    rt::Ref<rt::GameObject> _root;
    ActorViewPool* _pool = nullptr;
    bool _inUse = false;
    rt::Ref<CobbalEngine::Pooling::IPooledObject> _pooled;  // set for a copy of an engine pool
    int _pooledGeneration = 0;
};

class ActorViewPool {
public:
    using Builder = std::function<rt::GameObject*()>;
    using Source = std::function<CobbalEngine::Pooling::IPooledObject*()>;
    ActorViewPool(Messages::ObjectType kind, Builder builder, int initialSize, Source source = {});
    ~ActorViewPool();
    ActorViewPool(const ActorViewPool&) = delete;
    ActorViewPool& operator=(const ActorViewPool&) = delete;

    // A ready view, activated; the pool grows when every view is in use. Null when no view can be built.
    std::shared_ptr<ActorView> Get();
    void Return(ActorView& view);
    int ActiveCount() const { return _active; }
    int Size() const { return static_cast<int>(_views.size()); }

private:
    std::shared_ptr<ActorView> Make();
    std::shared_ptr<ActorView> FromSource();
    Messages::ObjectType _kind;
    Builder _builder;
    Source _source;
    std::vector<std::shared_ptr<ActorView>> _views, _free;
    int _active = 0;
};

}  // namespace ProjectVantor::View
