/*
 * Init remembers the hero, sets its portrait (or clears it when the hero is null), applies the
 * locked look through SetGrayscale and hides the error object.
 */
#include "menus/collection/HeroSlot.h"

#include "GameObject.h"
#include "menus/collection/CollectionServices.h"

void HeroSlot::Init(const ProjectVantor::CardModel::Hero* hero, bool locked) {
    _hero = hero;
    if (_heroVisual) _heroVisual->SetSprite(hero ? Collection::Assets()->GetIcon(hero->Visual()) : nullptr);
    SetGrayscale(locked);
    if (_errorObject) _errorObject->SetActive(false);
}

void HeroSlot::SetGrayscale(bool locked) {
    rt::Material* material = locked ? _grayscaleMaterial.Get() : nullptr;
    // Unlocking assigns a null material, which removes the grey one.
    for (rt::Image* image : {_heroBackground.Get(), _heroVisual.Get()})
        if (image) image->SetMaterial(material);
}
