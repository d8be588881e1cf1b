#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "rendering/PngCodec.h"

namespace {

namespace fs = std::filesystem;

std::string ClientProgram() {
    return (fs::canonical("/proc/self/exe").parent_path() / "vantor").string();
}

int RunClient(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The client draws its boot frames offscreen and writes the last one as a PNG, with no display at all.
TEST(ClientScreenshot, HeadlessRunWritesAPictureOfItsLastFrame) {
    if (!fs::exists(ClientProgram())) GTEST_SKIP() << "the client is not built beside the tests";
    const fs::path shot = fs::temp_directory_path() / ("vantor-shot-" + std::to_string(::getpid()) + ".png");
    fs::remove(shot);
    ASSERT_EQ(RunClient("env -u DISPLAY -u WAYLAND_DISPLAY " + ClientProgram() + " --frames 5 --screenshot " +
                        shot.string() + " >/dev/null 2>&1"),
              0);
    std::ifstream file(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    fs::remove(shot);
    auto picture = rt::PngCodec::Decode(bytes);
    ASSERT_TRUE(picture) << "no PNG at " << shot;
    EXPECT_EQ(picture->width, 1920);
    EXPECT_EQ(picture->height, 1080);
    // The boot screen draws something: more than one colour.
    std::set<uint32_t> colours(picture->pixels.begin(), picture->pixels.end());
    EXPECT_GT(colours.size(), 1u);

    // A file that cannot be written is a failure, not a silent success.
    EXPECT_NE(RunClient(ClientProgram() +
                        " --headless --frames 1 --screenshot /nonexistent-dir/shot.png >/dev/null 2>&1"),
              0);
}

}  // namespace
