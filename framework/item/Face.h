// Face: the registry of emoticon codes ("/wx", "/pz", ...) that labels can
// replace with images from one sprite. Nothing sets the sprite by default, so
// labels normally do no emoticon work. Main thread only.
#pragma once

namespace tessel {

class CABase;

class Face {
public:
    static const int FACE_COUNT = 54;
    static const char* const FACE_TABLE[FACE_COUNT];

    // Action i of the sprite is the image of code i; not owned.
    static CABase* faceSprite;
    // Placeholder size that a code takes in a line.
    static int mFaceSpriteWidth;
    static int mFaceSpriteHeight;
    // Size of an action of the sprite; the sprite classes sit in a library
    // above this one and install it together with the sprite.
    using ActionSizeQuery = bool (*)(CABase* sprite, int action, int* width, int* height);
    static ActionSizeQuery actionSizeQuery;

    static CABase* getFaceSprite() { return faceSprite; }
    // For 0 the placeholder size; else the size of the sprite's action i, 0 without one.
    static int getFaceSpriteWidth(int i);
    static int getFaceSpriteHeight(int i);
    // Index of the first code in table order that is a prefix of text, else -1.
    static int getFaceID(const char* text);
};

} // namespace tessel
