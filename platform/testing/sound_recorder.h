// A recording of the sound calls for tests: while a SoundRecorder lives, every
// soundPlay, effectSoundStop, soundPreloadEffect, soundUnloadEffect and
// soundStop() (every sound) call is
// appended to its list (and then runs as usual, so the null driver of the tests
// still answers). One at a time; the tap goes when it goes. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app_sound.h"

namespace lumora_test {

class SoundRecorder {
public:
    struct Call {
        enum Kind { Play, EffectStop, Preload, Unload, Stop } kind;
        std::string path; // all but EffectStop and Stop
        bool loop = false;
        float volume = 0.0f;
        bool background = false;
    };

    SoundRecorder() {
        calls().clear();
        appSetSoundTap(&kTap);
    }
    ~SoundRecorder() { appSetSoundTap(nullptr); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    static const std::vector<Call>& recorded() { return calls(); }
    static void clear() { calls().clear(); }

private:
    static std::vector<Call>& calls() {
        static std::vector<Call> list;
        return list;
    }
    static void onPlay(const char* path, bool loop, float volume, bool background, bool) {
        calls().push_back({Call::Play, path != nullptr ? path : "", loop, volume, background});
    }
    static void onEffectStop() { calls().push_back({Call::EffectStop, std::string(), false, 0.0f, false}); }
    static void onStop() { calls().push_back({Call::Stop, std::string(), false, 0.0f, false}); }
    static void onPreload(const char* path) {
        calls().push_back({Call::Preload, path != nullptr ? path : "", false, 0.0f, false});
    }
    static void onUnload(const char* path) {
        calls().push_back({Call::Unload, path != nullptr ? path : "", false, 0.0f, false});
    }

    static constexpr AppSoundTap kTap{&SoundRecorder::onPlay, &SoundRecorder::onEffectStop, &SoundRecorder::onPreload,
                                      &SoundRecorder::onUnload, &SoundRecorder::onStop};
};

} // namespace lumora_test
