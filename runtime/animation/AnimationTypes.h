// Registers the animation module's object types by full name (for "$type" in data assets and documents).
// Called once from start-up with the other modules' registrations; registering twice is harmless.
#pragma once

namespace rt {
void RegisterAnimationTypes();
}
