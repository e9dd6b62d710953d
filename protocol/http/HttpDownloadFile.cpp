#include "HttpDownloadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CPCUtils.h"
#include "CRC32.h"
#include "app_file.h"
#include "app_os.h"

namespace tessel {

namespace {

// The path that CPCUtils::getFile opens for p: joined to the directory root when one is set.
std::string joined(const std::string& p) {
    const std::string& root = CPCUtils::mDirectoryRoot;
    if (root.empty() || p.empty())
        return p;
    bool rootEnds = root.back() == '/' || root.back() == '\\';
    bool pathBegins = p[0] == '/' || p[0] == '\\';
    if (rootEnds && pathBegins && root.back() == p[0])
        return root + p.substr(1);
    if (!rootEnds && !pathBegins)
        return root + "/" + p;
    return root + p;
}

// Opens the data or progress file as CPCUtils::getFile would, but never through
// a symbolic link: one planted beside the target after the download started
// must not redirect the writes; and only as a regular file, so a FIFO in its
// place never blocks the download thread. Modes: "rb", "rb+", "wb+".
FILE* openOwnFile(const std::string& p, const char* mode) {
    int flags = O_NOFOLLOW | O_CLOEXEC;
    if (strcmp(mode, "rb") == 0) {
        flags |= O_RDONLY;
    } else if (strcmp(mode, "rb+") == 0) {
        flags |= O_RDWR;
    } else {
        flags |= O_RDWR | O_CREAT | O_TRUNC;
    }
    const std::string path = joined(p);
    AppOpen why = AppOpen::kOpened;
    int fd = appOpenRegularFile(path, flags, &why);
    if (fd < 0 && why == AppOpen::kMissing && (flags & O_CREAT) && path.rfind('/') != std::string::npos &&
        appCreateDirectory(path.substr(0, path.rfind('/')).c_str())) {
        fd = appOpenRegularFile(path, flags, &why);
    }
    if (why == AppOpen::kNotRegular)
        appLog("download: %s is not a regular file; not used", path.c_str());
    if (fd < 0)
        return nullptr;
    FILE* f = fdopen(fd, mode);
    if (!f)
        close(fd);
    return f;
}

void putRecord(unsigned char* out, const TDownloadFragment& f) {
    uint32_t v[4] = {f.index, f.length, f.offset, f.done};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 4; ++i)
            out[4 * k + i] = static_cast<unsigned char>(v[k] >> (8 * i));
    }
}

uint32_t getU32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

const char kValidatorTag[4] = {'v', 'l', 'd', '1'};

// Goes back to the server as a field value: no control bytes, so no line breaks.
bool isFieldText(const std::string& s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

long fileSize(FILE* f) {
    struct stat st;
    if (fstat(fileno(f), &st) != 0)
        return -1;
    return static_cast<long>(st.st_size);
}

} // namespace

HttpDownloadFile::HttpDownloadFile(const char* path, const char* url, eChecksumType type, const std::string& checksum) {
    std::string p = path ? path : "";
    m_sTempPath = p + ".td";
    m_sFragmentPath = p + ".fg";
    m_stHeader.url = url ? url : "";
    m_stHeader.path = p;
    m_stHeader.checksumType = static_cast<uint32_t>(type);
    size_t n = checksum.size() < sizeof(m_stHeader.checksum) ? checksum.size() : sizeof(m_stHeader.checksum);
    memcpy(m_stHeader.checksum, checksum.data(), n);
}

bool HttpDownloadFile::isTempFileExist() {
    FILE* f = openOwnFile(m_sTempPath, "rb");
    if (!f)
        return false;
    long size = fileSize(f);
    fclose(f);
    return size >= 0 && static_cast<unsigned long>(size) == m_stHeader.total;
}

bool HttpDownloadFile::isFlagmentFileExist() {
    FILE* f = openOwnFile(m_sFragmentPath, "rb");
    if (!f)
        return false;
    HttpDownloadFileHeader h;
    bool ok = h.readFromFile(f) > 0 && h.isEqualTo(m_stHeader);
    fclose(f);
    return ok;
}

bool HttpDownloadFile::loadFlagmentFile() {
    FILE* f = openOwnFile(m_sFragmentPath, "rb");
    if (!f)
        return false;
    HttpDownloadFileHeader h;
    if (h.readFromFile(f) <= 0 || !h.isEqualTo(m_stHeader)) {
        fclose(f);
        return false;
    }
    // The record count comes from the file: check it against the file's size
    // before reading, and the records against the header after.
    long size = fileSize(f);
    if (size < 0 ||
        static_cast<unsigned long long>(h.fragmentCount) * 16 > static_cast<unsigned long long>(size - h.byteSize())) {
        fclose(f);
        appLog("download: progress file %s is short; starting again", m_sFragmentPath.c_str());
        return false;
    }
    std::vector<TDownloadFragment> frags(h.fragmentCount);
    uint64_t sum = 0;
    bool valid = h.total > 0 && h.fragmentCount > 0;
    for (uint32_t i = 0; i < h.fragmentCount && valid; ++i) {
        unsigned char rec[16];
        if (fread(rec, 1, 16, f) != 16) {
            valid = false;
            break;
        }
        TDownloadFragment& fr = frags[i];
        fr.index = getU32(rec);
        fr.length = getU32(rec + 4);
        fr.offset = getU32(rec + 8);
        fr.done = getU32(rec + 12);
        valid = fr.index == i && fr.done <= fr.length &&
                static_cast<uint64_t>(fr.offset) + fr.length <= static_cast<uint64_t>(h.total);
        sum += fr.done;
    }
    // The validator trailer: absent in files of earlier versions, which resume as before.
    std::string validator;
    if (valid) {
        unsigned char tag[8];
        size_t got = fread(tag, 1, 8, f);
        if (got == 8 && memcmp(tag, kValidatorTag, 4) == 0) {
            uint32_t len = getU32(tag + 4);
            std::vector<char> text(len <= kMaxValidator ? len : 0);
            valid = len > 0 && len <= kMaxValidator && fread(text.data(), 1, len, f) == len;
            if (valid)
                validator.assign(text.data(), len);
            valid = valid && isFieldText(validator);
        }
    }
    fclose(f);
    if (!valid || sum != h.done) {
        appLog("download: progress file %s is damaged; starting again", m_sFragmentPath.c_str());
        return false;
    }
    m_sValidator = validator;
    m_stHeader.done = h.done;
    m_stHeader.total = h.total;
    m_stHeader.fragmentSize = h.fragmentSize;
    m_stHeader.fragmentCount = h.fragmentCount;
    m_vFragments.swap(frags);
    return isTempFileExist();
}

bool HttpDownloadFile::createWithFlagmentCount(unsigned int total, unsigned int count) {
    if (total == 0 || count == 0)
        return false;
    m_bEmpty = false;
    m_stHeader.total = total;
    m_stHeader.fragmentCount = count < total ? count : total;
    m_stHeader.fragmentSize = total / m_stHeader.fragmentCount;
    m_stHeader.done = 0;
    return createFiles();
}

bool HttpDownloadFile::createWithFlagmentSize(unsigned int total, unsigned int size) {
    if (total == 0 || size == 0)
        return false;
    m_bEmpty = false;
    m_stHeader.total = total;
    m_stHeader.fragmentSize = size < total ? size : total;
    m_stHeader.fragmentCount = (total + m_stHeader.fragmentSize - 1) / m_stHeader.fragmentSize;
    m_stHeader.done = 0;
    return createFiles();
}

bool HttpDownloadFile::createEmpty() {
    m_stHeader.total = 0;
    m_stHeader.fragmentCount = 0;
    m_stHeader.fragmentSize = 0;
    m_stHeader.done = 0;
    m_bEmpty = createFiles();
    return m_bEmpty;
}

void HttpDownloadFile::layoutFragments() {
    m_vFragments.assign(m_stHeader.fragmentCount, TDownloadFragment());
    for (uint32_t i = 0; i < m_stHeader.fragmentCount; ++i) {
        TDownloadFragment& f = m_vFragments[i];
        f.index = i;
        f.offset = i * m_stHeader.fragmentSize;
        // The last fragment takes the rest, longer or shorter than the nominal size.
        f.length = i + 1 == m_stHeader.fragmentCount ? m_stHeader.total - f.offset : m_stHeader.fragmentSize;
        f.done = 0;
    }
}

bool HttpDownloadFile::createFiles() {
    FILE* td = openOwnFile(m_sTempPath, "wb+");
    if (!td)
        return false;
    // Full size at once; the gaps read as zeros until their fragments arrive.
    bool sized = ftruncate(fileno(td), static_cast<off_t>(m_stHeader.total)) == 0;
    if (fclose(td) != 0 || !sized)
        return false;

    layoutFragments();

    FILE* fg = openOwnFile(m_sFragmentPath, "wb+");
    bool ok = fg && m_stHeader.writeToFile(fg) > 0;
    for (size_t i = 0; ok && i < m_vFragments.size(); ++i) {
        unsigned char rec[16];
        putRecord(rec, m_vFragments[i]);
        ok = fwrite(rec, 1, 16, fg) == 16;
    }
    if (ok && !m_sValidator.empty()) {
        unsigned char tag[8];
        memcpy(tag, kValidatorTag, 4);
        const uint32_t len = static_cast<uint32_t>(m_sValidator.size());
        for (int i = 0; i < 4; ++i)
            tag[4 + i] = static_cast<unsigned char>(len >> (8 * i));
        ok = fwrite(tag, 1, 8, fg) == 8 && fwrite(m_sValidator.data(), 1, len, fg) == len;
    }
    if (fg && fclose(fg) != 0)
        ok = false;
    if (!ok) {
        CPCUtils::removeFile(m_sFragmentPath.c_str());
        CPCUtils::removeFile(m_sTempPath.c_str());
        return false;
    }
    return true;
}

bool HttpDownloadFile::appendBufferToTempFile(unsigned int index, const unsigned char* data, unsigned int len) {
    if (index >= m_vFragments.size() || !data || len == 0 || m_stHeader.done >= m_stHeader.total)
        return false;
    long position;
    if (isFlagmentFileExist() && isTempFileExist()) {
        TDownloadFragment& f = m_vFragments[index];
        if (static_cast<uint64_t>(f.done) + len > f.length)
            return false;
        position = static_cast<long>(f.offset) + static_cast<long>(f.done);
    } else {
        // A file vanished or changed under the download: start both anew, which
        // is only consistent for a fragment that has nothing written yet.
        if (m_vFragments[index].done != 0 || len > m_vFragments[index].length)
            return false;
        if (!createWithFlagmentSize(m_stHeader.total, m_stHeader.fragmentSize))
            return false;
        if (index >= m_vFragments.size() || len > m_vFragments[index].length)
            return false;
        position = static_cast<long>(m_vFragments[index].offset);
    }

    FILE* td = openOwnFile(m_sTempPath, "rb+");
    if (!td)
        return false;
    bool written = fseek(td, position, SEEK_SET) == 0 && fwrite(data, 1, len, td) == len;
    if (fclose(td) != 0)
        written = false;
    if (!written)
        return false;

    TDownloadFragment& f = m_vFragments[index];
    f.done += len;
    m_stHeader.done += len;
    m_bRecreated = false;
    if (saveFlagmentHeader() && saveFlagmentInfo(index))
        return true;
    // A save that had to make the files anew already reset every counter.
    if (!m_bRecreated) {
        f.done -= len;
        m_stHeader.done -= len;
    }
    return false;
}

bool HttpDownloadFile::saveFlagmentHeader() {
    if (!isFlagmentFileExist()) {
        m_bRecreated = createWithFlagmentSize(m_stHeader.total, m_stHeader.fragmentSize);
        return false; // the counters just written for are gone with the old files
    }
    FILE* fg = openOwnFile(m_sFragmentPath, "rb+");
    if (!fg)
        return false;
    bool ok = m_stHeader.writeToFile(fg) > 0;
    if (fclose(fg) != 0)
        ok = false;
    return ok;
}

bool HttpDownloadFile::saveFlagmentInfo(unsigned int index) {
    if (index >= m_vFragments.size())
        return false;
    if (!isFlagmentFileExist()) {
        m_bRecreated = createWithFlagmentSize(m_stHeader.total, m_stHeader.fragmentSize);
        return false;
    }
    FILE* fg = openOwnFile(m_sFragmentPath, "rb+");
    if (!fg)
        return false;
    unsigned char rec[16];
    putRecord(rec, m_vFragments[index]);
    bool ok = fseek(fg, recordOffset(index), SEEK_SET) == 0 && fwrite(rec, 1, 16, fg) == 16;
    if (fclose(fg) != 0)
        ok = false;
    return ok;
}

TDownloadFragment* HttpDownloadFile::getFlagmentForDownload(unsigned int from) {
    for (size_t i = from; i < m_vFragments.size(); ++i) {
        if (m_vFragments[i].done < m_vFragments[i].length)
            return &m_vFragments[i];
    }
    return nullptr;
}

TDownloadFragment* HttpDownloadFile::getFlagmentByIndex(unsigned int index) {
    return index < m_vFragments.size() ? &m_vFragments[index] : nullptr;
}

bool HttpDownloadFile::hasFlagmentDownloadFinished(unsigned int index) {
    if (index >= m_vFragments.size())
        return false;
    const TDownloadFragment& f = m_vFragments[index];
    return f.length == 0 || f.length == f.done;
}

bool HttpDownloadFile::checksumTempFile() {
    if (m_stHeader.checksumType != CHECKSUM_CRC32)
        return true;
    uint32_t crc = CRC32::getCrc32(joined(m_sTempPath).c_str());
    // 0 is also the answer for a file that cannot be read; it is the true sum of no bytes.
    if (crc == 0 && m_stHeader.total != 0)
        return false;
    char hex[9];
    snprintf(hex, sizeof(hex), "%08X", crc);
    // Case-sensitive: the expected text must use upper-case digits.
    return strncmp(hex, m_stHeader.checksum, 8) == 0;
}

bool HttpDownloadFile::notifyFinishDownload() {
    if (!hasDownloadFinished())
        return false;
    struct stat st;
    if (lstat(joined(m_sTempPath).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        appLog("download: %s is not a plain file; not moved into place", m_sTempPath.c_str());
        return false;
    }
    if (!checksumTempFile())
        return false;
    std::string target = joined(m_stHeader.path);
    if (access(target.c_str(), F_OK) == 0)
        remove(target.c_str());
    if (rename(joined(m_sTempPath).c_str(), target.c_str()) != 0)
        return false;
    CPCUtils::removeFile(m_sFragmentPath.c_str());
    return true;
}

void HttpDownloadFile::resetFlagmentByIndex(unsigned int index) {
    if (index >= m_vFragments.size())
        return;
    m_stHeader.done -= m_vFragments[index].done;
    m_vFragments[index].done = 0;
}

void HttpDownloadFile::setValidator(const std::string& validator) {
    // A longer one is no validator this file keeps: the resume then goes without it.
    m_sValidator = validator.size() <= kMaxValidator && isFieldText(validator) ? validator : std::string();
}

void HttpDownloadFile::reset() {
    m_sValidator.clear();
    m_bEmpty = false;
    m_stHeader.done = 0;
    layoutFragments();
    CPCUtils::removeFile(m_sTempPath.c_str());
    CPCUtils::removeFile(m_sFragmentPath.c_str());
}

} // namespace tessel
