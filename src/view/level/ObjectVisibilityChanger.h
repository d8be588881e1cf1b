// ObjectVisibilityChanger: hides or shows every renderer, image, particle-system object and registered scene
// object of a view for a visibility type. The state saved before hiding is taken only when the view goes from
// shown to hidden, so hiding twice never saves the hidden state and a later show restores what was there.
#pragma once

#include <cstdint>
#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "net/simulation/SimulationEnums.h"
#include "rendering/ParticleSystem.h"
#include "rendering/Renderer.h"
#include "ui/Image.h"

namespace ProjectVantor::View {

class ObjectVisibilityChanger final : public rt::MonoBehaviour {
    RT_OBJECT(ObjectVisibilityChanger, rt::MonoBehaviour, "ProjectVantor.View.ObjectVisibilityChanger")
public:
    // Template lists (renderers cover sprite and mesh renderers).
    std::vector<rt::Ref<rt::Renderer>> _objectRenderers;
    std::vector<rt::Ref<rt::Image>> _objectImages;
    std::vector<rt::Ref<rt::ParticleSystem>> _objectParticleSystems;

    void Initialize(uint8_t playerId);
    void RegisterGameObject(rt::GameObject* object);
    void SetVisibility(Messages::VisibilityType type, uint32_t localPlayerId);
    bool Hidden() const { return _hidden; }
    // Shows what was hidden (a view going back to its pool).
    void ShowAgain() {
        if (_hidden) Restore();
        _previousVisibilityType = Messages::VisibilityType::Visible_All;
    }

private:
    void Save();
    void HideAll();
    void Restore();
    void DropDestroyed();

    std::vector<bool> _renderersWereVisible, _imagesWereVisible, _systemsWereVisible;
    std::vector<rt::Ref<rt::GameObject>> _gameObjects;
    std::vector<bool> _gameObjectsWasVisible;
    uint8_t _playerID = 0;
    Messages::VisibilityType _previousVisibilityType = Messages::VisibilityType::Visible_All;
    bool _hidden = false;
};

}  // namespace ProjectVantor::View
