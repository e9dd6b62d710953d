// The friend book of the stand-in's player: the friends and the requests to
// befriend the player as the friend list (58) answers them, which the friend
// operations (59) change. The book is the JCE bytes of the friend list reply,
// so the answers are whole records; plain functions, and the scenario keeps one
// book under its lock.
#pragma once

#include <string>

namespace standin {

// Applies a friend operation (the JCE bytes of its request record) to the book
// (the JCE bytes of a friend list reply) by the request's mode and each target's
// value: accepting (mode false, value true) moves a requester to the friends,
// removing (false, false) drops a friend, refusing (true, false) drops a
// request, and asking a stranger (true, true) changes neither list. A target in
// neither list changes nothing. False with why, the book unchanged, when either
// does not decode.
bool applyFriendRequest(std::string& book, const std::string& params, std::string& error);

} // namespace standin
