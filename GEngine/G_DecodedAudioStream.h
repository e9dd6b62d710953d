// A compressed sound file decoded on demand into 16-bit PCM, with an optional
// cache of the PCM decoded so far from the start: once cached, later reads of
// any sound of the same path cost no decoding. Reads are serialised by the
// stream's own lock (the main thread starts sounds while the streaming thread
// refills others of the same path). Kinds supply the decoder.
#pragma once

#include <string>

#include "G_ABaseAudioStream.h"
#include "app_thread.h"

namespace GEngine {

class G_DecodedAudioStream : public G_ABaseAudioStream {
public:
    G_DecodedAudioStream(const char* path, bool cache);
    ~G_DecodedAudioStream() override;

    int openStream() override;
    void closeStream() override;
    int getStreamFormat() override { return m_nFormat; }
    int getStreamSamplesPerSec() override { return m_nSamplesPerSec; }
    int getStreamBuffer(char* buffer, int length, uint32_t offset) override;
    int64_t getStreamTotalBytes() override { return m_llTotalBytes; }
    float getStreamTotalSeconds() override { return m_fTotalSeconds; }

    // Decodes the whole stream into the cache (caching streams only); false when
    // the file cannot be decoded.
    bool decodeAll();
    const std::string& getPath() const { return m_sPath; }
    int getCachedBytes();

protected:
    // Run once by each kind's constructor: opens and closes the stream, which
    // fills the format, rate, length and duration.
    void probe();

    // The decoder, called with the lock held. open fills the fields below.
    virtual bool decoderOpen() = 0;
    virtual void decoderClose() = 0;
    virtual bool decoderSeek(int64_t frame) = 0;
    virtual int64_t decoderTell() = 0;         // in sample frames
    virtual long decoderRead(char* buffer, int length) = 0;  // bytes, 0 at the end, < 0 on error

    int64_t m_llPosition = 0;  // decoder position in frames to resume from
    int64_t m_llTotalBytes = 0;
    float m_fTotalSeconds = 0.0f;
    std::string m_sPath;
    int m_nChannels = 0;
    int m_nFormat = 0;
    int m_nSamplesPerSec = 0;

private:
    int frameBytes() const { return m_nChannels > 0 ? m_nChannels * 2 : 2; }
    // Decodes until the cache holds `want` bytes or the stream ends; false on a decoder error.
    bool fillCache(int64_t want);

    bool m_bOpen = false;
    CBuffer m_bufPcm;
    bool m_bCachePcm;
    bool m_bCacheComplete = false;
    CThreadSync m_sync;
};

}  // namespace GEngine
