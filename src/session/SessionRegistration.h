// Registers the connection controllers, the connection popup and the match session services.
#pragma once

namespace ProjectVantor::Session {

void RegisterSessionTypes();

}  // namespace ProjectVantor::Session
