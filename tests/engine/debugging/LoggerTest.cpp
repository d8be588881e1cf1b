/*
 * Exercises the Debug facade and the loggers behind it. A facade call goes to the ILogger service
 * held by ServicesManager, which tags, filters, stamps or extends the message and writes it to the
 * engine log, where rt::LogCapture collects the lines. Most tests install one logger, set its
 * fields, log from callers in chosen namespaces and compare the captured text. The assets root,
 * the object table and the default logger registration are shared by the whole process, so the
 * fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>

#include "Application.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/NullLogger.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/ColoredLogger.h"
#include "engine/debugging/Debug.h"
#include "engine/debugging/DefaultLogger.h"
#include "engine/debugging/FilteredLogger.h"
#include "engine/debugging/LoggerUtilities.h"

// Callers in chosen namespaces, for tags and filters.
namespace Game::Tools {
// The facade works out the origin of a message from the function that calls it, so a warning sent
// through here is tagged Game.Tools.Emitter and filtered under Game.Tools.
struct Emitter {
    static void Warn(std::string_view text) { CobbalEngine::Debug::LogWarning(text); }
    static void Say(std::string_view text) { CobbalEngine::Debug::Log(text); }
};
// The closure type is local to this function, so its printed name contains braces:
// MakeLambda()::{lambda()#1}.
inline auto MakeLambda() {
    return [] {};
}
template <class F>
[[gnu::noinline]] void LogFormatFrom(F&& body, CobbalEngine::Core::ILogger* logger) {
    // The function is kept out of line so that it has a stack frame of its own, and its parameter
    // type brings the closure's name into that frame's text.
    body();
    // A named variable, because make_format_args keeps references to its arguments and they must
    // live until LogFormat has returned.
    int value = 5;
    logger->LogFormat(rt::LogType::Error, "value {}", fmt::make_format_args(value));
}
}  // namespace Game::Tools
namespace Game::Shop {
struct Till {
    static void Say(std::string_view text) { CobbalEngine::Debug::Log(text); }
};
}  // namespace Game::Shop
// Has no enclosing namespace, so filters see the text "Null" for messages sent from here.
struct GlobalCaller {
    static void Say(std::string_view text) { CobbalEngine::Debug::Log(text); }
};

namespace CobbalEngine::Debugging {
namespace {

namespace fs = std::filesystem;
using Core::ILogger;
using Core::ServicesManager;

// Records the tags the facade hands over.
class TagRecorder : public CobbalLogger<TagRecorder> {
    RT_OBJECT(TagRecorder, BaseScriptableService, "Tests.TagRecorder")
public:
    // One entry per warning or error, in call order; the message text is not kept.
    std::vector<std::string> tags;
    void LogWarning(std::string_view tag, std::string_view message) override { tags.emplace_back(tag); }
    void LogError(std::string_view tag, std::string_view message) override { tags.emplace_back(tag); }
};
RT_OBJECT_JSON(TagRecorder)

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Core::RegisterEngineCoreTypes();
        // Must be read before SetAssetsRoot replaces it, since TearDown restores this value.
        saved_ = rt::Paths::AssetsRoot();
        // The process id keeps test processes that run side by side out of each other's directory.
        root_ = fs::temp_directory_path() / ("loggers-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "resources" / "Services");
        rt::Paths::SetAssetsRoot(root_.string());
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, while the resources and objects it may use still exist; the
        // directory is deleted only after the assets root points elsewhere again.
        app_.reset();
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::Paths::SetAssetsRoot(saved_);
        fs::remove_all(root_);
        // One test registers ColoredLogger::Load as the default factory. Without this line, that
        // choice would carry over into the tests that run after it.
        Core::ServicesProvider::RegisterDefaultService<ILogger>(&DefaultLogger::Create);
    }
    void WriteService(const std::string& name, const std::string& json) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete when a logger is loaded from it. The file is named after the
        // last part of the service's type name: CobbalEngine.Debugging.FilteredLogger reads
        // FilteredLogger.json.
        std::ofstream(root_ / "resources" / "Services" / (name + ".json")) << json;
    }
    // A fresh logger of type T registered as the logger service.
    template <class T>
    T* Install() {
        T* logger = rt::CreateInstance<T>();
        // Tests keep changing fields through the returned pointer after this call, so the
        // registered service has to be this same object.
        ServicesManager::Instance()->RegisterService<ILogger>(logger);
        return logger;
    }
    static std::vector<std::string> Texts(const rt::LogCapture& log) {
        std::vector<std::string> out;
        for (auto& line : log.Lines()) out.push_back(line.text);
        return out;
    }

    std::string saved_;
    fs::path root_;
    std::unique_ptr<rt::Application> app_;
};

TEST_F(LoggerTest, TheFirstFacadeCallCreatesTheDefaultLoggerWhichWritesLinesUnchanged) {
    rt::LogCapture log;
    // Log takes its text literally, so the braces survive; LogFormat below is the call that fills
    // placeholders.
    Debug::Log("plain {text}");
    Game::Tools::Emitter::Warn("careful");
    Debug::LogFormat("{} of {}", 3, 4);
    Debug::LogException(std::runtime_error("boom"));

    // Nothing in this test registers a logger, so the service found here was created by the first
    // Debug call through the default factory.
    auto* service = ServicesManager::Get<ILogger>();
    ASSERT_NE(dynamic_cast<DefaultLogger*>(service), nullptr);
    EXPECT_EQ(static_cast<DefaultLogger*>(service)->GetName(), "DefaultLogger(Instance)");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "plain {text}");
    EXPECT_EQ(lines[1].type, rt::LogType::Warning);
    EXPECT_EQ(lines[1].text, "careful");
    EXPECT_EQ(lines[2].text, "3 of 4");
    EXPECT_EQ(lines[3].type, rt::LogType::Exception);
    EXPECT_EQ(lines[3].text, "boom");
}

TEST_F(LoggerTest, WarningsAndErrorsAreTaggedWithTheCallingClass) {
    auto* recorder = Install<TagRecorder>();
    Game::Tools::Emitter::Warn("careful");
    Debug::LogError("bad");
    // A call made inside a lambda is credited to the class around it, so this tag equals the one
    // of the direct LogError call above.
    auto lambda = [] { Debug::LogErrorFormat("{}", 1); };
    lambda();
    // gtest generates a class called Suite_Name_Test for each test, and that is the calling class
    // here. The tag joins its scopes with dots and leaves out the unnamed namespace.
    EXPECT_EQ(recorder->tags,
              (std::vector<std::string>{
                  "Game.Tools.Emitter",
                  "CobbalEngine.Debugging.LoggerTest_WarningsAndErrorsAreTaggedWithTheCallingClass_Test",
                  "CobbalEngine.Debugging.LoggerTest_WarningsAndErrorsAreTaggedWithTheCallingClass_Test"}));
}

TEST_F(LoggerTest, TimestampsUseTheLocalTimeOfTheEngineClock) {
    auto* logger = Install<DefaultLogger>();
    logger->m_addTimestamps = true;
    // The manual clock starts at 2020-01-01 00:00:00 UTC.
    app_->GetManualClock()->SetLocalUtcOffset(std::chrono::minutes(90));
    // 3725.5 seconds are 1 h 2 min 5.5 s. Added to midnight with the 90 minute offset, that gives
    // 02:32:05, the half second being cut off.
    app_->GetManualClock()->Advance(3725.5);
    rt::LogCapture log;
    Debug::Log("hello");
    // An empty message still gets the stamp and its separator, so the line is not dropped.
    Debug::Log("");
    Game::Tools::Emitter::Warn("late");
    int count = 2;
    // Called on the logger itself, to show that stamping happens in the logger and not in the
    // facade.
    logger->LogFormat(rt::LogType::Info, "{} items", fmt::make_format_args(count));
    EXPECT_EQ(Texts(log),
              (std::vector<std::string>{"2020-01-01 02:32:05 - hello", "2020-01-01 02:32:05 - ",
                                        "2020-01-01 02:32:05 - late", "2020-01-01 02:32:05 - 2 items"}));
}

TEST_F(LoggerTest, StackTextsFollowTheOptionOfEachKind) {
    auto* logger = Install<ColoredLogger>();
    // Of the three kinds logged below, only the warning has its option switched on here, so the
    // ordinary and the assert lines must stay bare.
    logger->m_warningStackTraces = true;
    rt::LogCapture log;
    // Calling the service directly keeps the facade out of the picture: the first frame has to be
    // this test body.
    ILogger* service = ServicesManager::Get<ILogger>();
    service->Log("ordinary");
    service->Log(rt::LogType::Warning, "warned");
    service->Log(rt::LogType::Assert, "asserted");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "ordinary");
    EXPECT_EQ(lines[2].text, "asserted");
    // The first frame is the code that called the logger: this test's body, with its file relative to the
    // working directory.
    const std::regex form(
        "warned\n"
        "CobbalEngine\\.Debugging\\.LoggerTest_StackTextsFollowTheOptionOfEachKind_Test:TestBody\\(\\) "
        "\\(at tests/engine/debugging/LoggerTest\\.cpp:[0-9]+\\)\n"
        "([^\n]*:[^\n]* \\(at [^\n]*:[0-9]+\\)\n)*");
    // The pattern fixes the first frame but accepts any number of further frames by their form
    // alone, because the callers beneath the test body belong to gtest. The line number is left
    // open so that edits to this file do not break the test.
    EXPECT_TRUE(std::regex_match(lines[1].text, form)) << lines[1].text;
}

TEST_F(LoggerTest, BracesInAStackTextDoNotBreakAFormat) {
    auto* logger = Install<DefaultLogger>();
    // LogFormatFrom logs with type Error, so this is the option that adds the stack.
    logger->m_errorStackTraces = true;
    rt::LogCapture log;
    // The frame of LogFormatFrom names the lambda's type, which holds braces.
    Game::Tools::LogFormatFrom(Game::Tools::MakeLambda(), ServicesManager::Get<ILogger>());
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The arguments have to be filled in before the stack is appended. Formatting the joined text
    // instead would treat {lambda()#1} as a placeholder.
    EXPECT_TRUE(lines[0].text.starts_with(
        "value 5\nGame.Tools:LogFormatFrom(Game::Tools::MakeLambda()::{lambda()#1}&&, (at "))
        << lines[0].text;
}

TEST_F(LoggerTest, StackTextForm) {
    // Four frames cover a full symbol under the root, a function without a file, a bare address,
    // and a path that needs no shortening.
    std::vector<rt::StackFrame> frames(4);
    frames[0].function = "CobbalEngine::Core::ServicesManager::Lookup(int, std::basic_string_view<char>)";
    frames[0].file = "/home/dev/client/src/engine/core/ServicesManager.cpp";
    frames[0].line = 52;
    frames[1].function = "main";
    frames[2].address = 0x1234;  // no symbol, no file
    frames[3].function = "run()";
    frames[3].file = "tests/run.cpp";  // already relative to the checkout
    frames[3].line = 7;
    // Each frame becomes "type:function (at file:line)". In the first, the scopes are joined with
    // dots, the signature ends after the comma of its first parameter, and the root is cut from
    // the path. A frame without a class has nothing before the colon, and a missing file gives "at
    // :0". The leading newline lets the text follow a message directly.
    EXPECT_EQ(LoggerUtilities::StackText(frames, "/home/dev/client"),
              "\n"
              "CobbalEngine.Core.ServicesManager:Lookup(int, (at src/engine/core/ServicesManager.cpp:52)\n"
              ":main (at :0)\n"
              ":0x1234 (at :0)\n"
              ":run() (at tests/run.cpp:7)\n");
}

TEST_F(LoggerTest, NamespacesOfCallers) {
    // The return type, the method and its class are dropped, so Game::Tools::Emitter::Say leaves
    // Game.Tools. When nothing remains, as for GlobalCaller::Say or main, the result is the word
    // "Null".
    EXPECT_EQ(LoggerUtilities::NamespaceName("void Game::Tools::Emitter::Say(std::string_view)"),
              "Game.Tools");
    EXPECT_EQ(LoggerUtilities::NamespaceName("static void GlobalCaller::Say(std::string_view)"), "Null");
    EXPECT_EQ(LoggerUtilities::NamespaceName("int main()"), "Null");
    // CallerTypeName removes just the function, so the class stays, unlike in NamespaceName.
    EXPECT_EQ(Debug::CallerTypeName(SourceLocation::current()),
              "CobbalEngine.Debugging.LoggerTest_NamespacesOfCallers_Test");
}

TEST_F(LoggerTest, ExcludeModeDropsEveryNamespaceContainingAnEntry) {
    auto* logger = Install<FilteredLogger>();
    logger->m_filterType = FilteredLogger::FilterType::ExcludeNamespaces;
    // Entries match as plain substrings, not as whole name parts: "ools" is found in Game.Tools
    // but not in Game.Shop or Null. The filter covers warnings as well as ordinary lines.
    logger->m_namespaces = {"ools"};
    rt::LogCapture log;
    Game::Tools::Emitter::Say("tools");
    Game::Tools::Emitter::Warn("tools warning");
    Game::Shop::Till::Say("shop");
    GlobalCaller::Say("global");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"shop", "global"}));

    logger->m_namespaces = {"ul"};  // a part of "Null"
    log.Clear();
    GlobalCaller::Say("global");
    Game::Shop::Till::Say("shop");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"shop"}));
}

TEST_F(LoggerTest, IncludeModeWritesOnlyMatchingNamespaces) {
    auto* logger = Install<FilteredLogger>();
    logger->m_filterType = FilteredLogger::FilterType::IncludeNamespaces;
    // "Null" is how callers outside any namespace are let through in include mode.
    logger->m_namespaces = {"Shop", "Null"};
    rt::LogCapture log;
    Game::Tools::Emitter::Say("tools");
    Game::Shop::Till::Say("shop");
    GlobalCaller::Say("global");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"shop", "global"}));

    // With no entries nothing can match, so include mode drops everything.
    logger->m_namespaces.clear();
    log.Clear();
    Game::Shop::Till::Say("shop");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LoggerTest, ConfiguredLoggersLoadFromTheirAssets) {
    // The value 1 selects excluding: with "Tools" listed, the Tools line disappears and the Shop
    // line is kept.
    WriteService("FilteredLogger",
                 R"({"m_filterType": 1, "m_namespaces": ["Tools"], "m_addTimestamps": true})");
    Core::ServicesProvider::Create("CobbalEngine.Debugging.FilteredLogger");
    auto* logger = dynamic_cast<FilteredLogger*>(ServicesManager::Get<ILogger>());
    ASSERT_NE(logger, nullptr);
    // The suffix tells where a logger came from: "(Clone)" for one loaded from an asset,
    // "(Instance)" for the default one created without an asset.
    EXPECT_EQ(logger->GetName(), "FilteredLogger(Clone)");
    rt::LogCapture log;
    Game::Tools::Emitter::Say("dropped");
    Game::Shop::Till::Say("kept");
    // The manual clock has not been advanced, so the stamp is its starting time.
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"2020-01-01 00:00:00 - kept"}));

    WriteService(
        "ColoredLogger",
        R"({"m_namespacesColors": [{"m_nameSpace": "Game", "m_color": {"r": 1, "g": 0, "b": 0, "a": 1}}]})");
    // This replaces the FilteredLogger created above as the ILogger service.
    Core::ServicesProvider::Create("CobbalEngine.Debugging.ColoredLogger");
    auto* colored = dynamic_cast<ColoredLogger*>(ServicesManager::Get<ILogger>());
    ASSERT_NE(colored, nullptr);
    ASSERT_EQ(colored->m_namespacesColors.size(), 1u);
    EXPECT_EQ(colored->m_namespacesColors[0].m_nameSpace, "Game");
    EXPECT_EQ(colored->m_namespacesColors[0].m_color, rt::Color::Red());
}

TEST_F(LoggerTest, AfterUnregisteringTheNullLoggerKeepsOnlyPlainLines) {
    // Brings a logger service into being, so that the unregistering below has something to remove
    // and returns true.
    Debug::Log("make the default");
    ASSERT_TRUE(ServicesManager::Instance()->UnregisterService<ILogger>());
    // After an explicit removal, Get hands out the null logger instead of building the default one
    // again.
    ASSERT_NE(dynamic_cast<Core::NullLogger*>(ServicesManager::Get<ILogger>()), nullptr);
    rt::LogCapture log;
    Debug::Log("still written");
    Game::Tools::Emitter::Warn("dropped");
    Debug::LogError("dropped");
    // The cast selects the overload with a context object. The null logger drops such a line
    // although its type is the same as that of the plain one.
    Debug::Log("dropped", static_cast<const rt::Object*>(nullptr));
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"still written"}));

    auto* null = ServicesManager::Get<ILogger>();
    // The filter type is passed through to the engine's own logger, which outlives this test. That
    // is why it is set back to Info at the end; TearDown does not do it.
    null->SetFilterLogType(rt::LogType::Error);
    EXPECT_EQ(rt::Logger::Default().GetFilterLogType(), rt::LogType::Error);
    EXPECT_FALSE(null->IsLogTypeAllowed(rt::LogType::Warning));
    rt::Logger::Default().SetFilterLogType(rt::LogType::Info);
}

TEST_F(LoggerTest, ALoggerThatLogsWhileItIsCreatedDoesNotRecurse) {
    // Load logs the resource path through the facade while the facade is looking up its logger.
    WriteService("ColoredLogger", "{}");
    // Makes the first facade call run Load, which itself logs through the facade before any
    // service exists. The nested line must go out without a second lookup, hence
    // "Services/ColoredLogger" ahead of "first line".
    Core::ServicesProvider::RegisterDefaultService<ILogger>(&ColoredLogger::Load);
    rt::LogCapture log;
    Debug::Log("first line");
    EXPECT_NE(dynamic_cast<ColoredLogger*>(ServicesManager::Get<ILogger>()), nullptr);
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"Services/ColoredLogger", "first line"}));
}

TEST_F(LoggerTest, OtherThreadsAndNoApplicationWriteStraightToTheEngineLog) {
    rt::LogCapture log;
    std::thread([] { Game::Tools::Emitter::Warn("from a worker"); }).join();
    // The worker's line was written without creating the services manager, so logging off the main
    // thread leaves the services alone.
    EXPECT_FALSE(ServicesManager::HasInstance());
    // Ends the application early; the second reset in TearDown then finds an empty pointer and
    // does nothing.
    app_.reset();
    Debug::LogError("after shutdown");
    EXPECT_EQ(Texts(log), (std::vector<std::string>{"from a worker", "after shutdown"}));
}

}  // namespace
}  // namespace CobbalEngine::Debugging
