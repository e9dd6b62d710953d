/*
 * Checks typed accounts and passwords, keeps the password digest between runs, and builds what the
 * login screens have in common. A password becomes a digest, keepDigest puts it in the remembered
 * record, saveUserRecord moves it to the credential store and writes the rest to a file, and
 * rememberedDigest later reads it back. After a login request, loginReplyAccepted sorts the reply
 * and showVersionDialog decides whether an update is offered. The functions keep no state of their
 * own: they work on the scene passed in and on the record held by the scene host.
 */
#include "LoginAccount.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "CABase.h"
#include "CCEditBox.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "LocalRecordFile.h"
#include "LocalRecords.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_file.h"
#include "app_render.h"

namespace tessel {

const char kLoginFailedText[] = "登陆失败，请稍候再试!";
const char kPasswordMismatchText[] = "密码不一致!";

namespace {

const int kAccountMin = 3, kAccountMax = 18;
const int kPasswordMin = 6, kPasswordMax = 16;

bool outside(int length, int low, int high) {
    return length < low || length > high;
}

} // namespace

std::string md5Digest(const std::string& bytes) {
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The null test comes first, so no digest call gets a missing context. The unique_ptr frees
    // the context on both return paths.
    if (ctx == nullptr || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), out, &length) != 1 || length != 16) {
        appLog("login: the MD5 digest failed");
        return std::string();
    }
    // The length is passed explicitly because a digest is binary and may contain zero bytes, where
    // a plain C string would end.
    return std::string(reinterpret_cast<const char*>(out), length);
}

std::string digestHex(const std::string& digest) {
    return bin2str(digest, "", 0);
}

int textLength(const std::string& gbk) {
    int count = 0;
    for (size_t i = 0; i < gbk.size(); ++count) {
        // A plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // pass as ASCII.
        const unsigned char lead = static_cast<unsigned char>(gbk[i]);
        // The second byte tells the longer forms apart: in a two-byte GBK character it starts at
        // 0x40, above the digits 0x30 to 0x39. The bytes 61 B0 A1 move i from 0 to 1 to 3 and give
        // a count of 2.
        if (lead < 0x80) {
            i += 1;
        } else if (i + 1 < gbk.size() && gbk[i + 1] >= '0' && gbk[i + 1] <= '9') {
            i += 4; // GB 18030's four-byte form: lead, digit, lead, digit
        } else {
            i += 2;
        }
    }
    return count;
}

bool isAllEnglishNum(const std::string& text) {
    for (char c : text) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!ok)
            return false;
    }
    return true;
}

const char* accountInputError(const std::string& account, const std::string& password) {
    if (account.empty())
        return "账号未输入!";
    // The length is in characters, not bytes. Three two-byte characters pass here and are then
    // refused by the letters-and-digits check.
    if (outside(textLength(account), kAccountMin, kAccountMax))
        return "账号长度为3-18个字符!";
    if (!isAllEnglishNum(account))
        return "只能输入英文或者数字作为账户名";
    if (password.empty())
        return "密码未输入";
    if (outside(textLength(password), kPasswordMin, kPasswordMax))
        return "密码长度为6-16个字符!";
    return nullptr;
}

const char* confirmationInputError(const std::string& password, const std::string& confirmation) {
    if (confirmation.empty())
        return "确认密码未输入";
    // The length is tested before equality, so 5 characters typed against a password of 8 give the
    // length text, not the mismatch text.
    if (outside(textLength(confirmation), kPasswordMin, kPasswordMax))
        return "确认密码长度为6-16个字符!";
    if (confirmation != password)
        return kPasswordMismatchText;
    return nullptr;
}

ORVL::TUserLocal* rememberedAccount() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getRememberedAccount() : nullptr;
}

std::string rememberedDigest(const ORVL::TUserLocal& user) {
    std::string stored;
    // The account is the key in the store, so an empty one skips the lookup. A failed load or an
    // empty item falls through to the digest in the record.
    if (!user.account.empty() && appLoadCredential(user.account, stored) && !stored.empty())
        return stored;
    return std::string(user.passwordDigest.begin(), user.passwordDigest.end());
}

void keepDigest(ORVL::TUserLocal& user, const std::string& digest) {
    user.passwordDigest.assign(digest.begin(), digest.end());
}

std::string userFilePath() {
    return appGetAppDataRoot() + "/user";
}

bool saveUserRecord(const std::string& path, const ORVL::TUserLocal& user) {
    // A record without an account touches no credential. With remember-password on but an empty
    // digest, the stored item stays as it is, so saving a record just read from the file does not
    // erase it.
    if (!user.account.empty()) {
        if (!user.rememberPassword) {
            appRemoveCredential(user.account);
        } else if (!user.passwordDigest.empty() &&
                   !appStoreCredential(user.account,
                                       std::string(user.passwordDigest.begin(), user.passwordDigest.end()))) {
            appLog("login: the remembered password could not be stored; it is not remembered");
        }
    }
    // The digest is cleared in a copy, so the caller's record can still log in during this run.
    ORVL::TUserLocal file = user;
    file.passwordDigest.clear();
    // The result speaks for the file alone; a failed credential store has only been logged.
    return saveToFile(path, file);
}

void saveRememberedAccount() {
    if (ORVL::TUserLocal* user = rememberedAccount())
        saveUserRecord(userFilePath(), *user);
}

bool loginReplyAccepted(SceneBase& scene, const TTransNotify& notify, int cmd) {
    if (notify.cmd != cmd)
        return false;
    // False has two meanings for the caller: a notice for another command, where nothing was
    // shown, or a refusal, whose error dialog has already been requested here.
    if (notify.code != 0) {
        scene.showErrorDialog(notify.code);
        return false;
    }
    return true;
}

bool showVersionDialog(SceneBase& scene) {
    const int version = scene.m_pConfigManager->getClientMaxVer();
    const ORVL::TLoginParamOut& login = scene.m_pCommData->m_stLoginParam;
    // With latestVersion 12 and minVersion 10, a client at 12 gets no dialog, one at 11 may put
    // the update off, and one at 9 is offered only OK.
    if (version >= login.latestVersion)
        return false;
    const std::string text = scene.m_pConfigManager->getCommConf(ORVLDef::COMM_ERROR);
    if (version < login.minVersion) {
        scene.showOkDialog(text.c_str(), DLG_UPDATE_OK, EVENT_DIALOG_CONFIRM);
    } else {
        scene.showOkCancelDialog(text.c_str(), DLG_UPDATE_OK, DLG_UPDATE_CANCEL);
    }
    return true;
}

CCEditBox* newLoginEditBox(SceneBase& scene, CABase* base, int fontSize, const char* placeholder, int maxLength,
                           bool hidden) {
    if (base == nullptr)
        appLog("login: the screen's studio scene lacks a box's layout base; the box is empty");
    const int w = base != nullptr ? base->getWidth() : 0;
    // The lower limit of 0 keeps a base less than 4 high from giving a negative size; a base 30
    // high gives a box of 26.
    const int h = base != nullptr ? std::max(base->getHeight() - 4, 0) : 0;
    CCEditBox* box = CCEditBox::create(osize(w, h), fontSize);
    box->setSize(osize(w, h));
    box->setActionListener(&scene); // before the position, which the box offsets by its listener's
    box->setPosition(base != nullptr ? base->getX() : 0, base != nullptr ? base->getY() : 0);
    box->setFontSize(fontSize);
    box->setFontColor(0xFFFFFFFF);
    box->setPlaceHolder(placeholder);
    box->setPlaceholderFontColor(0xFFFFFFFF);
    box->setMaxLength(maxLength);
    box->setInputMode(EDIT_BOX_INPUT_MODE_EMAIL);
    box->setReturnType(KEYBOARD_RETURN_DONE);
    if (hidden)
        box->setInputFlag(EDIT_BOX_INPUT_FLAG_SECURE);
    // SceneBase is not known here to be an edit box delegate, so the interface is looked up at run
    // time; a scene without it passes null.
    box->setDelegate(dynamic_cast<CCEditBoxDelegate*>(&scene));
    scene.append(box);
    scene.addToRecycleList(box);
    return box;
}

StringItem* newVersionLabel(SceneBase& scene) {
    StringItem* label = newNormalValueString(nullptr, scene.m_pConfigManager->getClientVersionStr());
    label->setFontHeight(14);
    label->setFrontColor(0xFFFFFFFF);
    label->setPosition(scene.getX() + 42, scene.getY() + scene.getHeight() - 42);
    label->setSize(280, 14);
    scene.append(label);
    scene.addToRecycleList(label);
    return label;
}

void openDownloadAndExit(SceneBase& scene) {
    // The address is opened first because nothing can be relied on to run after the exit call.
    appOpenURL(scene.m_pConfigManager->getDownloadUrl());
    appExit();
}

} // namespace tessel
