// The abstract bases of the activity kinds: nodes run by a flow connection. ActivityNode carries the
// delay and the start / stop / trigger knobs; the others only change flags or add a few knobs.
#pragma once

#include "cardmodel/graph/Node.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

// The capability methods below are virtual questions with a default answer, and a kind changes its
// behaviour by overriding them; of these, Calculate consults only CanHaveDelay. Reflect is a
// template and so cannot be virtual: a derived class with fields of its own must call its parent's
// Reflect itself, or the inherited fields are not visited.
class ActivityNode : public Node {
    CARDMODEL_NODE(ActivityNode, Node, .allowRecursion = true)
public:
    ValueField<FloatValue> m_delay = MakeValue<FloatValue>(0.0f);
    ValueField<BoolValue> m_showDelayFillEvent = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_delayInputKnob = nullptr;
    ValueConnectionKnob* m_startInputKnob = nullptr;
    ValueConnectionKnob* m_stopInputKnob = nullptr;
    ValueConnectionKnob* m_triggerActionInputKnob_1 = nullptr;
    ValueConnectionKnob* m_triggerActionInputKnob_2 = nullptr;
    ValueConnectionKnob* m_triggerActionInputKnob_3 = nullptr;
    ValueConnectionKnob* m_triggerActionInputKnob_4 = nullptr;
    ValueConnectionKnob* m_triggerActionInputKnob_5 = nullptr;
    ValueConnectionKnob* m_onStartOutputKnob = nullptr;

    virtual bool CanHaveDelay() const { return true; }
    virtual bool ShowDelayLabel() const { return true; }
    virtual bool CanBeStopped() const { return false; }
    virtual bool UseOnStartOutputKnob() const { return false; }
    virtual bool SaveAndRestoreState() const { return false; }

    bool Calculate() override {
        Node::Calculate();
        // The call is virtual, so for a kind that answers false this step leaves m_delay as it is,
        // whatever is connected to the delay knob. The null argument stands where a value with
        // nested knobs would pass them; a plain float has none.
        if (CanHaveDelay()) m_delay->FetchConstantValue(m_delayInputKnob, nullptr);
        return true;
    }

    template <class V>
    void Reflect(V& v) {
        Node::Reflect(v);
        v("m_delay", m_delay);
        v("m_showDelayFillEvent", m_showDelayFillEvent);
        v("m_delayInputKnob", m_delayInputKnob, In("Float").Left(0));
        // Trigger indexes tell the flow inputs apart: start is 0 and the action knobs are 1 to 5,
        // so the suffix in an action knob's name equals its index. Stop is declared without an
        // index.
        v("m_startInputKnob", m_startInputKnob, In("Flow", "Start").Multi().Left(10).Trigger(0));
        v("m_stopInputKnob", m_stopInputKnob, In("Flow", "Stop").Multi());
        v("m_triggerActionInputKnob_1", m_triggerActionInputKnob_1,
          In("Flow").Multi().Left(100000).Trigger(1));
        v("m_triggerActionInputKnob_2", m_triggerActionInputKnob_2,
          In("Flow").Multi().Left(100000).Trigger(2));
        v("m_triggerActionInputKnob_3", m_triggerActionInputKnob_3,
          In("Flow").Multi().Left(100000).Trigger(3));
        v("m_triggerActionInputKnob_4", m_triggerActionInputKnob_4,
          In("Flow").Multi().Left(100000).Trigger(4));
        v("m_triggerActionInputKnob_5", m_triggerActionInputKnob_5,
          In("Flow").Multi().Left(100000).Trigger(5));
        // Declared whatever UseOnStartOutputKnob answers: that method does not decide whether the
        // knob is reflected.
        v("m_onStartOutputKnob", m_onStartOutputKnob, Out("Flow", "On start").Multi().Right(0).Trigger(0));
    }
};

class TriggerActivityNode : public ActivityNode {
    CARDMODEL_NODE(TriggerActivityNode, ActivityNode)
};

// Turns on both stopping and state saving, which ActivityNode leaves off; movement kinds inherit
// these two answers through MovementActivityNode.
class UpdatableActivityNode : public ActivityNode {
    CARDMODEL_NODE(UpdatableActivityNode, ActivityNode)
public:
    bool CanBeStopped() const override { return true; }
    bool SaveAndRestoreState() const override { return true; }
};

class TriggerUpdatableActivityNode : public UpdatableActivityNode {
    CARDMODEL_NODE(TriggerUpdatableActivityNode, UpdatableActivityNode)
};

class MovementActivityNode : public UpdatableActivityNode {
    CARDMODEL_NODE(MovementActivityNode, UpdatableActivityNode)
public:
    ValueConnectionKnob* m_onInterruptedOutputKnob = nullptr;
    ValueConnectionKnob* m_onInterruptedByWallCollisionOutputKnob = nullptr;

    virtual bool CanBeInterrupted() const { return true; }
    // Follows CanBeInterrupted by default, so overriding that one method to return false, as
    // TeleportNode does, turns this off too. StopActivityIfInterrupted is independent and stays
    // true.
    virtual bool InterruptedByWallCollisions() const { return CanBeInterrupted(); }
    virtual bool StopActivityIfInterrupted() const { return true; }

    template <class V>
    void Reflect(V& v) {
        UpdatableActivityNode::Reflect(v);
        v("m_onInterruptedOutputKnob", m_onInterruptedOutputKnob, Out("Flow", "On interrupted"));
        v("m_onInterruptedByWallCollisionOutputKnob", m_onInterruptedByWallCollisionOutputKnob,
          Out("Flow", "On interrupted by wall"));
    }
};

class LogicActivityNode : public ActivityNode {
    CARDMODEL_NODE(LogicActivityNode, ActivityNode)
};

class EnvironmentActionActivityNode : public ActivityNode {
    CARDMODEL_NODE(EnvironmentActionActivityNode, ActivityNode)
};

// Declares no Calculate, so an effect that calls BasicEffectNode::Calculate runs ActivityNode's
// version, which deals with the delay and leaves m_targets alone.
class BasicEffectNode : public ActivityNode {
    CARDMODEL_NODE(BasicEffectNode, ActivityNode, .menuPath = "Effect/Basic Effect", .hidden = true,
                   .minSize = {175, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_targetsInputKnob = nullptr;
    ValueField<ObjectHandlesValue> m_targets = MakeValue<ObjectHandlesValue>();

    // A method in spite of its m_ prefix; it is virtual so that a derived effect can return
    // another text.
    virtual std::string m_AlternateTargetText() const { return "Target: me"; }

    template <class V>
    void Reflect(V& v) {
        ActivityNode::Reflect(v);
        v("m_targetsInputKnob", m_targetsInputKnob, In("Object(s)", "Target(s)"));
        v("m_targets", m_targets);
    }
};

}  // namespace ProjectVantor::CardModel
