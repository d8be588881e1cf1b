/*
 * Ties a skeleton and its animation state to a data asset and steps all instances from one shared
 * list. UpdateAll calls UpdateSkeleton, which checks that the data is still current, lets Pose set
 * the local pose and then computes world transforms. The asset's generation is compared before the
 * skeleton is used, because clearing the asset frees the data the skeleton points to.
 */
#include "SkeletonInstance.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "Log.h"

namespace rt {
namespace {

struct Registry {
    std::vector<SkeletonInstance*> all;
    // Counts UpdateAll calls in progress. While it is above zero, entries are set to null instead
    // of erased.
    int updating = 0;
};

Registry& registry() {
    // Never deleted, so instances destroyed during program exit can still remove themselves.
    static auto* r = new Registry();
    return *r;
}

}  // namespace

SkeletonInstance::SkeletonInstance() {
    registry().all.push_back(this);
}

SkeletonInstance::~SkeletonInstance() {
    auto& r = registry();
    auto it = std::find(r.all.begin(), r.all.end(), this);
    if (it == r.all.end()) return;
    // Erasing during the walk would shift later entries and make the loop skip one.
    if (r.updating)
        *it = nullptr;  // UpdateAll is walking the list
    else
        r.all.erase(it);
}

bool SkeletonInstance::IsValid() const {
    SkeletonDataAsset* asset = asset_.Get();
    return skeleton_ && asset && asset->GetGeneration() == generation_;
}

void SkeletonInstance::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    Clear();
    SkeletonDataAsset* asset = asset_.Get();
    if (!asset) return;
    const SkeletonData* data = asset->GetSkeletonData(false);
    if (!data) return;
    // Read after GetSkeletonData, because loading raises the generation; an earlier value would
    // make the new skeleton invalid at once.
    generation_ = asset->GetGeneration();
    skeleton_ = std::make_unique<Skeleton>(*data);
    state_ = std::make_unique<AnimationState>(*data);
    // The default skin already backs every lookup, so it needs no SetSkin.
    if (!initialSkinName.empty() && initialSkinName != "default" && !skeleton_->SetSkin(initialSkinName))
        Log::Warning(fmt::format("Skeleton {}: no skin \"{}\"", data->name, initialSkinName));
    skeleton_->SetSlotsToSetupPose();
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
    UpdateSkeleton(0);
}

void SkeletonInstance::ClearState() {
    if (!IsValid()) return;
    state_->ClearTracks();
    skeleton_->SetToSetupPose();
    skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::Clear() {
    state_.reset();
    skeleton_.reset();
    // An asset's generation starts at 1 and rises, so 0 matches none.
    generation_ = 0;
}

void SkeletonInstance::Pose(float delta) {
    state_->Update(delta);
    state_->Apply(*skeleton_);
}

void SkeletonInstance::UpdateSkeleton(float delta) {
    if (!IsValid()) {
        if (skeleton_) Clear();  // the data went away under us
        return;
    }
    if (freeze) return;
    // A negative delta counts as 0.
    Pose((delta > 0 ? delta : 0) * timeScale);
    // Pose can be overridden, so the skeleton is tested again before use.
    if (skeleton_) skeleton_->UpdateWorldTransform();
}

void SkeletonInstance::UpdateAll(float scaledDelta, float unscaledDelta) {
    auto& r = registry();
    ++r.updating;
    // Walking by index and rereading the size copes with instances created during an update; they
    // join at the end and are reached in the same pass.
    for (size_t i = 0; i < r.all.size(); ++i)
        if (SkeletonInstance* s = r.all[i]; s && s->ShouldUpdate())
            s->UpdateSkeleton(s->useUnscaledTime ? unscaledDelta : scaledDelta);
    // Only the outermost call removes the nulls, since an outer loop may still be using its index.
    if (--r.updating == 0) std::erase(r.all, nullptr);
}

void SkeletonInstance::SetCustomMaterialOverride(Material* original, Material* replacement) {
    if (!original) return;
    for (auto& [from, to] : materialOverrides_)
        if (from.Get() == original) {
            // A null replacement keeps the entry but restores the original, as GetDrawnMaterial
            // then returns the material it was given.
            to.Reset(replacement);
            return;
        }
    materialOverrides_.emplace_back(Ref<Material>(original), Ref<Material>(replacement));
}

Material* SkeletonInstance::GetDrawnMaterial(Material* material) const {
    if (!material) return nullptr;
    for (const auto& [from, to] : materialOverrides_)
        if (from.Get() == material) return to ? to.Get() : material;
    return material;
}

}  // namespace rt
