#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Reflection.h"
#include "Time.h"
#include "audio/AudioBank.h"
#include "audio/AudioEmitter.h"
#include "audio/AudioEngine.h"
#include "audio/AudioInitializer.h"
#include "audio/AudioListener.h"
#include "audio/AudioSource.h"

namespace {

using rt::AudioEngine;

class AudioComponentsTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Added on an inactive object, so that it never ran OnEnable.
    template <class T>
    static T* Disabled(rt::GameObject* go) {
        auto* c = go->AddComponent<T>();
        c->SetEnabled(false);
        return c;
    }
    std::unique_ptr<rt::Application> app;
};

// The start-up order of a scene whose sound components start disabled: the initializer, then the emitter
// and listener on the camera, then the banks.
TEST_F(AudioComponentsTest, EnablingTheComponentsStartsTheEngineRegistersObjectsAndLoadsBanks) {
    rt::GameObject* global = rt::GameObject::Create("WwiseGlobal");
    global->SetActive(false);
    auto* initializer = Disabled<rt::AudioInitializer>(global);
    auto* init = Disabled<rt::AudioBank>(global);
    init->SetBankName("Init");
    auto* music = Disabled<rt::AudioBank>(global);
    music->SetBankName("Music");
    rt::GameObject* camera = rt::GameObject::Create("Main Camera");
    camera->SetActive(false);
    auto* emitter = Disabled<rt::AudioEmitter>(camera);
    auto* listener = Disabled<rt::AudioListener>(camera);
    global->SetActive(true);
    camera->SetActive(true);

    // Too early: the engine refuses and the bank can try again.
    EXPECT_FALSE(init->LoadBank());
    EXPECT_FALSE(AudioEngine::IsInitialized());
    initializer->SetEnabled(true);
    EXPECT_TRUE(AudioEngine::IsInitialized());
    emitter->SetEnabled(true);
    listener->SetEnabled(true);
    EXPECT_TRUE(emitter->IsRegistered());
    EXPECT_TRUE(AudioEngine::IsDefaultListener(camera));
    init->SetEnabled(true);
    EXPECT_TRUE(music->LoadBank());  // load now, while still disabled
    music->SetEnabled(true);         // already loaded: not loaded twice
    EXPECT_TRUE(init->IsLoaded());
    EXPECT_EQ(AudioEngine::GetLoadedBanks(), (std::vector<std::string>{"Init", "Music"}));
    int loads = 0;
    for (const auto& call : AudioEngine::GetCalls())
        if (call.kind == rt::AudioCallKind::LoadBank && call.accepted) ++loads;
    EXPECT_EQ(loads, 2);

    // The listener follows its enabled flag; destroying a bank unloads it; the initializer that started the
    // engine stops it.
    listener->SetEnabled(false);
    EXPECT_FALSE(AudioEngine::IsDefaultListener(camera));
    rt::DestroyImmediate(music);
    EXPECT_EQ(AudioEngine::GetLoadedBanks(), (std::vector<std::string>{"Init"}));
    rt::DestroyImmediate(global);
    EXPECT_FALSE(AudioEngine::IsInitialized());
}

TEST_F(AudioComponentsTest, SourcesPlayTheirClipForItsLengthOnUnscaledTime) {
    auto* clip = rt::New<rt::AudioClip>();
    ASSERT_TRUE(rt::FromJson(*rt::ParseJson(R"({"length": 0.5})"), *clip).empty());
    rt::GameObject* go = rt::GameObject::Create("Voice");
    go->SetActive(false);
    auto* source = go->AddComponent<rt::AudioSource>();
    source->SetClip(clip);
    EXPECT_FALSE(source->IsPlaying());
    go->SetActive(true);  // play on awake
    EXPECT_TRUE(source->IsPlaying());

    rt::Time::SetTimeScale(0);
    app->Step(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->GetTime(), 0.25f);
    app->Step(0.25f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    app->Step(0.3f);
    app->Step(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->GetTime(), 0.1f, 1e-5);
    source->SetClip(rt::New<rt::AudioClip>("Other", 2));  // a new clip stops the old one
    EXPECT_FALSE(source->IsPlaying());

    rt::LogCapture log;
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log.Has("AudioSource Voice: cannot play a disabled audio source"));
    source->SetPlayOnAwake(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
