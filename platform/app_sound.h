// Sound entry points the platform and the game call. Handles are opaque ids.
// Music is played as soundPlay(path, true, 0.5, true, true) and effects as
// soundPlay(path, false, 1.0, false, true). Main thread only.
#pragma once

#include <cstdint>

// A playing sound; never reused, so stopping an old handle never stops a newer
// sound. 0 is none.
typedef uint64_t AppSoundHandle;

void initAudioEnv();     // opens the sound device (APP_AUDIO=openal|null) and starts streaming
void releaseAudioEnv();  // ends streaming and closes the device
void soundPause();
void soundResume();

// Ogg Vorbis files stream through the audio manager; a missing file, or one of
// another kind, falls back to the first existing file of the same name ending
// in mp3, caf, m4a or wma. Only mp3 can be played of those. None when nothing
// plays (or without a sound device).
AppSoundHandle soundPlay(const char* path, bool loop, float volume, bool background, bool cache);
void soundStop(AppSoundHandle handle);
void soundStop();       // every sound
void effectSoundStop(); // every streamed effect; music keeps playing
bool isFileExist(const char* path);

// Test seam: when a tap is set, soundPlay, effectSoundStop, soundPreloadEffect,
// soundUnloadEffect and soundStop() (every sound) report each call to it first and then do their work as
// usual (with any driver, null included); a null member hears nothing. Null
// removes the tap; it must outlive its use. Main thread only.
struct AppSoundTap {
    void (*play)(const char* path, bool loop, float volume, bool background, bool cache);
    void (*effectStop)();
    void (*preload)(const char* path) = nullptr;
    void (*unload)(const char* path) = nullptr;
    void (*stop)() = nullptr; // soundStop() of every sound
};
void appSetSoundTap(const AppSoundTap* tap);

// Plays once a PCM stream the caller owns (a movie's sound track), at volume
// 0..1. The caller ends it with soundStop(handle) before freeing the stream;
// soundStop() ends it too. None without a sound device.
namespace GEngine {
class G_ABaseAudioStream;
}
AppSoundHandle soundPlayStream(GEngine::G_ABaseAudioStream* stream, float volume);

// The effects player over the PCM cache, by file name: decode a sound ahead of
// its first play, drop it (stopping its sounds), stop every effect.
bool soundPreloadEffect(const char* path);
void soundUnloadEffect(const char* path);
void soundStopAllEffects();
