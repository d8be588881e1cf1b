// Registration of the renderers, camera, materials, sprites, textures, tilemaps and particle systems.
#pragma once

namespace rt {

// Registers the types and the PNG file loader; harmless to call again.
void RegisterRenderingTypes();
// Back to the default screen and no active render texture (engine reset).
void ResetRenderingState();

}  // namespace rt
