// Small records of other screens' data: the collect objective's counters, a starting deck and the list of
// cards and heroes shipped with the application.
#pragma once

#include <cstdint>
#include <vector>

#include "Object.h"
#include "ScriptableObject.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/assets/CardAndHeroList.h"
#include "gamedata/ContentTypes.h"

struct GenericPointsInfo {
    int32_t m_currentCount = 0;  // points collected so far
    RT_FIELDS(m_currentCount)
};

// The collect objective of a match: points collected and points to collect.
struct CollectInfo : GenericPointsInfo {
    int32_t m_totalCollectCount = 0;

    explicit CollectInfo(int32_t totalCollectCount) : m_totalCollectCount(totalCollectCount) {}

    template <class V>
    void Reflect(V& v) {
        GenericPointsInfo::Reflect(v);
        v("m_totalCollectCount", m_totalCollectCount);
    }
};

struct StartingDeck {
    HeroRef m_deckHero;
    std::vector<CardRef> m_deck;
    RT_FIELDS(m_deckHero, m_deck)
};

class LocalCardList : public rt::ScriptableObject {
    RT_OBJECT(LocalCardList, rt::ScriptableObject, "LocalCardList")
public:
    rt::Ref<CardAndHeroList> m_localCardList;
    RT_FIELDS(m_localCardList)
};
