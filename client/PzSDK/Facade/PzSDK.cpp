#include "PzSDK.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "AccountManager.h"
#include "HovSDKTalkingData.h"
#include "NetManager.h"
#include "PzDataSimple.h"
#include "PzNavigationController.h"
#include "PzSDKValues.h"
#include "PzScreenRecorder.h"
#include "SdkAnimation.h"
#include "SdkAccountPages.h"
#include "SdkAppPackage.h"
#include "SdkBackgroundTime.h"
#include "SdkNavigationController.h"
#include "PzFloatView.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkUserDefaults.h"
#include "SdkViewController.h"
#include "app_file.h"
#include "app_os.h"
#include "app_render.h"
#include "app_thread.h"

namespace PzSDK_cpp {

// The held background task, shared by the main thread and the pollers.
std::atomic<int>& bgTask() {
    static std::atomic<int> task{kSdkInvalidBackgroundTask};
    return task;
}

std::atomic<int>& pollersRunning() {
    static std::atomic<int> count{0};
    return count;
}

// Lives for the process: its pages (the payment centre) hold views, text
// fields and animations whose own statics may be gone at exit.
std::unique_ptr<PzSDK>& instance() {
    static auto* sdk = new std::unique_ptr<PzSDK>();
    return *sdk;
}

const float kPopupWidth = 273.0f;
const float kPopupHeight = 268.0f;
const char kDeviceTokenKey[] = "devicetoken";
const char kAlbumFolder[] = "album";

// The statistics action of a screen event.
void record(int action) {
    PzDataSimple::sharedData().transmitOn(action);
}

// What the poller decided, done on the main thread: the session ends only if
// the stay it measured is still the one under way.
class EndSessionTask : public app_task {
public:
    explicit EndSessionTask(int taskId) : m_nTaskId(taskId) {}
    void run() override {
        if (!instance() || bgTask().load() != m_nTaskId || m_nTaskId == kSdkInvalidBackgroundTask)
            return;
        instance()->HovSDKTalkingEnd();
        instance()->markTalkingSended();
    }

private:
    int m_nTaskId;
};

// Hands the recorder's reports to the shared instance.
class RecorderReports : public PzScreenRecorder::Delegate {
public:
    void recordingFinished(const std::string& path) override { PzSDK::shareInstance().recordingFinished(path); }
    void recordingFaild(const std::string& error) override { PzSDK::shareInstance().recordingFaild(error); }
};

RecorderReports& recorderReports() {
    static RecorderReports reports;
    return reports;
}

// Copies the file into the album folder (made 0700 when missing); the save's
// error description, empty when it was saved.
std::string saveToAlbum(const std::string& path, const std::string& album) {
    struct stat file;
    if (stat(path.c_str(), &file) != 0)
        return "The recording could not be saved: its file is missing.";
    if (!appCreateDirectory(album.c_str()) || access(album.c_str(), W_OK) != 0)
        return "The recording could not be saved: the album is not writable.";
    struct statvfs room;
    if (statvfs(album.c_str(), &room) == 0 &&
        static_cast<unsigned long long>(room.f_bavail) * room.f_frsize < static_cast<unsigned long long>(file.st_size))
        return "The recording could not be saved: the album is full.";
    const size_t slash = path.find_last_of('/');
    const std::string target = album + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
    std::ifstream in(path, std::ios::binary);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (in && out)
        out << in.rdbuf();
    out.flush();
    if (!in || !out) {
        out.close();
        std::remove(target.c_str());
        return "The recording could not be saved: the copy failed.";
    }
    return std::string();
}

// Takes frames while the recording runs, on the game's scheduler.
void scheduleCapture() {
    sdkAfter(1.0f / PzScreenRecorder::kFramesPerSecond, [] {
        PzScreenRecorder* recorder = instance() ? instance()->recorder() : nullptr;
        if (recorder == nullptr || !recorder->isRecording())
            return;
        recorder->captureFrame();
        scheduleCapture();
    });
}

} // namespace PzSDK_cpp

PzSDK::PzSDK() {
    appLog(u8"--PzSDK--版本号: %s, 连接'正式'环境", kVersion);
    // The pages reach the facade through these; each call takes the instance of then.
    SdkFacadeCalls calls;
    calls.close = [](int which) { PzSDK::shareInstance().close(which); };
    calls.rootController = [] { return PzSDK::getRootController(); };
    sdkSetFacadeCalls(std::move(calls));
}

PzSDK::~PzSDK() = default;

PzSDK& PzSDK::shareInstance() {
    std::unique_ptr<PzSDK>& sdk = PzSDK_cpp::instance();
    if (!sdk) {
        // The list is read for its channel latch; the object is the shared one.
        PzConfig::configWithFilePath(sdkConfigListPath());
        sdk.reset(new PzSDK());
    }
    return *sdk;
}

void PzSDK::resetForTesting() {
    const int held = PzSDK_cpp::bgTask().exchange(kSdkInvalidBackgroundTask);
    sdkEndBackgroundTask(held);
    PzSDK_cpp::instance().reset();
}

int PzSDK::backgroundPollersRunning() {
    return PzSDK_cpp::pollersRunning().load();
}

int PzSDK::heldBackgroundTask() const {
    return PzSDK_cpp::bgTask().load();
}

// ---- start ------------------------------------------------------------------

void PzSDK::initSdk() {
    appLog("init start");
    const PzConfig& config = PzConfig::configWithFilePath(sdkConfigListPath());
    const PzConfig copy = config;
    initWithAppKey(copy.key, copy.secret, copy, nullptr);
}

void PzSDK::initWithAppKey(const std::string& key, const std::string& secret, const PzConfig& config) {
    initWithAppKey(key, secret, config, nullptr);
}

void PzSDK::initWithAppKey(const std::string& key, const std::string& secret, const PzConfig& config,
                           const std::shared_ptr<SdkViewController>& root) {
    PzSDK& sdk = shareInstance();
    sdk.appSecret = secret;
    sdk.appKey = key;
    sdk.config = config;
    sdk.rootViewController = root;
    // What the SDK's services read of the facade.
    PzSDKValues::current() = PzSDKValues{key, secret, config.channel};
    initTalkingInfo(key);
    // The screens' alert presenter, before the update check can answer: its
    // alert comes before any SDK page is shown.
    SdkScreen::shared();
    NetManager::shareManager().checkUpdate();
    PzSDK_cpp::record(1002);
    appLog("init end");
}

void PzSDK::initTalkingInfo(const std::string& key) {
    HovSDKTalkingData::sharedInstance().initTalkingInfo(key);
}

// ---- login and settings -----------------------------------------------------

void PzSDK::presentAccountPopup(const std::shared_ptr<SdkViewController>& page) {
    std::shared_ptr<SdkNavigationController> nav = SdkNavigationController::create(page);
    nav->setNavigationBarHidden(true);
    nav->setViewFrame(SdkRect(0, 0, PzSDK_cpp::kPopupWidth, PzSDK_cpp::kPopupHeight));
    if (!getRootController()) {
        appLog("sdk: no root page to present the login on");
        return;
    }
    SdkScreen::shared().presentPopup(nav, 2);
}

void PzSDK::showLoginView(SdkCompletion block) {
    showLoginView(std::move(block), true);
}

void PzSDK::showLoginView(SdkCompletion block, bool autoLogin) {
    PzSDK_cpp::record(1101);
    PzSDK& sdk = shareInstance();
    SdkPageArgs args;
    args.completion = std::move(block);
    const bool stored = autoLogin && AccountManager::hasStoredAccountForAppKey(sdk.appKey);
    presentAccountPopup(sdkMakePage(stored ? "AutoLoginViewController" : "LoginViewController", args));
}

void PzSDK::showAutoLoginView(SdkCompletion block) {
    SdkPageArgs args;
    args.completion = std::move(block);
    presentAccountPopup(sdkMakePage("AutoLoginViewController", args));
}

void PzSDK::showLoginViewInController(const std::shared_ptr<SdkViewController>& controller, SdkCompletion block) {
    if (!controller) {
        appLog("sdk: no page to present the login on");
        return;
    }
    SdkPageArgs args;
    args.completion = std::move(block);
    std::shared_ptr<SdkViewController> page = sdkMakePage("LoginViewController", args);
    // The page's own size: on the stack its view takes the stack's.
    const SdkRect pageBounds = page->view()->bounds();
    std::shared_ptr<SdkNavigationController> nav = SdkNavigationController::create(page);
    nav->setNavigationBarHidden(true);
    nav->setViewFrame(pageBounds);
    SdkScreen::shared().presentPopup(nav, 2);
}

bool PzSDK::requireLogin() {
    if (NetManager::shareManager().userLogin)
        return true;
    std::shared_ptr<SdkViewController> root = getRootController();
    sdkShowToast(u8"请先登录", root ? root->view() : nullptr);
    return false;
}

void PzSDK::showSettingView(std::function<void()> block) {
    if (!requireLogin())
        return;
    SdkPageArgs args;
    args.dismiss = block;
    std::shared_ptr<SdkViewController> page = sdkMakePage("SettingViewController", args);
    NetManager::shareManager().dismissBlock = std::move(block);
    // The page's own size: on the stack its view takes the stack's.
    const SdkRect pageBounds = page->view()->bounds();
    std::shared_ptr<SdkNavigationController> nav = SdkNavigationController::create(page);
    nav->setNavigationBarHidden(true);
    nav->setViewFrame(pageBounds);
    if (SdkScreen::shared().popup())
        return; // the root already shows a pop-up
    SdkScreen::shared().presentPopup(nav, 2);
}

// ---- floating button and rotation ---------------------------------------------

void PzSDK::showFloatView() {
    PzSDK& sdk = shareInstance();
    // A button the window let go of (its tests' reset) no longer counts.
    if (sdk.floatView != nullptr && SdkView::isLive(sdk.floatView) && sdk.floatView->superview() != nullptr)
        return;
    // Linux's window does not rotate: the root's orientation is the last one
    // the game reported.
    sdk.floatView = new PzFloatView(sdk.orientation);
    sdk.floatView->floatViewTouchHandler = [] { PzSDK::showSettingView([] {}); };
    SdkScreen::shared().addWindowView(sdk.floatView);
    PzSDK_cpp::record(3010);
}

void PzSDK::hideFloatView() {
    PzSDK& sdk = shareInstance();
    if (sdk.floatView != nullptr) {
        if (SdkView::isLive(sdk.floatView))
            sdk.floatView->removeFromSuperview();
        sdk.floatView = nullptr;
    }
    PzSDK_cpp::record(3015);
}

void PzSDK::willAnimateRotationToInterfaceOrientation(int newOrientation) {
    PzSDK& sdk = shareInstance();
    if (sdk.floatView != nullptr && SdkView::isLive(sdk.floatView)) {
        sdk.floatView->setInterfaceOrientation(newOrientation);
        return;
    }
    sdk.orientation = newOrientation;
}

// ---- payment centre ---------------------------------------------------------

void PzSDK::showChargeViewWithServerId(const std::string& serverId, const std::string& extraInfo, SdkCompletion block) {
    if (!requireLogin())
        return;
    PzSDK_cpp::record(2001);
    PzSDK& sdk = shareInstance();
    sdk.m_pChargeCenter.reset(); // each opening starts from a new payment page
    SdkPageArgs args;
    args.completion = std::move(block);
    args.extraInfo = extraInfo;
    args.serverId = serverId;
    sdk.m_pChargeCenter = sdkMakePage("ChargeCenterViewController", args);
    std::shared_ptr<SdkViewController> root = getRootController();
    if (root)
        root->presentViewController(PzNavigationController::create(sdk.m_pChargeCenter), true);
}

void PzSDK::showChargeViewWithServerId(const std::string& serverId, const std::string& extraInfo, float price,
                                       const std::string& desc, SdkCompletion block) {
    if (!requireLogin())
        return;
    PzSDK_cpp::record(2201);
    PzSDK& sdk = shareInstance();
    sdk.m_pChargeCenter.reset();
    SdkPageArgs args;
    args.mode = 1;
    args.completion = std::move(block);
    args.extraInfo = extraInfo;
    args.serverId = serverId;
    args.desc = desc;
    args.price = price;
    sdk.m_pChargeCenter = sdkMakePage("ChargeCenterViewController", args);
    std::shared_ptr<SdkViewController> root = getRootController();
    if (root)
        root->presentViewController(PzNavigationController::create(sdk.m_pChargeCenter), true);
}

std::shared_ptr<SdkViewController> PzSDK::getRootController() {
    PzSDK& sdk = shareInstance();
    if (!sdk.rootViewController) {
        std::shared_ptr<SdkViewController> found = SdkScreen::shared().rootViewController();
        if (auto* nav = dynamic_cast<SdkNavigationController*>(found.get()))
            found = nav->topViewController();
        sdk.rootViewController = found;
    }
    return sdk.rootViewController;
}

// ---- delegate and statistics ------------------------------------------------

void PzSDK::close(int which) {
    std::shared_ptr<PayBackDelegate> told = delegate.lock();
    if (!told)
        return;
    if (which == 2 && told->answersClosePayView())
        told->ClosePayView();
    else if (which == 1 && told->answersCloseLoginView())
        told->closeLoginView();
}

void PzSDK::HovSDKTalkingStart() {
    HovSDKTalkingData::sharedInstance().sessionStart();
    HovSDKTalkingData::sharedInstance().postNewReport("1001");
}

void PzSDK::HovSDKTalkingEnd() {
    HovSDKTalkingData::sharedInstance().sessionEnd();
}

void PzSDK::HovSDKTalkingReport(const std::string& actionId) {
    HovSDKTalkingData::sharedInstance().HovSDKTalkingReport(actionId);
}

// ---- life cycle -------------------------------------------------------------

void PzSDK::gameOncreate(void*) {
    shareInstance().HovSDKTalkingStart();
    sdkRegisterForRemoteNotifications(7); // badge, sound and alert
}

void PzSDK::gameOnpause(void*) {
    using PzSDK_cpp::bgTask;
    // A task still held (a pause without a resume) is ended before the next
    // begins, so every task begun is ended.
    const int previous = bgTask().exchange(kSdkInvalidBackgroundTask);
    if (previous != kSdkInvalidBackgroundTask)
        sdkEndBackgroundTask(previous);
    std::shared_ptr<int> id = std::make_shared<int>(kSdkInvalidBackgroundTask);
    *id = sdkBeginBackgroundTask([id] {
        int expected = *id;
        if (bgTask().compare_exchange_strong(expected, kSdkInvalidBackgroundTask))
            sdkEndBackgroundTask(*id);
    });
    bgTask().store(*id);
    const int taskId = *id;
    PzSDK_cpp::pollersRunning().fetch_add(1);
    std::thread([taskId] {
        PzSDK::pollBackgroundTime(taskId);
        PzSDK_cpp::pollersRunning().fetch_sub(1);
    }).detach();
}

// On its own thread: only the held task id and the remaining time are read.
void PzSDK::pollBackgroundTime(int taskId) {
    using PzSDK_cpp::bgTask;
    double remaining = 0;
    bool held = true;
    do {
        appSleep(kPollSeconds * 1000);
        held = bgTask().load() == taskId;
        if (!held)
            break;
        remaining = sdkBackgroundTimeRemaining();
    } while (remaining > kSessionEndRemaining);
    // The loop left by time (at most 570 s remaining): the stay is long enough
    // to end the session. The main thread checks the stay is still under way.
    if (held)
        appPostMainTask(new PzSDK_cpp::EndSessionTask(taskId));
}

void PzSDK::gameOnresume(void*) {
    const int held = PzSDK_cpp::bgTask().exchange(kSdkInvalidBackgroundTask);
    if (held != kSdkInvalidBackgroundTask)
        sdkEndBackgroundTask(held);
    if (m_bTalkingSended) {
        HovSDKTalkingStart();
        m_bTalkingSended = false;
    }
}

void PzSDK::gameOndestroy(void*) {
    HovSDKTalkingEnd();
}

void PzSDK::saveDeviceToken(const std::string& token) {
    std::string stored;
    if (SdkUserDefaults::stringForKey(PzSDK_cpp::kDeviceTokenKey, stored) && !stored.empty()) {
        appLog(u8"devicetoken 已存在");
        return;
    }
    SdkUserDefaults::setString(PzSDK_cpp::kDeviceTokenKey, token);
    SdkUserDefaults::synchronize();
}

// ---- screen recording -------------------------------------------------------

void PzSDK::startRecord() {
    if (!m_pRecorder)
        m_pRecorder.reset(new PzScreenRecorder(&PzSDK_cpp::recorderReports()));
    if (m_pRecorder->isRecording())
        return;
    const std::string path = appGetAppDataRoot() + "/pzsdk-recording.mp4";
    std::string error;
    if (!m_pRecorder->startRecording(path, error)) {
        appLog("sdk: the screen recording did not start: %s", error.c_str());
        recordingFaild(error);
        return;
    }
    PzSDK_cpp::scheduleCapture();
}

void PzSDK::stopRecord() {
    if (m_pRecorder)
        m_pRecorder->stopRecording();
}

void PzSDK::recordingFinished(const std::string& path) {
    const std::string album = appGetAppDataRoot() + "/" + PzSDK_cpp::kAlbumFolder;
    mergedidFinish(path, PzSDK_cpp::saveToAlbum(path, album));
}

void PzSDK::mergedidFinish(const std::string& path, const std::string& error) {
    (void)path;
    if (!error.empty())
        appLog("%s", error.c_str());
}

void PzSDK::recordingFaild(const std::string&) {}
