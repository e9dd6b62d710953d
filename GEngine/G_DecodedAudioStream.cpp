// On-demand decoding with the PCM cache. With caching, every read is served
// from the cache, which is first extended by decoding from where it ends, so
// sounds of one path at different offsets all get their own bytes. Without
// caching, the decoder is positioned at the asked offset.
#include "G_DecodedAudioStream.h"

#include <algorithm>
#include <cstring>

namespace GEngine {

namespace {

// One decode step; big enough to keep ov_read and mpg123 calls few.
constexpr int kDecodeChunk = 32768;

}  // namespace

G_DecodedAudioStream::G_DecodedAudioStream(const char* path, bool cache)
    : m_sPath(path ? path : ""), m_bCachePcm(cache) {}

G_DecodedAudioStream::~G_DecodedAudioStream() {}

void G_DecodedAudioStream::probe() {
    if (openStream() == 1) closeStream();
}

int G_DecodedAudioStream::openStream() {
    m_sync.lock();
    if (!m_bOpen) m_bOpen = decoderOpen();
    int ok = m_bOpen ? 1 : 0;
    m_sync.unlock();
    return ok;
}

void G_DecodedAudioStream::closeStream() {
    m_sync.lock();
    if (m_bOpen) decoderClose();
    m_bOpen = false;
    m_sync.unlock();
}

int G_DecodedAudioStream::getCachedBytes() {
    m_sync.lock();
    int n = m_bufPcm.getLength();
    m_sync.unlock();
    return n;
}

bool G_DecodedAudioStream::fillCache(int64_t want) {
    char chunk[kDecodeChunk];
    while (!m_bCacheComplete && m_bufPcm.getLength() < want) {
        if (!m_bOpen) {
            m_bOpen = decoderOpen();
            if (!m_bOpen) return false;
            // The cache ends where decoding has to go on.
            const int64_t frame = m_bufPcm.getLength() / frameBytes();
            if (frame > 0 && !decoderSeek(frame)) return false;
        }
        long n = decoderRead(chunk, kDecodeChunk);
        if (n < 0) return false;
        if (n == 0) {
            m_bCacheComplete = true;
            m_llPosition = 0;
            decoderClose();
            m_bOpen = false;
            break;
        }
        m_llPosition = decoderTell();
        // Grow in large steps: a whole song is appended chunk by chunk.
        m_bufPcm.attachBack(chunk, static_cast<int>(n), std::max<int>(static_cast<int>(n), 1 << 20));
    }
    return true;
}

bool G_DecodedAudioStream::decodeAll() {
    if (!m_bCachePcm) return false;
    m_sync.lock();
    bool ok = fillCache(INT64_MAX) && m_bufPcm.getLength() > 0;
    m_sync.unlock();
    return ok;
}

int G_DecodedAudioStream::getStreamBuffer(char* buffer, int length, uint32_t offset) {
    if (!buffer || length <= 0) return 0;
    m_sync.lock();
    int result = 0;
    if (static_cast<int64_t>(offset) >= m_llTotalBytes) {
        result = 0;
    } else if (m_bCachePcm) {
        const int64_t want = std::min<int64_t>(static_cast<int64_t>(offset) + length, m_llTotalBytes);
        const bool ok = fillCache(want);
        const int64_t avail = static_cast<int64_t>(m_bufPcm.getLength()) - offset;
        if (avail > 0) {
            result = static_cast<int>(std::min<int64_t>(avail, length));
            memcpy(buffer, m_bufPcm.getBuffer() + offset, static_cast<size_t>(result));
        } else {
            result = ok ? 0 : -1;
        }
    } else {
        if (!m_bOpen) m_bOpen = decoderOpen();
        if (!m_bOpen) {
            result = -1;
        } else {
            const int64_t frame = offset / frameBytes();
            if (offset == 0) m_llPosition = 0;
            if (decoderTell() != frame) decoderSeek(frame);
            int got = 0;
            while (got < length) {
                long n = decoderRead(buffer + got, length - got);
                if (n <= 0) {
                    m_llPosition = 0;
                    decoderClose();
                    m_bOpen = false;
                    if (n < 0) got = -1;
                    break;
                }
                got += static_cast<int>(n);
                m_llPosition = decoderTell();
            }
            result = got;
        }
    }
    m_sync.unlock();
    return result;
}

}  // namespace GEngine
