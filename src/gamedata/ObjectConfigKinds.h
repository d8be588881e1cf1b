// The object configuration kinds, one per object layer, and the armor tuning of heroes.
#pragma once

#include "gamedata/ObjectConfig.h"

// A hero's object configuration.
class PlayerConfig : public ObjectConfig {
    RT_OBJECT(PlayerConfig, ObjectConfig, "PlayerConfig")
public:
    // The layer is a constant of the class, not a field, so changing a hero's layer takes a code
    // change. In the next line the leading :: is needed because the method hides the type of the
    // same name inside the class.
    Layers::Layer ObjectLayer() const override { return Layers::Layer::PLAYER; }
    ::ObjectType ObjectType() const override { return ::ObjectType::Player; }

    const std::string& DefaultHelmetSkin() const { return m_defaultHelmetSkin; }
    const SceneObjectTemplateRef& HeroPowerStartFX() const { return _heroPowerStartFX; }
    const SoundEvent& WwiseEventOnPowerStart() const { return _wwiseEventOnPowerStart; }
    const SceneObjectTemplateRef& HeroPowerEndFX() const { return _heroPowerEndFX; }
    const SoundEvent& WwiseEventOnPowerEnd() const { return _wwiseEventOnPowerEnd; }
    const SpriteRef& PlayerHudPicture() const { return m_playerHudPicture; }
    const SpriteRef& OpponentHudPicture() const { return m_opponentHudPicture; }

    // Passes each field to the visitor by name and by reference, so one routine serves visitors
    // that read and visitors that write. A member template cannot be virtual, so it must be called
    // on the concrete type; called through ObjectConfig, it would leave out the fields below.
    template <class V>
    void Reflect(V& v) {
        // Hands over the inherited fields too; without this call the visitor would see only the
        // ones declared here.
        ObjectConfig::Reflect(v);
        // The name is a separate string, so renaming a member leaves the name the visitor sees
        // unchanged.
        v("m_defaultHelmetSkin", m_defaultHelmetSkin);
        v("_heroPowerStartFX", _heroPowerStartFX);
        v("_wwiseEventOnPowerStart", _wwiseEventOnPowerStart);
        v("_heroPowerEndFX", _heroPowerEndFX);
        v("_wwiseEventOnPowerEnd", _wwiseEventOnPowerEnd);
        v("m_playerHudPicture", m_playerHudPicture);
        v("m_opponentHudPicture", m_opponentHudPicture);
    }

protected:
    // Holds until a visitor or a subclass writes another name.
    std::string m_defaultHelmetSkin = "default_Helmet";
    SceneObjectTemplateRef _heroPowerStartFX;
    SoundEvent _wwiseEventOnPowerStart;
    SceneObjectTemplateRef _heroPowerEndFX;
    SoundEvent _wwiseEventOnPowerEnd;
    SpriteRef m_playerHudPicture;
    SpriteRef m_opponentHudPicture;
};

// Look and landing behaviour of a projectile. The trail and landing values can also be set from
// code, while the flags and effects without setters change only through Reflect or a subclass.
class ProjectileConfig : public ObjectConfig {
    RT_OBJECT(ProjectileConfig, ObjectConfig, "ProjectileConfig")
public:
    Layers::Layer ObjectLayer() const override { return Layers::Layer::PROJECTILE; }
    ::ObjectType ObjectType() const override { return ::ObjectType::Projectile; }

    bool FacesMovementDirection() const { return _facesMovementDirection; }
    const SceneObjectTemplateRef& MuzzleFlash() const { return _muzzleFlash; }
    const SceneObjectTemplateRef& TrailEffect() const { return _trailEffect; }
    const SceneObjectTemplateRef& OnHitEffect() const { return _onHitEffect; }
    const SceneObjectTemplateRef& OnDeathEffect() const { return _onDeathEffect; }
    rt::Color ProjectileColor() const { return _projectileColor; }
    // White doubles as "no override": the default colour gives false and pure red gives true. A
    // projectile deliberately set to white therefore cannot be told from one left at the default.
    bool ProjectileHasColorOverride() const { return !(_projectileColor == rt::Color::White()); }
    // Trail opacity factor at zero health; a hit sets the factor to Lerp(this, 1, health ratio).
    float TrailFadeMinimum() const { return _trailFadeMinimum; }
    void SetTrailFadeMinimum(float value) { _trailFadeMinimum = value; }
    bool OnLandedBehaviour() const { return _onLandedBehaviour; }
    void SetOnLandedBehaviour(bool value) { _onLandedBehaviour = value; }
    // Returns a reference to the stored list, so SetOnLandingEffect invalidates iterators and
    // element references taken from it.
    const std::vector<SceneObjectTemplateRef>& OnLandingEffect() const { return _onLandingEffect; }
    // Replaces the whole list rather than appending. Taking it by value lets a caller move its
    // vector in without a copy.
    void SetOnLandingEffect(std::vector<SceneObjectTemplateRef> value) {
        _onLandingEffect = std::move(value);
    }
    bool RemoveTrailOnLanding() const { return _removeTrailOnLanding; }
    void SetRemoveTrailOnLanding(bool value) { _removeTrailOnLanding = value; }

    template <class V>
    void Reflect(V& v) {
        ObjectConfig::Reflect(v);
        v("_facesMovementDirection", _facesMovementDirection);
        v("_muzzleFlash", _muzzleFlash);
        v("_trailEffect", _trailEffect);
        v("_onHitEffect", _onHitEffect);
        v("_onDeathEffect", _onDeathEffect);
        v("_projectileColor", _projectileColor);
        v("_trailFadeMinimum", _trailFadeMinimum);
        v("_onLandedBehaviour", _onLandedBehaviour);
        v("_onLandingEffect", _onLandingEffect);
        v("_removeTrailOnLanding", _removeTrailOnLanding);
    }

protected:
    bool _facesMovementDirection = false;
    SceneObjectTemplateRef _muzzleFlash;
    SceneObjectTemplateRef _trailEffect;
    SceneObjectTemplateRef _onHitEffect;
    SceneObjectTemplateRef _onDeathEffect;
    rt::Color _projectileColor = rt::Color::White();
    // With 0.25, a hit that leaves half health gives Lerp(0.25, 1, 0.5) = 0.625, and full health
    // gives 1.
    float _trailFadeMinimum = 0.25f;
    bool _onLandedBehaviour = false;
    std::vector<SceneObjectTemplateRef> _onLandingEffect;
    bool _removeTrailOnLanding = false;
};

// Defines a kind that differs from its base only in its layer. Its Reflect forwards to the base
// and adds no fields, and ObjectType is not overridden, so the base's answer stands. A kind that
// needs its own fields has to be written out as a class, like those above.
#define CONTENT_SIMPLE_OBJECT_CONFIG_(Kind, Base, LayerValue)                            \
    class Kind : public Base {                                                           \
        RT_OBJECT(Kind, Base, #Kind)                                                     \
    public:                                                                              \
        Layers::Layer ObjectLayer() const override { return Layers::Layer::LayerValue; } \
        template <class V>                                                               \
        void Reflect(V& v) {                                                             \
            Base::Reflect(v);                                                            \
        }                                                                                \
    };

// TrapNoAggroConfig derives from TrapConfig, so it has to come after it, and code that accepts a
// TrapConfig accepts it as well; only the layer separates the two.
CONTENT_SIMPLE_OBJECT_CONFIG_(PlatformConfig, ObjectConfig, PLATFORM)
CONTENT_SIMPLE_OBJECT_CONFIG_(WallConfig, ObjectConfig, WALL)
CONTENT_SIMPLE_OBJECT_CONFIG_(TrapConfig, ObjectConfig, TRAP)
CONTENT_SIMPLE_OBJECT_CONFIG_(TrapNoAggroConfig, TrapConfig, TRAPNOAGGRO)
CONTENT_SIMPLE_OBJECT_CONFIG_(SwitchConfig, ObjectConfig, SWITCH)
CONTENT_SIMPLE_OBJECT_CONFIG_(NpcConfig, ObjectConfig, NPC)
CONTENT_SIMPLE_OBJECT_CONFIG_(CollectibleConfig, ObjectConfig, COLLECTIBLE)
CONTENT_SIMPLE_OBJECT_CONFIG_(DefaultConfig, ObjectConfig, DEFAULT)

#undef CONTENT_SIMPLE_OBJECT_CONFIG_

// An object that is one part of a boss; its visual behaviour names how that part is drawn.
class ComponentConfig : public ObjectConfig {
    RT_OBJECT(ComponentConfig, ObjectConfig, "ComponentConfig")
public:
    // The value is written out and the underlying type is fixed at 32 bits, so the number behind a
    // name does not depend on its position in the list.
    enum class VisualBehaviorComponent : int32_t { Grumwald = 0 };

    // The same layer as DefaultConfig, so the layer alone does not tell a boss part from a default
    // object.
    Layers::Layer ObjectLayer() const override { return Layers::Layer::DEFAULT; }
    VisualBehaviorComponent VisualBehaviour() const { return _visualBehaviour; }
    void SetVisualBehaviour(VisualBehaviorComponent value) { _visualBehaviour = value; }

    template <class V>
    void Reflect(V& v) {
        ObjectConfig::Reflect(v);
        v("_visualBehaviour", _visualBehaviour);
    }

protected:
    VisualBehaviorComponent _visualBehaviour = VisualBehaviorComponent::Grumwald;
};

// A hero's armor tuning (simulation).
class ArmorConfig : public rt::ScriptableObject {
    // Derives straight from ScriptableObject, so unlike the kinds above it has no object layer and
    // cannot be used as an ObjectConfig.
    RT_OBJECT(ArmorConfig, rt::ScriptableObject, "ArmorConfig")
public:
    // Whole numbers only: a rate such as 2.5 per second cannot be stored here.
    int32_t m_regenPerSecond = 0;
    float m_refreshTime = 0;  // seconds before the armor refreshes
    int32_t m_hpPercentageAtRefresh = 0;
    bool m_piercingEnabled = false;
    bool m_absorbDamage = false;

    // A new field has to be added to this list as well as declared above, or the macro never
    // receives it.
    RT_FIELDS(m_regenPerSecond, m_refreshTime, m_hpPercentageAtRefresh, m_piercingEnabled, m_absorbDamage)
};
