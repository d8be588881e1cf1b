/*
 * Turns the art records of a level layout into scene objects, and offers file helpers for
 * maintaining layout files. An importer walks one record list, resolves the sprite or effect
 * template by name in the art set, and in several cases falls back to a resource path. Sprite
 * records then go through Place, which builds the object, while effects are copied from a template
 * and adjusted. Section picks the parent, and objects meant for the bake are handed to the sink
 * once they are fully placed. The class keeps no state of its own; ImportPlatformsArt is the one
 * importer that writes back into the level it reads.
 */
#include "view/level/LevelEditorsUtils.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <cmath>
#include <string>

#include "Log.h"
#include "Resources.h"
#include "Transform.h"
#include "match/level/Level.h"
#include "rendering/ParticleSystem.h"
#include "rendering/RenderTextureFormat.h"
#include "rendering/SpriteRenderer.h"

namespace ProjectVantor::View {

namespace {

// The effect renderer's mode named in a layout; any other text keeps the template's.
std::optional<rt::ParticleSystemRenderMode> RenderModeNamed(std::string_view name) {
    using M = rt::ParticleSystemRenderMode;
    const std::pair<std::string_view, M> modes[] = {{"Billboard", M::Billboard},
                                                    {"Stretch", M::Stretch},
                                                    {"HorizontalBillboard", M::HorizontalBillboard},
                                                    {"VerticalBillboard", M::VerticalBillboard},
                                                    {"Mesh", M::Mesh}};
    for (const auto& [text, mode] : modes)
        if (text == name) return mode;
    // An empty result, not a default mode, lets ImportFXArt tell an unknown name apart and leave
    // the renderer alone.
    return std::nullopt;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not matched again. FX_FOG becoming KEP_EXT_FX_FOG would otherwise loop forever. The
    // searched text must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The entries of a folder by name (a folder that cannot be read has none).
std::vector<std::filesystem::directory_entry> Entries(const std::string& directory) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code ec;
    // With the error code passed in, a folder that cannot be opened yields an end iterator instead
    // of an exception, so the loop body does not run.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) entries.push_back(entry);
    // Directory iteration has no specified order; sorting by file name makes the results
    // repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
    return entries;
}

}  // namespace

// Greedy matching with a single point to return to, so no recursion is needed. Take "a1b2b"
// against "a*b": the star first covers nothing, grows over "1", and the b matches. The pattern is
// then used up with "2b" left, so the star grows again until the last b ends both.
bool LevelEditorsUtils::MatchesPattern(std::string_view name, std::string_view pattern) {
    // '*' any run of characters, '?' one character; the last star met is where a mismatch retries.
    size_t n = 0, p = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n, ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star first stands for an empty run; the name position is remembered so that the
            // run can grow later.
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes in one more character and the pattern restarts
            // right behind it. Earlier stars need no retry, since the last one can absorb whatever
            // they could have.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here, so only trailing stars may remain: "map" matches "map*" but not
    // "map?".
    return p == pattern.size();
}

void LevelEditorsUtils::ProcessFile(const std::string& path, std::vector<std::string>& files) {
    files.push_back(path);
}

void LevelEditorsUtils::ProcessDirectory(const std::string& directory, std::vector<std::string>& files,
                                         std::string_view pattern) {
    // One listing serves both passes, which puts a folder's own files ahead of those in its
    // sub-folders. The pattern filters files only; sub-folders are entered whatever their name.
    // Results are appended, so existing entries of the list stay.
    const auto entries = Entries(directory);
    for (const auto& entry : entries)
        if (entry.is_regular_file() && MatchesPattern(entry.path().filename().string(), pattern))
            ProcessFile(entry.path().string(), files);
    for (const auto& entry : entries)
        if (entry.is_directory()) ProcessDirectory(entry.path().string(), files, pattern);
}

// The starting folder itself is not added, and results are appended to what the list already
// holds.
void LevelEditorsUtils::ProcessSubDirectories(const std::string& directory, std::vector<std::string>& folders) {
    for (const auto& entry : Entries(directory))
        if (entry.is_directory()) {
            folders.push_back(entry.path().string());
            ProcessSubDirectories(entry.path().string(), folders);
        }
}

bool LevelEditorsUtils::TryToReadAllText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // The check is on the input stream, not on content: streaming an empty file inserts no
    // characters and sets the fail bit of content. An empty file therefore counts as read and
    // gives an empty text.
    if (in && (content << in.rdbuf(), !in.bad())) {
        text = content.str();
        rt::Log::Info("Open file succeeded");
        return true;
    }
    rt::Log::Info("Open file failed");
    return false;
}

bool LevelEditorsUtils::TryToWriteAllText(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush is part of the condition because a write may only reach the buffer; an error on
    // the way to the file shows up at the flush.
    if (out && out.write(text.data(), static_cast<std::streamsize>(text.size())) && out.flush()) {
        rt::Log::Info("Write file succeeded");
        return true;
    }
    rt::Log::Info("Write file failed");
    return false;
}

// Works on the raw text and not on parsed records, so it replaces the names wherever they occur in
// the file. The source file is left untouched, as the result goes to a second path.
void LevelEditorsUtils::FixMapMaterials(const std::string& path) {
    rt::Log::Info("filename " + path);
    std::string text;
    if (!TryToReadAllText(path, text)) {
        rt::Log::Error("");
        return;
    }
    const std::pair<const char*, const char*> families[] = {
        {"Tilemap_Section", "KEP_EXT_TILE_Section"},
        {"PlatformsSupport_Section", "KEP_EXT_PS_Section"},
        {"Props_Section", "KEP_EXT_DECO_Section"}};
    // Section numbers 0 to 5 are spelled out, so Tilemap_Section3 becomes KEP_EXT_TILE_Section3,
    // while the same prefix without such a digit stays as it is.
    for (const auto& [from, to] : families)
        for (int section = 0; section <= 5; ++section)
            ReplaceAll(text, from + std::to_string(section), to + std::to_string(section));
    // This step must run once per text: the new name still contains the old one, so converted
    // input would get the prefix a second time.
    ReplaceAll(text, "FX_FOG", "KEP_EXT_FX_FOG");
    ReplaceAll(text, "Background_Section", "KEP_EXT_BG_Section");
    TryToWriteAllText(path + "New", text);
}

void LevelEditorsUtils::PrintSupportedRenderTextureFormats() {
    std::string lines;
    for (const auto& [format, name] : rt::kRenderTextureFormats) {
        // The break goes before each line except the first, so the entry has no trailing newline.
        if (!lines.empty()) lines += '\n';
        lines += "RenderTexture format " + std::string(name) + " is supported: " +
                 (rt::SupportsRenderTextureFormat(format) ? "True" : "False");
    }
    rt::Log::Info(lines);
}

namespace Ed = GameLevels::Editor;

namespace {

// Guard for the lookups that report a missing art set. The support and material lookups test for
// null themselves and stay silent.
bool HasArt(const LevelArtSprites* art) {
    if (art) return true;
    rt::Log::Error("Please load a level art sprites file.");
    return false;
}

// Empty slots in a list are skipped. With duplicate names the earlier entry wins.
rt::Sprite* FindIn(const LevelArtSprites::Sprites& sprites, std::string_view name) {
    for (const auto& s : sprites)
        if (s && s->GetName() == name) return s.Get();
    return nullptr;
}

template <class... Lists>
rt::Sprite* FindInAll(std::string_view name, const Lists&... lists) {
    // The fold runs through the lists from left to right and stops calling FindIn after the first
    // hit, so the argument order decides which list wins when a name occurs in several.
    rt::Sprite* found = nullptr;
    ((found = found ? found : FindIn(lists, name)), ...);
    return found;
}

rt::Sprite* LookIntoPlatformSupportArtSprites(const PlatformSupportArtSprites& set, std::string_view name) {
    return FindInAll(name, set.m_short, set.m_medium, set.m_tall);
}

rt::Material* FindMaterial(const LevelArtSprites::Materials& list, std::string_view name) {
    for (const auto& m : list)
        if (m && m->GetName() == name) return m.Get();
    return nullptr;
}

// Gives the parent for a record, or null to leave the object without one. An empty section list is
// taken as a request for no parents and is not logged; a bad index or an empty slot in a filled
// list is.
rt::Transform* Section(const LevelEditorsUtils::Sections& sections, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(sections.size()) || !sections[index]) {
        if (!sections.empty())
            rt::Log::Warning("Level art: section " + std::to_string(index) + " does not exist");
        return nullptr;
    }
    return sections[index]->GetTransform();
}

// One art object: a sprite renderer at the record's place, scale, layer, order and material.
rt::SpriteRenderer* Place(const std::string& name, rt::Sprite* sprite, const std::string& layer,
                          int32_t order, const std::string& material, const LevelArtSprites* art,
                          rt::Vector3 position, rt::Vector3 scale, rt::Transform* parent,
                          const LevelEditorsUtils::BakedSink* baked) {
    auto* go = rt::GameObject::Create(name);
    auto* renderer = go->AddComponent<rt::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingLayerName(layer);
    renderer->SetSortingOrder(order);
    renderer->SetSharedMaterial(LevelEditorsUtils::GetMaterialFromName(material, art));
    go->GetTransform()->SetLocalScale(scale);
    // The position is set while the object has no parent, so it is a world position. Parenting
    // with true afterwards keeps it there, wherever the section stands.
    go->GetTransform()->SetPosition(position);
    if (parent) go->GetTransform()->SetParent(parent, true);
    // Both tests are needed: the pointer is null for walls and wall platforms, and calling an
    // empty std::function would throw. The sink comes last so that it receives the finished
    // object.
    if (baked && *baked) (*baked)(go);
    return renderer;
}

rt::Sprite* FromResources(const std::string& path) {
    // Records without a resource path skip the load.
    return path.empty() ? nullptr : rt::Resources::Load<rt::Sprite>(path);
}

}  // namespace

rt::Sprite* LevelEditorsUtils::GetPlatformSpriteFromName(std::string_view name, const LevelArtSprites* a) {
    if (!HasArt(a)) return nullptr;
    // Wall and wall-platform sprites are searched too, after the platform lists, so a platform
    // record may name one of them.
    return FindInAll(name, a->m_platformSpritesSmall2, a->m_platformSpritesMedium4, a->m_platformSpritesWide6,
                     a->m_platformSpritesExtraWide10, a->m_platformSpritesExtraExtraWide16,
                     a->m_platformSpritesMiddle, a->m_wallsSprites, a->m_wallPlatformsSprites);
}

rt::Sprite* LevelEditorsUtils::GetPlatformSpriteGlowFromName(std::string_view name,
                                                             const LevelArtSprites* a) {
    if (!HasArt(a)) return nullptr;
    return FindInAll(name, a->m_platformSpritesGlowSmall2, a->m_platformSpritesGlowMedium4,
                     a->m_platformSpritesGlowWide6, a->m_platformSpritesGlowExtraWide10,
                     a->m_platformSpritesGlowExtraExtraWide16, a->m_platformSpritesMiddleGlow,
                     a->m_wallPlatformsSpritesGlow);
}

rt::Sprite* LevelEditorsUtils::GetPlatformSupportSpriteFromName(std::string_view name,
                                                                const LevelArtSprites* a) {
    // No error is logged here for a missing art set; ImportPlatformsSupportArt then warns for each
    // record instead.
    if (!a) return nullptr;
    // The sets are tried in this order, and within a set the short, medium and tall lists in turn.
    for (const PlatformSupportArtSprites* set :
         {&a->m_platformSupportSpritesSmall2, &a->m_platformSupportSpritesMedium4,
          &a->m_platformSupportSpritesWide6, &a->m_platformSupportSpritesExtraWide10,
          &a->m_platformSupportSpritesFull12, &a->m_platformSupportSpritesExtraExtraWide16})
        if (rt::Sprite* s = LookIntoPlatformSupportArtSprites(*set, name)) return s;
    return nullptr;
}

rt::Sprite* LevelEditorsUtils::GetPropSpriteFromName(std::string_view name, const LevelArtSprites* a) {
    return HasArt(a) ? FindIn(a->m_propsSprites, name) : nullptr;
}
rt::Sprite* LevelEditorsUtils::GetWallSpriteFromName(std::string_view name, const LevelArtSprites* a) {
    return HasArt(a) ? FindIn(a->m_wallsSprites, name) : nullptr;
}
rt::Sprite* LevelEditorsUtils::GetWallPlaformSpriteFromName(std::string_view name, const LevelArtSprites* a) {
    return HasArt(a) ? FindIn(a->m_wallPlatformsSprites, name) : nullptr;
}

rt::Sprite* LevelEditorsUtils::GetBackgroundSpriteFromName(std::string_view name, const LevelArtSprites* a) {
    if (!HasArt(a)) return nullptr;
    for (const BackgroundArtSprites& b : a->m_backgrounds) {
        // Only an entry with all three layers empty is reported and skipped; a partly filled one
        // is still searched, back layer first.
        if (!b.m_backLayer && !b.m_middleLayer && !b.m_frontLayer) {
            rt::Log::Warning("Missing BackgroundArtSprites");
            continue;
        }
        for (const auto* layer : {&b.m_backLayer, &b.m_middleLayer, &b.m_frontLayer})
            if (*layer && (*layer)->GetName() == name) return layer->Get();
    }
    return nullptr;
}

rt::GameObject* LevelEditorsUtils::GetFxPrefabFromName(std::string_view name, const LevelArtSprites* a) {
    if (!HasArt(a)) return nullptr;
    for (const auto& fx : a->m_fxPrefabs) {
        if (!fx) {
            rt::Log::Warning("Missing fxPrefab");
            continue;
        }
        // The test asks whether the given name contains the template's name, not the reverse:
        // "Smoke (2)" finds a template called "Smoke". A short name early in the list also catches
        // longer ones, so the list order matters.
        if (name.find(fx->GetName()) != std::string_view::npos) return fx.Get();
    }
    return nullptr;
}

rt::Material* LevelEditorsUtils::GetMaterialFromName(std::string_view name, const LevelArtSprites* a) {
    // An empty name means the record asks for no material, so it is not searched for.
    if (!a || name.empty()) return nullptr;
    for (const auto* list :
         {&a->m_tilemapSectionMaterials, &a->m_supportPlatformsSectionMaterials, &a->m_propsSectionMaterials})
        if (rt::Material* m = FindMaterial(*list, name)) return m;
    if (a->m_backgroundSectionMaterial && a->m_backgroundSectionMaterial->GetName() == name)
        return a->m_backgroundSectionMaterial.Get();
    if (rt::Material* m = FindMaterial(a->m_fxSectionMaterials, name)) return m;
    return FindMaterial(a->m_wallsSectionMaterials, name);
}

void LevelEditorsUtils::SetTileWithTileBase(float x, float y, int width, int height, rt::TileBase* tile,
                                            rt::Tilemap* tilemap) {
    if (!tilemap) return;
    // Floor and not a plain cast, which would round towards zero: x = -1.5 starts at cell -2, and
    // a width of 3 covers -2, -1 and 0. A width or height of 0 or less sets nothing.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    for (int i = x0; i < x0 + width; ++i)
        for (int j = y0; j < y0 + height; ++j) tilemap->SetTile({i, j, 0}, tile);
}

void LevelEditorsUtils::ImportPlatformsArt(Ed::Level& level, const LevelArtSprites* art,
                                           const Sections& sections, float shift, const BakedSink& baked) {
    // The records are taken by non-const reference because their layer, order and material name
    // are updated below.
    for (Ed::PlatformArt& r : level.m_listPlatformsArt) {
        rt::Sprite* sprite = GetPlatformSpriteFromName(r.m_spriteName, art);
        if (!sprite) {
            rt::Log::Warning(r.m_spriteName + " is missing from the current level art sprites asset.");
            continue;
        }
        // Width and height of the record serve as the x and y scale, and the shift is added to y
        // only: m_posY 2 with a shift of 10 is placed at 12.
        rt::SpriteRenderer* renderer =
            Place(sprite->GetName(), sprite, r.m_layerName, r.m_layerSortingOrder, r.m_materialName, art,
                  {r.m_posX, r.m_posY + shift, 0}, {r.m_width, r.m_height, 0},
                  Section(sections, r.m_sectionNumber), &baked);
        // Written back only after Place has used the record's own layer, so the object made here
        // keeps that layer while the record now says Environment.
        r.m_layerName = "Environment";
        r.m_layerSortingOrder = renderer->GetSortingOrder();
        // When no material was found the record keeps the name it had.
        if (rt::Material* m = renderer->GetSharedMaterial()) r.m_materialName = m->GetName();
    }
}

void LevelEditorsUtils::ImportPlatformsSupportArt(const Ed::Level& level, const LevelArtSprites* art,
                                                  const Sections& sections, float shift,
                                                  const BakedSink& baked) {
    for (const Ed::PlatformSupportArt& r : level.m_listPlatformsSupport) {
        rt::Sprite* sprite = GetPlatformSupportSpriteFromName(r.m_spriteName, art);
        if (!sprite) {
            rt::Log::Warning(r.m_spriteName + " is missing from the current level art sprites asset.");
            continue;
        }
        // Unlike the platform importer, this one leaves the record as it is.
        Place(r.m_spriteName, sprite, r.m_layerName, r.m_layerSortingOrder, r.m_materialName, art,
              {r.m_posX, r.m_posY + shift, 0}, {r.m_width, r.m_height, 0},
              Section(sections, r.m_sectionNumber), &baked);
    }
}

void LevelEditorsUtils::ImportPropsArt(const Ed::Level& level, const LevelArtSprites* art,
                                       const Sections& sections, float shift, const BakedSink& baked) {
    for (const Ed::Prop& r : level.m_listProps) {
        rt::Sprite* sprite = GetPropSpriteFromName(r.m_spriteName, art);
        // The art set comes first and the resource path second. A null art set also ends up here,
        // so props can still be built from resources.
        if (!sprite) sprite = FromResources(r.m_propsPathFromResources);
        if (!sprite) {
            rt::Log::Warning(r.m_propsPathFromResources + " is not in resources.");
            continue;
        }
        Place(r.m_spriteName, sprite, r.m_layerName, r.m_layerSortingOrder, r.m_materialName, art,
              {r.m_posX, r.m_posY + shift, 0}, {r.m_width, r.m_height, 0},
              Section(sections, r.m_sectionNumber), &baked);
    }
}

void LevelEditorsUtils::ImportWallsArt(const Ed::Level& level, const LevelArtSprites* art,
                                       const Sections& sections) {
    for (const Ed::Wall& r : level.m_listWalls) {
        rt::Sprite* sprite = GetWallSpriteFromName(r.m_spriteName, art);
        if (!sprite) sprite = FromResources(r.m_wallsPathFromResources);
        if (!sprite) {
            rt::Log::Warning(r.m_wallsPathFromResources + " is not in resources.");
            continue;
        }
        // Walls take no vertical shift, and the null sink keeps them out of the bake.
        Place(r.m_spriteName, sprite, r.m_layerName, r.m_layerSortingOrder, r.m_materialName, art,
              {r.m_posX, r.m_posY, 0}, {r.m_width, r.m_height, 0}, Section(sections, r.m_sectionNumber),
              nullptr);
    }
}

void LevelEditorsUtils::ImportWallPlatformsArt(const Ed::Level& level, const LevelArtSprites* art,
                                               const Sections& sections) {
    for (const Ed::WallPlatform& r : level.m_listWallPlatforms) {
        rt::Sprite* sprite = GetWallPlaformSpriteFromName(r.m_spriteName, art);
        if (!sprite) sprite = FromResources(r.m_wallPlatformsPathFromResources);
        if (!sprite) {
            rt::Log::Warning(r.m_wallPlatformsPathFromResources + " is not in resources.");
            continue;
        }
        // As with walls, the position is used unshifted and the object is not passed on for the
        // bake.
        Place(r.m_spriteName, sprite, r.m_layerName, r.m_layerSortingOrder, r.m_materialName, art,
              {r.m_posX, r.m_posY, 0}, {r.m_width, r.m_height, 0}, Section(sections, r.m_sectionNumber),
              nullptr);
    }
}

void LevelEditorsUtils::ImportBackgroundArt(const Ed::Level& level, const LevelArtSprites* art,
                                            const Sections& sections, float shift, const BakedSink& baked) {
    for (const Ed::Background& r : level.m_listBackgrounds) {
        rt::Sprite* sprite = GetBackgroundSpriteFromName(r.m_spriteName, art);
        if (!sprite) sprite = FromResources(r.m_backgroundPathFromResources);
        if (!sprite) {
            rt::Log::Warning(r.m_spriteName + " is not in resources.");
            continue;
        }
        // Backgrounds are parented to section 0 regardless of the record, so a filled section list
        // needs a valid first entry.
        Place(r.m_spriteName, sprite, r.m_layerName, r.m_layerSortingOrder, r.m_materialName, art,
              {r.m_posX, r.m_posY + shift, 0}, {r.m_width, r.m_height, 0}, Section(sections, 0), &baked);
    }
}

void LevelEditorsUtils::ImportFXArt(const Ed::Level& level, const LevelArtSprites* art,
                                    const Sections& sections, float shift, const BakedSink& baked) {
    for (const Ed::FX& r : level.m_listFX) {
        rt::GameObject* original = GetFxPrefabFromName(r.m_prefabName, art);
        if (!original) {
            rt::Log::Warning(r.m_prefabName + " is not in resources.");
            continue;
        }
        rt::Transform* copy = rt::Instantiate(original->GetTransform(), nullptr, false);
        if (!copy) continue;
        rt::GameObject* go = copy->GetGameObject();
        // Activated explicitly, so the effect shows even if its template is stored inactive.
        go->SetActive(true);
        auto* system = go->GetComponent<rt::ParticleSystem>();
        if (system && !r.m_startColor.empty()) {
            float c[4] = {0, 0, 0, 0};
            std::string_view rest = r.m_startColor;
            bool ok = true;
            // Reads four numbers separated by slashes: "1/0.5/0/1" gives red 1, green 0.5, blue 0,
            // alpha 1. With only "1/0.5" the third piece is empty, the parse fails, and the
            // template's colour stays. Text after the fourth number is ignored.
            for (int i = 0; i < 4 && ok; ++i) {
                const size_t slash = rest.find('/');
                const std::string_view piece = rest.substr(0, slash);
                ok = std::from_chars(piece.data(), piece.data() + piece.size(), c[i]).ec == std::errc{};
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            }
            if (ok)
                system->main.startColor = rt::MinMaxGradient(rt::Color(c[0], c[1], c[2], c[3]));
            else
                rt::Log::Warning("Level art: the start colour \"" + r.m_startColor +
                                 "\" is not four numbers");
        }
        if (auto* renderer = go->GetComponent<rt::Renderer>()) {
            renderer->SetSortingLayerName(r.m_layerName);
            renderer->SetSortingOrder(r.m_layerSortingOrder);
            renderer->SetSharedMaterial(GetMaterialFromName(r.m_materialName, art));
            // Only particle renderers have a render mode; other renderers take just the layer,
            // order and material.
            if (auto* particles = dynamic_cast<rt::ParticleSystemRenderer*>(renderer))
                if (const auto mode = RenderModeNamed(r.m_renderMode)) particles->SetRenderMode(*mode);
        }
        go->GetTransform()->SetLocalScale(r.m_localScale);
        // Set before parenting, as in Place, so the shifted world position survives the move under
        // the section.
        go->GetTransform()->SetPosition({r.m_position.x, r.m_position.y + shift, r.m_position.z});
        if (rt::Transform* parent = Section(sections, r.m_sectionNumber))
            go->GetTransform()->SetParent(parent, true);
        if (baked) baked(go);
        // Playback starts last, after colour, renderer and place are set, so the first particles
        // already use them.
        if (system) system->Play(true);
    }
}

}  // namespace ProjectVantor::View
