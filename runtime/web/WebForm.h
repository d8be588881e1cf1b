// WebForm: named text fields posted as one form body (application/x-www-form-urlencoded), in the order they
// were added. A name may be added more than once. Plain value; main thread or not, it holds no state shared
// with a transfer.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace rt {

class WebForm {
public:
    void AddField(std::string name, std::string value) {
        fields_.emplace_back(std::move(name), std::move(value));
    }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }
    bool empty() const { return fields_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace rt
