// ChapterInfo: the data asset of one campaign chapter: its world slide, its map and fog sections, and
// its levels in pin order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ScriptableObject.h"
#include "Vector2.h"
#include "gamedata/FogInfo.h"
#include "gamedata/ContentTypes.h"
#include "content/levels/LevelInfo.h"

class ChapterInfo : public rt::ScriptableObject {
    RT_OBJECT(ChapterInfo, rt::ScriptableObject, "ChapterInfo")
public:
    // The first level with that id, or null (with an error line naming the chapter asset) when none has it.
    bool TryGetLevelInfo(int32_t levelId, ::LevelInfo*& levelInfo) const;

    int32_t ChapterId() const { return m_chapterId; }
    const std::string& TitleLocKey() const { return m_titleLocKey; }
    const std::string& DescriptionLocKey() const { return m_descriptionLocKey; }
    const SpriteRef& WorldImage() const { return m_worldImage; }
    const SpriteRef& BackgroundImage() const { return m_backgroundImage; }
    rt::Vector2 BackgroundPosition() const { return m_backgroundPosition; }
    rt::Vector2 BackgroundSize() const { return m_backgroundSize; }
    bool IsLocked() const { return m_isLocked; }
    const SpriteRef& LockImage() const { return m_lockImage; }
    // In map-section order.
    const std::vector<rt::Ref<FogInfo>>& ListFogInfos() const { return m_listFogInfos; }
    int32_t ChapterLootCap() const { return m_chapterLootCap; }
    // Entry k is the stage whose pin number is k + 1.
    const std::vector<rt::Ref<::LevelInfo>>& ListLevelInfos() const { return m_listLevelInfos; }

    template <class V>
    void Reflect(V& v) {
        v("m_chapterId", m_chapterId);
        v("m_titleLocKey", m_titleLocKey);
        v("m_descriptionLocKey", m_descriptionLocKey);
        v("m_worldImage", m_worldImage);
        v("m_backgroundImage", m_backgroundImage);
        v("m_backgroundPosition", m_backgroundPosition);
        v("m_backgroundSize", m_backgroundSize);
        v("m_isLocked", m_isLocked);
        v("m_lockImage", m_lockImage);
        v("m_listFogInfos", m_listFogInfos);
        v("m_chapterLootCap", m_chapterLootCap);
        v("m_listLevelInfos", m_listLevelInfos);
    }

protected:
    int32_t m_chapterId = 0;
    std::string m_titleLocKey;
    std::string m_descriptionLocKey;
    SpriteRef m_worldImage;
    SpriteRef m_backgroundImage;
    rt::Vector2 m_backgroundPosition;
    rt::Vector2 m_backgroundSize;
    bool m_isLocked = false;
    SpriteRef m_lockImage;
    std::vector<rt::Ref<FogInfo>> m_listFogInfos;
    int32_t m_chapterLootCap = 0;
    std::vector<rt::Ref<::LevelInfo>> m_listLevelInfos;
};
