// The main of every test program. Each process gets its own persistent-data folder inside the one CTest
// names (VANTOR_DATA), so test cases running side by side never share a key-value store or a save; child
// processes a test starts inherit the folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::string folder;
    if (const char* base = std::getenv("VANTOR_DATA")) {
        folder = std::string(base) + "/" + std::to_string(getpid());
        setenv("VANTOR_DATA", folder.c_str(), 1);
    }
    const int result = RUN_ALL_TESTS();
    if (!folder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    return result;
}
