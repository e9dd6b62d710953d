/*
 * Builds the registration form and turns a tap on its register sprite into one network command.
 * itemAction passes the tap to registerAction, which checks the three texts, fills the remembered
 * account record and queues the request. The reply comes back through execute, which saves that
 * record and changes the screen. The record in memory is therefore filled before the server
 * answers, while this screen saves it only after the reply is accepted.
 */
#include "RegisterScene.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "LocalRecords.h"
#include "LoginAccount.h"
#include "LoginMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_gl.h"
#include "app_os.h"

namespace tessel {

namespace {

// Both limits go to the edit boxes and have to agree with the ranges in the hint texts below and
// with what accountInputError accepts.
const int kRegisterAccountMaxLength = 18;
const int kRegisterPasswordMaxLength = 16;

// The font follows the box: its base's height less 4.
int fontFor(CABase* base) {
    // A base 30 high gives 26; a base the layout lacks gives 0 instead of a null dereference.
    return base != nullptr ? base->getHeight() - 4 : 0;
}

// The label goes on the scene's recycle list, so the pointer returned is for use only and the
// caller must not delete it.
StringItem* newHint(SceneBase& scene, CABase* base, const char* text) {
    StringItem* hint = newNormalKeyString(base, text);
    scene.append(hint);
    scene.addToRecycleList(hint);
    return hint;
}

} // namespace

RegisterScene::RegisterScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    initRollMsgBar();
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_nBackMode = BACK_MODE_QUIT;
    // The bases belong to the studio scene's layout, so they can be fetched only after
    // loadMapScene.
    CABase* base0 = getBaseInLayout(0, 0);
    CABase* base1 = getBaseInLayout(0, 1);
    CABase* base2 = getBaseInLayout(0, 2);
    m_pAccountBox = newLoginEditBox(*this, base0, fontFor(base0), "  请输入账号", kRegisterAccountMaxLength, false);
    m_pPasswordBox = newLoginEditBox(*this, base1, fontFor(base1), "  请输入密码", kRegisterPasswordMaxLength, true);
    m_pConfirmBox = newLoginEditBox(*this, base2, fontFor(base2), "  请输入密码", kRegisterPasswordMaxLength, true);
    m_pAccountHint = newHint(*this, getBaseInLayout(0, 3), "3~18个字符");
    m_pPasswordHint = newHint(*this, getBaseInLayout(0, 4), "6~16个字符");
    m_pMismatchHint = newHint(*this, getBaseInLayout(0, 5), "密码不一致");
    m_pMismatchHint->setVisible(false);
}

RegisterScene::~RegisterScene() = default;

void RegisterScene::showMap(const TScenePara*) {}

void RegisterScene::showNotify() {
    StudioWindow::showNotify();
    m_pAccountBox->setText("");
    m_pPasswordBox->setText("");
    m_pConfirmBox->setText("");
}

bool RegisterScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The cast also gives null for a null source, so that case, other component types and events
    // not aimed at this scene all stop here, reported as handled.
    if (sprite == nullptr || item != this)
        return true;
    // By the sprite's tag (its property 0).
    const int tag = sprite->getIntValue(0);
    if (tag == TAG_BACK) {
        playClickSound();
        SceneManager::getInstance()->showScene(SCENE_LOGIN, nullptr, true);
    } else if (tag == TAG_REGISTER) {
        playClickSound();
        registerAction();
    }
    return true;
}

void RegisterScene::registerAction() {
    int length = 0;
    const std::string account = m_pAccountBox->getText(length);
    const std::string password = m_pPasswordBox->getText(length);
    const std::string confirmation = m_pConfirmBox->getText(length);
    const char* error = accountInputError(account, password);
    // The confirmation is looked at only once account and password pass, so one tap reports one
    // error, the first found.
    if (error == nullptr) {
        error = confirmationInputError(password, confirmation);
        // The hint stays once shown, until the screen is built anew.
        if (error == kPasswordMismatchText)
            m_pMismatchHint->setVisible(true);
    }
    if (error != nullptr) {
        Toast::show(error, false, 2.0f, 0.0f);
        return;
    }
    ORVL::TUserLocal* user = rememberedAccount();
    const std::string digest = passwordDigest(password);
    // This check comes before the first write to the record, so a failure here leaves the
    // remembered account as it was.
    if (user == nullptr || digest.empty()) {
        appLog("login: no remembered account record or digest; the registration is not sent");
        Toast::show(kLoginFailedText, false, 2.0f, 0.0f);
        return;
    }
    // saveUser takes no arguments and the reply supplies no account data, so the record must be
    // complete before the request goes out.
    user->account = account;
    keepDigest(*user, digest);
    user->rememberPassword = true;
    user->autoLogin = false;
    sendRegisterRequest(account, digest);
}

void RegisterScene::sendRegisterRequest(const std::string& account, const std::string& digest) {
    ORVL::TRegistryParamIn in;
    in.account = account;
    in.passwordMd5 = digestHex(digest);
    // registerAction has already compared the two texts, so one digest serves for both fields.
    in.passwordMd5Again = in.passwordMd5;
    in.clientMaxVer = m_pConfigManager->getClientMaxVer();
    queueLoginRequest(*this, CMD_REGISTER, in);
}

bool RegisterScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // The null check has to precede the dereference below. The payload is cast only for a net
    // reply, because for other events its type is unknown here.
    if (event == EVENT_NET_REPLY && payload == nullptr)
        return false;
    if (event != EVENT_NET_REPLY || !loginReplyAccepted(*this, *static_cast<TTransNotify*>(payload), CMD_REGISTER))
        return true;
    saveUser();
    SceneManager::getInstance()->showScene(SCENE_LOGIN_SELECT, nullptr, true);
    return true;
}

void RegisterScene::saveUser() {
    saveRememberedAccount();
}

void RegisterScene::paint() {
    // The background is filled first; after StudioWindow::paint it would cover the components.
    fillRect(0, 0, getWidth(), getHeight(), kLoginBackColour, 0);
    StudioWindow::paint();
}

// The boxes are read when register is tapped, so the editing events need no work.
void RegisterScene::editBoxEditingDidBegin(CCEditBox*) {}
void RegisterScene::editBoxEditingDidEnd(CCEditBox*) {}
void RegisterScene::editBoxTextChanged(CCEditBox*, const std::string&) {}
void RegisterScene::editBoxReturn(CCEditBox*) {}

} // namespace tessel
