// LocalizeText: shows one localized text on its object (a UI text or a world-space rich text) and follows
// every language change while it is enabled. Without either target it disables itself when it wakes.
#pragma once

#include "Event.h"
#include "MonoBehaviour.h"
#include "SystemLanguage.h"
#include "content/localization/LocalizationData.h"

class LocalizeText : public rt::MonoBehaviour {
    RT_OBJECT(LocalizeText, rt::MonoBehaviour, "LocalizeText")
public:
    LocalizationData m_data;

    void Localize(rt::SystemLanguage language);
    void LocalizeUsingCurrentLanguage();

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_data", m_data);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _languageChanged = rt::Subscription(); }

private:
    rt::Subscription _languageChanged;
};
