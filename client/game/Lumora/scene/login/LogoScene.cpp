// The logo scene's opening, configuration requests, progress display and the
// way out to the login screen. The beauty panel and its tips are in
// LogoSceneBeauty.cpp, the patch installer in LogoScenePatch.cpp.
#include "LogoScene.h"

#include <algorithm>
#include <map>

#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CFightTip.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "LogoSlipPanel.h"
#include "LoginMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kBlack = 0xFF000000u;
const int kProgressFontHeight = 16;
const int kProgressTextInset = 10;
// In bar units: a frame of 0.05 s may move the bar by 100, so the 3000 units of the first part
// take at least 1.5 s however fast the data arrives.
const float kBarStepPerSecond = 2000.0f;
const char kConfigProgressText[] = "正在努力搬运配置数据:";
const char kRetryText[] = "少侠，江湖世道不稳，我们再试一试";
const float kSplashFade = 0.5f;
const float kLeaveFade = 0.5f;
// Failures of the request queue re-sent at once before the player is asked.
const int kImmediateRetries = 2;

// Publisher splash frames and hold times by SDK platform id.
struct TSplash {
    // frame is the sub-index set on the splash sprite; hold is the time in seconds between its two
    // fades.
    int platformId;
    int frame;
    float hold;
};
// An id without a row gets no splash and goes straight to the logo. For id 104 the splash takes
// 0.5 + 2 + 0.5 = 3 s in all.
const TSplash kSplashes[] = {{7, 0, 1.0f}, {8, 1, 1.0f}, {10, 2, 1.0f}, {14, 3, 1.0f}, {104, 0, 2.0f}};

// Maps serials to the scenes that exist now. Whoever keeps a serial instead of a pointer can ask
// liveScene whether the scene is still there without touching freed memory.
std::map<uint64_t, LogoScene*>& liveScenes() {
    static std::map<uint64_t, LogoScene*> scenes;
    return scenes;
}

uint64_t nextSerial() {
    static uint64_t serial = 0;
    // The first serial is 1, so 0 never names a scene.
    return ++serial;
}

// The caller owns the component; both users are members that the destructor deletes.
Component* blackComponent(int width, int height) {
    auto* c = new Component();
    c->setBackColor(kBlack);
    c->setPosition(0, 0);
    c->setSize(width, height);
    c->setVisible(true);
    return c;
}

} // namespace

LogoScene::LogoScene(CProject* project) : SceneBase(nullptr) {
    m_nSerial = nextSerial();
    liveScenes()[m_nSerial] = this;
    setProject(project);
    loadMapScene(kStudioScene);
    initRollMsgBar();
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_pConfigManager->loadSetting();
    m_nBackMode = BACK_MODE_QUIT;
    playMusic("background.ogg");

    CABase* barBase = getBaseInLayout(0, kBarBase);
    if (barBase == nullptr) {
        appLog("LogoScene: scene %d has no bar base; the bar stays at the corner", kStudioScene);
    }
    TEnergyBarUIParams images;
    images.m_pBar = project != nullptr ? project->GetObject(kBarObject, TYPE_SPRITE) : nullptr;
    m_pProgressBar = new EnergyBar();
    m_pProgressBar->setImages(images);
    if (barBase != nullptr) {
        m_pProgressBar->setPosition(barBase->getX(), barBase->getY());
        // Size and position come from the layout base, so without one the bar keeps its defaults
        // and the scene still runs.
        m_pProgressBar->setBarSize(barBase->getWidth(), barBase->getHeight(), 0, 0, 0);
    }
    m_pProgressBar->setValTextVisible(false);
    append(m_pProgressBar);
    addToRecycleList(m_pProgressBar);

    m_pProgressText = newNormalValueString(barBase, "");
    m_pProgressText->setFontHeight(kProgressFontHeight);
    m_pProgressText->setAlign(1);
    if (barBase != nullptr) {
        // Narrowed on both sides to stay centred on the bar: a base 400 wide gives a text 380 wide
        // that starts 10 further in.
        m_pProgressText->setWidth(barBase->getWidth() - 2 * kProgressTextInset);
        m_pProgressText->setPosition(barBase->getX() + kProgressTextInset, barBase->getY());
    }
    append(m_pProgressText);
    addToRecycleList(m_pProgressText);

    m_pBlackCover = blackComponent(getWidth(), getHeight());
    // Not appended to the scene: draw paints it by hand and the destructor deletes it without a
    // remove.
    m_pBackdrop = blackComponent(getWidth(), getHeight());

    // The project's own splash sprite, not a copy: the scene shows it and never deletes it.
    m_pSplashSprite = project != nullptr ? dynamic_cast<CSprite*>(project->GetObject(kSplashObject, TYPE_SPRITE))
                                         : nullptr;
    if (m_pSplashSprite != nullptr) {
        m_pSplashSprite->setFocusable(false);
    }
    // Comes last because building the action already uses the cover and the splash sprite.
    runAction(createSceneBeginAction());
}

LogoScene::~LogoScene() {
    // Taken out first, so that liveScene no longer hands out this scene while it is being torn
    // down.
    liveScenes().erase(m_nSerial);
    detachPatchListener();
    // Timers and actions first: they point at the parts deleted below.
    m_pScheduler->unscheduleAllForTarget(this);
    m_pActionManager->removeAllActionsFromTarget(this);
    // Only detached, since the project owns this sprite.
    if (m_pSplashSprite != nullptr) {
        remove(m_pSplashSprite);
    }
    // Each part is detached before it is deleted, so that the scene keeps no pointer to it. Parts
    // that were never made are null and are skipped. The progress bar and its text are not listed
    // because they are on the recycle list.
    for (Component* part : std::initializer_list<Component*>{m_pBlackCover, m_pLogoAction, m_pProgressTip,
                                                             m_pBeautyPanel, m_pBeautyBackdrop, m_pTalkTip}) {
        if (part != nullptr) {
            remove(part);
            delete part;
        }
    }
    delete m_pBackdrop;
}

LogoScene* LogoScene::liveScene(uint64_t serial) {
    auto it = liveScenes().find(serial);
    return it != liveScenes().end() ? it->second : nullptr;
}

// ---- opening -----------------------------------------------------------------

CCFiniteTimeAction* LogoScene::createSceneBeginAction() {
    const int platformId = SystemManager::getSystemInstance() != nullptr
                               ? SystemManager::getSystemInstance()->m_nSdkPlatformId
                               : 0;
    const TSplash* splash = nullptr;
    for (const TSplash& s : kSplashes) {
        if (s.platformId == platformId) {
            splash = &s;
        }
    }
    // Either a missing sprite or a platform without a row skips the splash.
    if (m_pSplashSprite == nullptr || splash == nullptr) {
        return createLogoAction();
    }
    m_pSplashSprite->SetSubIndex(splash->frame);
    // createLogoAction runs while this sequence is being built, so the black cover is already on
    // the scene when the splash is appended above it. The logo itself appears only after the
    // splash has faded out.
    return CCSequence::create(CCAppendAction::create(this, m_pSplashSprite, opoint(0, 0), false),
                              CCTargetedAction::create(m_pSplashSprite, CCFadeIn::create(kSplashFade)),
                              CCDelayTime::create(splash->hold),
                              CCTargetedAction::create(m_pSplashSprite, CCFadeOut::create(kSplashFade)),
                              createLogoAction(), nullptr);
}

CCFiniteTimeAction* LogoScene::createLogoAction() {
    // A second call replaces the earlier logo player instead of leaking it.
    if (m_pLogoAction != nullptr) {
        remove(m_pLogoAction);
        delete m_pLogoAction;
    }
    // The cover lies above everything until the logo has played.
    remove(m_pBlackCover);
    // Removing and appending again moves the cover to the top of the scene.
    append(m_pBlackCover);
    m_pLogoAction = new CAction(m_pProject);
    CABase* logo = m_pProject != nullptr ? m_pProject->GetObject(kLogoObject, TYPE_SPRITE) : nullptr;
    if (logo == nullptr) {
        appLog("LogoScene: no logo object %d; the logo takes no time", kLogoObject);
    }
    m_pLogoAction->CopyFrom(logo != nullptr ? logo->GetAction(0) : nullptr);
    // One pass only, because the sequence below waits for exactly one total play time.
    m_pLogoAction->m_bLoop = false;
    m_pLogoAction->resetAction();
    m_pLogoAction->StartAnim(false);
    // Shows the logo for its play time, takes logo and cover away together, then calls
    // checkLogoGoTo. Both stay owned by the scene after that, and the destructor deletes them.
    return CCSequence::create(CCAppendAction::create(this, m_pLogoAction, opoint(0, 0), false),
                              CCDelayTime::create(m_pLogoAction->GetActionTotalTimeOfSecond()),
                              CCSpawn::create(CCRemoveAction::create(this, m_pLogoAction, false, false),
                                              CCRemoveAction::create(this, m_pBlackCover, false, false), nullptr),
                              CCCallFunc::create(this, callfunc_selector(LogoScene::checkLogoGoTo)), nullptr);
}

void LogoScene::checkLogoGoTo() {
    initBeauty();
    m_nProgressMode = 1;
    m_nRecvBytes = 0;
    m_nTotalBytes = 0;
    // Starts as true, so the first lost request already counts towards kImmediateRetries.
    m_bFailureSeen = true;
    m_pConfigManager->loadConfig();
    requestConfig();
}

// ---- configuration requests and replies ---------------------------------------

void LogoScene::requestConfig() {
    // A request sent for another reason (a dialog, the gates' reply) makes a
    // waiting back-off moot: one request in flight at most.
    m_pScheduler->unscheduleSelector(schedule_selector(LogoScene::sendConfigAfterBackOff), this);
    // Cleared on every send. A caller that wants the retry text shown therefore sets the flag
    // after this method, as onTransferFailed does.
    m_bResending = false;
    m_nProgressMode = 2;
    m_pProgressBar->setMaxAndCurVal(kBarMax, 0);
    // refreshProgress only lets these counters grow, so each request has to start them from zero.
    m_nRecvBytes = 0;
    m_nTotalBytes = 0;
    // Kept for onConfigReply, which compares it with the model's stage to see whether the reply
    // brought progress.
    m_nRequestStage = m_pCommData->m_nModuleConfigStage;
    ORVL::TGetVersionByModuleInfoParamIn in;
    m_pCommData->getLogoModuleVersion(m_nRequestStage, in.moduleVersions);
    std::string body;
    try {
        if (m_pCommData->m_pProtocolData == nullptr) {
            // Thrown inside the try, so that a missing client and a record that cannot be framed
            // share one way out.
            throw OrvlProtocol_Invalid("no protocol client");
        }
        body = m_pCommData->m_pProtocolData->genRequestString(kCmdModuleConfig, in);
    } catch (const OrvlProtocol_Invalid& e) {
        // Nothing went out, so nothing will answer: the player is asked to try again.
        appLog("LogoScene: the configuration request (stage %d, %zu modules) is not sent: %s", m_nRequestStage,
               in.moduleVersions.size(), e.what());
        showOkDialog(kRetryText, kDlgRetry, EVENT_DIALOG_CONFIRM);
        return;
    }
    m_pProtocolTransfer->addTask(body, kCmdModuleConfig, false, false);
}

bool LogoScene::execute(int event, void* data) {
    if (SceneBase::execute(event, data)) {
        return true;
    }
    // The casts below dereference the payload, so these two events are not handled without one.
    if ((event == EVENT_NET_REPLY || event == EVENT_DIALOG_BUTTON) && data == nullptr) {
        return false;
    }
    if (event == EVENT_NET_REPLY) {
        const TTransNotify& notify = *static_cast<TTransNotify*>(data);
        switch (notify.cmd) {
        case kCmdModuleConfig:
            onConfigReply(notify);
            break;
        case kCmdCheckPatch:
            onPatchCheckReply(notify);
            break;
        case kCmdGetUrl:
            if (notify.code == 0) {
                onVersionUrlReply(notify);
            } else {
                // Without a new gate address the scene carries on with the gates it has.
                reloadAndRequestConfig();
            }
            break;
        // A lost request arrives as a reply event with this command, not as an event of its own.
        case CMD_TRANSFER_FAILED:
            onTransferFailed();
            break;
        default:
            break;
        }
    } else if (event == EVENT_DIALOG_BUTTON) {
        switch (static_cast<TDialogNotify*>(data)->value) {
        case kDlgRetry:
            // The player's consent starts both counts afresh, so the automatic tries are available
            // again before the next dialog.
            m_nRetryCount = 0;
            m_nStallCount = 0;
            requestConfig();
            break;
        case kDlgPatchConfirm:
            m_nPatchFailures = 0;
            downloadPatchFile();
            break;
        case kDlgPatchCancel:
            // Declining the patch does not end the start; the configuration is requested as usual.
            reloadAndRequestConfig();
            break;
        default:
            break;
        }
    }
    return true;
}

// Decides by the stage in the player model, not by the content of the reply: stage 4 or more ends
// the loading, a higher stage than at sending asks for the next part at once, and anything else
// counts as a stall.
void LogoScene::onConfigReply(const TTransNotify& notify) {
    const int32_t stage = m_pCommData->m_nModuleConfigStage;
    if (notify.code == 0 && stage >= 4) {
        // Only half of the exit condition: logoLogicExecute also waits for the bar to fill.
        m_bConfigDone = true;
        m_nStallCount = 0;
        return;
    }
    // A request sent at stage 1 that finds the model at stage 2 continues here, and the stall
    // count starts over.
    if (notify.code == 0 && stage > m_nRequestStage) {
        m_nStallCount = 0;
        requestConfig();
        return;
    }
    // An error code, or a reply that did not move the stage, would loop at full
    // speed: wait 1 s, then 2 s, then ask the player.
    ++m_nStallCount;
    appLog("LogoScene: configuration stage %d did not advance (code %d), %d time(s) in a row", stage, notify.code,
           m_nStallCount);
    if (m_nStallCount >= kStallsBeforeDialog) {
        showOkDialog(kRetryText, kDlgRetry, EVENT_DIALOG_CONFIRM);
        return;
    }
    // The stall count is the delay in seconds, and a repeat of 0 makes the timer fire once.
    // requestConfig cancels it if another request goes out earlier.
    m_pScheduler->scheduleSelector(schedule_selector(LogoScene::sendConfigAfterBackOff), this,
                                   static_cast<float>(m_nStallCount), 0, 0.0f, false);
}

void LogoScene::sendConfigAfterBackOff(float) {
    requestConfig(); // which also ends this one-shot timer
}

void LogoScene::onTransferFailed() {
    // This one resend is free: it sets the flag without touching m_nRetryCount.
    if (!m_bFailureSeen) {
        m_bFailureSeen = true;
        requestConfig();
        // Has to follow requestConfig, which clears the flag.
        m_bResending = true;
    } else if (m_nRetryCount < kImmediateRetries) {
        // From a count of 0, two failures are resent at once and the third opens the dialog.
        ++m_nRetryCount;
        requestConfig();
        // A gate that never answers takes a time-out per try: the player hears at
        // the first one, while the tries go on before the dialog asks.
        m_bResending = true;
    } else {
        m_bResending = false; // the dialog says it now
        showOkDialog(kRetryText, kDlgRetry, EVENT_DIALOG_CONFIRM);
    }
}

void LogoScene::onVersionUrlReply(const TTransNotify& notify) {
    m_bFailureSeen = true;
    m_nPatchIndex = 0;
    ORVL::TGetVersionUrlParamOut out;
    try {
        // A missing frame is thrown as a decoding error, so that it takes the same path as a
        // damaged one.
        if (notify.reply == nullptr) {
            throw taf::JceDecodeException("no reply frame");
        }
        decodeReply(notify.reply->stPacks.stCallRpcFunSC.data, out);
    } catch (const std::exception& e) {
        appLog("LogoScene: the version-URL reply does not decode (%s); the gates stay", e.what());
        reloadAndRequestConfig();
        return;
    }
    SceneHost* host = SceneManager::getHost();
    // A gate without a host or with a port no socket takes would leave the client
    // unable to reach anyone: such a gate is logged and the old one kept.
    auto usable = [](const std::string& url, int32_t port) { return !url.empty() && port >= 1 && port <= 65535; };
    // Each gate is judged by itself, so one may be replaced while the other stays. Without a host
    // neither is taken.
    if (host != nullptr && usable(out.gateUrl, out.gatePort)) {
        host->setURL(out.gateUrl, out.gatePort);
    } else {
        appLog("LogoScene: the game gate \"%s\" port %d is not taken", out.gateUrl.c_str(), out.gatePort);
    }
    if (host != nullptr && usable(out.platformUrl, out.platformPort)) {
        host->setPlatformURL(out.platformUrl, out.platformPort);
    } else {
        appLog("LogoScene: the platform gate \"%s\" port %d is not taken", out.platformUrl.c_str(),
               out.platformPort);
    }
    // Asked again whatever became of the gates, so this reply never leaves the scene waiting.
    reloadAndRequestConfig();
}

void LogoScene::reloadAndRequestConfig() {
    m_pConfigManager->loadConfig();
    requestConfig();
}

// ---- progress ----------------------------------------------------------------

void LogoScene::refreshProgress(float dt) {
    // Taking the maximum keeps the bar from falling back when the queue reports a smaller figure
    // during the same request.
    m_nRecvBytes = std::max(m_nRecvBytes, m_pProtocolTransfer->m_nReceivedLen);
    m_nTotalBytes = std::max(m_nTotalBytes, m_pProtocolTransfer->m_nContentLength);
    // Keeps the share at 1 or below. While the total is still 0 the received count becomes 0 too,
    // and the bar waits.
    if (m_nTotalBytes < m_nRecvBytes) {
        m_nRecvBytes = m_nTotalBytes;
    }
    int percent;
    if (m_nRecvBytes < 1) {
        m_pProgressBar->setValTextVisible(false);
        // Stage 0 is passed until bytes arrive, so the bar does not jump to the start of the
        // current stage's part while nothing has been received.
        percent = updateNetProgress(m_nRecvBytes, m_nTotalBytes, 0, dt);
        if (m_bResending) {
            showProgressText(kRetryText);
            // A negative value suppresses the percentage, which would otherwise overwrite the
            // retry text in the same frame.
            percent = -1;
        }
    } else {
        percent = updateNetProgress(m_nRecvBytes, m_nTotalBytes, std::min(m_pCommData->m_nModuleConfigStage, 3), dt);
    }
    if (percent >= 0) {
        showProgressText(kConfigProgressText + std::to_string(percent) + "%");
    }
    // The marker also hides when the stage reaches 4 after the bar was full.
    updateProgressTipPos();
}

void LogoScene::showProgressText(const std::string& text) {
    // Set every frame, the text is laid out (its glyphs drawn) only when it changes.
    const char* shown = m_pProgressText->getString();
    if (shown == nullptr || text != shown) {
        m_pProgressText->setString(text.c_str());
    }
}

// Moves the bar by at most one step towards a target within the part that belongs to the stage: 0
// to 3000 for stages 0 and 1, 3000 to 6000 for stage 2, and 6000 to kBarMax after that. Returns
// the percentage to show, or -1 when the bar has just jumped to the start of its part and the text
// should stay.
int LogoScene::updateNetProgress(int recv, int total, int stage, float dt) {
    const int v = static_cast<int>(m_pProgressBar->m_llCurVal);
    const int step = static_cast<int>(dt * kBarStepPerSecond);
    // A total of 0 would divide by zero, so it counts as no progress.
    const double share = total > 0 ? static_cast<double>(recv) / total : 0.0;
    int next = v;
    auto setBar = [this](int value) {
        m_pProgressBar->setMaxAndCurVal(kBarMax, value);
        updateProgressTipPos();
    };
    if (stage <= 1) {
        // With half the data in, the target is 1500: a bar at 1000 and a step of 100 goes to 1100,
        // and once less than a full step is left it stands still until the target grows or the
        // stage changes.
        const int target = std::min(static_cast<int>(share * 3000), 3000);
        if (v + step < target) {
            next = v + step;
        }
    } else if (stage == 2) {
        if (v < 3000) {
            setBar(3000); // the text keeps what it said
            return -1;
        }
        const int target = std::min(static_cast<int>(share * 3000 + 3000), 6000);
        if (v + step < target) {
            next = v + step;
        }
    } else {
        if (v < 6000) {
            setBar(6000);
            return -1;
        }
        const int target = std::min(static_cast<int>(share * 0.4 * kBarMax + 6000), kBarMax);
        if (v + step < target) {
            // Only the last part closes the remaining gap exactly, because the bar must reach
            // kBarMax itself for m_bBarFull to be set.
            next = v + step;
        } else if (v < target) {
            next = target;
        }
    }
    if (next != v) {
        setBar(next);
    }
    if (next == kBarMax) {
        m_bBarFull = true;
    }
    // Integer division rounds down, so 100 is shown only for a completely full bar.
    return next * 100 / kBarMax;
}

void LogoScene::updateProgressTipPos() {
    // setBar and handle call this on any frame, with or without a marker, so a missing marker is a
    // normal case.
    if (m_pProgressTip == nullptr || m_pProgressBar == nullptr) {
        return;
    }
    if (m_bConfigDone && m_bBarFull) {
        m_pProgressTip->setVisible(false);
        return;
    }
    CABase* barBase = getBaseInLayout(0, kBarBase);
    const double x = barBase != nullptr ? barBase->getX() : 0;
    const double width = barBase != nullptr ? barBase->getWidth() : 0;
    // Replaces a maximum of 0, which the position below would divide by.
    const double max = m_pProgressBar->m_llMaxVal != 0 ? static_cast<double>(m_pProgressBar->m_llMaxVal) : 1.0;
    m_pProgressTip->setVisible(true);
    // The marker stands at the end of the filled part: with the base at x 100 and 400 wide, a
    // value of 2500 out of 10000 puts it at 200.
    m_pProgressTip->setPosition(static_cast<int>(x + width * static_cast<double>(m_pProgressBar->m_llCurVal) / max),
                                barBase != nullptr ? barBase->getY() : 0);
}

void LogoScene::showPatchStageText() {
    // The file counter, such as (1/3), is used only by stages 2 to 4.
    const std::string figures = "(" + std::to_string(m_nPatchCurrent) + "/" + std::to_string(m_nPatchCount) + ")";
    std::string text;
    switch (m_nPatchStage) {
    case 0:
    case 1:
        text = "正在检测游戏版本...";
        break;
    case 2:
        text = "正在下载更新文件" + figures;
        break;
    case 3:
        text = "正在处理更新文件" + figures;
        break;
    case 4:
        text = "正在安装更新文件" + figures;
        break;
    case 5:
        text = "正在删除临时文件...";
        break;
    case 6:
        text = "更新完成...";
        break;
    default:
        // An unknown stage leaves the text as it was.
        return;
    }
    showProgressText(text);
}

void LogoScene::handle(float dt) {
    SceneBase::handle(dt);
    // Mode 2 is set by requestConfig and means the bar follows the configuration download. In
    // other modes the text and the bar follow the patch fields.
    if (m_nProgressMode == 2) {
        refreshProgress(dt);
        return;
    }
    showPatchStageText();
    // The patch value goes in on the same kBarMax scale as the download progress.
    m_pProgressBar->setMaxAndCurVal(kBarMax, m_nPatchPercent);
    updateProgressTipPos();
}

void LogoScene::draw() {
    // Drawn before the scene, so it lies beneath everything else.
    m_pBackdrop->draw();
    SceneBase::draw();
}

bool LogoScene::itemAction(Component* source, Component* item) {
    // Called for what the base does with the tap; its answer is ignored.
    SceneBase::itemAction(source, item);
    return true; // the scene's own sprites do nothing
}

void LogoScene::showNotify() {
    SceneBase::showNotify();
}

void LogoScene::hideNotify() {
    SceneBase::hideNotify();
}

void LogoScene::showMap(const TScenePara*) {
    // The base gets null whatever the caller passed, so the parameters have no effect on this
    // scene.
    SceneBase::showMap(nullptr);
}

// ---- leaving -----------------------------------------------------------------

void LogoScene::logoLogicExecute(float dt) {
    if (m_bBarFull && m_bConfigDone) {
        // Ends the scene's timers before the fade starts, a waiting back-off included, so that
        // none of them sends a request or starts the exit again while the scene fades.
        m_pScheduler->unscheduleAllForTarget(this);
        // randomGoTip is called only when both the panel and the talk tip exist.
        if (m_pBeautyPanel != nullptr && m_pTalkTip != nullptr) {
            randomGoTip();
        }
        runAction(createSuccessAction());
        return;
    }
    runTipTimers(dt);
}

CCFiniteTimeAction* LogoScene::createSuccessAction() {
    // The login screen opens only once the fade is over, through enterLoginScene. The scene number
    // passed there is what makes LoginScene consider automatic login and keep its minimum show
    // time.
    return CCSequence::create(CCFadeOut::create(kLeaveFade),
                              CCCallFunc::create(this, callfunc_selector(LogoScene::enterLoginScene)), nullptr);
}

void LogoScene::enterLoginScene() {
    TScenePara para;
    para.arg = SCENE_LOGO; // the login screen knows a start from the logo by it
    SceneManager::getInstance()->showScene(SCENE_LOGIN, &para, true);
}

} // namespace tessel
