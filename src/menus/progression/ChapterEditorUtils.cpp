/*
 * Rebuilds the contents of a chapter map under containers the caller passes in, so the loaders can
 * be run again on the same instance. The pin and fog loaders first empty their container and
 * output lists, then clone a prefab per authored entry and place it. Numbers come from an entry's
 * place in the authored list, while the output lists are packed without gaps. No state is kept
 * between calls.
 */
#include "menus/progression/ChapterEditorUtils.h"

#include "RectTransform.h"
#include "Transform.h"
#include "menus/progression/ChapterMapRules.h"

namespace ChapterEditorUtils {

namespace {

// In game an authored x of 1200 becomes 1200 - 900 = 300; outside the game it stays 1200. y is
// never shifted.
rt::Vector3 Placed(rt::Vector2 authored, bool isInGame) {
    return {authored.x - (isInGame ? CONTENT_FITTER : 0.0f), authored.y, 0};
}

// An object without a RectTransform keeps its size; go itself must not be null.
void SetSize(rt::GameObject* go, rt::Vector2 size) {
    if (auto* rect = go->GetComponent<rt::RectTransform>()) rect->SetSizeDelta(size);
}

}  // namespace

void LoadBackgroundImage(const ChapterInfo& chapter, rt::Image* background, rt::Image* extension,
                         bool isInGame) {
    if (background) {
        // A chapter without an image leaves the sprite already on the widget, but position and
        // size are still applied.
        if (chapter.BackgroundImage()) background->SetSprite(chapter.BackgroundImage().Get());
        background->GetTransform()->SetLocalPosition(Placed(chapter.BackgroundPosition(), isInGame));
        SetSize(background->GetGameObject(), chapter.BackgroundSize());
    }
    if (extension) {
        const rt::Vector3 own = extension->GetTransform()->GetLocalPosition();
        // Read after the background was placed above, so the in-game shift is already included: a
        // background at x 300 that is 2000 wide puts the extension at 2300. Without a background
        // the extension keeps its own x.
        const float x = background
                            ? background->GetTransform()->GetLocalPosition().x + chapter.BackgroundSize().x
                            : own.x;
        extension->GetTransform()->SetLocalPosition({x, own.y, own.z});
        SetSize(extension->GetGameObject(), chapter.BackgroundSize());
        // The negative x scale mirrors the same picture.
        extension->GetTransform()->SetLocalScale({-1, 1, 1});
        if (chapter.BackgroundImage()) extension->SetSprite(chapter.BackgroundImage().Get());
    }
}

void LoadMissionButtons(const ChapterInfo& chapter, rt::Transform* container,
                        std::vector<rt::Ref<Level_Pin>>& pins,
                        std::vector<rt::Ref<rt::GameObject>>& pinObjects,
                        CobbalEngine::Core::IAssetManager& assets, bool isInGame) {
    // Clearing comes before the checks below, so a missing container or prefab still leaves both
    // lists empty instead of pointing at old pins.
    DestroyChildren(container);
    pins.clear();
    pinObjects.clear();
    rt::GameObject* pinTemplate = assets.GetLevelPinPrefab();
    if (!container || !pinTemplate) return;
    const auto& levels = chapter.ListLevelInfos();
    for (size_t i = 0; i < levels.size(); ++i) {
        const ::LevelInfo* level = levels[i].Get();
        if (!level) continue;
        rt::GameObject* go = rt::Instantiate(pinTemplate, container);
        // Counted from the authored index, not from pins.size(): if entry 1 is null, entries 0 and
        // 2 become pins 1 and 3, stored at list positions 0 and 1.
        const int32_t pinNumber = static_cast<int32_t>(i) + 1;
        go->SetName(ChapterMapRules::PinName(pinNumber));
        go->GetTransform()->SetLocalPosition(Placed(level->PositionOnChapterMap(), isInGame));
        SetSize(go, level->Size());
        go->GetTransform()->SetLocalRotation(level->Rotation());
        go->GetTransform()->SetLocalScale({1, 1, 1});
        auto* pin = go->GetComponent<Level_Pin>();
        if (pin) pin->SetPinId(pinNumber);
        // Added even when the prefab has no Level_Pin, so pins[k] and pinObjects[k] stay the same
        // pin.
        pins.emplace_back(pin);
        pinObjects.emplace_back(go);
    }
}

void LoadFogSections(const ChapterInfo& chapter, rt::Transform* container,
                     std::vector<rt::Ref<rt::GameObject>>& fogObjects,
                     CobbalEngine::Core::IAssetManager& assets, bool isInGame) {
    DestroyChildren(container);
    fogObjects.clear();
    rt::GameObject* fogTemplate = assets.GetFogPrefab();
    if (!container || !fogTemplate) return;
    const auto& fogs = chapter.ListFogInfos();
    for (size_t i = 0; i < fogs.size(); ++i) {
        const FogInfo* fog = fogs[i].Get();
        if (!fog) continue;
        rt::GameObject* go = rt::Instantiate(fogTemplate, container);
        go->SetName(ChapterMapRules::FogName(static_cast<int32_t>(i)));
        auto* refs = go->GetComponent<FogSectionReferences>();
        if (refs) {
            // The id is the authored index, from 0, so it can differ from the object's position in
            // fogObjects when an earlier entry is null.
            refs->m_fogId = static_cast<int32_t>(i);
            if (auto* sprite = refs->m_sprite.Get())
                if (auto* image = sprite->GetComponent<rt::Image>()) image->SetSprite(fog->Sprite().Get());
            if (auto* sprite = refs->m_spriteExtension.Get())
                if (auto* image = sprite->GetComponent<rt::Image>())
                    image->SetSprite(fog->SpriteExtension().Get());
        }
        go->GetTransform()->SetLocalPosition(Placed(fog->Position(), isInGame));
        const rt::Vector2 size = fog->Size();
        // Only a size of zero on both axes counts as unset and becomes 100 x 100; a size of (0,
        // 50) is used as written.
        SetSize(go, size.x == 0 && size.y == 0 ? rt::Vector2{100, 100} : size);
        go->GetTransform()->SetLocalScale({1, 1, 1});
        fogObjects.emplace_back(go);
    }
}

void DestroyChildren(rt::Transform* parent) {
    if (!parent) return;
    // Runs from the last child down because DestroyImmediate removes the child at once; counting
    // up would skip the sibling that moves into the freed index.
    for (int c = parent->GetChildCount() - 1; c >= 0; --c) {
        rt::DestroyImmediate(parent->GetChild(c)->GetGameObject());
    }
}

}  // namespace ChapterEditorUtils
