// The two files of one download beside its target path P: "P.td", the data
// file, created at full size and filled fragment by fragment at the fragments'
// offsets, and "P.fg", the progress file (header and one 16-byte record per
// fragment), rewritten after every block so an interrupted download resumes
// where it stopped. After the records the progress file may keep the
// validator of the first reply ("vld1", its length, its bytes), so a resume can
// ask for the rest only of that same file; files without it load as before.
// On completion the data file becomes P and the progress file goes. Used on
// the download thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "HttpDownloadFileHeader.h"

namespace tessel {

struct TDownloadFragment {
    uint32_t index = 0;
    uint32_t length = 0; // bytes in this fragment
    uint32_t offset = 0; // position in the file
    uint32_t done = 0;   // bytes of it already written
};

class HttpDownloadFile {
public:
    HttpDownloadFile(const char* path, const char* url, eChecksumType type, const std::string& checksum);

    bool loadFlagmentFile(); // resume from the progress and data files
    bool isTempFileExist();
    bool isFlagmentFileExist();
    bool createWithFlagmentCount(unsigned int total, unsigned int count);
    bool createWithFlagmentSize(unsigned int total, unsigned int size);
    // The files of a download of no bytes: no fragment, finished at once.
    bool createEmpty();
    bool appendBufferToTempFile(unsigned int index, const unsigned char* data, unsigned int len);
    TDownloadFragment* getFlagmentForDownload(unsigned int from);
    TDownloadFragment* getFlagmentByIndex(unsigned int index);
    unsigned int getFileSizeDownloaded() const { return m_stHeader.done; }
    unsigned int getFileSizeTotal() const { return m_stHeader.total; }
    const std::string& getFilePath() const { return m_stHeader.path; }
    bool hasDownloadFinished() const {
        return (m_stHeader.total != 0 || m_bEmpty) && m_stHeader.done == m_stHeader.total;
    }
    bool hasFlagmentDownloadFinished(unsigned int index);
    bool notifyFinishDownload();
    bool checksumTempFile();
    void resetFlagmentByIndex(unsigned int index);
    void reset(); // also forgets the validator

    // The first reply's ETag or Last-Modified, written with the files when they
    // are made; empty when the server gave none or the files predate it.
    void setValidator(const std::string& validator);
    const std::string& getValidator() const { return m_sValidator; }
    static const unsigned int kMaxValidator = 256;

    const std::string& getTempPath() const { return m_sTempPath; }
    const std::string& getFragmentPath() const { return m_sFragmentPath; }
    const HttpDownloadFileHeader& getHeader() const { return m_stHeader; }

private:
    bool createFiles();
    void layoutFragments();
    bool saveFlagmentHeader();
    bool saveFlagmentInfo(unsigned int index);
    int recordOffset(unsigned int index) const { return m_stHeader.byteSize() + 16 * static_cast<int>(index); }

    std::string m_sTempPath;     // P + ".td"
    std::string m_sFragmentPath; // P + ".fg"
    HttpDownloadFileHeader m_stHeader;
    std::vector<TDownloadFragment> m_vFragments;
    std::string m_sValidator;
    bool m_bRecreated = false; // a save found the progress file gone and made both files anew
    bool m_bEmpty = false;     // made by createEmpty: a total of 0 is the size, not unknown
};

} // namespace tessel
