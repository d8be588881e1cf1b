// Settings kinds of the tweening engine. The numbering is stable: configured data stores these values.
#pragma once

#include <cstdint>
#include <functional>

namespace rt {

// How a looping tween starts each new loop: from the start again, back and forth, or from where the
// previous loop ended (each loop adds the whole change once more).
enum class LoopType : int32_t { Restart = 0, Yoyo = 1, Incremental = 2 };

// How a rotation tween turns (on Euler angles in degrees):
//  Fast           each axis takes the shorter way (the change per axis is brought into (-180, 180]);
//  FastBeyond360  straight from the start angles to the end angles, whole turns included;
//  WorldAxisAdd, LocalAxisAdd  the end value is added to the start angles.
// The two Add modes add Euler angles, which is exact for turns about one axis (the 2D case).
enum class RotateMode : int32_t { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

// Which frame-loop step advances a tween (see TweenManager::Update and its siblings).
enum class UpdateType : int32_t { Normal = 0, Late = 1, Fixed = 2, Manual = 3 };

using TweenCallback = std::function<void()>;

}  // namespace rt
