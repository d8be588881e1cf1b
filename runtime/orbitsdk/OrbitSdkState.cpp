#include "OrbitSdkState.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rt::orbitsdk {
namespace {

bool ReadJson(const std::string& path, nlohmann::json& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    out = nlohmann::json::parse(text.str(), nullptr, false);
    return !out.is_discarded() && out.is_object();
}

void Expand(nlohmann::json& value, const std::string& buildDir) {
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        for (size_t at; (at = s.find("{build_dir}")) != std::string::npos;) s.replace(at, 11, buildDir);
        value = s;
    } else if (value.is_structured()) {
        for (auto& child : value) Expand(child, buildDir);
    }
}

}  // namespace

bool OrbitSdkState::Open(const std::string& folder, const std::string& seedPath,
                         const std::string& buildDir) {
    folder_ = folder;
    data_ = nlohmann::json::object();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::create_directories(folder_, ec);
    if (!folder_.empty() && ReadJson(folder_ + "/state.json", data_)) return true;
    if (seedPath.empty() || !ReadJson(seedPath, data_)) {
        data_ = nlohmann::json::object();
        return false;
    }
    Expand(data_, buildDir);
    Save();
    return true;
}

void OrbitSdkState::Save() const {
    if (folder_.empty()) return;
    const std::string path = folder_ + "/state.json";
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out << data_.dump(1);
        out.flush();
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
}

}  // namespace rt::orbitsdk
