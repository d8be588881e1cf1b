/*
 * Derives a section's remaining time, skip price and fog entry from its record. The price taken
 * from a section alone needs a remaining time first, then goes through the overload that takes
 * one. The fog entry is found in two steps, chapter then fog, with both indexes computed from the
 * section id by ChapterMapRules.
 */
#include "menus/progression/MapSectionExtension.h"

#include <chrono>
#include <limits>

#include "Clock.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ServicesManager.h"
#include "menus/progression/ChapterMapRules.h"

namespace MapSectionExtension {

std::optional<int32_t> GetTimeLeftToUnlock(const MapSection& section) {
    if (section.m_unlocked) return std::nullopt;
    const auto unlockAt = section.m_unlockTime.ToDateTime();
    if (!unlockAt) return std::nullopt;
    const auto now = std::chrono::floor<std::chrono::milliseconds>(rt::Clock::Current().UtcNow());
    // The cast to seconds truncates toward zero: 1.9 s left gives 1, and 0.5 s past the unlock
    // time gives 0, so the result turns negative one full second after it.
    const auto left = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::time_point_cast<std::chrono::milliseconds>(*unlockAt) - now)
                          .count();
    constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Clamped before narrowing, so a very distant unlock time gives the largest int32_t instead of
    // wrapping.
    return static_cast<int32_t>(left < lo ? lo : left > hi ? hi : left);
}

std::optional<int32_t> GetUnlockPrice(const MapSection& section) {
    const auto left = GetTimeLeftToUnlock(section);
    if (!left) return std::nullopt;
    return GetUnlockPrice(section, *left);
}

int32_t GetUnlockPrice(const MapSection& section, int32_t timeLeft) {
    const FogInfo* fog = GetFogInfo(section);
    // A section with no fog entry is priced with a skip cost of 0.
    return ChapterMapRules::UnlockPrice(timeLeft, fog ? fog->SkipCostGems() : 0);
}

FogInfo* GetFogInfo(const MapSection& section) {
    if (section.m_sectionId < 0) return nullptr;
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    if (!assets) return nullptr;
    const auto chapters = assets->GetChaptersInfo();
    const size_t chapter = static_cast<size_t>(GetChapterIndex(section));
    // A negative chapter index became a huge size_t in the cast, so this one bound rejects it too.
    if (chapter >= chapters.size() || !chapters[chapter]) return nullptr;
    const auto& fogs = chapters[chapter]->ListFogInfos();
    const size_t fog = static_cast<size_t>(ChapterMapRules::FogIndexOfSection(section.m_sectionId));
    return fog < fogs.size() ? fogs[fog].Get() : nullptr;
}

int32_t GetChapterIndex(const MapSection& section) {
    return ChapterMapRules::ChapterIndexOfSection(section.m_sectionId);
}

}  // namespace MapSectionExtension
