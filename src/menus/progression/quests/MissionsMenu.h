// MissionsMenu: the missions of the PvE chapter shown (available, completed, and those of the running
// special event with its header). Its rows: MissionElement (progress and claim), CompletedMissionElement
// (a name), TempMissionUIElement (a three-step progress row of the offline service).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "menus/progression/quests/QuestRows.h"
#include "progression/quests/QuestDescription.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class MissionElement : public rt::MonoBehaviour {
    RT_OBJECT(MissionElement, rt::MonoBehaviour, "MissionElement")
public:
    struct MissionElementData {
        const MissionDescription* m_mission = nullptr;  // owned by the missions catalogue
        int32_t m_progress = 0;
        bool m_canRedeem = false;
        bool m_displayRewards = true;
    };

    rt::Ref<rt::Text> _nameText, _countText;
    rt::Ref<rt::Image> _fillBar;
    rt::Ref<rt::GameObject> _progressBar, _claimButton, _rewardSection;
    std::vector<rt::Ref<ImageTextElement>> _rewardElements;
    rt::Ref<rt::Image> _questIcon;
    rt::Ref<SetHeightToSumChildren> _height;
    std::string _openChestContext;
    std::function<void(const MissionDescription*)> OnClaimMission;

    const MissionElementData& MissionData() const { return _data; }
    void SetMissionData(MissionElementData data);
    void ClaimReward();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_nameText", _nameText);
        v("_countText", _countText);
        v("_fillBar", _fillBar);
        v("_progressBar", _progressBar);
        v("_claimButton", _claimButton);
        v("_rewardSection", _rewardSection);
        v("_rewardElements", _rewardElements);
        v("_questIcon", _questIcon);
        v("_height", _height);
        v("_openChestContext", _openChestContext);
    }

private:
    void Redraw();
    MissionElementData _data;
    FreshSubscription _answer;
};

class CompletedMissionElement : public rt::MonoBehaviour {
    RT_OBJECT(CompletedMissionElement, rt::MonoBehaviour, "CompletedMissionElement")
public:
    rt::Ref<rt::Text> _nameText;
    void SetMissionName(const std::string& name) {
        if (auto* t = _nameText.Get()) t->SetText(name);
    }
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_nameText", _nameText);
    }
};

class TempMissionUIElement : public rt::MonoBehaviour {
    RT_OBJECT(TempMissionUIElement, rt::MonoBehaviour, "TempMissionUIElement")
public:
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

class MissionsMenu : public DOTweenMenu {
    RT_OBJECT(MissionsMenu, DOTweenMenu, "MissionsMenu")
public:
    static constexpr const char* COMPLETION_MISSION_ID = "NonEventStage_01";

    rt::Ref<rt::GameObject> _missionTemplate, _completedTemplate, _specialTemplate;
    rt::Ref<rt::Transform> _content;
    rt::Ref<rt::Text> _chapterName;
    rt::Ref<rt::GameObject> _hiddenMissionsFog, _completedLabel, _specialEventSection;
    rt::Ref<rt::Text> _specialEventTitle, _specialEventDescription, _specialEventTimeLeft;
    std::string _rateAppContextTag;

    void Refresh();
    void OnClaimMission(const MissionDescription* mission);
    void ClosePopup();
    bool ChapterCompletionClaimed() const { return _completionClaimed; }
    const std::vector<rt::Ref<MissionElement>>& AvailableRows() const { return _available; }
    const std::vector<rt::Ref<CompletedMissionElement>>& CompletedRows() const { return _completed; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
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
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;
    void Update() override;

private:
    void FillAvailable(std::vector<rt::Ref<MissionElement>>& rows, rt::GameObject* rowTemplate,
                       const std::vector<const MissionDescription*>& missions, int position);

    std::vector<rt::Ref<MissionElement>> _available, _special;
    std::vector<rt::Ref<CompletedMissionElement>> _completed;
    std::optional<std::chrono::sys_seconds> _eventStart, _eventEnd;
    bool _completionClaimed = false;
    FreshSubscription _changed;
};
