// Animation: the simple clip player (no state machine): plays one clip at a time, by default its own clip.
// A clip that does not loop stops playing once its length has passed; a looping one plays until stopped.
// Clips are held weakly (they are assets). The frame loop steps every player with UpdateAll(scaledDelta).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"
#include "Object.h"

namespace rt {

class Animation : public Object {
    RT_OBJECT(Animation, Object, "rt.Animation")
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

private:
    bool Start(AnimationClip* clip);

    Ref<AnimationClip> clip_;
    std::vector<Ref<AnimationClip>> clips_;
    Ref<AnimationClip> playing_;
    double time_ = 0;
};

}  // namespace rt
