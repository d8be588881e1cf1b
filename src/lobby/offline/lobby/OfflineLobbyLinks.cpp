/*
 * Holds the one shared table of links, built on first use.
 */
#include "OfflineLobbyLinks.h"

namespace ProjectVantor::MobileLobby {

OfflineLobbyLinks& OfflineLobbyLinks::Current() {
    static OfflineLobbyLinks links;
    return links;
}

}  // namespace ProjectVantor::MobileLobby
