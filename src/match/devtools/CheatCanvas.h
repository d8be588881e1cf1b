// CheatCanvas: a scene-debugging panel whose buttons toggle scene objects by name or tag, clear children,
// pause the match controller and set the frame rate. Lookups by name are cached, misses included.
#pragma once

#include <map>
#include <string>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "ui/InputField.h"

namespace ProjectVantor::Session {

class CheatCanvas : public rt::MonoBehaviour {
    RT_OBJECT(CheatCanvas, rt::MonoBehaviour, "CheatCanvas")
public:
    rt::Ref<rt::InputField> textField;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("textField", textField);
    }

    void ToggleByName(const std::string& name);
    void ToggleElementName() { ToggleByName(FieldText()); }
    void ToggleLaserAndGoal();
    void ToggleElementTag() { ToggleTag(FieldText()); }
    void ToggleTag(const std::string& tag);
    void ToggleElementSpriteByName(const std::string& name);
    void StopUpdate();
    void HideAllByName(const std::string& text);
    void ClearAllChild(const std::string& name);
    void HideStuff();
    void SpineFps(int fps);
    void ToggleUI1() { Find(FieldText()); }
    void ToggleEnviro1() {}
    void ToggleUI2() {}
    void ToggleWall() {}

private:
    std::string FieldText() const;
    rt::GameObject* Find(const std::string& name);
    static void Toggle(rt::GameObject* go);

    std::map<std::string, rt::Ref<rt::GameObject>> _dic;
};

}  // namespace ProjectVantor::Session
