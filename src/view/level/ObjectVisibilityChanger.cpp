/*
 * Hides a player's renderers, images, particle systems and game objects when the visibility type
 * calls for it, and later returns them to the state they had before. SetVisibility drives this:
 * Save records the states just before the first hiding, HideAll switches things off and Restore
 * applies the record. Objects and saved states are matched by index, so their lists must stay in
 * step.
 */
#include "view/level/ObjectVisibilityChanger.h"

namespace ProjectVantor::View {

// Runs backwards so that an erase does not shift entries still to be checked, and removes the
// saved state at the same index. Save, HideAll and Restore use _gameObjects without null checks
// and rely on this having run first.
void ObjectVisibilityChanger::DropDestroyed() {
    for (size_t i = _gameObjects.size(); i-- > 0;)
        if (!_gameObjects[i]) {
            _gameObjects.erase(_gameObjects.begin() + static_cast<long>(i));
            _gameObjectsWasVisible.erase(_gameObjectsWasVisible.begin() + static_cast<long>(i));
        }
}

void ObjectVisibilityChanger::Save() {
    _renderersWereVisible.assign(_objectRenderers.size(), false);
    for (size_t i = 0; i < _objectRenderers.size(); ++i)
        _renderersWereVisible[i] = _objectRenderers[i] && _objectRenderers[i]->IsEnabled();
    _imagesWereVisible.assign(_objectImages.size(), false);
    for (size_t i = 0; i < _objectImages.size(); ++i)
        _imagesWereVisible[i] = _objectImages[i] && _objectImages[i]->IsEnabled();
    _systemsWereVisible.assign(_objectParticleSystems.size(), false);
    for (size_t i = 0; i < _objectParticleSystems.size(); ++i)
        _systemsWereVisible[i] =
            _objectParticleSystems[i] && _objectParticleSystems[i]->GetGameObject()->IsActiveSelf();
    _gameObjectsWasVisible.assign(_gameObjects.size(), false);
    for (size_t i = 0; i < _gameObjects.size(); ++i)
        _gameObjectsWasVisible[i] = _gameObjects[i]->IsActiveSelf();
}

void ObjectVisibilityChanger::HideAll() {
    for (auto& r : _objectRenderers)
        if (r) r->SetEnabled(false);
    for (auto& i : _objectImages)
        if (i) i->SetEnabled(false);
    for (auto& p : _objectParticleSystems)
        if (p) p->GetGameObject()->SetActive(false);
    for (auto& g : _gameObjects) g->SetActive(false);
    _hidden = true;
}

// The double bound leaves entries added after the last Save as they are, since no state was
// recorded for them.
void ObjectVisibilityChanger::Restore() {
    for (size_t i = 0; i < _objectRenderers.size() && i < _renderersWereVisible.size(); ++i)
        if (_objectRenderers[i]) _objectRenderers[i]->SetEnabled(_renderersWereVisible[i]);
    for (size_t i = 0; i < _objectImages.size() && i < _imagesWereVisible.size(); ++i)
        if (_objectImages[i]) _objectImages[i]->SetEnabled(_imagesWereVisible[i]);
    for (size_t i = 0; i < _objectParticleSystems.size() && i < _systemsWereVisible.size(); ++i)
        if (_objectParticleSystems[i])
            _objectParticleSystems[i]->GetGameObject()->SetActive(_systemsWereVisible[i]);
    for (size_t i = 0; i < _gameObjects.size() && i < _gameObjectsWasVisible.size(); ++i)
        _gameObjects[i]->SetActive(_gameObjectsWasVisible[i]);
    _hidden = false;
}

void ObjectVisibilityChanger::Initialize(uint8_t playerId) {
    _playerID = playerId;
    _previousVisibilityType = Messages::VisibilityType::Visible_All;
    DropDestroyed();
    Save();
}

// The state is recorded along with the object to keep both lists equally long, which DropDestroyed
// needs.
void ObjectVisibilityChanger::RegisterGameObject(rt::GameObject* object) {
    if (!object) return;
    _gameObjects.emplace_back(object);
    _gameObjectsWasVisible.push_back(object->IsActiveSelf());
}

void ObjectVisibilityChanger::SetVisibility(Messages::VisibilityType type, uint32_t localPlayerId) {
    if (type == _previousVisibilityType) return;
    _previousVisibilityType = type;
    DropDestroyed();
    // With Visible_SameTeamOnly and _playerID 3, the objects stay visible for local player 3 and
    // are hidden for local player 4.
    const bool hide = type == Messages::VisibilityType::Invisible_All ||
                      (type == Messages::VisibilityType::Visible_SameTeamOnly && _playerID != localPlayerId);
    if (hide) {
        // Already hidden: what was saved before the first hiding stays the state to restore.
        if (!_hidden) Save();
        // Runs again when one hiding type follows another, which also hides objects registered in
        // between.
        HideAll();
    } else if (_hidden) {
        Restore();
    }
}

}  // namespace ProjectVantor::View
