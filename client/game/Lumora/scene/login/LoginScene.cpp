/*
 * Turns the remembered account record or the player's typing into a password digest and sends it
 * as the login command. Automatic login in showNotify and the button's loginAction both end in
 * keepDigest followed by sendLoginRequest. The reply returns to execute, which saves the account
 * and then either leaves the next step to the update dialog or sets m_bEnterPending, which handle
 * turns into the scene change on a later frame. m_bPasswordFromMemory tells the methods whether
 * the password box holds placeholder asterisks or typed text.
 */
#include "LoginScene.h"

#include "CSdkLoginScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "LocalRecords.h"
#include "LoginAccount.h"
#include "LoginMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"
#include "app_gl.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kBoxFontSize = 20;
const int kAccountMaxLength = 18;
const int kPasswordMaxLength = 16;
// Stands in the box for a password of which only the digest is kept, so its length says nothing
// about the real one.
const char kRememberedPasswordText[] = "********";

} // namespace

StudioWindow* __createLoginScene(CProject* project) {
    // Without a system instance the own-account login is built, as for platform id 0.
    SystemManager* root = SystemManager::getSystemInstance();
    if (root != nullptr && root->m_nSdkPlatformId != 0)
        return new CSdkLoginScene(project);
    return new LoginScene(project);
}

LoginScene::LoginScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    initRollMsgBar();
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_nBackMode = BACK_MODE_QUIT;
    m_pVersionText = newVersionLabel(*this);
    m_pAccountBox =
        newLoginEditBox(*this, getBaseInLayout(0, 0), kBoxFontSize, "  请输入账号", kAccountMaxLength, false);
    m_pPasswordBox =
        newLoginEditBox(*this, getBaseInLayout(0, 1), kBoxFontSize, "  请输入密码", kPasswordMaxLength, true);
    // The studio scene is shared: a tick left on by an earlier screen goes off first.
    setTick(TAG_AUTO_LOGIN, false);
    setTick(TAG_REMEMBER, false);
}

LoginScene::~LoginScene() = default;

void LoginScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Set anew on each call, and false when para is null. showNotify reads it to decide on
    // automatic login, so it has to be set before that runs.
    m_bFromLogo = para != nullptr && para->arg == SCENE_LOGO;
}

void LoginScene::showNotify() {
    SceneBase::showNotify();
    // Start of the kMinShowMs wait that handle measures.
    m_lShowTime = static_cast<int64_t>(appGetCurTime());
    m_bEnterPending = false;
    ORVL::TUserLocal* user = rememberedAccount();
    if (user == nullptr) {
        appLog("login: no remembered account record; the boxes stay empty");
        return;
    }
    std::string digest;
    if (user->rememberPassword) {
        if (!user->account.empty()) {
            m_pAccountBox->setText(user->account.c_str());
            // Kept in step with the box, so that a confirm of the unchanged account is not taken
            // for a new one and does not wipe the asterisks.
            m_sAccountText = user->account;
            // Without a remembered digest the box stays empty: asterisks with
            // nothing behind them would send no password at all.
            digest = rememberedDigest(*user);
            if (!digest.empty()) {
                m_pPasswordBox->setText(kRememberedPasswordText);
                m_bPasswordFromMemory = true;
            }
        }
        setTick(TAG_REMEMBER, true);
        m_bRemember = true;
    }
    if (user->autoLogin) {
        setTick(TAG_AUTO_LOGIN, true);
        m_bAutoLogin = true;
    }
    // Only a start from the logo logs in unasked; a player who comes back from another screen gets
    // the filled boxes and stays here.
    if ((user->autoLogin || m_bAutoLogin) && m_bFromLogo) {
        // Still empty when the remember flag is off, because the block above did not read it then.
        if (digest.empty())
            digest = rememberedDigest(*user);
        if (user->account.empty() || digest.empty()) {
            appLog("login: auto-login is on but no account and password are remembered; waiting for the player");
            return;
        }
        keepDigest(*user, digest);
        sendLoginRequest(user->account, digest);
    }
}

CSprite* LoginScene::tickBox(int tag) {
    // The tag doubles as the base index in layer 1, which holds for tags 1 and 2. A base that is
    // no sprite gives null, and setTick then does nothing.
    return dynamic_cast<CSprite*>(getBaseInLayout(1, tag));
}

void LoginScene::setTick(int tag, bool on) {
    if (CSprite* box = tickBox(tag))
        box->SetSubIndex(on ? 1 : 0);
}

bool LoginScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return true;
    // The tag is the sprite's property 0, not its studio id: the tick boxes and
    // buttons of this screen are sprites of their own.
    switch (sprite->getIntValue(0)) {
    case TAG_AUTO_LOGIN:
        playClickSound();
        m_bAutoLogin = !m_bAutoLogin;
        setTick(TAG_AUTO_LOGIN, m_bAutoLogin);
        // Automatic login needs a remembered password, so switching it on ticks the other box as
        // well; unticking that one below switches automatic login off again.
        if (m_bAutoLogin) {
            m_bRemember = true;
            setTick(TAG_REMEMBER, true);
        }
        break;
    case TAG_REMEMBER:
        playClickSound();
        m_bRemember = !m_bRemember;
        setTick(TAG_REMEMBER, m_bRemember);
        if (!m_bRemember) {
            m_bAutoLogin = false;
            setTick(TAG_AUTO_LOGIN, false);
        }
        break;
    case TAG_REGISTER:
        playClickSound();
        SceneManager::getInstance()->showScene(SCENE_REGISTER, nullptr, true);
        break;
    case TAG_LOGIN:
        playClickSound();
        loginAction();
        break;
    default:
        break;
    }
    return true;
}

void LoginScene::loginAction() {
    ORVL::TUserLocal* user = rememberedAccount();
    if (user == nullptr) {
        appLog("login: no remembered account record; nothing is sent");
        return;
    }
    int length = 0;
    const std::string account = m_pAccountBox->getText(length);
    // The asterisks stand for the stored digest only while the box still names the recorded
    // account. In that case the digest is sent directly and the input checks are skipped.
    if (m_bPasswordFromMemory && account == user->account) {
        const std::string digest = rememberedDigest(*user);
        if (!digest.empty()) {
            user->rememberPassword = m_bRemember;
            user->autoLogin = m_bAutoLogin;
            keepDigest(*user, digest);
            sendLoginRequest(account, digest);
            return;
        }
        // The store lost it since the screen was filled: the asterisks are no password.
        m_pPasswordBox->setText("");
    }
    // From here on the content of the password box is taken as typed text.
    m_bPasswordFromMemory = false;
    const std::string password = m_pPasswordBox->getText(length);
    if (const char* error = accountInputError(account, password)) {
        Toast::show(error, false, 2.0f, 0.0f);
        return;
    }
    const std::string digest = passwordDigest(password);
    if (digest.empty()) {
        Toast::show(kLoginFailedText, false, 2.0f, 0.0f);
        return;
    }
    // The record changes only after the input check and the digest have succeeded, so a rejected
    // entry leaves the remembered account as it was.
    user->account = account;
    user->rememberPassword = m_bRemember;
    user->autoLogin = m_bAutoLogin;
    keepDigest(*user, digest);
    sendLoginRequest(account, digest);
}

void LoginScene::sendLoginRequest(const std::string& account, const std::string& digest) {
    ORVL::TLoginParamIn in;
    in.account = account;
    in.passwordMd5 = digestHex(digest);
    in.clientMaxVer = m_pConfigManager->getClientMaxVer();
    queueLoginRequest(*this, CMD_LOGIN, in);
}

bool LoginScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // Both branches below cast and dereference the payload, so a null one has to be turned away
    // first.
    if ((event == EVENT_NET_REPLY || event == EVENT_DIALOG_BUTTON) && payload == nullptr)
        return false;
    if (event == EVENT_NET_REPLY) {
        // A reply that is not accepted ends here, before the account is saved or the scene change
        // is armed.
        if (!loginReplyAccepted(*this, *static_cast<TTransNotify*>(payload), CMD_LOGIN))
            return true;
        saveUser();
        // While the update dialog is up no entry is pending; the player's button decides in the
        // branch below.
        if (!checkVersionUpdate()) {
            if (m_bFromLogo)
                showWaitingDialog("");
            m_bEnterPending = true;
        }
    } else if (event == EVENT_DIALOG_BUTTON) {
        const int value = static_cast<TDialogNotify*>(payload)->value;
        if (value == DLG_UPDATE_OK) {
            openDownloadAndExit(*this);
        } else if (value == DLG_UPDATE_CANCEL) {
            SceneManager::getInstance()->showScene(SCENE_LOGIN_SELECT, nullptr, true);
        }
    }
    return true;
}

bool LoginScene::checkVersionUpdate() {
    return showVersionDialog(*this);
}

void LoginScene::saveUser() {
    saveRememberedAccount();
}

bool LoginScene::isAllEnglishNum(const std::string& text) {
    // The tessel:: prefix picks the free function; without it this method would call itself.
    return tessel::isAllEnglishNum(text);
}

void LoginScene::handle(float dt) {
    SceneBase::handle(dt);
    if (!m_bEnterPending)
        return;
    // With the screen shown at 10000 ms and the reply in at 10800, frames up to 12000 return here
    // and the first one after that moves on. A login not coming from the logo does not wait.
    if (m_bFromLogo && static_cast<int64_t>(appGetCurTime()) - m_lShowTime <= kMinShowMs)
        return;
    // Cleared before the switch, so that a further frame does not ask for the next scene again.
    m_bEnterPending = false;
    hideWaitingDialog();
    SceneManager::getInstance()->showScene(SCENE_LOGIN_SELECT, nullptr, true);
}

void LoginScene::paint() {
    // The fill comes first because whatever is painted later lies on top of it.
    fillRect(0, 0, getWidth(), getHeight(), kLoginBackColour, 0);
    StudioWindow::paint();
}

void LoginScene::editBoxEditingDidBegin(CCEditBox*) {}
void LoginScene::editBoxEditingDidEnd(CCEditBox*) {}
void LoginScene::editBoxReturn(CCEditBox*) {}

void LoginScene::editBoxTextChanged(CCEditBox* box, const std::string& text) {
    if (box == m_pAccountBox) {
        // The box reports every confirm; only another account forgets the password.
        if (text == m_sAccountText)
            return;
        m_sAccountText = text;
        m_pPasswordBox->setText("");
        m_bPasswordFromMemory = false;
    } else if (box == m_pPasswordBox) {
        m_bPasswordFromMemory = false;
    }
}

} // namespace tessel
