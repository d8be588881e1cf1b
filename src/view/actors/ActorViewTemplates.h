// The scene objects of the hero and object views, built in code: the components each view needs and the
// children they reference (visual, sprite, debug shapes, skeleton, bars, fill indicator). Built inactive.
#pragma once

#include "GameObject.h"

namespace ProjectVantor::View {

// An object view; with `projectile` it also carries a Projectile.
rt::GameObject* BuildObjectView(bool projectile);
rt::GameObject* BuildHeroView();
// Binds a copy of a built view to its own parts (a copy does not carry the views' component fields); parts
// that are missing are made.
void BindObjectView(rt::GameObject& view, bool projectile);
void BindHeroView(rt::GameObject& view);

}  // namespace ProjectVantor::View
