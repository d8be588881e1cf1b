/*
 * Turns changes to a graphic into queued layout and content work, and answers how it is drawn and
 * whether it can be hit. Setters store the new value first and then call a Set...Dirty method,
 * which queues the work and runs its callbacks at once, so callbacks already read the new value.
 * These methods do nothing while the graphic is inactive; OnEnable marks everything dirty to make
 * up for what was skipped. The tint of a cross-fade lives in the canvas renderer, apart from the
 * graphic's own colour, and the two meet only in GetDrawnColor.
 */
#include "Graphic.h"

#include <functional>

#include "Canvas.h"
#include "CanvasGroup.h"
#include "CanvasUpdateRegistry.h"
#include "GameObject.h"
#include "ICanvasRaycastFilter.h"
#include "InterfaceCast.h"
#include "LayoutRebuilder.h"
#include "tween/TweenManager.h"

namespace rt {

// Copies the settings only. The callbacks, the running fade, the renderer's tint, the rebuild
// count and the cached canvas stay with the source; the fade's functions in particular point at
// the source object.
Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      material_(other.material_),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      maskable_(other.maskable_) {}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

// One material, made on first use and shared by every graphic that has none assigned, so changing
// its properties affects all of them.
Material* Graphic::GetDefaultGraphicMaterial() {
    static Ref<Material> material;
    if (!material) {
        auto* m = New<Material>(Shader::Find("UI/Default"));
        m->SetName("Default UI Material");
        material.Reset(m);
    }
    return material.Get();
}

Material* Graphic::GetMaterial() const {
    return material_ ? material_.Get() : GetDefaultGraphicMaterial();
}

void Graphic::SetMaterial(Material* material) {
    // Compares with the assigned material, not the effective one: setting the default material
    // explicitly on a graphic that has none counts as a change.
    if (material_.Get() == material) return;
    material_.Reset(material);
    SetMaterialDirty();
}

Canvas* Graphic::GetCanvas() const {
    uint64_t hierarchy = Transform::GetHierarchyVersion(), epoch = Canvas::GetEnableEpoch();
    // The canvas is searched for again only when one of these two numbers has moved. Both stored
    // values start at ~0, which forces the first search, and a null result is cached like any
    // other.
    if (hierarchy != canvasHierarchy_ || epoch != canvasEpoch_) {
        canvas_.Reset(Canvas::FindFor(GetGameObject()));
        canvasHierarchy_ = hierarchy;
        canvasEpoch_ = epoch;
    }
    return canvas_.Get();
}

Color Graphic::GetDrawnColor() const {
    Color tint = canvasRenderer_.GetColor();
    // The factors multiply: an own alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5 draw
    // at 0.2.
    return {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b,
            color_.a * tint.a * CanvasGroup::GetGroupAlpha(GetGameObject())};
}

// Counts active graphics from the root canvas down, parent before children and siblings in order,
// until it meets this one. A root graphic with two child graphics gives 0, 1 and 2. Nothing is
// cached, so each call may walk the whole hierarchy.
int Graphic::GetDepth() const {
    Canvas* canvas = GetCanvas();
    if (!canvas || !IsActive()) return -1;
    int index = 0, found = -1;
    std::function<void(const GameObject*)> walk = [&](const GameObject* go) {
        if (found >= 0 || !go->IsActiveInHierarchy()) return;
        std::vector<Graphic*> graphics;
        go->GetComponents(graphics);
        for (Graphic* g : graphics) {
            // Inactive graphics take no number, so the depths of those after them shift when one
            // is switched on or off.
            if (!g->IsActive()) continue;
            if (g == this) found = index;
            ++index;
        }
        Transform* t = go->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) walk(t->GetChild(i)->GetGameObject());
    };
    walk(canvas->GetRootCanvas()->GetGameObject());
    return found;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    // Stopped before the tint is read, so the new fade starts from wherever the old one had got
    // to.
    crossFade_.Kill();
    Color start = canvasRenderer_.GetColor();
    // A channel left out ends at its starting value and so stays still during the fade.
    Color end{useRGB ? target.r : start.r, useRGB ? target.g : start.g, useRGB ? target.b : start.b,
              useAlpha ? target.a : start.a};
    // Written as a negation so that a NaN duration is applied at once as well.
    if (!(duration > 0)) {
        canvasRenderer_.SetColor(end);
        return;
    }
    // Both functions capture a bare this, so the tween must not outlive the graphic; the link ties
    // it to the graphic, and OnDisable kills it too.
    crossFade_ = TweenManager::Main()
                     .To<Color>([this] { return canvasRenderer_.GetColor(); },
                                [this](Color c) { canvasRenderer_.SetColor(c); }, end, duration)
                     .SetEase(Ease::Linear)
                     .SetUpdate(ignoreTimeScale)
                     .SetLink(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a placeholder: with useRGB false only the alpha is taken from this colour.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive()) return false;
    bool ignoreParentGroups = false;
    for (const GameObject* go = GetGameObject(); go; go = detail::ParentOf(go)) {
        bool stop = false;
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            // Only noted here, so the remaining filters on the canvas's own object are still asked
            // before the walk ends.
            if (auto* canvas = InterfaceCast<Canvas>(c); canvas && canvas->GetOverrideSorting()) stop = true;
            auto* filter = InterfaceCast<ICanvasRaycastFilter>(c);
            if (!filter) continue;
            if (auto* group = InterfaceCast<CanvasGroup>(c)) {
                if (!group->IsEnabled() || ignoreParentGroups) continue;
                // The group that sets this is still tested itself just below; only groups met
                // later are skipped. Filters that are not canvas groups keep being asked all the
                // way up.
                if (group->GetIgnoreParentGroups()) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
    dirtyLayout_.Invoke();
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    CanvasUpdateRegistry::RegisterGraphicForRebuild(this);
    dirtyVertices_.Invoke();
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    dirtyMaterial_.Invoke();
}

Subscription Graphic::RegisterDirtyLayoutCallback(std::function<void()> callback) {
    return dirtyLayout_.Subscribe(std::move(callback));
}

Subscription Graphic::RegisterDirtyVerticesCallback(std::function<void()> callback) {
    return dirtyVertices_.Subscribe(std::move(callback));
}

Subscription Graphic::RegisterDirtyMaterialCallback(std::function<void()> callback) {
    return dirtyMaterial_.Subscribe(std::move(callback));
}

void Graphic::Rebuild() {
    ++rebuildCount_;
}

void Graphic::OnEnable() {
    SetAllDirty();
}

void Graphic::OnDisable() {
    crossFade_.Kill();
    // Calls the rebuilder directly because SetLayoutDirty returns early once the graphic is
    // inactive, and the layout would then keep the space it had. The layout callbacks do not run
    // here.
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!IsActive()) return;
    SetVerticesDirty();
    // During a layout rebuild the new size comes from the layout itself, and marking it dirty
    // again would queue another layout for its own result. The content still has to be rebuilt for
    // the new size.
    if (!CanvasUpdateRegistry::IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
    if (IsActive()) SetAllDirty();
}

}  // namespace rt
