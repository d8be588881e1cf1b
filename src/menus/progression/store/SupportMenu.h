// SupportMenu: write to the support address or search the help centre; leaving it counts as declining to
// rate. The search text is percent-encoded before it goes into the search address, so "&", "#" or "?" in
// it stay part of the search.
#pragma once

#include <string>
#include <string_view>

#include "ui/InputField.h"
#include "ui/framework/menus/DOTweenMenu.h"

class SupportMenu : public DOTweenMenu {
    RT_OBJECT(SupportMenu, DOTweenMenu, "SupportMenu")
public:
    // Configuration: the support e-mail address, the help-centre search address ({0} is the search text)
    // and the help-centre home.
    std::string SUPPORT_MAIL;
    std::string FAQ_LINK;
    std::string HELP_LINK;
    rt::Ref<rt::InputField> _searchField;

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("SUPPORT_MAIL", SUPPORT_MAIL);
        v("FAQ_LINK", FAQ_LINK);
        v("HELP_LINK", HELP_LINK);
        v("_searchField", _searchField);
    }

    void ContactSupport();
    void SearchFaq();
    void ClosePopup();

    // The address a search opens: the home for an empty text, else the search address with the text
    // percent-encoded (everything but letters, digits and "-._~").
    static std::string SearchAddress(std::string_view searchLink, std::string_view homeLink,
                                     std::string_view text);
    static std::string EscapeDataString(std::string_view text);
};
