// ChapterEditorUtils: fills a chapter map instance from its chapter's authored data: background and its
// mirrored extension, one level pin per level entry and one fog object per fog entry. In game, authored
// x positions move by -CONTENT_FITTER. Null entries make nothing (later pins keep their numbers).
#pragma once

#include <vector>

#include "GameObject.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/IAssetManager.h"
#include "menus/progression/FogSectionReferences.h"
#include "menus/progression/Level_Pin.h"
#include "ui/Image.h"

namespace ChapterEditorUtils {

inline constexpr float CONTENT_FITTER = 900;

void LoadBackgroundImage(const ChapterInfo& chapter, rt::Image* background, rt::Image* extension,
                         bool isInGame);
void LoadMissionButtons(const ChapterInfo& chapter, rt::Transform* container,
                        std::vector<rt::Ref<Level_Pin>>& pins,
                        std::vector<rt::Ref<rt::GameObject>>& pinObjects,
                        CobbalEngine::Core::IAssetManager& assets, bool isInGame);
void LoadFogSections(const ChapterInfo& chapter, rt::Transform* container,
                     std::vector<rt::Ref<rt::GameObject>>& fogObjects,
                     CobbalEngine::Core::IAssetManager& assets, bool isInGame);
// Destroys every child at once.
void DestroyChildren(rt::Transform* parent);

}  // namespace ChapterEditorUtils
