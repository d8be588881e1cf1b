// PvpPlayerHud: one player's panel of the PvP top bar: the hero picture and one flag per point scored.
#pragma once

#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "ui/Image.h"

namespace ProjectVantor::View {

class PvpPlayerHud final : public rt::MonoBehaviour {
    RT_OBJECT(PvpPlayerHud, rt::MonoBehaviour, "PvpPlayerHud")
public:
    rt::Ref<rt::Image> _playerPicture;
    std::vector<rt::Ref<rt::GameObject>> _flags;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_playerPicture", _playerPicture);
        v("_flags", _flags);
    }

    // Shows the first score flags (never more than there are; flags already shown stay shown).
    void SetScore(int32_t score) {
        for (int32_t i = 0; i < score && i < static_cast<int32_t>(_flags.size()); ++i)
            if (rt::GameObject* flag = _flags[i].Get()) flag->SetActive(true);
    }
};

}  // namespace ProjectVantor::View
