#include "view/actors/ActorViewTemplates.h"

#include "RectTransform.h"
#include "Resources.h"
#include "Transform.h"
#include "animation/Animator.h"
#include "audio/AudioListener.h"
#include "rendering/LineRenderer.h"
#include "rendering/MeshRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "skeleton/SkeletonAnimator.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "view/actors/AnimationController.h"
#include "view/actors/Health.h"
#include "view/actors/ObjectGeneric.h"
#include "view/actors/PlayerController.h"
#include "view/actors/Projectile.h"
#include "view/input/ActionRangeDraw.h"
#include "view/input/AfflictedActorIndicator.h"
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::View {

namespace {

// Each part is looked up before it is made, so the same code binds a copy of a built view (whose component
// fields a copy does not carry) to its own parts.
rt::GameObject* Child(rt::GameObject* parent, const char* name) {
    if (rt::Transform* existing = parent->GetTransform()->Find(name)) return existing->GetGameObject();
    rt::GameObject* go = rt::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
}

template <class T>
T* Ensure(rt::GameObject* go) {
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
}

template <class T>
T* ChildWith(rt::GameObject* parent, const char* name) {
    return Ensure<T>(Child(parent, name));
}

// A status effect the view starts and stops itself (stun, teleport, regeneration ...): one made here waits to
// be played, so an idle view simulates no particles.
rt::ParticleSystem* OnDemandEffect(rt::GameObject* parent, const char* name) {
    rt::GameObject* go = Child(parent, name);
    if (auto* existing = go->GetComponent<rt::ParticleSystem>()) return existing;
    auto* effect = go->AddComponent<rt::ParticleSystem>();
    effect->Stop(false, rt::ParticleSystemStopBehavior::StopEmittingAndClear);
    effect->main.playOnAwake = false;
    return effect;
}

rt::Image* FilledImage(rt::GameObject* parent, const char* name) {
    auto* image = ChildWith<rt::Image>(parent, name);
    image->SetImageType(rt::Image::Type::Filled);
    image->SetFillMethod(rt::Image::FillMethod::Horizontal);
    image->SetFillAmount(1);
    return image;
}

// A range circle: the drawing and the line renderer it draws with, on the child `name`.
ActionRangeDraw* RangeDraw(rt::GameObject* root, const char* name) {
    rt::GameObject* go = Child(root, name);
    auto* line = Ensure<rt::LineRenderer>(go);
    auto* range = Ensure<ActionRangeDraw>(go);
    if (!range->lineRenderer) range->lineRenderer = line;
    return range;
}

// The bars are drawn by a world-space canvas on the view, under every screen canvas. A bar's root is placed
// in world units by its owner (`Health::Init`, the fill indicators); below it the parts are laid out in
// hundredths of a unit (the root's scale), so that the level text takes a whole font size.
constexpr float kBarUnit = 0.01f;
constexpr rt::Vector2 kHealthBarSize{120, 18}, kArmorBarSize{120, 8};
constexpr int kBarsSortingOrder = -100;

rt::RectTransform* Rect(rt::GameObject* go) {
    return static_cast<rt::RectTransform*>(go->AddComponent<rt::RectTransform>());
}

// `go` covers its parent's rectangle, less `inset` on every side.
void Stretch(rt::GameObject* go, float inset = 0) {
    rt::RectTransform* rect = Rect(go);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({-2 * inset, -2 * inset});
}

// `go` of `size` centred at `at` in its parent's centre.
void Place(rt::GameObject* go, rt::Vector2 size, rt::Vector2 at) {
    rt::RectTransform* rect = Rect(go);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
}

// A bar root: placed by its owner, its parts in hundredths of a unit.
rt::GameObject* BarRoot(rt::GameObject* canvas, const char* name, rt::Vector2 size) {
    rt::GameObject* go = Child(canvas, name);
    Place(go, size, {0, 0});
    go->GetTransform()->SetLocalScale({kBarUnit, kBarUnit, 1});
    return go;
}

rt::Sprite* BarSprite(const char* path) {
    return rt::Resources::Load<rt::Sprite>(path);
}

rt::GameObject* WorldCanvas(rt::GameObject* root) {
    rt::GameObject* go = Child(root, "Canvas");
    Place(go, {0, 0}, {0, 0});
    auto* canvas = Ensure<rt::Canvas>(go);
    canvas->SetRenderMode(rt::RenderMode::WorldSpace);
    canvas->SetSortingOrder(kBarsSortingOrder);
    return go;
}

rt::Image* BarFill(rt::GameObject* parent, const char* name, float inset) {
    rt::Image* image = FilledImage(parent, name);
    Stretch(image->GetGameObject(), inset);
    image->SetSprite(BarSprite("Art/UI/Fill"));
    image->SetRaycastTarget(false);
    return image;
}

// A round indicator filled clockwise from the top (the fill circle, the fill delay).
rt::Image* RoundFill(rt::GameObject* parent, const char* name) {
    rt::Image* image = FilledImage(parent, name);
    Stretch(image->GetGameObject());
    image->SetFillMethod(rt::Image::FillMethod::Radial360);
    image->SetSprite(BarSprite("Art/UI/Round"));
    image->SetRaycastTarget(false);
    return image;
}

// The bars shared by both views: health with its strips and level, armour with its refresh gauge, the hit
// overlay; the health bar is a dark track with the health left in the team's colour over it.
Health* AddBars(rt::GameObject* root, rt::GameObject* canvas, rt::Animator* animator,
                AnimationController* driver, rt::Renderer* skeletonRenderer, bool armour) {
    auto* health = Ensure<Health>(root);
    rt::GameObject* bars = BarRoot(canvas, "HealthBar", kHealthBarSize);
    health->_healthObject = bars;
    health->_healthBarBackgroundSprite = ChildWith<rt::Image>(bars, "Background");
    Stretch(health->_healthBarBackgroundSprite->GetGameObject());
    health->_healthBarBackgroundSprite->SetSprite(BarSprite("Art/UI/BarTrack"));
    health->_healthBarBackgroundSprite->SetRaycastTarget(false);
    health->_healthBarForegroundSpritePrevValue = BarFill(bars, "PreviousValue", 3);
    health->_healthBarForegroundSpriteEffect = BarFill(bars, "Effect", 3);
    health->_healthBarForegroundSprite = BarFill(bars, "Foreground", 3);
    // The level on a dark badge at the bar's left end.
    rt::GameObject* badge = Child(bars, "LevelBadge");
    Place(badge, {30, 30}, {-kHealthBarSize.x / 2 - 12, 0});
    auto* badgeImage = Ensure<rt::Image>(badge);
    badgeImage->SetSprite(BarSprite("Art/UI/Round"));
    badgeImage->SetColor({0.08f, 0.1f, 0.16f, 0.95f});
    badgeImage->SetRaycastTarget(false);
    health->_levelText = ChildWith<rt::Text>(bars, "Level");
    Place(health->_levelText->GetGameObject(), {30, 30}, {-kHealthBarSize.x / 2 - 12, 0});
    health->_levelText->SetFontSize(22);
    health->_levelText->SetFontStyle(rt::FontStyle::Bold);
    health->_levelText->SetAlignment(rt::TextAnchor::MiddleCenter);
    health->_levelText->SetHorizontalOverflow(rt::HorizontalWrapMode::Overflow);
    health->_levelText->SetColor(rt::Color::White());
    health->_levelText->SetRaycastTarget(false);
    health->_objectiveType = ChildWith<rt::Image>(bars, "ObjectiveIcon");
    Place(health->_objectiveType->GetGameObject(), {36, 36}, {kHealthBarSize.x / 2 + 22, 0});
    health->_objectiveType->SetPreserveAspect(true);
    health->_objectiveType->SetRaycastTarget(false);
    // Shown by an objective event only.
    health->_objectiveType->GetGameObject()->SetActive(false);
    if (armour) {
        rt::GameObject* armourBar = Child(bars, "ArmorBar");
        Place(armourBar, kArmorBarSize, {0, -(kHealthBarSize.y + kArmorBarSize.y) / 2 - 2});
        health->_armorBarParent = armourBar;
        health->_armorHealthBarForegroundSprite = BarFill(armourBar, "ArmorForeground", 0);
        health->_armorHealthBarForegroundSpritePrevValue = BarFill(armourBar, "ArmorPreviousValue", 0);
        health->_armorHealthBarForegroundSpriteEffect = BarFill(armourBar, "ArmorEffect", 0);
        health->_armorRefreshBarForegroundSprite = BarFill(armourBar, "ArmorRefresh", 0);
        health->_armorFull = ChildWith<rt::ParticleSystem>(armourBar, "ArmorFull");
        health->_armorDamaged = ChildWith<rt::ParticleSystem>(armourBar, "ArmorDamaged");
        health->_armorDepleted = ChildWith<rt::ParticleSystem>(armourBar, "ArmorDepleted");
        health->_armorHitForegroundSprite = ChildWith<rt::SpriteRenderer>(root, "ArmorHit");
    }
    // Drawn in this order: the track, the strips, the health left, the level's badge and its number.
    for (const char* part : {"Background", "PreviousValue", "Effect", "Foreground", "LevelBadge", "Level"})
        if (rt::Transform* t = bars->GetTransform()->Find(part)) t->SetAsLastSibling();
    health->_animator = animator;
    health->_animationController = driver;
    health->_renderer = skeletonRenderer;
    return health;
}

// What a hidden view hides of its bars.
std::vector<rt::Ref<rt::Image>> BarImages(Health& health) {
    std::vector<rt::Ref<rt::Image>> images{health._healthBarForegroundSprite, health._healthBarBackgroundSprite,
                                           health._healthBarForegroundSpritePrevValue,
                                           health._healthBarForegroundSpriteEffect};
    if (rt::GameObject* bars = health._healthObject.Get())
        if (rt::Transform* badge = bars->GetTransform()->Find("LevelBadge"))
            images.emplace_back(badge->GetGameObject()->GetComponent<rt::Image>());
    return images;
}

}  // namespace

rt::GameObject* BuildObjectView(bool projectile) {
    rt::GameObject* root = rt::GameObject::Create(projectile ? "Projectile" : "ObjectGeneric");
    root->SetActive(false);
    BindObjectView(*root, projectile);
    return root;
}

void BindObjectView(rt::GameObject& view, bool projectile) {
    rt::GameObject* root = &view;
    rt::GameObject* visual = Child(root, "Visual");
    rt::GameObject* skeletonObject = Child(visual, "Skeleton");
    auto* animator = Ensure<rt::Animator>(skeletonObject);
    auto* skeleton = Ensure<rt::SkeletonAnimator>(skeletonObject);
    skeleton->SetAnimator(animator);
    auto* mesh = Ensure<rt::MeshRenderer>(skeletonObject);
    auto* driver = Ensure<AnimationController>(root);
    driver->_anim = animator;
    driver->_skeleton = skeleton;
    driver->_headBoneName = "head";
    driver->_stunnedVfx = OnDemandEffect(root, "Stunned");
    auto* generic = Ensure<ObjectGeneric>(root);
    generic->_visualObject = visual;
    generic->_objectSpriteRenderer = ChildWith<rt::SpriteRenderer>(visual, "Sprite");
    generic->_debugSquareSprite = ChildWith<rt::SpriteRenderer>(visual, "DebugSquare");
    generic->_debugCircleSprite = ChildWith<rt::SpriteRenderer>(visual, "DebugCircle");
    generic->_animator = animator;
    generic->_skeletonAnimator = skeleton;
    generic->_animationController = driver;
    generic->_meshRenderer = mesh;
    rt::GameObject* canvas = WorldCanvas(root);
    generic->_canvasUI = canvas;
    rt::GameObject* fill = BarRoot(canvas, "FillCircle", {50, 50});
    generic->_fillCircle = fill;
    generic->_fillImage = RoundFill(fill, "Fill");
    generic->_teleportVFX = OnDemandEffect(root, "Teleport");
    generic->_objectHealth = AddBars(root, canvas, animator, driver, mesh, true);
    auto* visibility = Ensure<ObjectVisibilityChanger>(root);
    visibility->_objectRenderers = {generic->_objectSpriteRenderer, generic->_debugSquareSprite,
                                    generic->_debugCircleSprite, rt::Ref<rt::Renderer>(mesh)};
    visibility->_objectImages = BarImages(*generic->_objectHealth);
    auto* indicator = Ensure<AfflictedActorIndicator>(root);
    indicator->_indicatorGraphic = Child(root, "AfflictedIndicator");
    Ensure<rt::SpriteRenderer>(indicator->_indicatorGraphic.Get())
        ->SetSprite(rt::Sprite::CreatePlaceholder("AfflictedIndicator", 32, 32));
    indicator->_indicatorGraphic->SetActive(false);
    if (projectile) Ensure<Projectile>(root);
}

rt::GameObject* BuildHeroView() {
    rt::GameObject* root = rt::GameObject::Create("Player");
    root->SetActive(false);
    BindHeroView(*root);
    return root;
}

void BindHeroView(rt::GameObject& view) {
    rt::GameObject* root = &view;
    rt::GameObject* visuals = Child(root, "PlayerVisuals");
    auto* animator = Ensure<rt::Animator>(visuals);
    auto* skeleton = Ensure<rt::SkeletonAnimator>(visuals);
    skeleton->SetAnimator(animator);
    auto* mesh = Ensure<rt::MeshRenderer>(visuals);
    auto* driver = Ensure<AnimationController>(root);
    driver->_anim = animator;
    driver->_skeleton = skeleton;
    driver->_headBoneName = "head";
    driver->_footLeftBoneName = "foot_left";
    driver->_footRightBoneName = "foot_right";
    driver->_stunnedVfx = OnDemandEffect(root, "Stunned");
    driver->_healthRegenVfx = OnDemandEffect(root, "HealthRegen");
    driver->_armorRegenVfx = OnDemandEffect(root, "ArmorRegen");
    driver->_interuptableVfx = OnDemandEffect(root, "Interruptible");
    auto* player = Ensure<PlayerController>(root);
    player->_playerVisuals = visuals;
    player->_animationController = driver;
    player->_meshRenderer = mesh;
    player->_aimRenderer = ChildWith<rt::LineRenderer>(root, "AimLine");
    rt::GameObject* canvas = WorldCanvas(root);
    player->_canvasUI = canvas;
    player->_actionVisuals = Child(root, "ActionVisuals");
    rt::GameObject* delay = BarRoot(canvas, "FillDelayBackground", {50, 50});
    player->_fillDelayBG = Ensure<rt::Image>(delay);
    player->_fillDelayBG->SetSprite(BarSprite("Art/UI/Round"));
    player->_fillDelayBG->SetRaycastTarget(false);
    player->_fillDelayIndicator = RoundFill(delay, "FillDelay");
    player->_fXSlot = Child(root, "FxSlot")->GetTransform();
    player->_cannonVfx = OnDemandEffect(root, "CannonFx");
    player->_jetpackVfx = OnDemandEffect(root, "JetpackFx");
    player->_actionOnStartRangeDraw = RangeDraw(root, "ActionOnStartRange");
    player->_actionAtDestinationRangeDraw = RangeDraw(root, "ActionAtDestinationRange");
    Ensure<rt::AudioListener>(root);
    Health* bars = AddBars(root, canvas, animator, driver, mesh, true);
    auto* visibility = Ensure<ObjectVisibilityChanger>(root);
    visibility->_objectRenderers = {rt::Ref<rt::Renderer>(mesh)};
    visibility->_objectImages = BarImages(*bars);
}

}  // namespace ProjectVantor::View
