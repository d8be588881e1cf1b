// QuestFactory: builds the objective a quest row names by its keyword (exact, letter case counts) and
// registers it on the offline lobby's event bus. An unknown keyword is logged and gives no objective; a
// parameter the objective parses strictly throws std::invalid_argument to the caller.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/quests/ObjectiveCatalogue.h"

namespace ProjectVantor::Quests {

class QuestFactory {
public:
    static std::unique_ptr<QuestObjective> MakeQuest(std::string_view questObjective, int32_t idNb,
                                                     std::string id, std::string rewardId,
                                                     std::shared_ptr<QuestRequirement> questRequirement,
                                                     std::string_view amount, Variables variables);
    // Every keyword MakeQuest knows, in table order.
    static std::vector<std::string_view> Keywords();
};

}  // namespace ProjectVantor::Quests
