/*
 * Calls the static AudioEngine interface the way game code would, and checks both the returned
 * values and the log of calls the engine keeps. That state is static and outlives a test, so the
 * fixture resets it on both sides of each one and leaves initialising to the test itself. Two
 * objects, one for global sound and one for a character, show how switches and parameters are kept
 * apart per object. The last test starts from reference types read from JSON and confirms that
 * they act on the same engine state.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "Object.h"
#include "Reflection.h"
#include "audio/AudioEngine.h"
#include "audio/AudioReferences.h"

namespace {

using rt::AudioCallKind;
using rt::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is left uninitialised here, so the first test can check refusals; the others
        // call Initialize themselves.
        AudioEngine::Reset();
        global = rt::New<rt::Object>();
        global->SetName("WwiseGlobal");
        hero = rt::New<rt::Object>();
        hero->SetName("Hero");
    }
    void TearDown() override {
        // The fixture holds only raw pointers and leaves destruction to the object table, so a
        // test may destroy hero itself first.
        rt::ObjectTable::DestroyAll();
        AudioEngine::Reset();
    }
    rt::Object* global = nullptr;
    rt::Object* hero = nullptr;
};

TEST_F(AudioEngineTest, RefusesEverythingUntilInitialisedButRecordsIt) {
    EXPECT_FALSE(AudioEngine::IsInitialized());
    // An id of 0 means the post was refused; accepted posts count up from 1.
    EXPECT_EQ(AudioEngine::PostEvent("Play_Music", global), 0u);
    EXPECT_FALSE(AudioEngine::LoadBank("Init"));
    EXPECT_FALSE(AudioEngine::SetRTPCValue("MusicVolume", 75));
    // Refused calls are logged too, with accepted false: the post, the bank and the parameter make
    // three. GetPostedEvents leaves refused posts out.
    ASSERT_EQ(AudioEngine::GetCalls().size(), 3u);
    EXPECT_FALSE(AudioEngine::GetCalls()[0].accepted);
    EXPECT_TRUE(AudioEngine::GetPostedEvents().empty());
    EXPECT_EQ(AudioEngine::GetRTPCValue("MusicVolume"), 0);

    EXPECT_TRUE(AudioEngine::Initialize());
    EXPECT_TRUE(AudioEngine::IsInitialized());
    EXPECT_TRUE(AudioEngine::LoadBank("Init"));
    // Loading a bank twice succeeds but lists it once and keeps no count, so a single unload
    // removes it and a second one fails.
    EXPECT_TRUE(AudioEngine::LoadBank("Init"));
    EXPECT_EQ(AudioEngine::GetLoadedBanks(), (std::vector<std::string>{"Init"}));
    EXPECT_TRUE(AudioEngine::UnloadBank("Init"));
    EXPECT_FALSE(AudioEngine::UnloadBank("Init"));
    AudioEngine::Terminate();
    EXPECT_FALSE(AudioEngine::IsInitialized());
}

TEST_F(AudioEngineTest, EventsSwitchesAndParametersPerObjectAndGlobal) {
    AudioEngine::Initialize();
    // Empties the log so that the indexes checked below start at the first PostEvent.
    AudioEngine::ClearCalls();
    uint32_t first = AudioEngine::PostEvent("Play_Ambiance", global);
    uint32_t second = AudioEngine::PostEvent("Play_Step", hero);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_TRUE(AudioEngine::SetSwitch("Music", "City", global));
    EXPECT_TRUE(AudioEngine::SetSwitch("Music", "Boss", hero));
    EXPECT_TRUE(AudioEngine::SetRTPCValue("PlayerHealth", 50));
    EXPECT_TRUE(AudioEngine::SetRTPCValue("PlayerHealth", 20, hero));
    EXPECT_TRUE(AudioEngine::SetState("Game", "Match"));

    EXPECT_EQ(AudioEngine::GetPostedEvents(), (std::vector<std::string>{"Play_Ambiance", "Play_Step"}));
    EXPECT_EQ(AudioEngine::GetSwitch("Music", global), "City");
    EXPECT_EQ(AudioEngine::GetSwitch("Music", hero), "Boss");
    EXPECT_EQ(AudioEngine::GetRTPCValue("PlayerHealth"), 50);
    EXPECT_EQ(AudioEngine::GetRTPCValue("PlayerHealth", hero), 20);
    EXPECT_EQ(AudioEngine::GetRTPCValue("PlayerHealth", global), 50);  // falls back to the global value
    EXPECT_EQ(AudioEngine::GetState("Game"), "Match");

    const auto& calls = AudioEngine::GetCalls();
    // Two posts, two switches, two parameters and one state make seven; the getters add nothing.
    // Index 2 is therefore the City switch and index 4 the parameter set without an object.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[2].kind, AudioCallKind::SetSwitch);
    EXPECT_EQ(calls[2].name, "Music");
    EXPECT_EQ(calls[2].value, "City");
    EXPECT_EQ(calls[2].objectName, "WwiseGlobal");
    EXPECT_EQ(calls[2].objectId, global->GetInstanceID());
    EXPECT_EQ(calls[4].objectId, 0);
    EXPECT_EQ(calls[4].number, 50);

    // Unregistering drops the values held for hero alone: its switch reads as empty, and its
    // parameter goes from 20 back to the global 50.
    AudioEngine::UnregisterGameObject(hero);
    EXPECT_EQ(AudioEngine::GetSwitch("Music", hero), "");
    EXPECT_EQ(AudioEngine::GetRTPCValue("PlayerHealth", hero), 50);
}

TEST_F(AudioEngineTest, AbsentObjectsAndEmptyNamesAreRefused) {
    AudioEngine::Initialize();
    rt::LogCapture log;
    rt::Ref<rt::Object> gone(hero);  // callers hold weak references; a destroyed object reads as null
    rt::DestroyImmediate(hero);
    EXPECT_EQ(AudioEngine::PostEvent("Play_Step", gone.Get()), 0u);
    EXPECT_EQ(AudioEngine::PostEvent("Play_Step", nullptr), 0u);
    EXPECT_FALSE(AudioEngine::SetSwitch("Music", "City", nullptr));
    EXPECT_EQ(AudioEngine::PostEvent("", global), 0u);
    // The destroyed object and the plain null each log this same line, hence two.
    EXPECT_EQ(log.Count("AudioEngine: PostEvent \"Play_Step\" on no object"), 2);
    EXPECT_TRUE(log.Has("AudioEngine: SetSwitch \"Music\" on no object"));
    EXPECT_TRUE(AudioEngine::GetPostedEvents().empty());
}

TEST_F(AudioEngineTest, ReferencesReadFromDataAndActThroughTheEngine) {
    AudioEngine::Initialize();
    rt::AudioEvent event;
    rt::AudioSwitch music;
    rt::AudioParameter volume;
    EXPECT_FALSE(event.IsValid());
    // FromJson returns the problems it met, so an empty result means the fields were read.
    EXPECT_TRUE(rt::FromJson(*rt::ParseJson(R"({"name": "Play_Win"})"), event).empty());
    EXPECT_TRUE(rt::FromJson(*rt::ParseJson(R"({"group": "Music", "state": "Won"})"), music).empty());
    EXPECT_TRUE(rt::FromJson(*rt::ParseJson(R"({"name": "MusicVolume"})"), volume).empty());
    EXPECT_TRUE(event.IsValid() && music.IsValid() && volume.IsValid());
    EXPECT_NE(event.Post(global), 0u);
    EXPECT_TRUE(music.SetValue(global));
    EXPECT_TRUE(volume.SetGlobalValue(35));
    EXPECT_EQ(volume.GetGlobalValue(), 35);
    EXPECT_EQ(AudioEngine::GetSwitch("Music", global), "Won");
    // A switch needs both parts: a group without a state is not valid.
    EXPECT_FALSE((rt::AudioSwitch{"Music", ""}.IsValid()));
}

}  // namespace
