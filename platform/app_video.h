// The video service: one movie at a time, played full screen over the GL view
// with a skip button, ending in one call of the completion callback. Playback
// is asynchronous: appVideoPlay returns at once and the callback comes later,
// from a frame tick, never from inside appVideoPlay. Main thread only.
#pragma once

// The code handed to the completion callback. This platform sends only 2, both
// when the movie played to its end and when it was skipped (or could not be
// played); callers treat 0, 2 and 6 alike as the end of the video. Any int is a
// valid code (the underlying type is fixed), so other platforms' codes reach them.
enum eVideoPlayCode : int {
    VIDEO_PLAY_ENDED = 2,
};

typedef void (*VideoPlayCallback)(void* userData, eVideoPlayCode code);

// Plays the movie file at path (GBK text). Stores callback and userData, which
// a later call replaces, so only the newest caller is told; a movie still
// playing is dropped for the new one. A missing or undecodable file ends on the
// next tick. With no callback nobody is told. skippable and number are
// accepted and not used: the skip button is always shown.
void appVideoPlay(const char* path, VideoPlayCallback callback, void* userData, bool skippable, float number);
