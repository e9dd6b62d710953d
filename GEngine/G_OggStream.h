// An Ogg Vorbis file decoded with Tremor (the integer decoder) into 16-bit PCM.
#pragma once

#include <tremor/ivorbisfile.h>

#include <cstdio>

#include "G_DecodedAudioStream.h"

namespace GEngine {

class G_OggStream : public G_DecodedAudioStream {
public:
    G_OggStream(const char* path, bool cache);
    ~G_OggStream() override;

protected:
    bool decoderOpen() override;
    void decoderClose() override;
    bool decoderSeek(int64_t frame) override;
    int64_t decoderTell() override;
    long decoderRead(char* buffer, int length) override;

private:
    FILE* m_pFile = nullptr;
    OggVorbis_File m_vorbis;
    vorbis_info* m_pInfo = nullptr;
    vorbis_comment* m_pComment = nullptr;
    int m_nSection = 0;
};

}  // namespace GEngine
