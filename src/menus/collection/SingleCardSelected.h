// SingleCardSelected: a marker on a tile's object; it holds nothing and does nothing.
#pragma once

#include "MonoBehaviour.h"

class SingleCardSelected : public rt::MonoBehaviour {
    RT_OBJECT(SingleCardSelected, rt::MonoBehaviour, "SingleCardSelected")
public:
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }
};
