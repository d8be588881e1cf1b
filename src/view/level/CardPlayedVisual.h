// CardPlayedVisual: the marker shown where a delayed card was aimed while its delay runs: the card's picture,
// a drop arrow and a timer whose fill is the time left over 3 s. PooledCardPlayedVisual is the controller's
// handle of one from the match views' pool; once returned it does nothing.
#pragma once

#include <memory>
#include <utility>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "match/controller/MatchViews.h"
#include "rendering/SpriteRenderer.h"
#include "ui/Image.h"
#include "view/actors/ViewObjectPool.h"

namespace ProjectVantor::View {

class CardPlayedVisual final : public rt::MonoBehaviour {
    RT_OBJECT(CardPlayedVisual, rt::MonoBehaviour, "ProjectVantor.View.CardPlayedVisual")
public:
    static constexpr float INTERACTION_DROP_FILL_MAX = 3.0f;

    rt::Ref<rt::SpriteRenderer> _cardSprite;
    rt::Ref<rt::Image> _fillTimer;
    rt::Ref<rt::GameObject> _dropArrow, _bottomTimer;

    // Re-arms the marker at `aim` with the card's picture and delay; the other values are not used.
    void RefreshVisuals(rt::Vector2 playerPosition, rt::Vector2 aim, const Match::Card* card, rt::Color color,
                        const Messages::CardPlayedEvent* event);
    // Back in its pool: no card, no time left, no picture.
    void Reset();
    float TimeLeft() const { return _timer; }
    const Match::Card* CardShown() const { return m_card; }
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_cardSprite", _cardSprite);
        v("_fillTimer", _fillTimer);
        v("_dropArrow", _dropArrow);
        v("_bottomTimer", _bottomTimer);
    }

private:
    float _timer = 0;
    // The controller keeps the event it hides the marker by; the marker keeps only the card it shows.
    const Match::Card* m_card = nullptr;
};

class PooledCardPlayedVisual final : public Match::ICardPlayedVisual {
public:
    PooledCardPlayedVisual(ViewObjectPool& pool, ViewObjectPool::Lease lease) : _lease(pool, lease) {}
    explicit PooledCardPlayedVisual(ViewObjectLease lease) : _lease(std::move(lease)) {}
    CardPlayedVisual* Visual() const;
    void RefreshVisuals(rt::Vector2 from, rt::Vector2 aim, const Match::Card* card, rt::Color color,
                        const Messages::CardPlayedEvent& event) override;
    rt::Vector2 Position() const override;
    void ReturnToPool() override { _lease.Release(); }

private:
    ViewObjectLease _lease;
};

rt::GameObject* BuildCardPlayedVisual();
// The pool of marker objects; a returned marker is reset.
std::unique_ptr<ViewObjectPool> MakeCardPlayedVisualPool(int initialSize);
std::shared_ptr<PooledCardPlayedVisual> TakeCardPlayedVisual(ViewObjectPool& pool);

}  // namespace ProjectVantor::View
