#include "SceneContents.h"

namespace rt {
namespace {

uint64_t g_version = 1;

}  // namespace

uint64_t SceneContents::GetVersion() {
    return g_version;
}

void SceneContents::Changed() {
    ++g_version;
}

}  // namespace rt
