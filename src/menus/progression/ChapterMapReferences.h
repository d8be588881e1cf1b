// ChapterMapReferences: the containers of the chapter map template that the map construction fills.
// DisplayLevelNumber: a marker on a pin's number text.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ui/Image.h"

class ChapterMapReferences : public rt::MonoBehaviour {
    RT_OBJECT(ChapterMapReferences, rt::MonoBehaviour, "ChapterMapReferences")
public:
    rt::Ref<rt::Image> m_backgroundImage, m_mapExtensionImage;
    rt::Ref<rt::RectTransform> m_missionButtons, m_fogSections;

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_backgroundImage", m_backgroundImage);
        v("m_mapExtensionImage", m_mapExtensionImage);
        v("m_missionButtons", m_missionButtons);
        v("m_fogSections", m_fogSections);
    }
};

class DisplayLevelNumber : public rt::MonoBehaviour {
    RT_OBJECT(DisplayLevelNumber, rt::MonoBehaviour, "DisplayLevelNumber")
public:
    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
    }
};
