// LevelArtSprites: the data asset of one level-art environment (tiles, sprites, materials and colours of a
// level's look). The asset services load it and hand it out whole; the level builder reads it.
#pragma once

#include "ScriptableObject.h"

class LevelArtSprites : public rt::ScriptableObject {
    RT_OBJECT(LevelArtSprites, rt::ScriptableObject, "LevelArtSprites")
public:
    template <class V>
    void Reflect(V&) {}
};
