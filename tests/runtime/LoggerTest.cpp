/*
 * Tests logging from the front end to the file, and the stack trace helper that splits and
 * captures function names. An rt::Logger applies its enabled flag and filter, then passes the line
 * to its handler; with the default handler the line reaches the engine log, where a LogCapture
 * sees it. Tests of the logger alone install a recording handler or read the capture, while the
 * repeat test calls rt::Log directly and reads the file back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Log.h"
#include "LogCapture.h"
#include "Logger.h"
#include "StackTrace.h"

namespace {
// A value whose formatting writes a log line of its own, as a formatter that reports a problem would.
struct Noisy {
    rt::Logger* logger;
};
}  // namespace

// A specialization has to stand in a namespace that encloses the fmt template, so the unnamed
// namespace is closed around it. Parsing is inherited from the string_view formatter, which makes
// a plain "{}" work.
template <>
struct fmt::formatter<Noisy> : fmt::formatter<std::string_view> {
    auto format(const Noisy& noisy, fmt::format_context& ctx) const {
        noisy.logger->Log(rt::LogType::Warning, "a line written while another is being formatted");
        return fmt::formatter<std::string_view>::format("noisy", ctx);
    }
};

namespace {

// The text is an owned copy, since the format arguments are gone once the call returns; the
// context is only a borrowed pointer.
struct Recorded {
    rt::LogType type;
    std::string text;
    const rt::Object* context;
};

class RecordingHandler : public rt::ILogHandler {
public:
    std::vector<Recorded> lines;
    void LogFormat(rt::LogType type, const rt::Object* context, std::string_view format,
                   fmt::format_args args) override {
        // Formats at once because fmt::format_args merely refers to the caller's values and must
        // not be kept.
        lines.push_back({type, fmt::vformat(format, args), context});
    }
    void LogException(const std::exception& e, const rt::Object* context) override {
        lines.push_back({rt::LogType::Exception, e.what(), context});
    }
};

TEST(EngineLoggerTest, TaggedLinesAndKinds) {
    rt::LogCapture log;
    rt::Logger logger;
    // The three calls cover a tag with a fixed kind, a kind without a tag, and a tag alone, which
    // logs as Info. The tag does not become part of the captured text.
    logger.LogWarning("Game.Shop", "price {0} missing");
    logger.Log(rt::LogType::Error, "plain {}");
    logger.Log("Game.Shop", "ok");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // Messages are never read as formats: their braces reach the log as they are.
    EXPECT_EQ(lines[0].type, rt::LogType::Warning);
    EXPECT_EQ(lines[0].text, "price {0} missing");
    EXPECT_EQ(lines[1].type, rt::LogType::Error);
    EXPECT_EQ(lines[1].text, "plain {}");
    EXPECT_EQ(lines[2].text, "ok");
}

// The kinds carry the engine's numbers; the filter's order is by severity, not by those numbers.
TEST(EngineLoggerTest, KindsCarryTheEngineNumbers) {
    const std::pair<rt::LogType, int> kinds[] = {{rt::LogType::Error, 0},
                                                 {rt::LogType::Assert, 1},
                                                 {rt::LogType::Warning, 2},
                                                 {rt::LogType::Info, 3},
                                                 {rt::LogType::Exception, 4}};
    for (const auto& [kind, number] : kinds) EXPECT_EQ(static_cast<int>(kind), number) << rt::ToString(kind);
}

TEST(EngineLoggerTest, FilterLetsThroughKindsAtLeastAsSevere) {
    rt::Logger logger;
    struct Case {
        rt::LogType filter;
        std::vector<bool> allowed;  // Info, Warning, Assert, Error, Exception
    };
    // From least to most severe, with Error and Exception sharing the top rank, so a filter of
    // Exception still lets Error through. Comparing the enum numbers would fail: Assert is 1 and
    // Warning is 2, yet an Assert filter must drop Warning.
    const std::vector<rt::LogType> kinds{rt::LogType::Info, rt::LogType::Warning, rt::LogType::Assert,
                                         rt::LogType::Error, rt::LogType::Exception};
    for (const Case& c : {Case{rt::LogType::Info, {true, true, true, true, true}},
                          Case{rt::LogType::Warning, {false, true, true, true, true}},
                          Case{rt::LogType::Assert, {false, false, true, true, true}},
                          Case{rt::LogType::Error, {false, false, false, true, true}},
                          Case{rt::LogType::Exception, {false, false, false, true, true}}}) {
        logger.SetFilterLogType(c.filter);
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(logger.IsLogTypeAllowed(kinds[i]), c.allowed[i]) << rt::ToString(c.filter) << " " << i;
    }
    // The filter is opened fully first, so that only the enabled flag can be what stops the lines
    // below, exceptions included.
    logger.SetFilterLogType(rt::LogType::Info);
    logger.SetLogEnabled(false);
    EXPECT_FALSE(logger.IsLogTypeAllowed(rt::LogType::Error));
    rt::LogCapture log;
    logger.Log("dropped");
    logger.LogException(std::runtime_error("dropped too"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(EngineLoggerTest, HandlerReceivesContextAndNullRestoresTheEngineHandler) {
    RecordingHandler handler;
    rt::Logger logger(&handler);
    const auto* context = reinterpret_cast<const rt::Object*>(&handler);  // only compared, never used
    logger.LogError("Tag", "bad", context);
    logger.LogException(std::runtime_error("boom"), context);
    ASSERT_EQ(handler.lines.size(), 2u);
    EXPECT_EQ(handler.lines[0].text, "bad");
    EXPECT_EQ(handler.lines[0].context, context);
    EXPECT_EQ(handler.lines[1].type, rt::LogType::Exception);

    // Null does not leave the logger without a handler: it selects the shared default one, which
    // is why the address can be compared.
    logger.SetLogHandler(nullptr);
    EXPECT_EQ(logger.GetLogHandler(), &rt::DefaultLogHandler::Instance());
}

TEST(EngineLoggerTest, ABadFormatIsWrittenAsItStands) {
    rt::LogCapture log;
    rt::Logger logger;
    int value = 7;
    // The lone brace makes the format invalid. The caller must get no exception and the line must
    // not be lost, so the raw text is logged with no argument filled in, not even the valid first
    // one.
    logger.LogFormat(rt::LogType::Info, "value {} and {", fmt::make_format_args(value));
    logger.LogFormat(rt::LogType::Info, "value {} and {}",
                     fmt::make_format_args(value));  // too few arguments
    logger.LogFormat(rt::LogType::Info, "value {}", fmt::make_format_args(value));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "value {} and {");
    EXPECT_EQ(lines[1].text, "value {} and {}");
    EXPECT_EQ(lines[2].text, "value 7");
}

TEST(EngineLoggerTest, ALineWrittenWhileAnotherIsFormattedLeavesBothWhole) {
    rt::LogCapture log;
    rt::Logger logger;
    Noisy noisy{&logger};
    for (int round = 0; round < 2; ++round) {  // the second round reuses what the first left behind
        // The inner warning is complete before the outer line is, so each round logs the warning
        // first: indexes 0 and 2 are warnings, 1 and 3 the outer lines. A buffer shared by both
        // would mix their text.
        logger.LogFormat(rt::LogType::Info, "outer {} {}", fmt::make_format_args(round, noisy));
    }
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, "a line written while another is being formatted");
    EXPECT_EQ(lines[1].text, "outer 0 noisy");
    EXPECT_EQ(lines[3].text, "outer 1 noisy");
}

// A flood of one fault is one line and a count in the log file, while every line still reaches the sinks.
TEST(EngineLoggerTest, IdenticalWarningsAndErrorsInARowAreWrittenOnceWithACount) {
    const std::string path = ::testing::TempDir() + "log-repeats-" + std::to_string(::getpid()) + ".txt";
    // Lines left from an earlier file of the same name would spoil the exact comparison at the
    // end.
    std::remove(path.c_str());
    rt::LogCapture captured;
    rt::Log::SetConsole(false);
    ASSERT_TRUE(rt::Log::SetFile(path));
    rt::Log::Info("start");
    // The first is written at once and the other 499 are only counted. The count line appears when
    // something different arrives, here the warning with the same text but another kind.
    for (int i = 0; i < 500; ++i) rt::Log::Error("the lobby sent an unknown message");
    rt::Log::Warning("the lobby sent an unknown message");  // another kind is another line
    rt::Log::Info("tick");
    rt::Log::Info("tick");  // ordinary lines are written as they come
    rt::Log::Error("once");
    rt::Log::Error("twice");
    // No other line follows this run, so its count has to be written when the file is closed. One
    // repeat also checks the singular "time".
    rt::Log::Error("twice");
    rt::Log::SetFile("");
    rt::Log::SetConsole(true);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::remove(path.c_str());
    const std::vector<std::string> expected = {
        "[Info] start",
        "[Error] the lobby sent an unknown message",
        "[Error] (the line above came 499 more times)",
        "[Warning] the lobby sent an unknown message",
        "[Info] tick",
        "[Info] tick",
        "[Error] once",
        "[Error] twice",
        "[Error] (the line above came 1 more time)",
    };
    EXPECT_EQ(lines, expected);
    // Sinks get the repeats too: 500 errors and 1 warning with this text.
    EXPECT_EQ(captured.Count("the lobby sent an unknown message"), 501);
}

TEST(StackTraceTest, SplitsSignatures) {
    struct Case {
        const char* signature;
        const char* type;
        const char* name;
        const char* parameters;
    };
    // The rows cover what a signature can carry beyond a plain name: return types, template
    // arguments, "[with ...]" suffixes and two spellings of the unnamed namespace, all dropped. A
    // lambda is credited to the function around it, and operator names keep their parentheses, "<"
    // or space. A free function has its namespace as the type, or nothing when it has none.
    for (const Case& c : {
             Case{"void CobbalEngine::Core::ServicesManager::Update()", "CobbalEngine::Core::ServicesManager",
                  "Update", "()"},
             Case{"CobbalEngine::Core::ServicesManager::Lookup(int, std::basic_string_view<char, "
                  "std::char_traits<char> >)",
                  "CobbalEngine::Core::ServicesManager", "Lookup",
                  "(int, std::basic_string_view<char, std::char_traits<char> >)"},
             Case{"static void CobbalEngine::Core::ScriptableService<T, S>::Load() [with T = A; S = B]",
                  "CobbalEngine::Core::ScriptableService", "Load", "()"},
             Case{"std::vector<int> Ns::(anonymous namespace)::Helper::Make(const char*) const", "Ns::Helper",
                  "Make", "(const char*)"},
             Case{"Ns::Owner::Run(int)::{lambda()#1}::operator()() const", "Ns::Owner", "Run", "(int)"},
             Case{"Ns::{anonymous}::Owner::Run(int)::<lambda()>", "Ns::Owner", "Run", "(int)"},
             Case{"Ns::Cell::operator()(int)", "Ns::Cell", "operator()", "(int)"},
             Case{"bool Ns::Cell::operator<(const Ns::Cell&) const", "Ns::Cell", "operator<",
                  "(const Ns::Cell&)"},
             Case{"Ns::Cell::operator bool() const", "Ns::Cell", "operator bool", "()"},
             Case{"int main(int, char**)", "", "main", "(int, char**)"},
             Case{"void Ns::Convert<float>(float)", "Ns", "Convert", "(float)"},
         }) {
        const rt::FunctionName split = rt::StackTrace::Split(c.signature);
        EXPECT_EQ(split.declaringType, c.type) << c.signature;
        EXPECT_EQ(split.name, c.name) << c.signature;
        EXPECT_EQ(split.parameters, c.parameters) << c.signature;
    }
}

// Must stay a real call with its own stack frame, because the test expects it as the first entry
// and the test body as the second.
[[gnu::noinline]] std::vector<rt::StackFrame> CaptureHere() {
    std::vector<rt::StackFrame> frames = rt::StackTrace::Capture(0);
    frames.shrink_to_fit();  // work after the call, so it is not a tail call
    return frames;
}

TEST(StackTraceTest, CapturesFunctionsFilesAndLines) {
    const auto frames = CaptureHere();
    ASSERT_GE(frames.size(), 2u);
    EXPECT_NE(frames[0].function.find("CaptureHere"), std::string::npos) << frames[0].function;
    // The path is matched as text, so moving or renaming this test file means changing it here.
    EXPECT_NE(frames[0].file.find("tests/runtime/LoggerTest.cpp"), std::string::npos) << frames[0].file;
    EXPECT_GT(frames[0].line, 0);
    // TestBody is the method that the TEST macro generates around this code, and so the direct
    // caller.
    EXPECT_NE(frames[1].function.find("TestBody"), std::string::npos) << frames[1].function;
}

}  // namespace
