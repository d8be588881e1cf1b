/*
 * Runs the graph set-up once, behind a flag private to this file.
 */
#include "cardmodel/graph/NodeFramework.h"

#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/ConnectionPortManager.h"

namespace ProjectVantor::CardModel {
namespace {
bool g_initialized = false;
}

void NodeFramework::CheckInit(bool GUIFunction) {
    if (g_initialized) return;
    // Set before the calls below, so a NodeTypes::Find made while they run returns from CheckInit
    // at once instead of starting set-up again.
    g_initialized = true;
    ConnectionPortManager::FetchConnectionPortStyles();
    RegisterCardModelNodeKinds();
}

bool NodeFramework::IsInitialized() {
    return g_initialized;
}

}  // namespace ProjectVantor::CardModel
