// vantor-pack: packs a content description into a content-delivery folder.
//     vantor-pack DESCRIPTION OUTPUT_DIR [--depfile FILE]
// The depfile lists every input for the build system, which re-packs when one of them changes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Packer.h"

namespace {

// Takes two positional paths and an optional depfile path, leaves the packing to PackFile and
// prints its errors to stderr. It then writes a make-style rule from the inputs that PackFile
// reports. The exit code is 2 for a bad command line, 1 for a failed pack and 0 for success.
constexpr const char* kUsage = "usage: vantor-pack DESCRIPTION OUTPUT_DIR [--depfile FILE]\n";

std::string Escaped(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string description, output, depfile;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // As the last argument, --depfile has no value and falls through to the usage message.
        if (a == "--depfile" && i + 1 < argc)
            depfile = argv[++i];
        else if (description.empty() && !a.starts_with("--"))
            description = a;
        else if (output.empty() && !a.starts_with("--"))
            output = a;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (description.empty() || output.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    packer::PackResult result = packer::Packer::PackFile(description, output);
    for (auto& e : result.errors) fmt::print(stderr, "vantor-pack: {}\n", e);
    // Written before the result is checked, so a failed pack also records the files it read.
    if (!depfile.empty()) {
        namespace fs = std::filesystem;
        std::ofstream out(depfile, std::ios::trunc);
        // The map hash file stands for the whole output as the rule's target.
        out << Escaped(fs::absolute(fs::path(output) / packer::Packer::kMapHash).lexically_normal().string())
            << ":";
        for (auto& in : result.inputs) out << " " << Escaped(fs::absolute(in).lexically_normal().string());
        out << "\n";
    }
    if (!result.ok()) return 1;
    fmt::print("vantor-pack: {} bundles, map {} -> {}\n", result.definitions.size(), result.hash, output);
    return 0;
}
