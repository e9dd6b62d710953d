// An OpenAL Soft loopback device: the real mixer, rendered on demand instead of
// in real time, so streaming tests advance sound time without waiting.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <vector>

class LoopbackAudio {
public:
    static constexpr int kRate = 22050;

    // A device for G_AudioManager::initOpenALEnvWithDevice, or null.
    ALCdevice* open() {
        m_open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        if (!m_open) return nullptr;
        m_device = m_open(nullptr);
        if (!m_device) return nullptr;
        m_render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(m_device, "alcRenderSamplesSOFT"));
        return m_render ? m_device : nullptr;
    }

    static const ALCint* attributes() {
        static const ALCint attrs[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                       ALC_SHORT_SOFT, ALC_FREQUENCY, kRate, 0};
        return attrs;
    }

    // Mixes `frames` stereo frames and appends the left channel to `out`.
    void render(int frames, std::vector<short>& out) {
        std::vector<short> buf(static_cast<size_t>(frames) * 2);
        m_render(m_device, buf.data(), frames);
        for (int i = 0; i < frames; i++) out.push_back(buf[static_cast<size_t>(i) * 2]);
    }

    // The longest run of samples whose magnitude stays below `floor`, after `from`.
    static size_t longestQuietRun(const std::vector<short>& s, size_t from, int floor) {
        size_t best = 0, run = 0;
        for (size_t i = from; i < s.size(); i++) {
            run = std::abs(s[i]) < floor ? run + 1 : 0;
            if (run > best) best = run;
        }
        return best;
    }

    static size_t loudSamples(const std::vector<short>& s, int floor) {
        size_t n = 0;
        for (short v : s) n += std::abs(v) >= floor ? 1 : 0;
        return n;
    }

private:
    LPALCLOOPBACKOPENDEVICESOFT m_open = nullptr;
    LPALCRENDERSAMPLESSOFT m_render = nullptr;
    ALCdevice* m_device = nullptr;
};
