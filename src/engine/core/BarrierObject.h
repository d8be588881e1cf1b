// BarrierObject: named and object barriers that hold a waiting routine back (see WaitForBarrier). The same
// barrier may be added more than once and then needs as many DisableBarrier calls. An object barrier stops
// counting once its object is destroyed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Object.h"

namespace CobbalEngine::Core {

class BarrierObject {
public:
    void CreateBarrier(std::string_view barrier);
    void CreateBarrier(rt::Object* barrier);
    // Removes one occurrence, when there is one.
    void DisableBarrier(std::string_view barrier);
    void DisableBarrier(rt::Object* barrier);
    // Forgets destroyed object barriers, then true when no barrier is left.
    bool CanResume();
    // One log line: each text barrier, then the name of each object barrier, one per line.
    void LogBarriers() const;

private:
    std::vector<std::string> _strBarriers;
    std::vector<rt::Ref<rt::Object>> _objBarriers;
};

}  // namespace CobbalEngine::Core
