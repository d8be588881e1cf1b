// What the device says about itself that content choices depend on: its system memory. Tests and the
// window backend set it; headless runs default to 4096 MB.
#pragma once

namespace rt {

class SystemInfo {
public:
    static int GetSystemMemorySize();  // megabytes
    // Values below 0 count as 0.
    static void SetSystemMemorySize(int megabytes);
};

}  // namespace rt
