// The quest screens' shared pieces: resizing a row list to its entries (surplus rows destroyed from the end,
// missing ones cloned from the template) and the claim of a mission or achievement row (the lobby's answer
// opens the chest-opening screen with the rewards).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameObject.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "ui/framework/FreshSubscription.h"

namespace ProgressionScreens {

// Rows kept in `rows`; `placed` runs on each new row (its sibling position, its actions).
template <class Row>
void ResizeRows(std::vector<rt::Ref<Row>>& rows, size_t count, rt::GameObject* rowTemplate,
                rt::Transform* parent, const std::function<void(Row&)>& placed) {
    while (rows.size() > count) {
        if (auto* row = rows.back().Get()) rt::Destroy(row->GetGameObject());
        rows.pop_back();
    }
    while (rows.size() < count && rowTemplate != nullptr) {
        auto* go = rt::Instantiate(rowTemplate, parent);
        Row* row = go ? go->template GetComponent<Row>() : nullptr;
        if (row == nullptr) return;
        go->SetActive(true);
        if (placed) placed(*row);
        rows.emplace_back(row);
    }
}

// The chest a quest's rewards are shown in: the chest-opening screen shows a chest for every reward list it
// is given, so each list needs the id of a chest it knows.
inline constexpr const char* QUEST_REWARD_CHEST_ID = "Chest_PvP_Wood";

// Hands a quest's rewards to the chest-opening screen (one list, in its chest) and requests that screen.
void ShowQuestRewards(const CobbalEngine::Core::IPlayerResourcesManager::Rewards& rewards,
                      const std::string& openChestContext);

// Redeems the quest through the lobby; when the rewards come back, shows them on the chest-opening screen
// `openChestContext`. The subscription lives in `answer` (one at a time).
void ClaimQuest(const std::string& questId, const std::string& openChestContext, FreshSubscription& answer);

}  // namespace ProgressionScreens
