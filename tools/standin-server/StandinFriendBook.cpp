/*
 * Changes a serialized friend list by decoding it, moving or dropping players by uid, and encoding
 * it again. The book is written back only after all targets are handled, so a failed decode leaves
 * it as it was.
 */
#include "StandinFriendBook.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Jce.h"
#include "NoticeMsg.h"
#include "SocialMsg.h"
#include "StandinRecordDecode.h"

namespace standin {

namespace standin_friend_book {

// Takes the player of uid out of the list; false when it holds none.
bool take(std::vector<ORVL::THotDataInfo>& list, const std::string& uid, ORVL::THotDataInfo* taken = nullptr) {
    auto it = std::find_if(list.begin(), list.end(), [&](const ORVL::THotDataInfo& p) { return p.uid == uid; });
    if (it == list.end())
        return false;
    // Copied before the erase, which invalidates the iterator.
    if (taken != nullptr)
        *taken = *it;
    list.erase(it);
    return true;
}

bool holds(const std::vector<ORVL::THotDataInfo>& list, const std::string& uid) {
    return std::any_of(list.begin(), list.end(), [&](const ORVL::THotDataInfo& p) { return p.uid == uid; });
}

} // namespace standin_friend_book

bool applyFriendRequest(std::string& book, const std::string& params, std::string& error) {
    namespace k = standin_friend_book;
    ORVL::TFriendGetListParamOut lists;
    ORVL::TFriendProcRequestParamIn request;
    if (!decodeRecord(book, lists, error, "friend book") || !decodeRecord(params, request, error, "friend request"))
        return false;
    for (const auto& [uid, value] : request.targets) {
        if (!request.mode && value) {
            ORVL::THotDataInfo requester;
            // The request is taken out first, so it disappears even when the player is already a
            // friend, and the check after it prevents a duplicate. Without a pending request
            // nothing is added.
            if (k::take(lists.requests, uid, &requester) && !k::holds(lists.friends, uid))
                lists.friends.push_back(requester);
        } else if (!request.mode) {
            k::take(lists.friends, uid);
        } else if (!value) {
            k::take(lists.requests, uid);
        }
    }
    book = taf::jceBytes(lists);
    return true;
}

} // namespace standin
