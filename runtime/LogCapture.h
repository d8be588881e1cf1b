// Records the engine log lines written while it lives; for tests that check exact log texts.
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "Log.h"

namespace rt {

class LogCapture {
public:
    struct Line {
        LogType type;
        std::string text;
    };

    LogCapture() {
        sub_ = Log::AddSink([this](LogType t, std::string_view m) {
            std::lock_guard lock(mutex_);
            lines_.push_back({t, std::string(m)});
        });
    }

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    // Number of lines equal to text (of any type).
    int Count(std::string_view text) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(
            std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.text == text; }));
    }
    bool Has(std::string_view text) const { return Count(text) > 0; }
    // True when some line contains the fragment.
    bool HasFragment(std::string_view fragment) const {
        std::lock_guard lock(mutex_);
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](auto& l) { return l.text.find(fragment) != std::string::npos; });
    }
    int CountOfType(LogType type) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(
            std::count_if(lines_.begin(), lines_.end(), [&](auto& l) { return l.type == type; }));
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Subscription sub_;
};

}  // namespace rt
