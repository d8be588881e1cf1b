// VerticalLayoutGroup: children in a column, top to bottom (see HorizontalOrVerticalLayoutGroup).
#pragma once

#include "HorizontalOrVerticalLayoutGroup.h"

namespace rt {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    RT_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, "rt.VerticalLayoutGroup")
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace rt
