#include "view/actors/ActorViewTemplates.h"

#include "Transform.h"
#include "animation/Animator.h"
#include "audio/AudioListener.h"
#include "rendering/LineRenderer.h"
#include "rendering/MeshRenderer.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "skeleton/SkeletonAnimator.h"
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

// The bars shared by both views: health with its strips, armour with its refresh gauge, the hit overlay.
Health* AddBars(rt::GameObject* root, rt::GameObject* canvas, rt::Animator* animator,
                AnimationController* driver, rt::Renderer* skeletonRenderer, bool armour) {
    auto* health = Ensure<Health>(root);
    rt::GameObject* bars = Child(canvas, "HealthBar");
    health->_healthObject = bars;
    health->_healthBarBackgroundSprite = ChildWith<rt::Image>(bars, "Background");
    health->_healthBarForegroundSpritePrevValue = FilledImage(bars, "PreviousValue");
    health->_healthBarForegroundSpriteEffect = FilledImage(bars, "Effect");
    health->_healthBarForegroundSprite = FilledImage(bars, "Foreground");
    health->_levelText = ChildWith<rt::Text>(bars, "Level");
    health->_objectiveType = ChildWith<rt::Image>(bars, "ObjectiveIcon");
    if (armour) {
        rt::GameObject* armourBar = Child(bars, "ArmorBar");
        health->_armorBarParent = armourBar;
        health->_armorHealthBarForegroundSprite = FilledImage(armourBar, "ArmorForeground");
        health->_armorHealthBarForegroundSpritePrevValue = FilledImage(armourBar, "ArmorPreviousValue");
        health->_armorHealthBarForegroundSpriteEffect = FilledImage(armourBar, "ArmorEffect");
        health->_armorRefreshBarForegroundSprite = FilledImage(armourBar, "ArmorRefresh");
        health->_armorFull = ChildWith<rt::ParticleSystem>(armourBar, "ArmorFull");
        health->_armorDamaged = ChildWith<rt::ParticleSystem>(armourBar, "ArmorDamaged");
        health->_armorDepleted = ChildWith<rt::ParticleSystem>(armourBar, "ArmorDepleted");
        health->_armorHitForegroundSprite = ChildWith<rt::SpriteRenderer>(root, "ArmorHit");
    }
    health->_animator = animator;
    health->_animationController = driver;
    health->_renderer = skeletonRenderer;
    return health;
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
    driver->_stunnedVfx = ChildWith<rt::ParticleSystem>(root, "Stunned");
    auto* generic = Ensure<ObjectGeneric>(root);
    generic->_visualObject = visual;
    generic->_objectSpriteRenderer = ChildWith<rt::SpriteRenderer>(visual, "Sprite");
    generic->_debugSquareSprite = ChildWith<rt::SpriteRenderer>(visual, "DebugSquare");
    generic->_debugCircleSprite = ChildWith<rt::SpriteRenderer>(visual, "DebugCircle");
    generic->_animator = animator;
    generic->_skeletonAnimator = skeleton;
    generic->_animationController = driver;
    generic->_meshRenderer = mesh;
    rt::GameObject* canvas = Child(root, "Canvas");
    generic->_canvasUI = canvas;
    rt::GameObject* fill = Child(canvas, "FillCircle");
    generic->_fillCircle = fill;
    generic->_fillImage = FilledImage(fill, "Fill");
    generic->_teleportVFX = ChildWith<rt::ParticleSystem>(root, "Teleport");
    generic->_objectHealth = AddBars(root, canvas, animator, driver, mesh, true);
    auto* visibility = Ensure<ObjectVisibilityChanger>(root);
    visibility->_objectRenderers = {generic->_objectSpriteRenderer, generic->_debugSquareSprite,
                                    generic->_debugCircleSprite, rt::Ref<rt::Renderer>(mesh)};
    visibility->_objectImages = {generic->_objectHealth->_healthBarForegroundSprite,
                                 generic->_objectHealth->_healthBarBackgroundSprite};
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
    driver->_stunnedVfx = ChildWith<rt::ParticleSystem>(root, "Stunned");
    driver->_healthRegenVfx = ChildWith<rt::ParticleSystem>(root, "HealthRegen");
    driver->_armorRegenVfx = ChildWith<rt::ParticleSystem>(root, "ArmorRegen");
    driver->_interuptableVfx = ChildWith<rt::ParticleSystem>(root, "Interruptible");
    auto* player = Ensure<PlayerController>(root);
    player->_playerVisuals = visuals;
    player->_animationController = driver;
    player->_meshRenderer = mesh;
    player->_aimRenderer = ChildWith<rt::LineRenderer>(root, "AimLine");
    rt::GameObject* canvas = Child(root, "Canvas");
    player->_canvasUI = canvas;
    player->_actionVisuals = Child(root, "ActionVisuals");
    player->_fillDelayBG = ChildWith<rt::Image>(canvas, "FillDelayBackground");
    player->_fillDelayIndicator = FilledImage(player->_fillDelayBG->GetGameObject(), "FillDelay");
    player->_fXSlot = Child(root, "FxSlot")->GetTransform();
    player->_cannonVfx = ChildWith<rt::ParticleSystem>(root, "CannonFx");
    player->_jetpackVfx = ChildWith<rt::ParticleSystem>(root, "JetpackFx");
    player->_actionOnStartRangeDraw = RangeDraw(root, "ActionOnStartRange");
    player->_actionAtDestinationRangeDraw = RangeDraw(root, "ActionAtDestinationRange");
    Ensure<rt::AudioListener>(root);
    Health* bars = AddBars(root, canvas, animator, driver, mesh, true);
    auto* visibility = Ensure<ObjectVisibilityChanger>(root);
    visibility->_objectRenderers = {rt::Ref<rt::Renderer>(mesh)};
    visibility->_objectImages = {bars->_healthBarForegroundSprite, bars->_healthBarBackgroundSprite};
}

}  // namespace ProjectVantor::View
