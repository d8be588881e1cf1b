/*
 * Checks the client's command line in two ways. The first test runs ClientCommandLine::Parse over
 * a table of argument lists and compares the parsed fields and the exact error text. The second
 * starts the built client through RunCommand and compares its output and exit code, which covers
 * what the program does with a help request and a refused argument.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientCommandLine.h"

namespace {

using ProjectVantor::ClientCommandLine;

TEST(ClientCommandLine, AcceptsItsOptionsAndNamesWhatItRefuses) {
    // The members from headless on have defaults, so an accepted row that stops at error also
    // expects those options to be off or empty.
    struct Case {
        std::vector<std::string_view> args;
        bool ok;
        bool help;
        long frames;
        std::string error;
        bool headless = false;
        std::string screenshot{};
        bool contentDelivery = false;
        std::string contentRoot{};
        bool online = false;
    };
    // Some rows pin down how options combine: --frames 0 is accepted by itself but refused with
    // --screenshot; -h does not stop the parsing, as the frames after it are expected to be 0 and
    // not -1; --content-root turns content delivery on without --content-delivery.
    const Case cases[] = {
        {{}, true, false, -1, ""},
        {{"--headless", "--frames", "12"}, true, false, 12, "", true},
        {{"--frames", "3", "--screenshot", "out.png"}, true, false, 3, "", false, "out.png"},
        {{"--screenshot", "out.png", "--headless", "--frames", "1"}, true, false, 1, "", true, "out.png"},
        {{"--screenshot", "out.png"}, false, false, -1, "--screenshot needs --frames N of 1 or more"},
        {{"--frames", "0", "--screenshot", "a.png"},
         false,
         false,
         -1,
         "--screenshot needs --frames N of 1 or more"},
        {{"--frames", "2", "--screenshot"}, false, false, -1, "--screenshot needs a file name"},
        {{"--help"}, true, true, -1, ""},
        {{"--online", "--headless"}, true, false, -1, "", true, "", false, "", true},
        {{"--online", "--content-delivery"}, true, false, -1, "", false, "", true, "", true},
        {{"-h", "--frames", "0"}, true, true, 0, ""},
        {{"--frames"}, false, false, -1, "--frames needs a number"},
        {{"--frames", "-3"}, false, false, -1, "--frames needs a whole number of 0 or more, not \"-3\""},
        {{"--frames", "7x"}, false, false, -1, "--frames needs a whole number of 0 or more, not \"7x\""},
        {{"--frames", "99999999999999999999999"},
         false,
         false,
         -1,
         "--frames needs a whole number of 0 or more, not \"99999999999999999999999\""},
        {{"--content-delivery"}, true, false, -1, "", false, "", true},
        {{"--content-root", "http://127.0.0.1:8080/cdn/", "--headless"},
         true,
         false,
         -1,
         "",
         true,
         "",
         true,
         "http://127.0.0.1:8080/cdn/"},
        {{"--content-root", "https://cdn.example.org/Android/"},
         true,
         false,
         -1,
         "",
         false,
         "",
         true,
         "https://cdn.example.org/Android/"},
        {{"--content-root"}, false, false, -1, "--content-root needs an address"},
        {{"--content-root", "file:///tmp/cdn/"},
         false,
         false,
         -1,
         "--content-root: the content root must be an http:// or https:// address, not \"file:///tmp/cdn/\""},
        {{"--content-root", "http:///"},
         false,
         false,
         -1,
         "--content-root: the content root must be an http:// or https:// address, not \"http:///\""},
        {{"--content-root", "http://127.0.0.1:8080/cdn"},
         false,
         false,
         -1,
         "--content-root: the content root must end with \"/\" (file names are appended to it), not "
         "\"http://127.0.0.1:8080/cdn\""},
        {{"--content-root", "http://host/a b/"},
         false,
         false,
         -1,
         "--content-root: the content root must not hold spaces or control characters, not \"http://host/a "
         "b/\""},
        {{"--developer", "--scene", "SpineTestAnimator"}, true, false, -1, ""},
        {{"--scene", "SpineTest"}, false, false, -1, "--scene needs --developer"},
        {{"--developer", "--scene", "Game"}, false, false, -1, "--scene: no developer scene \"Game\""},
        {{"--developer", "--scene"}, false, false, -1, "--scene needs a scene name"},
        {{"--window"}, false, false, -1, "unknown argument \"--window\""},
        {{""}, false, false, -1, "unknown argument \"\""},
    };
    for (const Case& c : cases) {
        ClientCommandLine line;
        std::string error;
        EXPECT_EQ(ClientCommandLine::Parse(c.args, line, error), c.ok) << c.error;
        // Compared for accepted rows too, where it must still be empty.
        EXPECT_EQ(error, c.error);
        // The fields of a refused line are not checked, so the help and frames values in those
        // rows are only fillers.
        if (!c.ok) continue;
        EXPECT_EQ(line.help, c.help);
        EXPECT_EQ(line.frames, c.frames);
        EXPECT_EQ(line.headless, c.headless);
        EXPECT_EQ(line.screenshot, c.screenshot);
        EXPECT_EQ(line.content.contentDelivery, c.contentDelivery);
        EXPECT_EQ(line.content.contentRoot, c.contentRoot);
        EXPECT_EQ(line.online, c.online);
        // The table has no columns for developer and scene, so they are derived from the
        // arguments: an accepted developer row must begin with --developer and end with the scene
        // name. The row ending in SpineTestAnimator expects developer to be true and that name as
        // the scene.
        const bool developer = !c.args.empty() && c.args[0] == "--developer";
        EXPECT_EQ(line.developer, developer);
        EXPECT_EQ(line.scene, developer ? std::string(c.args.back()) : std::string());
    }
}

// The built client, beside this test program.
std::string Client() {
    // Goes by the test program's own path, not the working directory: a test program at
    // /build/tests looks for /build/vantor.
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "vantor").string();
}

// Runs the command through the shell, appends its standard output to out and returns the exit
// code, or -1 when the pipe cannot be opened or the process did not exit normally.
int RunCommand(const std::string& command, std::string& out) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    // pclose waits for the process and gives a wait status, not the exit code: on Linux an exit
    // with 2 arrives as 512, which WEXITSTATUS turns into 2.
    int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ClientCommandLine, TheClientPrintsItsUsageForHelpAndExitsWithZero) {
    if (!std::filesystem::exists(Client())) GTEST_SKIP() << "the client is not built beside the tests";
    std::string out;
    EXPECT_EQ(RunCommand(Client() + " --help", out), 0);
    EXPECT_EQ(out, ClientCommandLine::kUsage);
    // RunCommand appends, so the first run's text has to go before the second.
    out.clear();
    // The pipe carries only standard output, so 2>&1 is needed to read what goes to standard error
    // as well. The help run has no redirection, so its usage must come on standard output.
    EXPECT_EQ(RunCommand(Client() + " --no-such-option 2>&1", out), 2);
    EXPECT_EQ(out,
              std::string("vantor: unknown argument \"--no-such-option\"\n") + ClientCommandLine::kUsage);
}

}  // namespace
