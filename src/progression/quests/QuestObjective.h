// QuestObjective: the live rule of one quest. It listens on the offline lobby's event bus for one event
// kind, drops what may not count (wrong kind, requirement not met, quest already redeemed, lost or tutorial
// matches unless the class takes them) and hands the rest to its class's step, which advances the quest's
// value in the offline player record. The objective holds only its definition; progress, completion and
// redemption live in the record. It listens from Register() until it is destroyed; the registered
// objectives of one kind share one bus reader, which hands each event, in registration order, to those
// whose filter (EventFilter, the class's cheap test as data) admits it; the others are never visited.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gameplayevents/GameplayEvent.h"
#include "gameplayevents/GameplayEventData.h"
#include "progression/quests/EventFilter.h"
#include "progression/quests/QuestRequirement.h"

namespace ProjectVantor::Quests {

using MobileLobby::GameplayEvents::GameplayEvent;
// The four objective parameters of a quest row (variables 1 to 4).
using Variables = std::array<std::string, 4>;

class QuestObjective {
public:
    // The quest row's identity; the requirement is never empty.
    struct Definition {
        int32_t idNumber = 0;
        std::string questId;
        std::string rewardId;
        std::shared_ptr<QuestRequirement> questRequirement;
    };

    // A required amount that is not an integer is logged and leaves the target at 0.
    QuestObjective(Definition definition, std::string_view requiredAmount);
    virtual ~QuestObjective();
    QuestObjective(const QuestObjective&) = delete;
    QuestObjective& operator=(const QuestObjective&) = delete;

    // False: a lost match is dropped before the class sees it.
    virtual bool RequiresSuccess() const { return true; }
    // False: a tutorial match is dropped.
    virtual bool CanCompleteInTutorial() const { return false; }
    virtual GameplayEvent GetHandledEvent() const = 0;

    // Starts listening for the class's kind (once; the factory calls it when the objective is built).
    void Register();
    void RemoveListeners();
    // The objective's listener: the only way events reach the objective. It runs the objective's whole
    // test and does not look at the filter.
    void InternalEventHandler(const GameplayEventData& gameplayEvent);
    // The shared bus listener of `kind`: InternalEventHandler of every registered objective of that kind
    // whose filter admits the event, in registration order (one removed meanwhile is skipped, one added
    // meanwhile is called when its filter admits the event). The record is only read.
    static void DispatchToObjectives(GameplayEvent kind, const GameplayEventData& gameplayEvent);

    // The class's filter with the base's match-result drops; valid once registered.
    const EventFilter& GetFilter() const { return _filter; }

    QuestType GetQuestType() const { return m_questRequirement->GetQuestType(); }

    int32_t m_idNumber = 0;
    std::string m_questId;
    std::string m_rewardId;
    std::shared_ptr<QuestRequirement> m_questRequirement;
    int32_t m_requiredAmount = 0;

protected:
    virtual void EventHandler(const GameplayEventData& gameplayEvent) = 0;
    // Narrows `filter` (already of the handled kind, with the base's drops) to what the class's own test
    // needs; it must admit every event that EventHandler acts on. The default adds nothing.
    virtual void DescribeFilter(EventFilter& filter) const;

    // Adds amount to the stored value, then checks the new total.
    void IncrementAndCheckObjective(int32_t amount);
    // Raises the stored value to total (never lowers it), then checks total itself.
    void UpdateAndCheckForTotalAmount(int32_t total);
    // Completes the quest when total reaches the target; stores nothing.
    void CheckObjectiveForTotalAmount(int32_t total);
    // Sets the stored value back to 0.
    void ResetProgress();

private:
    // InternalEventHandler past its kind check, with the lobby's completed-quests version of this moment.
    void HandleEvent(const GameplayEventData& gameplayEvent, uint64_t completedVersion);
    // Whether the quest is redeemed, asked of the offline lobby again only when its completed list changed.
    bool IsRedeemed(uint64_t completedVersion);
    // RequiresSuccess, CanCompleteInTutorial, whether the requirement always holds and the filter never
    // change: read once.
    void KeepClassAnswers();

    uint64_t _redeemedVersion = 0;  // the lobby's completed-quests version of _redeemed; 0: never asked
    bool _redeemed = false;
    bool _answersKept = false, _requiresSuccess = true, _canCompleteInTutorial = false,
         _requirementAlwaysMet = false;
    bool _registered = false;
    bool _indexed = false;  // listed in the dispatch index (a filter that admits nothing is not)
    uint64_t _order = 0;    // registration order: the objective's place in each of its index lists
    EventFilter _filter;
    GameplayEvent _registeredKind =
        GameplayEvent::Unknown;  // the kind Register used (no virtual call in the destructor)
};

}  // namespace ProjectVantor::Quests
