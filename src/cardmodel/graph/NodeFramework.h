// The node-graph framework's one-time set-up: the registries of connection types and node kinds.
#pragma once

namespace ProjectVantor::CardModel {

class NodeFramework {
public:
    // Sets the framework up once (connection types, then the card model's node kinds); later calls do
    // nothing. There is no drawing part, so GUIFunction changes nothing. Main thread only.
    static void CheckInit(bool GUIFunction);
    static bool IsInitialized();
};

}  // namespace ProjectVantor::CardModel
