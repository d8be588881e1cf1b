// The device's browser, in process: opening an address records it (nothing is shown).
#pragma once

#include <string>
#include <vector>

namespace rt::services {

class Browser {
public:
    static void OpenURL(const std::string& url) { Opened().push_back(url); }
    static std::vector<std::string>& Opened() {
        static std::vector<std::string> opened;
        return opened;
    }
};

}  // namespace rt::services
