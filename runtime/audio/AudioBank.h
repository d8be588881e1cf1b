// AudioBank: a sound bank of the audio project, by name, loaded into the sound engine when the component
// becomes enabled and active (or at once with LoadBank) and unloaded when it is destroyed. Loading before
// the sound engine is initialised is refused (recorded by the engine) and can be retried with LoadBank.
#pragma once

#include <string>

#include "MonoBehaviour.h"

namespace rt {

class AudioBank : public MonoBehaviour {
    RT_OBJECT(AudioBank, MonoBehaviour, "rt.AudioBank")
public:
    const std::string& GetBankName() const { return bankName_; }
    void SetBankName(std::string name) { bankName_ = std::move(name); }

    // True once the bank is loaded.
    bool LoadBank();
    void UnloadBank();
    bool IsLoaded() const { return loaded_; }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("bankName", bankName_);
    }

protected:
    void OnEnable() override { LoadBank(); }
    void OnDestroy() override { UnloadBank(); }

private:
    std::string bankName_;
    bool loaded_ = false;
};

}  // namespace rt
