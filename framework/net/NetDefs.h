// Shared names of the socket layer: protocol kinds, connection states and the
// error codes a connection reports when polled.
#pragma once

namespace tessel {

enum eProtocolType {
    PROTOCOL_TCP = 0,  // stream socket
    PROTOCOL_UDP = 1,  // datagram socket
};

enum ENetState {
    NET_STATE_IDLE = 0,
    NET_STATE_CONNECT_REQUESTED = 1,
    NET_STATE_CONNECTING = 2,
    NET_STATE_CONNECTED = 3,
};

// Any other error value is the errno of the failure.
const int NET_ERR_NONE = -10001;
const int NET_ERR_PEER_CLOSED = -10025;

}  // namespace tessel
