/*
 * Stores the layer names in one list and translates between a name and its index. Replacing the
 * list can therefore change the id of an existing name.
 */
#include "SortingLayer.h"

#include <algorithm>

namespace rt {
namespace {

std::vector<std::string>& Layers() {
    static auto* layers = new std::vector<std::string>{"Default"};
    return *layers;
}

}  // namespace

void SortingLayer::SetLayers(std::vector<std::string> names) {
    // {"UI"} becomes {"Default", "UI"}, which gives UI the id 1. A list that already has "Default"
    // keeps its order.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayer::GetLayers() {
    return Layers();
}

int SortingLayer::NameToID(std::string_view name) {
    auto& layers = Layers();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? 0 : static_cast<int>(it - layers.begin());
}

std::string SortingLayer::IDToName(int id) {
    auto& layers = Layers();
    return id >= 0 && id < static_cast<int>(layers.size()) ? layers[id] : std::string();
}

}  // namespace rt
