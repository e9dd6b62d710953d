// An mp3 file decoded with libmpg123 into 16-bit PCM: the player of the files
// that are not Ogg Vorbis.
#pragma once

#include <cstdio>

#include "G_DecodedAudioStream.h"

typedef struct mpg123_handle_struct mpg123_handle;

namespace GEngine {

class G_Mp3Stream : public G_DecodedAudioStream {
public:
    G_Mp3Stream(const char* path, bool cache);
    ~G_Mp3Stream() override;
    // Why the file could not be opened as mp3, for the log; empty when it could.
    const std::string& getError() const { return m_sError; }

protected:
    bool decoderOpen() override;
    void decoderClose() override;
    bool decoderSeek(int64_t frame) override;
    int64_t decoderTell() override;
    long decoderRead(char* buffer, int length) override;

private:
    FILE* m_pFile = nullptr;
    mpg123_handle* m_pHandle = nullptr;
    std::string m_sError;
};

}  // namespace GEngine
