// The on-screen log: lines from other threads reach the panel at the next frame in order, clear replaces,
// a missing panel gets nothing, and a panel never grows past its cap.
#include <gtest/gtest.h>

#include <thread>

#include "Application.h"
#include "GameObject.h"
#include "engine/debugging/KyUILogger.h"

namespace Kyr::Mobile::Core {
namespace {

class OnScreenLog : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = rt::GameObject::Create("Logger");
        orbitPanel = go->AddComponent<rt::Text>();
        logger = go->AddComponent<KyUILogger>();
        logger->OrbitLoggerText = orbitPanel;
    }
    rt::Application app;
    KyUILogger* logger = nullptr;
    rt::Text* orbitPanel = nullptr;
};

TEST_F(OnScreenLog, LinesFromAnotherThreadAppearTogetherAtTheNextFrame) {
    std::thread([] {
        for (const char* line : {"one", "two", "three"}) KyUILogger::Log(line, KyUILogger::LogType::Orbit);
    }).join();
    EXPECT_EQ(orbitPanel->GetText(), "");
    app.Step(0.02f);
    EXPECT_EQ(orbitPanel->GetText(), "one\ntwo\nthree\n");
    KyUILogger::Log("fresh", KyUILogger::LogType::Orbit, true);
    EXPECT_EQ(orbitPanel->GetText(), "fresh\n");
    KyUILogger::Log("nowhere", KyUILogger::LogType::FirstParty);  // no panel for that channel
    EXPECT_EQ(orbitPanel->GetText(), "fresh\n");
}

TEST_F(OnScreenLog, APanelKeepsItsNewestLinesUnderTheCap) {
    const std::string line(100, 'x');
    for (int i = 0; i < 1000; ++i) KyUILogger::Log(line + std::to_string(i), KyUILogger::LogType::Orbit);
    const std::string& text = orbitPanel->GetText();
    EXPECT_LE(text.size(), KyUILogger::MaxPanelChars);
    EXPECT_EQ(text.substr(text.size() - 4), "999\n");
    EXPECT_EQ(text.find(line + "0\n"), std::string::npos);
    EXPECT_EQ(text.front(), 'x');  // whole lines only
}

}  // namespace
}  // namespace Kyr::Mobile::Core
