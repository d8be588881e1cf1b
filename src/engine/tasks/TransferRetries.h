// TransferRetries: how many transfers are failing right now (from a failed attempt until an attempt succeeds
// or the transfer goes), so that a screen can tell the player that a server cannot be reached while the
// transfers keep retrying. Main thread only.
#pragma once

namespace CobbalEngine::Tasks {

class TransferRetries {
public:
    static int Failing() { return Count(); }

    // Held by a transfer: counted while set to failing; uncounted when cleared or destroyed.
    class Mark {
    public:
        Mark() = default;
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;
        ~Mark() { Set(false); }
        void Set(bool failing) {
            if (failing == failing_) return;
            failing_ = failing;
            Count() += failing ? 1 : -1;
        }

    private:
        bool failing_ = false;
    };

private:
    static int& Count() {
        static int count = 0;
        return count;
    }
};

}  // namespace CobbalEngine::Tasks
