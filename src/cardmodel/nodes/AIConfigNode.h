// Names the configuration of a computer opponent from a card graph.
#pragma once

#include "cardmodel/AIConfig.h"
#include "cardmodel/nodes/ActivityNodes.h"

namespace ProjectVantor::CardModel {

class AIConfigNode : public ActivityNode {
    CARDMODEL_NODE(AIConfigNode, ActivityNode, .title = "A.I. config", .menuPath = "A.I./A.I. config",
                   .minSize = {175, 10}, .autoLayout = true)
public:
    rt::Ref<DataModel::AI::AIConfig> m_aiConfig;

    template <class V>
    void Reflect(V& v) {
        ActivityNode::Reflect(v);
        v("m_aiConfig", m_aiConfig);
    }
};

}  // namespace ProjectVantor::CardModel
