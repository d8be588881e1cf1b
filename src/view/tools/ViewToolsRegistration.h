// Registers the skeleton preview and test tools' components.
#pragma once

namespace ProjectVantor::View {
void RegisterViewToolsTypes();
}
