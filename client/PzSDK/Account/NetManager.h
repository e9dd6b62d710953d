// The SDK's one client of the publisher's account services: the password login
// (three-legged OAuth with the name and password in the middle step), the
// stored token's check, the open id and session, registrations, social-login
// finishing, password recovery, the security update and bindings, the push
// token report and the update check. Signed calls go out as OAHovURLRequest
// through the SDK's transport; plain calls through a client on the account base
// address with its own User-Agent. Each group of operations keeps one
// completion, so a newer call of the group replaces the older one's. Every
// handler and completion runs on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "OAHovURLRequest.h"
#include "SdkAlert.h"

class UserInfo;
struct SdkHttpReply;

// An error as the completions receive it: the domain text (the server's message
// where there is one), the code (-1 a server text, 2 an expired token, the
// transport's codes otherwise) and, for an error status, the body.
struct SdkError {
    std::string domain;
    int code = 0;
    std::string recoverySuggestion;
};

// Result (null when none; an object otherwise) and error (null when none).
typedef std::function<void(const nlohmann::json& result, const SdkError* error)> SdkCompletion;

// Where an order reply goes after the order completion: the payment centre's
// chosen channel. orderId is the reply's "result" -> "id" ("" when missing);
// info is the reply's "result" object (null when the reply has none, or it is
// not an object).
typedef std::function<void(const std::string& orderId, const nlohmann::json& info)> SdkOrderHandOff;

class NetManager final : public SdkAlertDelegate {
public:
    static NetManager& shareManager();
    // Drops the shared instance, so the next shareManager makes a new one with
    // the values and settings of then (a new start of the application; tests).
    static void resetForTesting();

    std::shared_ptr<UserInfo> userLogin; // null when logged out
    std::string userName;
    std::string userPwd;
    std::string userType;
    OAConsumer consumer;
    OAToken token;
    // The login record: "tokenKey", "tokenSecret", "game_id", "open_id",
    // "session_id", each as text.
    std::unique_ptr<nlohmann::json> userInfo;
    std::function<void()> dismissBlock; // kept for the screens; never called here
    SdkCompletion block;
    SdkCompletion registerBlock;
    SdkCompletion chargeBlock;
    SdkCompletion tempBlock;
    std::string urlString;

    void loginWithName(const std::string& name, const std::string& password, const std::string& type,
                       SdkCompletion completion);
    // A null completion keeps the stored one.
    void loginAccountVerifyWithToken(const OAToken& verifyToken, SdkCompletion completion);
    void logout();

    void snsLoginType(int type, SdkCompletion completion);
    void snsQQLoginInfo(const OAParameters& info, SdkCompletion completion);
    void snsSinaLoginWithURL(const std::string& url, SdkCompletion completion);

    void quickRegisterWithName(const std::string& name, const std::string& pwd, SdkCompletion completion);
    void phoneRegisterWithPhone(const std::string& phone, const std::string& pwd, const std::string& verify,
                                SdkCompletion completion);

    void getCodeWithPhone(const std::string& phone, int type, SdkCompletion completion);
    void forgetName(const std::string& name, SdkCompletion completion);
    void forgetPhone(const std::string& phone, const std::string& password, const std::string& verify,
                     SdkCompletion completion);
    void forgetMbName(const std::string& name, const std::string& password, const std::string& question,
                      const std::string& answer, SdkCompletion completion);

    void updateUserInfoWithContent(const OAParameters& content, int type, SdkCompletion completion);
    void bindMobile(const std::string& mobile, const std::string& code, const std::string& password,
                    SdkCompletion completion);
    void bindMBWithQuestion(const std::string& question, const std::string& answer, const std::string& password,
                            SdkCompletion completion);

    // Sends the text form of the push token (empty while none is stored).
    void reportDeviceToken(const std::string& deviceToken);
    // Offers a newer version in an alert, at most once an instance (a launch).
    void checkUpdate();

    // The payment calls, on the payment base address. The profile (signed GET,
    // no realm) goes to tempBlock: the parsed body, or an error whose domain is
    // the whole body (code -1) when it is not JSON, or the transport's error.
    void payProfileWithBlock(SdkCompletion completion);
    // Plain GET of "paymentprofile/help" with the version as an encoded query
    // value: the parsed body on 200 to 299, else the error.
    void payProfileHelpWithVersion(const std::string& version, SdkCompletion completion);
    // A new order (signed POST, the payment base address as realm); its
    // completion replaces chargeBlock. Every answer, whatever its status, goes to
    // chargeBlock and then to the order hand-off; a transport failure reaches
    // nobody. The card form adds "card_no" and "card_pwd", which are never logged
    // or kept.
    void createPaymentsWithServerid(const std::string& serverId, float price, const std::string& productName,
                                    const std::string& extraInfo, const std::string& paymethod,
                                    SdkCompletion completion);
    void createPaymentsWithServerid(const std::string& serverId, float price, const std::string& productName,
                                    const std::string& extraInfo, const std::string& paymethod,
                                    const std::string& cardNO, const std::string& cardPWD, SdkCompletion completion);
    // "%.0f" of the clock's seconds since the epoch times 10000: a new text every
    // tenth of a millisecond (the platform clock counts whole milliseconds).
    static std::string productid();
    // The shortest decimal text that reads back as the same float ("6" for 6,
    // "12.5", "0.1").
    static std::string priceText(float price);
    // Where order replies go (null: nowhere): the payment centre installs one
    // that calls its shared page's selected item's payMethod->showPayWithOrder
    // with the order id, the page and the info. Kept outside the shared
    // instance, so resetForTesting leaves it.
    static void setOrderHandOff(SdkOrderHandOff handOff);
    // An order reply's body read as its completion and channel take it: reply
    // the parsed body (null when it is not JSON), info its "result" object (null
    // when it has none or it is no object), and the order id, "result" -> "id"
    // as text. Logs the reply's summary, never its payment address.
    static std::string orderOf(const std::string& body, nlohmann::json& reply, nlohmann::json& info);

    void alertClickedButtonAtIndex(int tag, int buttonIndex) override;

    // The plain client's User-Agent, made once with the instance.
    const std::string& sdkUserAgent() const { return m_plainAgent; }

    // The token a QQ finishing's failing address carries: its path,
    // percent-decoded and split at "|", starts with "/tencent/ok" and ends with a
    // JSON text holding "token_key" and "token_secret". False otherwise.
    static bool tokenFromQQAddress(const std::string& address, OAToken& out);

    ~NetManager();

private:
    NetManager();
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    typedef std::function<void(int status, const std::string& body)> Finished;
    typedef std::function<void(const SdkHttpReply& reply)> Failed;
    void sendSigned(const std::string& method, const std::string& url, const OAToken* signToken,
                    const std::string& realm, const OAParameters& parameters, bool covered, Finished finished,
                    Failed failed);
    void sendPlain(const std::string& method, const std::string& path, const OAParameters& parameters,
                   std::function<void(const SdkHttpReply& reply)> done);

    void requestToken();
    void authenticate();
    void accessToken();
    void openIdSession();
    void finishLoginWithToken(const nlohmann::json& result);
    static void failTo(const SdkCompletion& completion, const SdkHttpReply& reply);
    void postBinding(const OAParameters& parameters);
    // Signed with the OAuth pairs only, then the second signature over the
    // parameters as set.
    void sendPayment(const std::string& method, const std::string& url, const std::string& realm,
                     const OAParameters& parameters, Finished finished, Failed failed);
    void sendOrder(const OAParameters& parameters, SdkCompletion completion);

    std::string m_plainAgent;
    bool m_bUpdateOffered = false; // the update alert was shown this launch
};
