// HorizontalLayoutGroup: children in a row, left to right (see HorizontalOrVerticalLayoutGroup).
#pragma once

#include "HorizontalOrVerticalLayoutGroup.h"

namespace rt {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    RT_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup, "rt.HorizontalLayoutGroup")
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace rt
