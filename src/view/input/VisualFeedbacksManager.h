// VisualFeedbacksManager: the match's play-position previews. One preview object per targeting kind for
// the whole match, chosen by the selected interaction node's exact kind; Show and Hide do nothing until a
// first node was selected, and a node of no known kind selects nothing.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "match/controller/MatchViews.h"
#include "view/input/CardInteractionFeedbacks.h"

namespace ProjectVantor::View {

class VisualFeedbacksManager final : public Match::IVisualFeedbacks {
public:
    // The context must outlive the manager.
    explicit VisualFeedbacksManager(IFeedbackContext& context);
    ~VisualFeedbacksManager() override;

    void Initialize(const CardModel::CardInteractionNode& node) override;
    void ShowInteractionFeedbacks(const Match::PlayPreview& preview, bool isInCardsContainer,
                                  bool canPlay) override;
    void HideInteractionFeedbacks(bool completelyHide) override;

    // The preview object of the current node's kind; null before the first selection or for an unknown kind.
    CardInteractionFeedbacks* CurrentCardInteractionFeedbacks() const { return _current; }
    // The preview object for nodes of that exact kind; null for a kind without one.
    CardInteractionFeedbacks* FeedbacksFor(const CardModel::CardInteractionNode& node) const;

private:
    std::vector<std::pair<std::type_index, std::unique_ptr<CardInteractionFeedbacks>>>
        _cardInteractionFeedbacksDict;
    const CardModel::CardInteractionNode* _currentCardInteraction = nullptr;
    CardInteractionFeedbacks* _current = nullptr;
    bool _initialized = false;
};

}  // namespace ProjectVantor::View
