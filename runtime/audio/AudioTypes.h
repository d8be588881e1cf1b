// Registers the audio types (clips, sources and the sound-engine components) with the type registry.
#pragma once

namespace rt {

void RegisterAudioTypes();

}  // namespace rt
