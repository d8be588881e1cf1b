// ChestIcon: a chest shown by its id (an icon and/or its skeleton dressed in the chest's skin) with a button
// that opens the chest's odds popup. An empty id shows nothing new and makes the button inert.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "rendering/Sprite.h"
#include "skeleton/SkeletonGraphic.h"
#include "ui/Button.h"
#include "ui/Image.h"

class ChestIcon : public rt::MonoBehaviour {
    RT_OBJECT(ChestIcon, rt::MonoBehaviour, "ChestIcon")
public:
    std::string _productId;
    std::string _chestInfoTag;                   // context of the chest odds popup
    rt::Ref<rt::Image> _icon;                    // may be absent
    rt::Ref<rt::SkeletonGraphic> _skeletonIcon;  // may be absent
    rt::Ref<rt::Button> _button;

    const std::string& ProductId() const { return _productId; }
    // A different id is stored and shown; the same id changes nothing.
    void SetProductId(const std::string& id);
    void Refresh();
    void SetIcon(rt::Sprite* sprite);
    // The button: remembers the chest for the odds popup and opens it.
    void OpenChestPopup();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_productId", _productId);
        v("_chestInfoTag", _chestInfoTag);
        v("_icon", _icon);
        v("_skeletonIcon", _skeletonIcon);
        v("_button", _button);
    }
};
