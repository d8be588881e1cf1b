// The layout contracts. A layout pass (LayoutRebuilder) first asks every ILayoutElement for its sizes per
// axis, children before parents (CalculateLayoutInputHorizontal / Vertical), then lets every
// ILayoutController size and place, parents before children (SetLayoutHorizontal / Vertical); the
// horizontal axis is done first, so the vertical sizes may depend on the widths.
#pragma once

namespace rt {

// Something with a minimum, preferred and flexible size (negative: no opinion).
class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float GetMinWidth() const = 0;
    virtual float GetPreferredWidth() const = 0;
    virtual float GetFlexibleWidth() const = 0;
    virtual float GetMinHeight() const = 0;
    virtual float GetPreferredHeight() const = 0;
    virtual float GetFlexibleHeight() const = 0;
    // The element with the highest priority on an object decides each size.
    virtual int GetLayoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

// Places its children.
class ILayoutGroup : public ILayoutController {
protected:
    ~ILayoutGroup() = default;
};

// Sizes its own rectangle; runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

// An element a layout group leaves alone when IgnoreLayout() is true.
class ILayoutIgnorer {
public:
    virtual bool IgnoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace rt
