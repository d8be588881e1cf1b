// A platform SDK library without an entry point that start-up or every frame needs is refused when it is
// loaded, as a library that is not there: no exception per frame, no sign-in waiting on a pump that never runs.
#include "SdkTestSupport.h"
#include "platform/sdk/OrbitExceptions.h"

namespace orbit::test {
namespace {

TEST(SdkLibraryCheck, ALibraryWithoutItsPumpIsRefusedAtLoadAsAMissingLibrary) {
    Orbit::SetInitialized(std::nullopt);
    NativeLibrary::Unload();
    NativeLibrary::SetPath("liborbitsdk_without_pump.so");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            NativeLibrary::Handle();
            ADD_FAILURE() << "the incomplete library was loaded";
        } catch (const NotSupportedException& e) {
            EXPECT_NE(std::string(e.what()).find("lacks its entry point 'OrbitBind_orbit_Orbit_Pump'"),
                      std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(NativeLibrary::IsLoaded());
        // Asked every frame: the answer of a missing library, with nothing thrown.
        EXPECT_FALSE(Orbit::IsInitialized());
    }
    // The complete library loads.
    NativeLibrary::SetPath("");
    EXPECT_NE(NativeLibrary::Handle(), nullptr);
    EXPECT_TRUE(NativeLibrary::IsLoaded());
}

}  // namespace
}  // namespace orbit::test
