/*
 * Plays one clip by advancing a clock against the clip's length. Both Play overloads go through
 * Start, which sets the clip and rewinds; Update then moves the time and drops a non-looping clip
 * at its end. Players list themselves in a registry from constructor to destructor, and UpdateAll
 * walks it.
 */
#include "Animation.h"

#include <algorithm>

#include "GameObject.h"
#include "ScratchList.h"

namespace rt {
namespace {

std::vector<Animation*>& Registry() {
    // Allocated once and not freed, so players destroyed during program exit still find the list.
    static auto* all = new std::vector<Animation*>();
    return *all;
}

}  // namespace

Animation::Animation() {
    Registry().push_back(this);
}

Animation::~Animation() {
    std::erase(Registry(), this);
}

// Null clears the default but leaves the list alone; a clip that is playing goes on either way.
void Animation::SetClip(AnimationClip* clip) {
    clip_.Reset(clip);
    AddClip(clip);
}

void Animation::AddClip(AnimationClip* clip) {
    if (!clip) return;
    for (auto& c : clips_)
        if (c.Get() == clip) return;
    clips_.emplace_back(clip);
}

int Animation::GetClipCount() const {
    return static_cast<int>(
        std::count_if(clips_.begin(), clips_.end(), [](auto& c) { return c.Get() != nullptr; }));
}

bool Animation::Start(AnimationClip* clip) {
    if (!clip) return false;
    playing_.Reset(clip);
    time_ = 0;
    return true;
}

bool Animation::Play() {
    return Start(clip_.Get());
}

bool Animation::Play(std::string_view clipName) {
    // The default clip wins over a listed clip of the same name.
    if (AnimationClip* c = clip_.Get(); c && c->GetName() == clipName) return Start(c);
    for (auto& c : clips_)
        if (c.Get() && c->GetName() == clipName) return Start(c.Get());
    return false;
}

void Animation::Stop() {
    playing_.Reset();
    time_ = 0;
}

bool Animation::IsPlaying() const {
    return playing_.Get() != nullptr;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    auto* p = playing_.Get();
    return p && p->GetName() == clipName;
}

void Animation::Update(float deltaTime) {
    auto* p = playing_.Get();
    if (!p) return;
    // A negative step counts as zero. A looping clip's time isn't wrapped: 2 seconds into a 0.8
    // second clip it reads 2.
    time_ += deltaTime > 0 ? deltaTime : 0;
    if (!p->IsLooping() && time_ >= p->GetLength()) {
        playing_.Reset();
        // The time rests on the end, whereas Stop puts it back to 0.
        time_ = p->GetLength();
    }
}

void Animation::UpdateAll(float scaledDelta) {
    static ScratchList<Ref<Animation>> scratch;
    auto snapshot = scratch.Take();
    snapshot->assign(Registry().begin(), Registry().end());
    for (auto& ref : *snapshot)
        if (Animation* a = ref.Get(); a && a->IsEnabled()) {
            GameObject* go = a->GetGameObject();
            if (!go || go->IsActiveInHierarchy()) a->Update(scaledDelta);
        }
}

}  // namespace rt
