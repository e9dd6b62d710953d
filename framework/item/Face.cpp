/*
 * Matches text against a fixed table of codes and answers size questions about their images, with
 * index 0 measured from the placeholder fields and other indexes through an installed query
 * function.
 */
#include "Face.h"

#include <cstring>

namespace tessel {

// The position in this table is also the action number in the sprite, so reordering entries
// changes which image a code shows.
const char* const Face::FACE_TABLE[Face::FACE_COUNT] = {
    "/wx",   "/pz",   "/se",   "/fd",   "/dy",    "/ll",  "/hx",   "/bz",   "/shui", "/dk",    "/gg",
    "/fn",   "/tp",   "/cy",   "/jy",   "/ng",    "/kuk", "/feid", "/zk",   "/tu",   "/tx",    "/ka",
    "/baiy", "/am",   "/jie",  "/kun",  "/jk",    "/lh",  "/hanx", "/db",   "/fendou", "/zhm", "/yiw",
    "/xu",   "/yun",  "/zhem", "/shuai", "/kl",   "/qiao", "/zj",  "/shan", "/fad",  "/aiq",   "/tiao",
    "/zhao", "/mm",   "/zhd",  "/dao",  "/qiang", "/ruo", "/ws",   "/shl",  "/fw",   "/oh",
};

CABase* Face::faceSprite = nullptr;
int Face::mFaceSpriteWidth = 0;
int Face::mFaceSpriteHeight = 0;
Face::ActionSizeQuery Face::actionSizeQuery = nullptr;

// Without a sprite or a query, or when the query returns false, the size is 0.
static int actionSize(int i, bool height) {
    int w = 0;
    int h = 0;
    if (Face::faceSprite == nullptr || Face::actionSizeQuery == nullptr ||
        !Face::actionSizeQuery(Face::faceSprite, i, &w, &h)) {
        return 0;
    }
    return height ? h : w;
}

int Face::getFaceSpriteWidth(int i) {
    return i == 0 ? mFaceSpriteWidth : actionSize(i, false);
}

int Face::getFaceSpriteHeight(int i) {
    return i == 0 ? mFaceSpriteHeight : actionSize(i, true);
}

int Face::getFaceID(const char* text) {
    if (text == nullptr) {
        return -1;
    }
    // No code here begins another, so order does not matter yet; a longer code added after its own
    // prefix would never match.
    for (int i = 0; i < FACE_COUNT; ++i) {
        const size_t n = std::strlen(FACE_TABLE[i]);
        if (std::strncmp(text, FACE_TABLE[i], n) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace tessel
