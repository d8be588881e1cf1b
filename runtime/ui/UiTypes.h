// Registration of the UI toolkit (and the rendering types it builds on), and its engine reset.
#pragma once

namespace rt {

// Registers the types, the methods events may call by name and the event system's execution order;
// harmless to call again.
void RegisterUiTypes();
// Drops queued layout and the toolkit's static state (engine reset).
void ResetUiState();

}  // namespace rt
