// Tremor over a stdio file we open and close ourselves (the callbacks have no
// close function, so ov_clear never closes the file behind our back).
#include "G_OggStream.h"

#include <AL/al.h>

#include <cstring>

#include "CPCUtils.h"

namespace GEngine {

namespace {

// Decodes Ogg Vorbis for the base class, with Tremor reading the FILE through three small stdio
// callbacks. The constructor probes the file once; decoderOpen fills the format and length fields,
// and seek, tell and read rely on the m_vorbis state it sets up. m_pFile doubles as the open flag.
size_t readCallback(void* ptr, size_t size, size_t count, void* source) {
    return fread(ptr, size, count, static_cast<FILE*>(source));
}

int seekCallback(void* source, ogg_int64_t offset, int whence) {
    return fseek(static_cast<FILE*>(source), static_cast<long>(offset), whence);
}

long tellCallback(void* source) { return ftell(static_cast<FILE*>(source)); }

}  // namespace

G_OggStream::G_OggStream(const char* path, bool cache) : G_DecodedAudioStream(path, cache) {
    memset(&m_vorbis, 0, sizeof m_vorbis);
    probe();
}

G_OggStream::~G_OggStream() { closeStream(); }

bool G_OggStream::decoderOpen() {
    m_pFile = CPCUtils::getFile(m_sPath.c_str(), "rb");
    if (!m_pFile) return false;
    ov_callbacks callbacks = {readCallback, seekCallback, nullptr, tellCallback};
    if (ov_open_callbacks(m_pFile, &m_vorbis, nullptr, 0, callbacks) != 0) {
        // A failed ov_open_callbacks has already cleared its own state, so just the file is left
        // to close.
        fclose(m_pFile);
        m_pFile = nullptr;
        return false;
    }
    m_pInfo = ov_info(&m_vorbis, -1);
    m_pComment = ov_comment(&m_vorbis, -1);
    if (!m_pInfo || m_pInfo->channels < 1) {
        decoderClose();
        return false;
    }
    m_nChannels = m_pInfo->channels;
    m_nSamplesPerSec = static_cast<int>(m_pInfo->rate);
    m_llTotalBytes = ov_pcm_total(&m_vorbis, -1) * m_nChannels * 2;
    // ov_pcm_total answers a negative code when the length cannot be determined; the stream then
    // reports 0 bytes.
    if (m_llTotalBytes < 0) m_llTotalBytes = 0;
    m_fTotalSeconds = static_cast<float>(ov_time_total(&m_vorbis, -1)) * 0.001f;  // Tremor answers milliseconds
    m_nFormat = m_nChannels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    m_nSection = 0;
    return true;
}

void G_OggStream::decoderClose() {
    // Makes a repeated close harmless, and keeps ov_clear away from a stream that was never
    // opened.
    if (!m_pFile) return;
    ov_clear(&m_vorbis);
    fclose(m_pFile);
    m_pFile = nullptr;
    // Both pointers refer to data owned by m_vorbis, which ov_clear has just freed.
    m_pInfo = nullptr;
    m_pComment = nullptr;
}

bool G_OggStream::decoderSeek(int64_t frame) { return ov_pcm_seek(&m_vorbis, frame) == 0; }

int64_t G_OggStream::decoderTell() { return ov_pcm_tell(&m_vorbis); }

// Tremor's ov_read takes no sample format, as it produces 16-bit samples only. It may return fewer
// bytes than asked for, 0 at the end and a negative code on error, which matches the base class's
// contract.
long G_OggStream::decoderRead(char* buffer, int length) { return ov_read(&m_vorbis, buffer, length, &m_nSection); }

}  // namespace GEngine
