/*
 * Builds sums and vectors out of single draws from the engine's shared generator, so drawing here
 * changes what later callers get.
 */
#include "Random.h"

namespace CobbalEngine {

// Dices(2, 6) ranges from 2 to 12 and favours 7, unlike one even draw.
int32_t Random::Dices(int32_t nbDices, int32_t faces) {
    int32_t sum = 0;
    for (int32_t i = 0; i < nbDices; ++i) sum += Dice(faces);
    return sum;
}

rt::Vector2 Random::Vector2Range(float minValue, float maxValue) {
    const float x = Range(minValue, maxValue);
    const float y = Range(minValue, maxValue);
    return {x, y};
}

rt::Vector3 Random::Vector3Range(float minValue, float maxValue) {
    const float x = Range(minValue, maxValue);
    const float y = Range(minValue, maxValue);
    const float z = Range(minValue, maxValue);
    return {x, y, z};
}

}  // namespace CobbalEngine
