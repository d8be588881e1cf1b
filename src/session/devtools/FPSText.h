// FPSText: a frame-rate counter: frames counted over each second, shown clamped to 0..60; the frames above
// 60 count toward the next second. Sets the target frame rate to 60 when it wakes.
#pragma once

#include <array>
#include <string>

#include "MonoBehaviour.h"
#include "ui/Text.h"

namespace ProjectVantor::Session {

class FPSText : public rt::MonoBehaviour {
    RT_OBJECT(FPSText, rt::MonoBehaviour, "FPSText")
public:
    rt::Ref<rt::Text> text;
    int frames = 0;
    float timer = 0;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("text", text);
    }

    const std::string& Shown() const { return _shown; }
    // One frame of `deltaTime` seconds.
    void Tick(float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(int value);

    std::array<std::string, 61> numbers;
    std::string _shown;
};

}  // namespace ProjectVantor::Session
