// FogInfo: one fog section of a chapter map, with its unlock timer, price and the placement of its texts.
#pragma once

#include <cstdint>
#include <vector>

#include "ScriptableObject.h"
#include "Vector2.h"
#include "gamedata/ContentTypes.h"

// Holds configured values only. There are no public setters: values arrive through Reflect or a
// derived class, and no start time or unlock progress is kept here, so callers must track those
// themselves.
class FogInfo : public rt::ScriptableObject {
    // The JSON members get their bodies from RT_OBJECT_JSON(FogInfo) in ContentDataJson.cpp, and
    // RegisterContentDataTypes puts the type in the registry.
    RT_OBJECT(FogInfo, rt::ScriptableObject, "FogInfo")
public:
    // The index of a map section's fog inside its chapter (five sections a chapter); keeps the id's sign.
    static int32_t GetId(int32_t mapSectionId) { return mapSectionId % 5; }

    // Returns the stored value, which is not checked against GetId; that method gives 2 for map
    // section 7 and -2 for -7.
    int32_t Id() const { return m_id; }
    // Returned by reference, so it is valid only while this object lives; copy the SpriteRef to
    // keep it longer.
    const SpriteRef& Sprite() const { return m_sprite; }
    const SpriteRef& SpriteExtension() const { return m_spriteExtension; }
    rt::Vector2 Position() const { return m_position; }
    rt::Vector2 Size() const { return m_size; }
    // The full length of the timer, not the time left. It is in seconds while the skip price is
    // per hour, so a caller combining them must convert: 7200 seconds are two hours.
    int32_t DurationSeconds() const { return m_durationSeconds; }
    // Gems per remaining hour to skip the timer.
    int32_t SkipCostGems() const { return m_skipCostGems; }
    int32_t ReqMissions() const { return m_reqMissions; }
    rt::Vector2 TitlePosition() const { return m_titlePosition; }
    rt::Vector2 TitleSize() const { return m_titleSize; }
    float TitleFontSize() const { return m_titleFontSize; }
    rt::Vector2 DescriptionPosition() const { return m_descriptionPosition; }
    rt::Vector2 DescriptionSize() const { return m_descriptionSize; }
    float DescriptionFontSize() const { return m_descriptionFontSize; }
    rt::Vector2 TimerPosition() const { return m_timerPosition; }
    rt::Vector2 TimerSize() const { return m_timerSize; }
    float TimerFontSize() const { return m_timerFontSize; }
    rt::Vector2 ExploreButtonPosition() const { return m_exploreButtonPosition; }
    rt::Vector2 ExploreButtonSize() const { return m_exploreButtonSize; }
    float ExploreButtonFontSize() const { return m_exploreButtonFontSize; }
    // Pin numbers (from 1) of the chapter's levels that this section hides.
    const std::vector<int32_t>& ListOfLevelsHiddenByThisFogSection() const {
        // Not a copy: later changes to the list show through the reference.
        return m_listOfLevelsHiddenByThisFogSection;
    }

    // Passes each field to the visitor by name and as a modifiable reference, so a visitor can
    // read or fill it. The names are separate strings: renaming a member leaves its key unchanged,
    // and a new field stays unknown to visitors until it is added here.
    template <class V>
    void Reflect(V& v) {
        v("m_id", m_id);
        v("m_sprite", m_sprite);
        v("m_spriteExtension", m_spriteExtension);
        v("m_position", m_position);
        v("m_size", m_size);
        v("m_durationSeconds", m_durationSeconds);
        v("m_skipCostGems", m_skipCostGems);
        v("m_reqMissions", m_reqMissions);
        v("m_titlePosition", m_titlePosition);
        v("m_titleSize", m_titleSize);
        v("m_titleFontSize", m_titleFontSize);
        v("m_descriptionPosition", m_descriptionPosition);
        v("m_descriptionSize", m_descriptionSize);
        v("m_descriptionFontSize", m_descriptionFontSize);
        v("m_timerPosition", m_timerPosition);
        v("m_timerSize", m_timerSize);
        v("m_timerFontSize", m_timerFontSize);
        v("m_exploreButtonPosition", m_exploreButtonPosition);
        v("m_exploreButtonSize", m_exploreButtonSize);
        v("m_exploreButtonFontSize", m_exploreButtonFontSize);
        v("m_listOfLevelsHiddenByThisFogSection", m_listOfLevelsHiddenByThisFogSection);
    }

protected:
    int32_t m_id = 0;
    SpriteRef m_sprite;
    SpriteRef m_spriteExtension;
    rt::Vector2 m_position;
    rt::Vector2 m_size;
    int32_t m_durationSeconds = 0;
    int32_t m_skipCostGems = 0;
    int32_t m_reqMissions = 0;
    rt::Vector2 m_titlePosition;
    rt::Vector2 m_titleSize;
    float m_titleFontSize = 0;
    rt::Vector2 m_descriptionPosition;
    rt::Vector2 m_descriptionSize;
    float m_descriptionFontSize = 0;
    rt::Vector2 m_timerPosition;
    rt::Vector2 m_timerSize;
    float m_timerFontSize = 0;
    rt::Vector2 m_exploreButtonPosition;
    rt::Vector2 m_exploreButtonSize;
    float m_exploreButtonFontSize = 0;
    std::vector<int32_t> m_listOfLevelsHiddenByThisFogSection;
};
