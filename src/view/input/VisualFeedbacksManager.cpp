/*
 * Routes the preview calls of a match to the one object that handles the selected node's kind. The
 * constructor builds these objects and keeps them for the manager's lifetime, Initialize picks one
 * and lets it read the node, and Show and Hide then go to that object alone. A caller changing the
 * selection must therefore hide the old preview before calling Initialize.
 */
#include "view/input/VisualFeedbacksManager.h"

#include "cardmodel/targeting/InteractionNodes.h"
#include "engine/debugging/Debug.h"
#include "view/input/InteractionFeedbacks.h"
#include "view/input/PathFindingInteractionFeedbacks.h"
#include "view/input/PlayAtPositionInteractionFeedbacks.h"

namespace ProjectVantor::View {

using namespace CardModel;

VisualFeedbacksManager::VisualFeedbacksManager(IFeedbackContext& context) {
    // Node appears in no parameter, so it cannot be deduced and the calls below must spell out
    // operator().
    auto add = [&]<class Node, class Feedbacks>() -> Feedbacks* {
        auto feedbacks = std::make_unique<Feedbacks>(context);
        Feedbacks* raw = feedbacks.get();
        _cardInteractionFeedbacksDict.emplace_back(std::type_index(typeid(Node)), std::move(feedbacks));
        return raw;
    };
    add.operator()<PathFindingInteractionNode, PathFindingInteractionFeedbacks>();
    add.operator()<DirectionInteractionNode, DirectionInteractionFeedbacks>();
    add.operator()<AimAtPositionInteractionNode, AimAtPositionInteractionFeedbacks>();
    add.operator()<ThrowInteractionNode, ThrowInteractionFeedbacks>();
    add.operator()<PlayAnywhereInteractionNode, PlayAnywhereInteractionFeedbacks>();
    add.operator()<PlayAtPositionInteractionNode, PlayAtPositionInteractionFeedbacks>();
}

VisualFeedbacksManager::~VisualFeedbacksManager() = default;

CardInteractionFeedbacks* VisualFeedbacksManager::FeedbacksFor(const CardInteractionNode& node) const {
    // typeid on a reference to a polymorphic object gives its run-time type. A class derived from
    // a registered node kind thus finds no entry, although a dynamic_cast to that kind would
    // succeed.
    const std::type_index kind(typeid(node));
    for (const auto& [nodeKind, feedbacks] : _cardInteractionFeedbacksDict)
        if (nodeKind == kind) return feedbacks.get();
    return nullptr;
}

void VisualFeedbacksManager::Initialize(const CardInteractionNode& node) {
    _currentCardInteraction = &node;
    // For an unknown kind this becomes null while _initialized may still be true from an earlier
    // selection, which is why Show and Hide check both.
    _current = FeedbacksFor(node);
    if (!_current) {
        CobbalEngine::Debug::LogError("[VisualFeedbacksManager] No preview for the interaction node \"" +
                                      std::string(node.GetType().fullName) + "\"");
        return;
    }
    // The node is the card's own; its preview reads its values and asks its rules.
    _current->Initialize(const_cast<CardInteractionNode&>(node));
    _initialized = true;
}

void VisualFeedbacksManager::ShowInteractionFeedbacks(const Match::PlayPreview& preview,
                                                      bool isInCardsContainer, bool canPlay) {
    if (_initialized && _current) _current->Show(preview, isInCardsContainer, canPlay);
}

void VisualFeedbacksManager::HideInteractionFeedbacks(bool completelyHide) {
    if (_initialized && _current) _current->Hide(completelyHide);
}

}  // namespace ProjectVantor::View
