// The content assets that cards and heroes point at but do not own: object configurations, the hero's
// character configuration and its armour tuning. The content subsystem owns these types; until the card
// model is joined to them, these hold exactly what the card model reads. They are reached through the
// aliases of SeamTypes.h and are not registered by name, so they never collide with the content types.
#pragma once

#include <cstdint>
#include <string>

#include "ScriptableObject.h"
#include "cardmodel/CardVector.h"
#include "cardmodel/graph/NodeFields.h"
#include "cardmodel/seams/AssetUniqueID.h"

namespace ProjectVantor::CardModel::Seams {

enum class ColliderShape : int32_t { Box = 0, Circle = 1 };

class ObjectConfig : public rt::ScriptableObject, public IAssetUniqueID {
    CARDMODEL_ASSET(ObjectConfig, rt::ScriptableObject, "ProjectVantor.CardModel.Seams.ObjectConfig")
public:
    std::string _uniqueID;
    int32_t _uniqueIdHashCode = 0;  // stored with the asset; never computed at run time
    ColliderShape _colliderShape = ColliderShape::Box;
    Vector2 _size{0, 0};
    bool _useGravity = true;
    bool _isWalkable = false;

    std::string GetUniqueID() const override { return _uniqueID; }
    int32_t GetUniqueIdHashCode() const override { return _uniqueIdHashCode; }
    Vector2 ColliderSize() const { return _size; }
    bool IsWalkable() const { return _isWalkable && !_useGravity && _colliderShape == ColliderShape::Box; }

    template <class V>
    void Reflect(V& v) {
        v("_uniqueID", _uniqueID);
        v("_uniqueIdHashCode", _uniqueIdHashCode);
        v("_colliderShape", _colliderShape);
        v("_size", _size);
        v("_useGravity", _useGravity);
        v("_isWalkable", _isWalkable);
    }
};

class PlayerConfig : public ObjectConfig {
    CARDMODEL_ASSET(PlayerConfig, ObjectConfig, "ProjectVantor.CardModel.Seams.PlayerConfig")
public:
    template <class V>
    void Reflect(V& v) {
        ObjectConfig::Reflect(v);
    }
};

class ArmorConfig : public rt::ScriptableObject {
    CARDMODEL_ASSET(ArmorConfig, rt::ScriptableObject, "ProjectVantor.CardModel.Seams.ArmorConfig")
public:
    std::string _uniqueID;
    const std::string& GetUniqueID() const { return _uniqueID; }
    template <class V>
    void Reflect(V& v) {
        v("_uniqueID", _uniqueID);
    }
};

}  // namespace ProjectVantor::CardModel::Seams
