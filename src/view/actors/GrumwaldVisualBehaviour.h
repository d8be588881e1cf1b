// GrumwaldVisualBehaviour: the look of the four-part chapter boss: a damaged or intact skin per part, and
// arms that aim at the local hero by inverse kinematics, blending in for the hero's quadrant and out for the
// others. The first live instance of a match is the controller's boss visual; a second one logs and stays
// idle. Missing skeleton pieces are logged and their arms skipped.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "Vector2.h"
#include "match/controller/MatchViews.h"
#include "net/simulation/SimulationEnums.h"

namespace rt {
class Bone;
class IkConstraint;
}  // namespace rt

namespace ProjectVantor::View {

class AnimationController;

// The hero's quadrant: split at 10 on both axes, the split line belonging to the north and east.
Messages::Quadrant BossQuadrantOf(rt::Vector2 heroCenter);
// The part skins in the order SE, NE, SW, NW; a damaged or destroyed part shows "_DMG", else "_FullHP".
std::vector<std::string> BossPartSkins(Messages::PartDamageState se, Messages::PartDamageState ne,
                                       Messages::PartDamageState sw, Messages::PartDamageState nw);

class GrumwaldVisualBehaviour final : public rt::MonoBehaviour, public Match::IBossVisual {
    RT_OBJECT(GrumwaldVisualBehaviour, rt::MonoBehaviour, "ProjectVantor.View.GrumwaldVisualBehaviour")
public:
    float _iKConstraintSpeed = 0.1f;

    static GrumwaldVisualBehaviour* Instance();
    static float Clamp(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }
    void SetIK() {}

    Messages::Quadrant CurrentActiveQuad() const { return _currentActiveQuad; }
    const std::vector<std::string>& Skins() const { return _skins; }
    bool SouthEastAimHeld() const { return _seIkStop; }

    // IBossVisual
    void ChangeQuadrant(const Messages::QuadSwitchEvent&) override;
    void ChangePartState(const Messages::Ch3BossPartDamagingEvent& event) override;
    void Action(const Messages::BossCh3WeaponActionEvent& event) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Stops being the match's boss at once (its view went back to its pool): a boss set up again before the
    // end of the frame, when this component's destruction runs, takes its place.
    void Release();

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_iKConstraintSpeed", _iKConstraintSpeed);
    }

private:
    struct Arm {
        Messages::Quadrant quad;
        rt::IkConstraint* constraint = nullptr;
        rt::Bone* bone = nullptr;
    };
    void EvaluateQuadrant();
    void RefreshSkins();
    void FindIkReferences();
    bool HeroCenter(rt::Vector2& out) const;

    rt::Ref<AnimationController> _animController;
    Messages::PartDamageState _nw{}, _sw{}, _ne{}, _se{};
    Messages::Quadrant _currentActiveQuad = Messages::Quadrant::NONE;
    // Aimed in the order SW, NE, SE, NW.
    std::array<Arm, 4> _arms{Arm{Messages::Quadrant::SW}, Arm{Messages::Quadrant::NE},
                             Arm{Messages::Quadrant::SE}, Arm{Messages::Quadrant::NW}};
    bool _seIkStop = false;
    bool _isInstance = false;
    std::vector<std::string> _skins;
};

}  // namespace ProjectVantor::View
