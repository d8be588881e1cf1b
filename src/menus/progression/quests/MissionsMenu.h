// MissionsMenu: the missions of the PvE chapter shown (available, completed, and those of the running
// special event with its header). Its rows: MissionElement (progress and claim), CompletedMissionElement
// (a name), TempMissionUIElement (a three-step progress row of the offline service).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menus/progression/quests/QuestRowElement.h"

// One mission's row. The widgets and their Reflect come from QuestRowElement; this class adds the
// mission's data and the claim. The data is not reflected, so a freshly cloned row has no mission
// until SetMissionData is called.
class MissionElement : public QuestRowElement {
    RT_OBJECT(MissionElement, QuestRowElement, "MissionElement")
public:
    // A snapshot taken at refresh: progress and redeemability do not follow the player record
    // until the next SetMissionData.
    struct MissionElementData {
        const MissionDescription* m_mission = nullptr;  // owned by the missions catalogue
        int32_t m_progress = 0;
        // Shows the claim button only together with m_displayRewards; with either one false the
        // progress bar shows instead.
        bool m_canRedeem = false;
        bool m_displayRewards = true;
    };

    // Called by ClaimReward before the redeem request, with the row's mission, never null. May be
    // left empty.
    std::function<void(const MissionDescription*)> OnClaimMission;

    const MissionElementData& MissionData() const { return _data; }
    void SetMissionData(MissionElementData data);
    // Bound by name in the method registry as "ClaimReward"; AchievementElement's counterpart is
    // "ClaimRewards", with an s.
    void ClaimReward();

private:
    MissionElementData _data;
};

// Has no claim and no progress; MissionsMenu sets only its name.
class CompletedMissionElement : public CompletedQuestElement {
    RT_OBJECT(CompletedMissionElement, CompletedQuestElement, "CompletedMissionElement")
public:
    void SetMissionName(const std::string& name) { SetName(name); }
};

// Stands apart from the other rows: it derives from rt::MonoBehaviour directly, reads the player
// record itself and is not filled by MissionsMenu.
class TempMissionUIElement : public rt::MonoBehaviour {
    RT_OBJECT(TempMissionUIElement, rt::MonoBehaviour, "TempMissionUIElement")
public:
    // Reflected, unlike MissionElement's mission, so the quest is chosen by the object's data. It
    // must be set before OnEnable, which reads it.
    std::string m_questId;
    rt::Ref<rt::GameObject> _activeObject, _completedObject;
    rt::Ref<rt::Image> _fillImage;
    rt::Ref<rt::Text> _progressText;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_questId", m_questId);
        v("_activeObject", _activeObject);
        v("_completedObject", _completedObject);
        v("_fillImage", _fillImage);
        v("_progressText", _progressText);
    }

protected:
    void OnEnable() override;
};

// Inherits the open and close handling of QuestListMenu, which calls Refresh on opening and on
// each player-record change until closing. Refresh must therefore be repeatable: it reuses rows
// rather than rebuilding the list.
class MissionsMenu : public QuestListMenu {
    RT_OBJECT(MissionsMenu, QuestListMenu, "MissionsMenu")
public:
    // Looked for inside the claimed quest's id, not compared with the whole of it.
    static constexpr const char* COMPLETION_MISSION_ID = "NonEventStage_01";

    // _specialTemplate is optional and falls back to _missionTemplate.
    rt::Ref<rt::GameObject> _missionTemplate, _completedTemplate, _specialTemplate;
    rt::Ref<rt::Transform> _content;
    rt::Ref<rt::Text> _chapterName;
    rt::Ref<rt::GameObject> _hiddenMissionsFog, _completedLabel, _specialEventSection;
    rt::Ref<rt::Text> _specialEventTitle, _specialEventDescription, _specialEventTimeLeft;
    // The screen ClosePopup requests after a claimed chapter completion, if the player record
    // allows the prompt.
    std::string _rateAppContextTag;

    void Refresh() override;
    void OnClaimMission(const MissionDescription* mission);
    void ClosePopup();
    bool ChapterCompletionClaimed() const { return _completionClaimed; }
    const std::vector<rt::Ref<MissionElement>>& AvailableRows() const { return _available; }
    const std::vector<rt::Ref<MissionElement>>& SpecialRows() const { return _special; }
    const std::vector<rt::Ref<CompletedMissionElement>>& CompletedRows() const { return _completed; }

    template <class V>
    void Reflect(V& v) {
        QuestListMenu::Reflect(v);
        v("_missionTemplate", _missionTemplate);
        v("_completedTemplate", _completedTemplate);
        v("_specialTemplate", _specialTemplate);
        v("_content", _content);
        v("_chapterName", _chapterName);
        v("_hiddenMissionsFog", _hiddenMissionsFog);
        v("_completedLabel", _completedLabel);
        v("_specialEventSection", _specialEventSection);
        v("_specialEventTitle", _specialEventTitle);
        v("_specialEventDescription", _specialEventDescription);
        v("_specialEventTimeLeft", _specialEventTimeLeft);
        v("_rateAppContextTag", _rateAppContextTag);
    }

protected:
    void Update() override;

private:
    // Serves both _available and _special. `position` matters only for rows created in this call.
    void FillAvailable(std::vector<rt::Ref<MissionElement>>& rows, rt::GameObject* rowTemplate,
                       const std::vector<const MissionDescription*>& missions, int position);
    // The list reads top down: the event's header and its missions, the content's own rows, the chapter's
    // missions, then the completed ones under their label, whatever order the rows were made in.
    void ArrangeContent();

    // Index i matches entry i of the list last fetched. Rows stay here while hidden by a claim,
    // until a refresh reuses or destroys them.
    std::vector<rt::Ref<MissionElement>> _available, _special;
    std::vector<rt::Ref<CompletedMissionElement>> _completed;
    // Both set or both empty; Update needs the pair.
    std::optional<std::chrono::sys_seconds> _eventStart, _eventEnd;
    bool _completionClaimed = false;
};
