/*
 * Runs clips on tracks held in a map ordered by index, each with a current entry and a queue.
 * SetAnimation starts an entry at once, while AddAnimation queues one that Update starts when its
 * delay has passed. Update moves each current entry's time forward through Advance, which raises
 * the key and completion events crossed on the way; Apply then poses the skeleton from those
 * times. Listeners run in the middle of this work and may change tracks, so state is altered
 * before events are raised and tracks are looked up again afterwards.
 */
#include "AnimationState.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Log.h"
#include "Skeleton.h"

namespace rt {
namespace {

// A frame never raises the events of more loops than this (a tiny clip and a huge frame).
constexpr double kMaxLoopsPerUpdate = 16;

// An exception derived from std::exception is logged here, so a failing listener does not stop the
// update or the events that follow.
template <class E, class... A>
void Raise(E& event, A&... args) {
    try {
        event.Invoke(args...);
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

}  // namespace

// With a clip of 2 seconds, a track time of 5 shows 1 when looping and 2 when not; a looping track
// time of 4 shows 2.
float TrackEntry::GetAnimationTime() const {
    double duration = animation_->duration;
    if (duration <= 0) return 0;
    if (loop) {
        double t = std::fmod(trackTime_, duration);
        // The end of a loop shows the last frame, not the first of the next loop.
        if (t == 0 && trackTime_ > 0) t = duration;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::min(trackTime_, duration));
}

std::shared_ptr<TrackEntry> AnimationState::Make(int trackIndex, std::string_view name, bool loop) {
    if (trackIndex < 0) {
        Log::Warning(fmt::format("AnimationState: track {} is not valid", trackIndex));
        return nullptr;
    }
    const SkeletonClip* clip = data_->FindAnimation(name);
    if (!clip) {
        Log::Warning(fmt::format("AnimationState: skeleton {} has no animation \"{}\"", data_->name, name));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = clip;
    entry->trackIndex_ = trackIndex;
    entry->loop = loop;
    return entry;
}

// Map elements keep their address when other tracks are added, so the pointer holds until this
// track itself is erased.
AnimationState::Track* AnimationState::TrackAt(int trackIndex, bool create) {
    auto it = tracks_.find(trackIndex);
    if (it != tracks_.end()) return &it->second;
    return create ? &tracks_[trackIndex] : nullptr;
}

void AnimationState::Finish(const std::shared_ptr<TrackEntry>& entry, bool interrupted) {
    if (!entry || entry->ended_) return;
    // Marked before the events, so a listener that clears or replaces the entry again cannot end
    // it twice.
    entry->ended_ = true;
    if (interrupted) {
        Raise(onInterrupt, *entry);
        Raise(entry->onInterrupt, *entry);
    }
    Raise(onEnd, *entry);
    Raise(entry->onEnd, *entry);
}

void AnimationState::Begin(Track& track, std::shared_ptr<TrackEntry> entry) {
    auto previous = std::move(track.current);
    // The new entry is in place before the old one's events, so a listener asking for the current
    // entry already sees the new one.
    track.current = entry;
    Finish(previous, true);
    entry->started_ = true;
    Raise(onStart, *entry);
    Raise(entry->onStart, *entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop) {
    auto entry = Make(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    Track* track = TrackAt(trackIndex, true);
    auto queued = std::move(track->queue);
    track->queue.clear();
    for (auto& q : queued) q->ended_ = true;  // never began: dropped without events
    Begin(*track, entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view animationName,
                                                         bool loop, float delay) {
    auto entry = Make(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    Track* track = TrackAt(trackIndex, true);
    const TrackEntry* last = !track->queue.empty() ? track->queue.back().get() : track->current.get();
    if (!std::isfinite(delay)) delay = 0;
    // After a clip of 2 seconds, a delay of -0.5 becomes 1.5 and a delay of -3 becomes 0. Update
    // compares the result with the track time of the entry before.
    if (last && delay <= 0) delay = std::max(0.0f, last->animation_->duration + delay);
    entry->delay = std::max(0.0f, delay);
    track->queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : it->second.current;
}

void AnimationState::ClearTrack(int trackIndex) {
    Track* track = TrackAt(trackIndex, false);
    if (!track) return;
    auto current = std::move(track->current);
    auto queued = std::move(track->queue);
    // Erased before the end events are raised, so an animation that a listener sets on this index
    // gets a new track and is kept.
    tracks_.erase(trackIndex);
    for (auto& q : queued) q->ended_ = true;
    Finish(current, false);
}

void AnimationState::ClearTracks() {
    // The indices are copied first, because ClearTrack erases from the map and its listeners may
    // add to it.
    std::vector<int> indices;
    for (auto& [index, track] : tracks_) indices.push_back(index);
    for (int index : indices) ClearTrack(index);
}

void AnimationState::Advance(TrackEntry& entry, double delta) {
    const SkeletonClip& clip = *entry.animation_;
    const double duration = clip.duration;
    const double from = entry.trackTime_;
    const double to = from + delta;
    entry.trackTime_ = to;
    // The first advance includes keys exactly at its start time. Later ones cover times after
    // `from` up to and including `to`, so a key on the boundary between two updates fires once.
    const bool inclusive = entry.fresh_;
    entry.fresh_ = false;

    double firstLoop = 0, lastLoop = 0;
    if (entry.loop && duration > 0) {
        firstLoop = std::floor(from / duration);
        lastLoop = std::floor(to / duration);
        // With a duration of 0.25, going from 0 to 10 gives a last loop of 40, so the walk starts
        // at loop 24. The skipped loops raise no events and are not added to the completed count.
        firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerUpdate);
    }
    for (double n = firstLoop; n <= lastLoop && !entry.ended_; ++n) {
        for (const auto& key : clip.events) {
            // Key times are shifted by the loops before them. With a duration of 2, going from 1.5
            // to 2.5 fires a key at 1.75 in loop 0, then completes that loop, then fires a key at
            // 0.25 in loop 1, at 2.25.
            double at = n * duration + key.time;
            if (!(at > from || (inclusive && at == from)) || at > to) continue;
            SkeletonEvent e{&data_->events[key.event], key.time, key.intValue, key.floatValue,
                            key.stringValue};
            Raise(onEvent, entry, e);
            Raise(entry.onEvent, entry, e);
        }
        // The end of loop n, when passed in this update.
        double end = (n + 1) * duration;
        // A looping clip without duration completes once per update. A non-looping entry completes
        // once in all, which the count guards, since its track time keeps growing past the end.
        bool reached = entry.loop ? (duration > 0 ? end > from && end <= to : true)
                                  : (entry.completed_ == 0 && to >= duration);
        if (!reached) continue;
        ++entry.completed_;
        Raise(onComplete, entry);
        Raise(entry.onComplete, entry);
        if (!entry.loop) break;
    }
}

void AnimationState::Update(float delta) {
    // A negative or NaN delta counts as zero.
    double d = (delta > 0 ? delta : 0) * static_cast<double>(timeScale);
    // The tracks as they stand (a listener may add or clear some), listed in storage kept between updates:
    // every skeleton updates every frame. Taken while in use, so an update a listener starts lists its own.
    thread_local std::vector<int> spare;
    std::vector<int> indices = std::move(spare);
    indices.clear();
    for (auto& [index, track] : tracks_) indices.push_back(index);
    for (int index : indices) {
        Track* track = TrackAt(index, false);
        if (!track) continue;
        if (auto entry = track->current) {  // alive through its listeners
            Advance(*entry, d * entry->timeScale);
            track = TrackAt(index, false);  // a listener may have cleared the track
            if (!track) continue;
        }
        // A queued entry begins once the entry before it has played for its delay.
        if (track->queue.empty()) continue;
        auto next = track->queue.front();
        bool due;
        if (track->current) {
            due = track->current->trackTime_ >= next->delay;
        } else {
            // With no current entry there is no track time to compare with, so the delay itself is
            // counted down in the state's scaled time.
            next->delay -= static_cast<float>(d);
            due = next->delay <= 0;
        }
        if (!due) continue;
        // Taken off the queue before Begin, whose listeners may change or clear this track. The
        // new entry starts at time 0 and first advances in the next Update, so time beyond the
        // delay is not carried over.
        track->queue.erase(track->queue.begin());
        Begin(*track, next);
    }
    std::erase_if(tracks_, [](auto& t) { return !t.second.current && t.second.queue.empty(); });
    spare = std::move(indices);
}

bool AnimationState::Apply(Skeleton& skeleton) const {
    bool applied = false;
    for (auto& [index, track] : tracks_) {
        // A track whose first entry is still waiting leaves the pose alone.
        if (!track.current) continue;
        track.current->animation_->Apply(skeleton, track.current->GetAnimationTime());
        applied = true;
    }
    return applied;
}

}  // namespace rt
