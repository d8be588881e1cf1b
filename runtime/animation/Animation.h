// Animation: the simple clip player (no state machine): plays one clip at a time, by default its own clip.
// A clip that does not loop stops playing once its length has passed; a looping one plays until stopped.
// Clips are held weakly (they are assets). It is a component: the frame loop steps every enabled player on
// an active object (and every one made on its own) with UpdateAll(scaledDelta); a disabled or inactive one
// holds its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"
#include "Behaviour.h"

namespace rt {

class Animation : public Behaviour {
    RT_OBJECT(Animation, Behaviour, "rt.Animation")
public:
    Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;
    ~Animation() override;

    // The default clip (also added to the clips when missing).
    AnimationClip* GetClip() const { return clip_.Get(); }
    void SetClip(AnimationClip* clip);
    void AddClip(AnimationClip* clip);
    int GetClipCount() const;

    // False (and nothing plays) without a clip of that name.
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    // Seconds into the clip playing.
    float GetTime() const { return static_cast<float>(time_); }

    void Update(float deltaTime);
    static void UpdateAll(float scaledDelta);

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("m_Animation", clip_);
        v("m_Animations", clips_);
    }

private:
    bool Start(AnimationClip* clip);

    Ref<AnimationClip> clip_;
    std::vector<Ref<AnimationClip>> clips_;
    Ref<AnimationClip> playing_;
    double time_ = 0;
};

}  // namespace rt
