// AnimationClip: what the animator and the clip player need of an animation: its length, whether it loops,
// and its events (a function name called at a time, with optional arguments).
//
// JSON: {"name": "Run", "length": 0.8, "loop": true,
//        "events": [{"time": 0.2, "functionName": "OnLeftFootEvent", "stringParameter": "",
//                    "floatParameter": 0, "intParameter": 0}]}
// A clip read from a document takes "name" as its object name (a clip asset without one keeps its file name).
#pragma once

#include <string>
#include <vector>

#include "ScriptableObject.h"

namespace rt {

struct AnimationEvent {
    float time = 0;  // seconds from the start of the clip
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    RT_FIELDS(time, functionName, stringParameter, floatParameter, intParameter)
};

class AnimationClip : public ScriptableObject {
    RT_OBJECT(AnimationClip, ScriptableObject, "rt.AnimationClip")
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});

    // Seconds; at least a tiny positive length, so normalised time is always defined.
    float GetLength() const;
    bool IsLooping() const { return loop_; }
    const std::vector<AnimationEvent>& GetEvents() const { return events_; }
    void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }

    // Applies the "name" read from a document to the object name.
    void OnEnable() override;

    template <class V>
    void Reflect(V& v) {
        v("name", name_);
        v("length", length_);
        v("loop", loop_);
        v("events", events_);
    }

private:
    std::string name_;
    float length_ = 1;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace rt
