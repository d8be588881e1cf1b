// DeveloperBuild: whether this build is a developer build, in which developer-only redirections (the stored
// custom lobby address) are honoured. Off unless the build defines VANTOR_DEVELOPER_BUILD; tests and the
// command line of a developer client may switch it.
#pragma once

namespace ProjectVantor::Session {

class DeveloperBuild {
public:
    static bool IsDeveloperBuild() { return Flag(); }
    static void Set(bool developer) { Flag() = developer; }

private:
    static bool& Flag() {
#ifdef VANTOR_DEVELOPER_BUILD
        static bool flag = true;
#else
        static bool flag = false;
#endif
        return flag;
    }
};

}  // namespace ProjectVantor::Session
