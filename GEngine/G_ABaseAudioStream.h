// A source of 16-bit PCM for one sound file, read by byte offset. Streams are
// owned by the audio manager's cache and shared by every sound of their path.
#pragma once

#include <cstdint>

namespace GEngine {

class G_ABaseAudioStream {
public:
    virtual ~G_ABaseAudioStream() {}
    virtual int openStream() = 0;  // 1 on success
    virtual void closeStream() = 0;
    virtual int getStreamFormat() = 0;  // AL_FORMAT_MONO16 or AL_FORMAT_STEREO16
    virtual int getStreamSamplesPerSec() = 0;
    // Bytes written (at most length) from the PCM byte offset; 0 at the end, -1 on error.
    virtual int getStreamBuffer(char* buffer, int length, uint32_t offset) = 0;
    virtual int64_t getStreamTotalBytes() = 0;
    virtual float getStreamTotalSeconds() = 0;
};

}  // namespace GEngine
