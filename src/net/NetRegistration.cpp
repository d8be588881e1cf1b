/*
 * Hands the application's quitting signal to the TCP socket class during registration.
 */
#include "NetRegistration.h"

#include "Application.h"
#include "net/sockets/TCPSocket.h"

namespace Kyr::Mobile {

void RegisterNetTypes() {
    CobbalEngine::Networking::TCPSocket::StaticInit(rt::Application::Quitting());
}

}  // namespace Kyr::Mobile
