// libmpg123 over a stdio file we own, with the output forced to signed 16-bit
// samples at the file's own rate and channel count.
#include "G_Mp3Stream.h"

#include <AL/al.h>
#include <mpg123.h>

#include <mutex>

#include "CPCUtils.h"

namespace GEngine {

namespace {

// Decodes mp3 data for the base class, which drives the decoder methods. Constructing a stream
// initialises the library once per process and then probes the file for its format and length.
// decoderOpen acquires the FILE and the handle together and backs out through decoderClose on
// failure; seek, tell and read then work on that handle.
void initLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
}

}  // namespace

G_Mp3Stream::G_Mp3Stream(const char* path, bool cache) : G_DecodedAudioStream(path, cache) {
    initLibraryOnce();
    // Called here and not in the base constructor, where the virtual decoderOpen would not yet
    // reach this class.
    probe();
}

// Closing has to happen while this class's overrides still exist; in the base destructor they are
// gone.
G_Mp3Stream::~G_Mp3Stream() { closeStream(); }

bool G_Mp3Stream::decoderOpen() {
    m_pFile = CPCUtils::getFile(m_sPath.c_str(), "rb");
    if (!m_pFile) {
        m_sError = "the file cannot be opened";
        return false;
    }
    int err = MPG123_OK;
    m_pHandle = mpg123_new(nullptr, &err);
    if (!m_pHandle) {
        m_sError = mpg123_plain_strerror(err);
        decoderClose();
        return false;
    }
    mpg123_param(m_pHandle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    mpg123_format_none(m_pHandle);
    const long* rates = nullptr;
    size_t count = 0;
    mpg123_rates(&rates, &count);
    for (size_t i = 0; i < count; i++) {
        mpg123_format(m_pHandle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open_fd(m_pHandle, fileno(m_pFile)) != MPG123_OK ||
        mpg123_getformat(m_pHandle, &rate, &channels, &encoding) != MPG123_OK || channels < 1) {
        m_sError = mpg123_strerror(m_pHandle);
        decoderClose();
        return false;
    }
    // Walks the whole file so that mpg123_length is exact and not an estimate.
    mpg123_scan(m_pHandle);
    const off_t frames = mpg123_length(m_pHandle);
    m_nChannels = channels;
    m_nSamplesPerSec = static_cast<int>(rate);
    // 44100 stereo frames make 44100 x 2 x 2 = 176400 bytes; an unknown length counts as 0.
    m_llTotalBytes = frames > 0 ? static_cast<int64_t>(frames) * channels * 2 : 0;
    m_fTotalSeconds = rate > 0 && frames > 0 ? static_cast<float>(frames) / static_cast<float>(rate) : 0.0f;
    m_nFormat = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    m_sError.clear();
    return true;
}

void G_Mp3Stream::decoderClose() {
    if (m_pHandle) {
        // mpg123_close leaves a descriptor given through mpg123_open_fd open, so the fclose below
        // is the one that closes the file.
        mpg123_close(m_pHandle);
        mpg123_delete(m_pHandle);
        m_pHandle = nullptr;
    }
    if (m_pFile) {
        fclose(m_pFile);
        m_pFile = nullptr;
    }
}

bool G_Mp3Stream::decoderSeek(int64_t frame) {
    return m_pHandle && mpg123_seek(m_pHandle, static_cast<off_t>(frame), SEEK_SET) >= 0;
}

int64_t G_Mp3Stream::decoderTell() { return m_pHandle ? mpg123_tell(m_pHandle) : 0; }

long G_Mp3Stream::decoderRead(char* buffer, int length) {
    if (!m_pHandle) return -1;
    size_t done = 0;
    int r = mpg123_read(m_pHandle, reinterpret_cast<unsigned char*>(buffer), static_cast<size_t>(length), &done);
    if (r == MPG123_OK || r == MPG123_DONE || r == MPG123_NEW_FORMAT) return static_cast<long>(done);
    // Bytes decoded before an error are still delivered; -1 is answered when there are none.
    return done > 0 ? static_cast<long>(done) : -1;
}

}  // namespace GEngine
