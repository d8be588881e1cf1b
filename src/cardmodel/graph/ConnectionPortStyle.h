// Connection types: what a port's styleID names. A value connection type also names the value class that
// knobs of its type carry, and whether constant evaluation follows connections of its type.
#pragma once

#include <string>

#include "Color.h"
#include "cardmodel/graph/ValueObject.h"

namespace ProjectVantor::CardModel {

class ConnectionPortStyle {
public:
    virtual ~ConnectionPortStyle() = default;
    virtual const std::string& m_identifier() const = 0;
    virtual rt::Color m_color() const { return rt::Color::White(); }
    virtual bool isValid() const { return false; }
};

class ConnectionKnobStyle : public ConnectionPortStyle {};

class ValueConnectionType : public ConnectionKnobStyle {
public:
    // The value class that knobs of this type carry.
    virtual const ValueClass& m_type() const = 0;
};

class ValidValueConnectionType : public ValueConnectionType {
public:
    bool isValid() const override { return true; }
};

}  // namespace ProjectVantor::CardModel
