// AnimationState: plays skeleton clips on numbered tracks. Each track shows one entry at a time; higher
// tracks are applied after lower ones, so they win where both key the same property. Entries switch at once
// (no cross-fade).
//
// Update(delta) advances every track and raises, through the state's events and then the entry's own:
//   onStart when an entry begins (inside SetAnimation for a track that shows it at once),
//   onEvent for each key event passed, onComplete each time a looping entry finishes a loop (or once when
//   a non-looping one reaches its end), onInterrupt and onEnd when an entry is replaced or cleared.
// Apply(skeleton) poses the skeleton from the entries' current times; a finished non-looping entry holds its
// last frame. Entries are shared: a caller may keep one (and its listeners) after it ended, as long as the
// skeleton data its animation belongs to lives.
// Main thread only; listeners may set or clear animations (the change is seen by the next Update).
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Event.h"
#include "SkeletonData.h"

namespace rt {

class Skeleton;

class TrackEntry {
public:
    const SkeletonClip& GetAnimation() const { return *animation_; }
    const std::string& GetAnimationName() const { return animation_->name; }
    int GetTrackIndex() const { return trackIndex_; }
    bool GetLoop() const { return loop; }
    // Seconds since the entry began (after its delay).
    float GetTrackTime() const { return static_cast<float>(trackTime_); }
    // Time within the clip that Apply shows.
    float GetAnimationTime() const;
    // At least one loop completed (a non-looping entry: reached its end).
    bool IsComplete() const { return completed_ > 0; }
    bool HasEnded() const { return ended_; }

    bool loop = false;
    float timeScale = 1;
    float delay = 0;  // seconds before a queued entry begins

    Event<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

private:
    friend class AnimationState;
    const SkeletonClip* animation_ = nullptr;
    int trackIndex_ = 0;
    double trackTime_ = 0;
    int64_t completed_ = 0;
    bool fresh_ = true;  // events at time 0 still due
    bool started_ = false;
    bool ended_ = false;
};

class AnimationState {
public:
    // The data must outlive the state.
    explicit AnimationState(const SkeletonData& data) : data_(&data) {}

    const SkeletonData& GetData() const { return *data_; }

    // Shows the clip on the track at once (the entry shown before is interrupted and ends). Null, with a
    // warning, when the data has no such clip; a negative track is refused the same way.
    std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues the clip after the track's last entry. delay > 0: seconds after that entry began; otherwise
    // that entry's duration plus delay. On an empty track it begins after `delay` (at least 0).
    std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                             float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    int GetTrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);
    // False when no track shows anything.
    bool Apply(Skeleton& skeleton) const;

    float timeScale = 1;

    Event<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Event<TrackEntry&, const SkeletonEvent&> onEvent;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::vector<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> Make(int trackIndex, std::string_view name, bool loop);
    Track* TrackAt(int trackIndex, bool create);
    void Begin(Track& track, std::shared_ptr<TrackEntry> entry);
    void Finish(const std::shared_ptr<TrackEntry>& entry, bool interrupted);
    void Advance(TrackEntry& entry, double delta);

    const SkeletonData* data_;
    std::map<int, Track> tracks_;
};

}  // namespace rt
