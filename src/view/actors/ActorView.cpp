/*
 * Forwards the match's calls to components looked up on the view's root at each call, so a missing
 * component or root makes a call do nothing or give a default answer. The pool tracks its views in
 * _views and keeps idle ones for reuse in _free. Get tries the source, then _free, then the
 * builder, and marks the view _inUse; Return acts only on a view so marked and clears the mark. A
 * view reaches its pool through _pool, which the pool's destructor sets to null.
 */
#include "view/actors/ActorView.h"

#include <algorithm>

#include "Transform.h"
#include "audio/AudioEngine.h"
#include "cardmodel/Card.h"
#include "gamedata/ObjectConfigKinds.h"
#include "match/controller/RunningMatch.h"
#include "net/simulation/SimulationEvents.h"
#include "view/actors/AnimationController.h"
#include "view/actors/Health.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/Projectile.h"
#include "view/input/AfflictedActorIndicator.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::View {

ActorView::ActorView(Messages::ObjectType kind, rt::GameObject* root) : _kind(kind), _root(root) {}

ObjectGeneric* ActorView::Generic() const {
    return _root ? _root->GetComponent<ObjectGeneric>() : nullptr;
}
Projectile* ActorView::GetProjectile() const {
    return _root ? _root->GetComponent<Projectile>() : nullptr;
}
PlayerController* ActorView::Player() const {
    return _root ? _root->GetComponent<PlayerController>() : nullptr;
}
Health* ActorView::Bars() const {
    return _root ? _root->GetComponent<View::Health>() : nullptr;
}
AnimationController* ActorView::Driver() const {
    return _root ? _root->GetComponent<AnimationController>() : nullptr;
}

std::string ActorView::Name() const {
    return _root ? _root->GetName() : std::string();
}

rt::Vector2 ActorView::Position() const {
    if (!_root) return {};
    const rt::Vector3 p = _root->GetTransform()->GetPosition();
    return {p.x, p.y};
}

void ActorView::SetPosition(rt::Vector2 p) {
    if (_root) _root->GetTransform()->SetPosition({p.x, p.y, 0});
}

void ActorView::SetActive(bool active) {
    if (_root) _root->SetActive(active);
}

void ActorView::ReturnToPool() {
    if (!_inUse) return;
    // _inUse must still be set here, because Return ignores a view that isn't in use; clearing it
    // first would keep the view from ever getting back to the pool. The lines after this branch
    // serve a view without a pool.
    if (_pool) {
        _pool->Return(*this);
        return;
    }
    _inUse = false;
    if (_root) _root->SetActive(false);
}

Match::IObjectCenter* ActorView::Center() {
    // A projectile view carries an ObjectGeneric as well, so the projectile has to be tried first
    // or its generic part would answer for it.
    if (auto* p = GetProjectile(); p && IsProjectile()) return p;
    if (auto* g = Generic()) return g;
    return Player();
}

Match::IAnimationController* ActorView::Animation() {
    return Driver();
}
Match::IHealthView* ActorView::Health() {
    return Bars();
}

const ObjectConfig* ActorView::Config() const {
    if (auto* g = Generic()) return g->GetObjectConfig();
    if (auto* p = Player()) return p->GetPlayerConfig();
    return nullptr;
}

void ActorView::PostSound(Match::ObjectSound sound, const Match::Card* card) {
    using S = Match::ObjectSound;
    rt::GameObject* emitter = _root.Get();
    if (!emitter) return;
    // A card brings its own sound, so this case is settled before the config is needed and plays
    // even on a view without one.
    if (sound == S::CardPlayed) {
        if (card && !card->_soundEvent.empty()) rt::AudioEngine::PostEvent(card->_soundEvent, emitter);
        return;
    }
    const ObjectConfig* config = Config();
    if (!config) return;
    if (ObjectGeneric* generic = Generic(); generic && generic->GameObjectForWwise())
        emitter = generic->GameObjectForWwise();
    else if (PlayerController* hero = Player(); hero && hero->PlayerHealth() && sound == S::ArmorHit)
        emitter = hero->PlayerHealth()->GetGameObject();
    // Picks the event and switch as pointers into the config, so nothing is copied. A sound
    // without a case gives two nulls, and both checks below then skip it.
    const auto [event, sw] = [&]() -> std::pair<const rt::AudioEvent*, const rt::AudioSwitch*> {
        switch (sound) {
            case S::Destroyed:
                return {&config->EventOnDestroyed(), &config->SwitchOnDestroyed()};
            case S::Hit:
                return {&config->EventOnHit(), &config->SwitchOnHit()};
            case S::Healed:
                return {&config->EventOnHealed(), &config->SwitchOnHealed()};
            case S::ArmorHit:
                return {&config->EventOnArmorHit(), &config->SwitchOnArmorHit()};
            default:
                return {nullptr, nullptr};
        }
    }();
    if (event && event->IsValid()) event->Post(emitter);
    if (sw && sw->IsValid()) sw->SetValue(emitter);
}

void ActorView::Init(const ObjectConfig& config, rt::Color colour, uint32_t index, uint8_t playerId,
                     rt::Vector2 start, const rt::Vector2* custom, uint8_t level) {
    if (_root) _root->SetName(IsProjectile() ? "Projectile" : "ObjectGeneric");
    const auto* projectileConfig = dynamic_cast<const ProjectileConfig*>(&config);
    // Both the component and the config must be of the projectile kind. A projectile view given a
    // plain ObjectConfig gets null from the cast and is set up through its ObjectGeneric instead.
    if (auto* p = GetProjectile(); p && projectileConfig) {
        p->Init(*projectileConfig, colour, static_cast<int>(index), playerId, start, custom, level);
    } else if (auto* g = Generic()) {
        g->Init(config, colour, static_cast<int>(index), playerId, start, custom, level);
    }
    if (auto* indicator = _root ? _root->GetComponent<AfflictedActorIndicator>() : nullptr) {
        indicator->Init(Center(), config, playerId, Match::RunningMatch::LocalPlayerId());
    }
}

bool ActorView::Destroyed() {
    auto* g = Generic();
    return g && g->Destroyed();
}

bool ActorView::HasSpawned() const {
    auto* g = Generic();
    return g && g->HasSpawned();
}

void ActorView::OnSpawned() {
    if (auto* g = Generic()) g->OnSpawned();
}

void ActorView::InitTeslaLine(Match::IObjectView& other) {
    auto* mine = Generic();
    auto* theirs = dynamic_cast<ActorView*>(&other);
    if (mine && theirs) mine->InitTeslaLine(theirs->Generic());
}

void ActorView::FlipParticleSystemXForDirection(float x) {
    if (auto* g = Generic()) g->FlipParticleSystemXForDirection(x);
}

void ActorView::SetFillValue(float fill, rt::Color colour) {
    if (auto* g = Generic()) g->SetFillValue(fill, colour);
}

void ActorView::SetLookAtPosition(rt::Vector2 p) {
    if (auto* g = Generic()) g->SetLookAtPosition(p);
}

void ActorView::ProjectileSetTimescale(float s) {
    if (auto* p = GetProjectile()) p->SetTimescale(s);
}

void ActorView::ProjectileWasMoved(rt::Vector2 d, rt::Vector2 at) {
    if (auto* p = GetProjectile()) p->WasMoved({d.x, d.y, 0}, {at.x, at.y, 0});
}

void ActorView::ProjectileOnDeath() {
    if (auto* p = GetProjectile()) p->OnDeath();
}

void ActorView::ProjectileOnHit() {
    auto* bars = Bars();
    // Without a health component the hit is reported at ratio 1, as if at full health.
    if (auto* p = GetProjectile()) p->OnHit(bars ? bars->HealthRatio() : 1);
}

void ActorView::ProjectileFxBehaviour(const Messages::FxBehaviourEvent& e) {
    if (auto* p = GetProjectile()) p->FxBehaviour(e.FxBehaviour());
}

void ActorView::InitPlayer(const PlayerConfig* config, rt::Color colour, uint8_t playerId, rt::Vector2 start,
                           bool isLocal, uint8_t level) {
    if (auto* p = Player()) p->Init(config, colour, playerId, start, isLocal, level);
}

void ActorView::InterruptAction() {
    if (auto* p = Player()) p->InterruptAction();
}

bool ActorView::IsGrounded() const {
    if (auto* p = Player()) return p->IsGrounded();
    auto* d = Driver();
    // With neither a player nor an animation driver to ask, the view counts as grounded.
    return !d || d->IsGrounded();
}

bool ActorView::HasMovedDuringLastUpdate() const {
    auto* p = Player();
    return p && p->HasMovedDuringLastUpdate();
}

void ActorView::HideActionVisuals() {
    if (auto* p = Player()) p->HideActionVisuals();
}

void ActorView::HideCanvasUI() {
    if (auto* p = Player()) p->HideCanvasUI();
}

void ActorView::SetVisibility(Messages::VisibilityType type, uint32_t localPlayerId) {
    if (auto* v = _root ? _root->GetComponent<ObjectVisibilityChanger>() : nullptr)
        v->SetVisibility(type, localPlayerId);
}

ActorViewPool::ActorViewPool(Messages::ObjectType kind, Builder builder, int initialSize, Source source)
    : _kind(kind), _builder(std::move(builder)), _source(std::move(source)) {
    // A build that fails is skipped, so the pool may start with fewer views than initialSize; Get
    // tries to build again when _free is empty.
    for (int i = 0; i < initialSize; ++i)
        if (auto view = Make()) _free.push_back(std::move(view));
}

ActorViewPool::~ActorViewPool() {
    for (auto& view : _views) {
        // Shared pointers can keep a view alive after the pool; with _pool cleared, its
        // ReturnToPool takes the branch without a pool instead of calling into a destroyed object.
        view->_pool = nullptr;
        if (view->_pooled) continue;  // the engine pool owns its copies
        // A root in use is left to whoever still holds its view.
        if (rt::GameObject* root = view->_root.Get(); root && !view->_inUse) rt::Destroy(root);
    }
}

// Adds the new view to _views but not to _free: the constructor puts it there itself, while Get
// hands it straight out. The root stays inactive until Get activates it.
std::shared_ptr<ActorView> ActorViewPool::Make() {
    rt::GameObject* root = _builder ? _builder() : nullptr;
    if (!root) return nullptr;
    root->SetActive(false);
    auto view = std::make_shared<ActorView>(_kind, root);
    view->_pool = this;
    _views.push_back(view);
    return view;
}

std::shared_ptr<ActorView> ActorViewPool::FromSource() {
    CobbalEngine::Pooling::IPooledObject* copy = _source ? _source() : nullptr;
    rt::GameObject* root = copy ? copy->GetGameObject() : nullptr;
    if (!root) return nullptr;
    // A copy keeps its view between uses.
    std::erase_if(_views, [](const std::shared_ptr<ActorView>& v) { return v->_pooled && !v->Root(); });
    // Views are matched by root, so a copy that the source hands out a second time gets its
    // earlier ActorView back and _views gains no duplicate entry.
    std::shared_ptr<ActorView> view;
    for (auto& v : _views)
        if (v->Root() == root) view = v;
    if (!view) {
        view = std::make_shared<ActorView>(_kind, root);
        view->_pool = this;
        _views.push_back(view);
    }
    view->_pooled.Reset(copy);
    // Marks which use of the copy this view stands for. If 4 is stored here and the copy reads 5
    // when Return runs, it belongs to a later use and isn't sent back.
    view->_pooledGeneration = copy->Generation();
    return view;
}

std::shared_ptr<ActorView> ActorViewPool::Get() {
    if (std::shared_ptr<ActorView> pooled = FromSource()) {
        pooled->_inUse = true;
        ++_active;
        pooled->Root()->SetActive(true);
        return pooled;
    }
    // A copy destroyed from outside is dropped rather than handed out.
    std::erase_if(_free, [](const std::shared_ptr<ActorView>& v) { return !v->Root(); });
    std::shared_ptr<ActorView> view;
    if (!_free.empty()) {
        view = std::move(_free.back());
        _free.pop_back();
    } else {
        view = Make();
    }
    // Checked before the count goes up, so a failed build doesn't leave _active one too high.
    if (!view) return nullptr;
    view->_inUse = true;
    ++_active;
    view->Root()->SetActive(true);
    return view;
}

void ActorViewPool::Return(ActorView& view) {
    if (!view._inUse) return;
    // Cleared before the copy goes back, so a nested call to Return for this view would stop at
    // the check above and _active would drop only once.
    view._inUse = false;
    --_active;
    if (view._pooled) {
        // The wrapper resets the view on its way back; a copy taken again since is left alone.
        if (auto* copy = view._pooled.Get(); copy && copy->Generation() == view._pooledGeneration)
            copy->ReturnToPool();
        return;
    }
    if (auto* visibility = view.Root() ? view.Root()->GetComponent<ObjectVisibilityChanger>() : nullptr)
        visibility->ShowAgain();
    // A projectile view has two parts holding state from its last use, so both are reset, the
    // generic one first. Other views reset just their ObjectGeneric, if they have one.
    if (auto* p = view.GetProjectile(); p && view.IsProjectile()) {
        if (auto* g = view.Generic()) g->Reset();
        p->Reset();
    } else if (auto* g = view.Generic()) {
        g->Reset();
    }
    if (rt::GameObject* root = view.Root()) {
        root->GetTransform()->SetPositionAndRotation(rt::Vector3::Zero(), rt::Quaternion::Identity());
        root->SetActive(false);
    }
    // The caller passes a plain reference, so the shared pointer that already owns the view is
    // looked up in _views; making a new one from the address would delete the view twice. A view
    // whose root is gone is also put in _free, and the next Get that reaches _free drops it.
    for (auto& v : _views)
        if (v.get() == &view) _free.push_back(v);
}

}  // namespace ProjectVantor::View
