// The on-screen logger: panels per channel, clear or append, lines from other threads shown at the next
// frame in posting order, and the singleton base of the connection controllers.
#include "../SessionTestSupport.h"

#include "engine/debugging/KyUILogger.h"
#include "ui/Text.h"

namespace SessionTest {
namespace {

using Kyr::Mobile::Core::KyUILogger;
using LogType = KyUILogger::LogType;

// Drives the logger through its static calls and reads the results from the lobby text, the engine
// log and the current instance. The fixture makes one logger with a panel for the lobby channel,
// and the second test then replaces and destroys it. The last test checks the same singleton rules
// on a connection controller, which is created on demand. Effects of other threads and of
// destruction are checked after Step, because they take hold at a frame.
class KyUILoggerTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        lobbyText_ = rt::GameObject::Create("LobbyPanel")->AddComponent<rt::Text>();
        auto* go = rt::GameObject::Create("KyUILogger");
        logger_ = go->AddComponent<KyUILogger>();
        // The lobby panel is the one panel assigned; the Orbit line in the first test relies on
        // its channel having none.
        logger_->LobbyLoggerText = lobbyText_;
    }
    rt::Text* lobbyText_ = nullptr;
    KyUILogger* logger_ = nullptr;
};

TEST_F(KyUILoggerTest, LinesGoToTheirChannelsPanelAndOtherThreadsWaitForTheNextFrame) {
    rt::LogCapture log;
    KyUILogger::Log("one", LogType::Lobby);
    KyUILogger::Log("two", LogType::Lobby);
    EXPECT_EQ(lobbyText_->GetText(), "one\ntwo\n");
    KyUILogger::Log("fresh", LogType::Lobby, true);
    EXPECT_EQ(lobbyText_->GetText(), "fresh\n");
    KyUILogger::Log("no panel", LogType::Orbit);  // engine log only
    EXPECT_TRUE(log.Has("no panel"));
    // The cast makes a value outside the handled channels: the lookup returns null and logs the
    // number.
    EXPECT_EQ(KyUILogger::GetTextFromLogType(static_cast<LogType>(9)), nullptr);
    EXPECT_TRUE(log.Has("Unhandled LogType 9"));

    std::thread worker([] {
        for (int i = 0; i < 3; ++i) KyUILogger::Log("w" + std::to_string(i), LogType::Lobby);
    });
    // After join the three lines have been posted but not shown; Step appends them in loop order.
    worker.join();
    EXPECT_EQ(lobbyText_->GetText(), "fresh\n");
    Step();
    EXPECT_EQ(lobbyText_->GetText(), "fresh\nw0\nw1\nw2\n");
}

TEST_F(KyUILoggerTest, ASecondLoggerReplacesTheFirstAndDestroyingItForgetsIt) {
    rt::LogCapture log;
    auto* second = rt::GameObject::Create("Second")->AddComponent<KyUILogger>();
    EXPECT_TRUE(log.Has("Warning: Replacing KyUILogger with new instance"));
    EXPECT_EQ(KyUILogger::Instance(), second);
    // The first logger is no longer the instance, so its end must neither clear the pointer nor
    // log the warning.
    rt::Destroy(logger_->GetGameObject());
    Step();
    EXPECT_EQ(KyUILogger::Instance(), second);
    EXPECT_FALSE(log.Has("Warning: Destroying KyUILogger instance"));
    rt::Destroy(second->GetGameObject());
    Step();
    EXPECT_EQ(KyUILogger::Instance(), nullptr);
    EXPECT_TRUE(log.Has("Warning: Destroying KyUILogger instance"));
}

TEST_F(KyUILoggerTest, AControllerAskedForWhileAbsentIsCreatedAndKeptAcrossSceneLoads) {
    // HasInstance asks without creating, while Instance creates, so this check has to come first.
    ASSERT_FALSE(KyGameServerConnectionController::HasInstance());
    KyGameServerConnectionController* controller = KyGameServerConnectionController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetGameObject()->GetName(), "KyGameServerConnectionController");
    EXPECT_EQ(KyGameServerConnectionController::Instance(), controller);
    rt::Ref<KyGameServerConnectionController> copy(
        rt::GameObject::Create("Copy")->AddComponent<KyGameServerConnectionController>());
    Step();
    EXPECT_FALSE(copy);  // the duplicate's object is gone
    EXPECT_EQ(KyGameServerConnectionController::Instance(), controller);
}

}  // namespace
}  // namespace SessionTest
