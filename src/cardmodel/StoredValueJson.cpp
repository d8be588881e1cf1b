/*
 * Converts the game's vectors to and from JSON objects with one member per axis.
 */
#include "cardmodel/StoredValueJson.h"
#include "Reflection.h"

namespace ProjectVantor::CardModel::detail {

bool ReadVector2(const rt::Json& j, GameVector2& out, rt::JsonReadContext& c, std::string_view field) {
    if (!j.is_object()) {
        c.Error(field, "expected a vector {\"x\", \"y\"}");
        return false;
    }
    // Starting from the current value lets a missing member keep it: {"x": 3} read over (1, 2)
    // gives (3, 2).
    GameVector2 v = out;
    bool ok = true;
    if (auto x = j.find("x"); x != j.end()) ok &= rt::ReadValue(*x, v.x, c, field);
    if (auto y = j.find("y"); y != j.end()) ok &= rt::ReadValue(*y, v.y, c, field);
    out = v;
    return ok;
}

rt::Json WriteVector2(const GameVector2& value) {
    return rt::Json{{"x", value.x}, {"y", value.y}};
}

}  // namespace ProjectVantor::CardModel::detail
