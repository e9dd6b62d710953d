// LogoScene: the first screen (20000). It plays an optional publisher splash
// and the studio logo, then brings the cached game configuration up to date by
// module-version requests (command 6) while a progress bar fills and a beauty
// panel with talk tips keeps the player company, and finally fades into the
// login screen (20001). It also answers two replies nothing in the client asks
// for: the version-URL reply (command 243) moves both gates, and the patch
// check (command 132) starts the patch installer, which downloads each listed
// file, builds the new files, saves the patch version and moves them into place.
//
// Requests are chained: a command 6 goes out only from a reply, a failure, a
// back-off timer, a dialog button or the logo's end, so at most one is in
// flight. Everything runs on the main thread; the patch downloader reports on
// its own thread and the scene hands each report over to the main thread's
// task queue before acting on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CHttpDownloadListener.h"
#include "SceneBase.h"

namespace ORVL {
struct TPatchFile;
}

namespace tessel {

class CAction;
class CCFiniteTimeAction;
class CFightTip;
class CSprite;
class EnergyBar;
class LogoSlipPanel;
class StringItem;
struct TTransNotify;

// A downloader report as it reaches the main thread.
struct TPatchReport {
    enum Kind { STARTED, RECVING, FINISHED, FAILED };
    Kind kind = STARTED;
    const void* task = nullptr; // identifies the download; never followed
    bool hasTransfer = false;
    unsigned fragmentIndex = 0;
    float progress = 0.0f;
    int32_t totalBytes = 0;
    int32_t downloadedBytes = 0;
    eDownloadError error = DOWNLOAD_ERR_CLOSED;
};

class LogoScene : public SceneBase, public CHttpDownloadListener {
public:
    // Studio scene and objects of the main project.
    static constexpr int kStudioScene = 304;
    static constexpr int kBarObject = 414;
    static constexpr int kSplashObject = 1025;
    static constexpr int kBarMarkerObject = 1079;
    static constexpr int kLogoObject = 1080;
    static constexpr int kBeautyBackdropObject = 1081;
    static constexpr int kTalkTipObject = 1084;
    // Layout bases of layer 0 of the studio scene.
    static constexpr int kBarBase = 2;
    static constexpr int kPictureBase = 3;
    static constexpr int kPanelBase = 4;

    static constexpr int kBarMax = 10000;
    static constexpr int kCmdModuleConfig = 6;
    static constexpr int kCmdCheckPatch = 132;
    static constexpr int kCmdGetUrl = 243;
    // Dialog values.
    static constexpr int kDlgRetry = 11034;
    static constexpr int kDlgPatchConfirm = 11035;
    static constexpr int kDlgPatchCancel = 11036;
    // A stalled command 6 (an error code, or a reply that did not advance the
    // stage) is sent again after 1 s, then 2 s; the next stall asks the player.
    static constexpr int kStallsBeforeDialog = 3;
    // A failed patch download starts again after 1 s, then 2 s; the next failure asks.
    static constexpr int kPatchFailuresBeforeDialog = 3;
    static constexpr int kPatchFragmentSize = 1048576;

    // The 11 beauties the loading screen picks from.
    static const int32_t m_beautyIDs[11];

    explicit LogoScene(CProject* project);
    ~LogoScene() override;

    // ---- opening and configuration (logo) ----
    CCFiniteTimeAction* createSceneBeginAction();
    CCFiniteTimeAction* createLogoAction();
    void checkLogoGoTo();
    void requestConfig();
    void refreshProgress(float dt);
    // Moves the bar; the percentage its text shows, or -1 when the text keeps what it said.
    int updateNetProgress(int recv, int total, int stage, float dt);
    void showProgressText(const std::string& text);
    void updateProgressTipPos();
    void logoLogicExecute(float dt);
    CCFiniteTimeAction* createSuccessAction();
    void enterLoginScene();

    void handle(float dt) override;
    void draw() override;
    bool execute(int event, void* data) override;
    bool itemAction(Component* source, Component* item) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;

    // ---- beauty panel and tips ----
    void initBeauty();
    void createChatTip();
    void createBeautyAction();
    CCFiniteTimeAction* createTalkAction();
    void initBeautyOverCallback();
    void randomGoTip();
    void randomHuaDongTip();
    void randomCommunicateTip();

    // ---- patch installer ----
    // Downloader thread: each packs its figures into a report for the main thread.
    void onStarted(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) override;
    void onRecving(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) override;
    void onFinished(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task) override;
    void onError(CHttpDownloadTransfer* transfer, CHttpDownloadTask* task, eDownloadError error) override;
    // Main thread: one report of the download in flight; others are logged and dropped.
    virtual void onPatchReport(const TPatchReport& report);
    void downloadPatchFile();
    // Builds every new file, saves the patch version and installs; false (with
    // the configuration reloaded and requested) when a new file could not be built.
    bool processPatchFiles();
    static bool checkPatchSoExist(std::string& path);
    void renameFiles();

    // Paths of one patch file: rel is tag 2 without "${PWD}".
    static std::string patchDownloadPath(const ORVL::TPatchFile& file);
    static std::string patchNewPath(const ORVL::TPatchFile& file);
    static std::string patchTargetPath(const ORVL::TPatchFile& file);
    // Empty when every file of the list may be downloaded, built and installed;
    // else why not (one line).
    static std::string checkPatchPaths(const std::vector<ORVL::TPatchFile>& files);
    // "需要下载更新文件" + files + "个，共" + total MiB with three decimals + "MB".
    static std::string patchQuestion(size_t files, int32_t totalBytes);

    // The main-thread scene a report's serial names, or null once it is gone.
    static LogoScene* liveScene(uint64_t serial);

    EnergyBar* m_pProgressBar = nullptr;   // recycled
    StringItem* m_pProgressText = nullptr; // recycled
    CSprite* m_pSplashSprite = nullptr;
    int32_t m_nRecvBytes = 0;
    int32_t m_nTotalBytes = 0;
    int32_t m_nPatchPercent = 0;
    int32_t m_nRetryCount = 0;
    Component* m_pBackdrop = nullptr;
    Component* m_pBlackCover = nullptr;
    CAction* m_pLogoAction = nullptr;
    bool m_bConfigDone = false;
    bool m_bBarFull = false;
    int32_t m_nProgressMode = 0; // 0 logo playing, 1 logo finished, 2 configuration transfer
    CSprite* m_pProgressTip = nullptr;
    LogoSlipPanel* m_pBeautyPanel = nullptr;
    CSprite* m_pBeautyBackdrop = nullptr;
    CFightTip* m_pTalkTip = nullptr;
    bool m_bFailureSeen = false;
    // The request in flight was sent again by itself after a failure: until bytes
    // of its reply come, the bar's line says so instead of 0 %.
    bool m_bResending = false;
    uint32_t m_nPatchIndex = 0;
    int32_t m_nPatchStage = 0;
    int32_t m_nPatchCurrent = 0;
    int32_t m_nPatchCount = 0;

    // Stalled command-6 replies in a row, and the stage the request in flight asked for.
    int32_t m_nStallCount = 0;
    int32_t m_nRequestStage = 0;
    // Failures in a row of the patch file being downloaded, and that download.
    int32_t m_nPatchFailures = 0;
    bool m_bPatchDownloading = false;
    const void* m_pPatchTask = nullptr;

    // The tip timers of the loading screen, kept for the life of the program.
    static float s_fIdleTime;
    static float s_fPlayTime;

private:
    void onConfigReply(const TTransNotify& notify);
    void onTransferFailed();
    void onVersionUrlReply(const TTransNotify& notify);
    void onPatchCheckReply(const TTransNotify& notify);
    // loadConfig, then requestConfig: the road back from every patch branch.
    void reloadAndRequestConfig();
    void sendConfigAfterBackOff(float dt);
    void restartPatchDownload(float dt);
    void onPatchDownloadFailed();
    void postPatchReport(const TPatchReport& report);
    // The downloader's relay stops calling this scene.
    void detachPatchListener();
    // The idle and play tip timers of logoLogicExecute.
    void runTipTimers(float dt);
    void showPatchStageText();
    // What the progress text says outside configuration mode.
    void setPatchStage(int32_t stage, size_t current, size_t count);

    // One of the tips, drawn with the random source seeded from the clock.
    void setRandomTip();

    uint64_t m_nSerial = 0;
};

} // namespace tessel
