// LobbyData: the cards and heroes the game offers, as 32-bit asset-id hashes, replaced from the lobby's
// card-definition static data. A data-asset singleton that may be absent (HasInstance()).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ScriptableSingleton.h"

class LobbyData : public CobbalEngine::Core::ScriptableSingleton<LobbyData> {
    RT_OBJECT(LobbyData, CobbalEngine::Core::ScriptableSingleton<LobbyData>, "LobbyData")
public:
    std::vector<int32_t> m_availableCardIdHashCodes;
    std::vector<int32_t> m_availableHeroIdHashCodes;

    template <class V>
    void Reflect(V& v) {
        v("m_availableCardIdHashCodes", m_availableCardIdHashCodes);
        v("m_availableHeroIdHashCodes", m_availableHeroIdHashCodes);
    }
};
