// What the three login screens share: the password digest and its text, the
// checks of a typed account and password, the remembered account's digest in
// the credential store, the "user" file, the version check after an accepted
// login, and queuing a login request.
//
// The digest (MD5 of the password's GBK bytes) is a password equivalent: it
// lives in memory, in the credential store under the GBK account, and as hex
// text only inside a request frame. It never goes to a log or to any other
// file; "user" always carries tag 5 empty. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "CommData.h"
#include "OrvlProtocol.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "Toast.h"
#include "app_os.h"

namespace ORVL {
struct TUserLocal;
}

namespace tessel {

class CABase;
class CCEditBox;
class StringItem;

// Dialog values of the version check after login.
enum : int32_t {
    DLG_UPDATE_OK = 11025,     // update: open the download address and exit
    DLG_UPDATE_CANCEL = 11026, // later: go on to the zone screen
};

extern const char kLoginFailedText[];      // "登陆失败，请稍候再试!"
extern const char kPasswordMismatchText[]; // "密码不一致!", the registration's last check

// The 16 bytes of the MD5 digest (RFC 1321) of bytes; empty, with a log line,
// only when the crypto library fails.
std::string md5Digest(const std::string& bytes);
// The digest of a GBK password as it is remembered and stored.
inline std::string passwordDigest(const std::string& gbkPassword) {
    return md5Digest(gbkPassword);
}
// The 32 lower-case hexadecimal digits a request carries.
std::string digestHex(const std::string& digest);

// Characters of a GBK (GB 18030) text: one per ASCII byte, two-byte and
// four-byte sequence; a lone lead byte at the end counts one.
int textLength(const std::string& gbk);
// Only bytes 0-9, a-z and A-Z.
bool isAllEnglishNum(const std::string& text);
// The toast text of the first failed check of an account and its password, in
// the screens' order; null when both pass.
const char* accountInputError(const std::string& account, const std::string& password);
// The same for a registration's confirmation, after the password passed.
const char* confirmationInputError(const std::string& password, const std::string& confirmation);

// The root's remembered account (LMGameSystem::user); null without a root.
ORVL::TUserLocal* rememberedAccount();
// The digest to log the record's account in with: the credential store's item
// for it, else a digest the record holds (from an older "user" file, or typed
// in this run); empty when there is neither.
std::string rememberedDigest(const ORVL::TUserLocal& user);
// The record keeps digest as the one it logs in with (saved by saveUserRecord).
void keepDigest(ORVL::TUserLocal& user, const std::string& digest);
// data root + "/user".
std::string userFilePath();
// Writes the record to path with tag 5 empty. Before that the record's digest
// goes to the credential store under its account, or the account's item is
// removed when remember-password is off. True when the file was written.
bool saveUserRecord(const std::string& path, const ORVL::TUserLocal& user);

// The record in "user" (saveUserRecord); without a root nothing is written.
void saveRememberedAccount();
// A login reply (event 12001) for cmd: true when the server accepted it; a
// refusal shows the server's error text in an OK dialog (DLG_NOTICE). False for
// other commands.
bool loginReplyAccepted(SceneBase& scene, const TTransNotify& notify, int cmd);

// Compares the client's version with the login reply's newest and oldest: no
// dialog (false) at the newest or above; below the oldest the OK dialog
// DLG_UPDATE_OK (mandatory); otherwise OK/cancel with DLG_UPDATE_OK and
// DLG_UPDATE_CANCEL. Both show the configuration's "comm_error" text.
bool showVersionDialog(SceneBase& scene);
// DLG_UPDATE_OK: the download address in the browser, then the game exits.
void openDownloadAndExit(SceneBase& scene);

// The screens' own look: the whole screen filled with this colour under the studio paint.
const uint32_t kLoginBackColour = 0xFF779977;
// A login screen's edit box on a layout base (width, height - 4, at its place):
// white text and placeholder, the e-mail keyboard with a Done key, hidden text
// when asked; listener and delegate the scene, appended and recycled by it. A
// missing base gives an empty box at (0, 0), with a log line.
CCEditBox* newLoginEditBox(SceneBase& scene, CABase* base, int fontSize, const char* placeholder, int maxLength,
                           bool hidden);
// The client version label, 14 points, white, at (42, height - 42) of the screen; recycled.
StringItem* newVersionLabel(SceneBase& scene);

// Frames record as command cmd and queues it for scene with the waiting dialog;
// to url and port when url is given. A frame that cannot be built is logged,
// toasted and not sent (false).
template <typename T>
bool queueLoginRequest(SceneBase& scene, int cmd, const T& record, const std::string* url = nullptr, int port = 0) {
    if (scene.m_pCommData->m_pProtocolData == nullptr || scene.m_pProtocolTransfer == nullptr) {
        appLog("login: no protocol client; command %d is not sent", cmd);
        return false;
    }
    std::string body;
    try {
        body = scene.m_pCommData->m_pProtocolData->genRequestString(cmd, record);
    } catch (const OrvlProtocol_Invalid& e) {
        appLog("login: command %d does not frame: %s", cmd, e.what());
        Toast::show(kLoginFailedText, false, 2.0f, 0.0f);
        return false;
    }
    if (url != nullptr) {
        scene.m_pProtocolTransfer->addTask(std::move(body), cmd, true, false, *url, port);
    } else {
        scene.m_pProtocolTransfer->addTask(&scene, std::move(body), cmd, true, false);
    }
    return true;
}

} // namespace tessel
