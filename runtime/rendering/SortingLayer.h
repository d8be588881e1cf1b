// SortingLayer: the project's ordered list of sorting layers; renderers and canvases in a later layer draw
// over earlier ones. A layer's id and value are its index in the list. The list is project configuration:
// set it at start-up ({"Default"} until then). A name that is not in the list sorts as "Default".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class SortingLayer {
public:
    // "Default" is kept first when missing.
    static void SetLayers(std::vector<std::string> names);
    static const std::vector<std::string>& GetLayers();
    // Index of the layer, 0 for an unknown name.
    static int NameToID(std::string_view name);
    static int GetLayerValueFromName(std::string_view name) { return NameToID(name); }
    // Empty for an unknown id.
    static std::string IDToName(int id);
};

}  // namespace rt
