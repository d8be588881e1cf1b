// The chain of data assets being read right now, whatever their source (the client's resources, one bundle or
// several): each nested load recurses through the reader, so one bound over the whole chain keeps a long
// chain of references from exhausting the stack. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class NestedLoads {
public:
    static constexpr size_t kMaxDepth = 64;

    // Enters the load of `name` (as the chain names it; `where` opens the error line). At the bound the load
    // is refused: false, and one error line naming the chain. A refused load must not Leave.
    static bool Enter(std::string_view where, std::string_view name);
    static void Leave();
    static const std::vector<std::string>& Chain();
};

// Enters a load for its scope; Entered() says whether it may go on.
class NestedLoadScope {
public:
    NestedLoadScope(std::string_view where, std::string_view name)
        : entered_(NestedLoads::Enter(where, name)) {}
    ~NestedLoadScope() {
        if (entered_) NestedLoads::Leave();
    }
    NestedLoadScope(const NestedLoadScope&) = delete;
    NestedLoadScope& operator=(const NestedLoadScope&) = delete;
    bool Entered() const { return entered_; }

private:
    bool entered_;
};

}  // namespace rt
