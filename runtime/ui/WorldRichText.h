// WorldRichText: the rich text drawn in the world (not on a canvas), sorted like the renderers by its
// sorting layer and order. Everything else is RichText's.
#pragma once

#include <string>

#include "RichText.h"

namespace rt {

class WorldRichText : public RichText {
    RT_OBJECT(WorldRichText, RichText, "rt.WorldRichText")
public:
    WorldRichText() { SetRaycastTarget(false); }

    const std::string& GetSortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int GetSortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    template <class V>
    void Reflect(V& v) {
        RichText::Reflect(v);
        v("m_SortingLayerName", sortingLayerName_);
        v("m_SortingOrder", sortingOrder_);
    }

private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
};

}  // namespace rt
