// The random players with the find panel and the friend requests on the real
// client against the stand-in: the offered players without repeats, a row's add
// and add all with their requests, toasts and the applied uins' fate after a
// failed and a successful reply; accept, accept all and refuse all; the request
// toast from the team view; the seen marks of the back button; the find panel's
// box, checks, look-up and close. One started client per case.
#include "friend_screen.h"

#include <map>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "EditBoxPrompt.h"
#include "FriendFindPanel.h"
#include "FriendLandscapeItem.h"
#include "FriendMainScene.h"
#include "FriendRandomScene.h"
#include "FriendRequesterScene.h"
#include "List.h"
#include "NoticeMsg.h"

namespace friendtest {
namespace {

class FriendRandomTest : public FriendScreen {
protected:
    FriendRandomScene* randomScene() { return screen.currentScene<FriendRandomScene>(SCENE_FRIEND_RANDOM); }
    FriendRequesterScene* requestScene() { return screen.currentScene<FriendRequesterScene>(SCENE_FRIEND_REQUESTER); }
    // As the friend list opens it: a new set of players, the search cleared.
    FriendRandomScene* openRandom(const std::vector<ORVL::THotDataInfo>& offered) {
        // The reply has to be queued before the scene is shown, because showing it with these
        // parameters already sends the request that takes it.
        queueBare(CMD_RANDOM_GET_LIST, offered);
        TScenePara para;
        para.arg = 1;
        para.arg2 = 1;
        screen.showScene(SCENE_FRIEND_RANDOM, &para, true);
        screen.tick();
        // EXPECT is needed here, since a fatal ASSERT can only leave a function that returns void.
        // The cases check the returned pointer instead.
        EXPECT_TRUE(settle());
        return randomScene();
    }
    // Does not settle or queue a reply, unlike openRandom. A case fills m_vFriendRequests itself
    // and relies on the personal-message stamp being fresh, as start() leaves it, so that the rows
    // come from that data.
    FriendRequesterScene* openRequests(const TScenePara* para = nullptr) {
        screen.showScene(SCENE_FRIEND_REQUESTER, para, true);
        screen.tick();
        return requestScene();
    }
    // Keeps the row order, so comparing the result with a vector checks order and repeats as well
    // as membership. The cast is unchecked: pass only a list whose rows are FriendLandscapeItem.
    static std::vector<std::string> uids(List* list) {
        std::vector<std::string> out;
        for (Component* c : list->getList())
            out.push_back(static_cast<FriendLandscapeItem*>(c)->m_stHotData.uid);
        return out;
    }
    // The same reduction to uids for the offer held in the data, which may contain a repeat that
    // the rows leave out.
    static std::vector<std::string> offered(const std::vector<ORVL::THotDataInfo>& players) {
        std::vector<std::string> out;
        for (const ORVL::THotDataInfo& p : players)
            out.push_back(p.uid);
        return out;
    }
    void tapRow(List* list, size_t i, int tag) {
        // Checked before the index is used, as reading past the end would be undefined. The fatal
        // failure leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_LT(i, list->getList().size());
        ASSERT_NO_FATAL_FAILURE(tapCell(list, static_cast<FriendLandscapeItem*>(list->getList()[i]), tag));
    }
    // Adding, accepting and refusing all use this one command, and the pair of mode and target
    // value tells them apart: an add is true with true, an accept false with true, a refusal true
    // with false.
    ORVL::TFriendProcRequestParamIn lastProc() {
        return lastRecord<ORVL::TFriendProcRequestParamIn>(CMD_FRIEND_PROC_REQUEST);
    }
    bool panelShown(FriendRandomScene* s) { return s->getPopComponentIndexOf(s->m_pFindPanel) >= 0; }
    // Counts entries rather than asking for an index, because an index would look the same if the
    // panel had been pushed twice.
    int panelsOnTop(FriendRandomScene* s) {
        int n = 0;
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            n += s->getPopComponent(i) == s->m_pFindPanel ? 1 : 0;
        return n;
    }
    std::string boxText(FriendFindPanel* p) {
        int n = 0;
        const char* t = p->m_pIdEdit->getText(n);
        // A null text reads as empty, since building a std::string from a null pointer is
        // undefined.
        return t != nullptr ? t : "";
    }
    // The box lies in the panel and the panel in the scene, so the panel's position is passed as
    // the offset for the tap.
    void typeId(FriendFindPanel* p, const std::string& id) {
        ASSERT_TRUE(screen.typeInto(p->m_pIdEdit, id, p->getX(), p->getY())) << screen.error();
        screen.tick();
    }
    void tapPanel(FriendFindPanel* p, int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(p, tag, p->getX(), p->getY())); }
    // The find button, the panel closed first where it is open (it takes every tap while shown).
    void openFind(FriendRandomScene* s) {
        if (panelShown(s))
            ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pFindPanel, FriendFindPanel::kCloseTag));
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kFindTag));
        ASSERT_TRUE(panelShown(s));
    }
};

using FriendRandom = FriendRandomTest;
using FriendRequests = FriendRandomTest;
using FriendFind = FriendRandomTest;

// The offer holds six entries with 5832 twice, which gives five rows. The blocks then follow the
// applied uins: they pile up over taps without a request and over failed replies, and are removed
// together at the first reply with code 0.
TEST_F(FriendRandom, OfferedPlayersListOnceAndApplicationsLeaveThemWithTheNextSuccessfulReply) {
    ASSERT_NO_FATAL_FAILURE(start());
    // start() does not make the friend list a placeholder. This case needs one, because its last
    // step goes there and reads the parameters it was shown with.
    SceneRegistry::registerScene(SCENE_FRIEND_MAIN, {});
    FriendRandomScene* s = openRandom(F::randomPlayers(uid()));
    ASSERT_NE(s, nullptr);
    List* list = s->m_pRowList;
    {
        SCOPED_TRACE("64 with the waiting indicator; a player offered twice gets one row");
        ASSERT_EQ(sent(CMD_RANDOM_GET_LIST), 1u);
        EXPECT_EQ(lastRecord<ORVL::TFriendGetRandomListParamIn>(CMD_RANDOM_GET_LIST).uid, uid());
        EXPECT_EQ(uids(list), (std::vector<std::string>{"5831", "5832", uid(), "5833", "5834"}));
        EXPECT_EQ(text(static_cast<FriendLandscapeItem*>(list->getList()[0])->m_pNickText), "黄药师");
    }
    {
        SCOPED_TRACE("the row of the player's own id: the toast, nothing sent");
        hideToast();
        // Row 2 is the player's own id. No request goes out, but the tap still counts as applied,
        // which shows two blocks later when 10001 leaves the rows.
        ASSERT_NO_FATAL_FAILURE(tapRow(list, 2, FriendLandscapeItem::kAddTag));
        EXPECT_EQ(toast(), "不能加自己为好友");
        EXPECT_TRUE(idle());
        EXPECT_EQ(sent(CMD_FRIEND_PROC_REQUEST), 0u);
    }
    {
        SCOPED_TRACE("an add refused by the server: the error dialog, the player stays offered");
        // Command 59 is answered with the same record as the friend list, so the helper for 58
        // serves here with another command and status 1003.
        queueFriends({}, {}, 1003, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapRow(list, 1, FriendLandscapeItem::kAddTag));
        // Has to be read before settle(), while the request is still queued or running; afterwards
        // there is no task left to inspect.
        EXPECT_TRUE(queuedWithWaiting(CMD_FRIEND_PROC_REQUEST));
        ASSERT_TRUE(settle());
        const auto add = lastProc();
        EXPECT_EQ(add.uid, uid());
        EXPECT_TRUE(add.mode);
        // Only the tapped row is sent. The own id, tapped in the block before, is not carried
        // along.
        EXPECT_EQ(add.targets, (std::map<std::string, bool>{{"5832", true}}));
        EXPECT_TRUE(okShown(s));
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
        // 5832 stays listed after the failure but is still remembered as applied, so the next
        // success removes it too.
        EXPECT_EQ(uids(list).size(), 5u);
    }
    {
        SCOPED_TRACE(
            "the next add's code 0: every applied player (the own id's row too) leaves the offer and the rows");
        queueFriends({}, {}, 0, CMD_FRIEND_PROC_REQUEST);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(list, 0, FriendLandscapeItem::kAddTag));
        ASSERT_TRUE(settle());
        // The request names 5831 alone, yet three entries go with its reply: 5831, the first 5832
        // and the own id. Six offers less three leaves the three checked below.
        EXPECT_EQ(lastProc().targets, (std::map<std::string, bool>{{"5831", true}}));
        EXPECT_EQ(toast(), "好友申请已成功发出");
        // The first of the two offers of 5832 goes; its repeat still lists once.
        EXPECT_EQ(offered(data->m_vRandomFriends), (std::vector<std::string>{"5832", "5833", "5834"}));
        EXPECT_EQ(uids(list), (std::vector<std::string>{"5832", "5833", "5834"}));
        // The memory is emptied with the removal. If it were kept, a later success would remove
        // the repeated 5832, which is still on offer.
        EXPECT_TRUE(s->m_vAppliedUins.empty());
    }
    {
        SCOPED_TRACE("add all: every row, one 59 with the waiting indicator");
        queueFriends({}, {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kAddAllTag));
        EXPECT_TRUE(queuedWithWaiting(CMD_FRIEND_PROC_REQUEST));
        ASSERT_TRUE(settle());
        const auto all = lastProc();
        EXPECT_TRUE(all.mode);
        // The targets come from the rows left after the previous block, so the own id is no longer
        // among them.
        EXPECT_EQ(all.targets, (std::map<std::string, bool>{{"5832", true}, {"5833", true}, {"5834", true}}));
        EXPECT_TRUE(list->getList().empty());
        SCOPED_TRACE("add all on an empty list: the toast, nothing sent");
        hideToast();
        // A baseline is taken because earlier blocks have already sent this command; only an
        // unchanged count shows that the tap sent nothing.
        const size_t before = sent(CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kAddAllTag));
        EXPECT_EQ(toast(), "暂时没有用户");
        EXPECT_TRUE(idle());
        EXPECT_EQ(sent(CMD_FRIEND_PROC_REQUEST), before);
    }
    {
        SCOPED_TRACE("the refresh button asks a new set; a failed 64 keeps the rows");
        // Add all has emptied the list, so this refill also supplies the five rows that the failed
        // refresh must keep and that the team tap uses.
        queueBare(CMD_RANDOM_GET_LIST, F::randomPlayers(uid()));
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kRefreshTag));
        EXPECT_TRUE(queuedWithWaiting(CMD_RANDOM_GET_LIST));
        ASSERT_TRUE(settle());
        EXPECT_EQ(uids(list).size(), 5u);
        // The failed reply carries an empty list on purpose: had it been applied despite the
        // status, the count below would be 0 and not 5.
        queueBare(CMD_RANDOM_GET_LIST, std::vector<ORVL::THotDataInfo>(), 1003);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kRefreshTag));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(okShown(s));
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
        EXPECT_EQ(uids(list).size(), 5u);
    }
    {
        SCOPED_TRACE("a row's team: 60 when not cached, the team view in mode 3 when cached");
        // Row 1 is 5832 in the refilled list. With its team cached, the tap opens the team view
        // directly and no reply has to be queued.
        cacheTeam("5832");
        ASSERT_NO_FATAL_FAILURE(tapRow(list, 1, FriendLandscapeItem::kTeamTag));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 3);
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
        // Compares the pointer, so going back must show the same scene object with its state, not
        // a newly built one.
        ASSERT_EQ(randomScene(), s);
        EXPECT_EQ(uids(list).size(), 5u) << "back without parameters: shown as it was, nothing asked";
        EXPECT_TRUE(idle());
        SCOPED_TRACE("the back button shows the friend list, pushed");
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kFriendListTag));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FRIEND_MAIN);
        EXPECT_FALSE(placeholder()->hasShownPara());
    }
}

// The blocks shrink one request list: three requesters, two after the accept, still two after the
// refused answer, none after refuse all. The later blocks fill the data again for the toast, the
// seen marks and the team view.
TEST_F(FriendRequests, AnswersGoOutAsOne59TheirReplyRebuildsAndTheBackButtonMarksThemSeen) {
    ASSERT_NO_FATAL_FAILURE(start());
    data->m_vFriendRequests = F::requests();
    FriendRequesterScene* s = openRequests();
    ASSERT_NE(s, nullptr);
    List* list = s->m_pRowList;
    // The first two ids do not fit a signed 32-bit integer: 2147483648 is one above its maximum
    // and 4294967295 is the largest unsigned value. They must come through as text unchanged.
    ASSERT_EQ(uids(list), (std::vector<std::string>{"2147483648", "4294967295", "5821"}));
    {
        SCOPED_TRACE(
            "accept: {uid, false, {uin: true}} with the waiting indicator; code 0 rebuilds, toasts, zeroes the stamp");
        std::vector<ORVL::THotDataInfo> left = F::requests();
        // Index 1 is 4294967295, the row accepted below. The reply carries the remaining requests
        // in full, and the scene rebuilds its rows from that.
        left.erase(left.begin() + 1);
        queueFriends(F::friends(1), left, 0, CMD_FRIEND_PROC_REQUEST);
        hideToast();
        // Guards the check for zero further down, which would prove nothing if the stamp had been
        // zero from the start.
        ASSERT_NE(data->m_nStampPersonalMsg, 0);
        ASSERT_NO_FATAL_FAILURE(tapRow(list, 1, FriendLandscapeItem::kAcceptTag));
        EXPECT_TRUE(queuedWithWaiting(CMD_FRIEND_PROC_REQUEST));
        ASSERT_TRUE(settle());
        const auto accept = lastProc();
        EXPECT_EQ(accept.uid, uid());
        EXPECT_FALSE(accept.mode);
        EXPECT_EQ(accept.targets, (std::map<std::string, bool>{{"4294967295", true}}));
        EXPECT_EQ(uids(list), (std::vector<std::string>{"2147483648", "5821"}));
        EXPECT_EQ(toast(), "成功处理申请请求");
        EXPECT_EQ(data->m_nStampPersonalMsg, 0);
        EXPECT_TRUE(checkNeedRefresh(*data, REFRESH_PERSONAL_MSG, 0)) << "the next read asks again";
    }
    {
        SCOPED_TRACE("a refused answer: the dialog, the rows and the stamp kept");
        // The accept has just zeroed the stamp. It is set again so that the last check of this
        // block can tell a kept stamp from a cleared one.
        updateRefreshTime(*data, REFRESH_PERSONAL_MSG);
        queueFriends({}, {}, 1003, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRequesterScene::kAcceptAllTag));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(lastProc().mode);
        EXPECT_EQ(lastProc().targets, (std::map<std::string, bool>{{"2147483648", true}, {"5821", true}}));
        EXPECT_TRUE(okShown(s));
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
        EXPECT_EQ(uids(list).size(), 2u);
        EXPECT_NE(data->m_nStampPersonalMsg, 0);
    }
    {
        SCOPED_TRACE("refuse all: true with every requester false; then the empty list toasts for both");
        queueFriends(F::friends(1), {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRequesterScene::kRefuseAllTag));
        EXPECT_TRUE(queuedWithWaiting(CMD_FRIEND_PROC_REQUEST));
        ASSERT_TRUE(settle());
        EXPECT_TRUE(lastProc().mode);
        EXPECT_EQ(lastProc().targets, (std::map<std::string, bool>{{"2147483648", false}, {"5821", false}}));
        EXPECT_TRUE(list->getList().empty());
        const size_t before = sent(CMD_FRIEND_PROC_REQUEST);
        for (int tag : {FriendRequesterScene::kAcceptAllTag, FriendRequesterScene::kRefuseAllTag}) {
            // Hidden on each round, so that the toast read next belongs to this button and not to
            // the one before.
            hideToast();
            ASSERT_NO_FATAL_FAILURE(tapScene(s, tag));
            EXPECT_EQ(toast(), "暂时没有申请");
        }
        EXPECT_TRUE(idle());
        EXPECT_EQ(sent(CMD_FRIEND_PROC_REQUEST), before);
    }
    {
        SCOPED_TRACE("shown from the team view with a text in extra: toasted once, not again without parameters");
        const std::string confirmation = "成功将花无缺加为好友";
        TScenePara para;
        // The field takes a pointer to a non-const string, hence the cast. The string is a local
        // of this block and outlives the calls that show the scene.
        para.extra = const_cast<std::string*>(&confirmation);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        hideToast();
        openRequests(&para);
        EXPECT_EQ(toast(), confirmation);
        hideToast();
        // Leaves the scene and shows it again without parameters. The empty toast below then means
        // the text was not kept from the first showing.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        openRequests();
        EXPECT_EQ(toast(), "");
    }
    {
        SCOPED_TRACE("three unseen requesters: the back key marks nothing, the back button hides the list's badge");
        // The successful refusal above cleared the stamp as any handled request does, so it is
        // renewed for the requests set here to count as current. Erasing the marks makes all three
        // unseen, which gives the count of 3.
        updateRefreshTime(*data, REFRESH_PERSONAL_MSG);
        data->m_vFriendRequests = F::requests();
        data->m_mapLocalConfig.erase("newFriend");
        EXPECT_EQ(data->getNewFriendCnt(), 3);
        openRequests();
        screen.pressKey(4);
        screen.tick();
        // Still 3 after the key, so the marking hangs on the back button alone and not on leaving
        // the scene.
        EXPECT_EQ(data->getNewFriendCnt(), 3);
        openRequests();
        ASSERT_NO_FATAL_FAILURE(tapScene(requestScene(), FriendRequesterScene::kBackTag));
        // The real friend list this time, as this case registers no placeholder for it; its badge
        // and count text can therefore be read.
        auto* friends = screen.currentScene<FriendMainScene>(SCENE_FRIEND_MAIN);
        ASSERT_NE(friends, nullptr) << "the friend list, pushed";
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_FRIEND_MAIN);
        EXPECT_FALSE(shown(friends, FriendMainScene::kNewReqBadgeTag));
        EXPECT_FALSE(friends->m_pNewReqCountText->isVisible());
        const auto& marks = data->m_mapLocalConfig.at("newFriend");
        // The marks are keyed by int32_t while the uid is unsigned. The 32 bits of 4294967295 are
        // all set, which read as signed is -1, so the lookup goes through uidMarkKey rather than a
        // plain number conversion.
        int32_t high = 0;
        ASSERT_TRUE(CommData::uidMarkKey("4294967295", high));
        ASSERT_EQ(marks.count(high), 1u);
        EXPECT_EQ(marks.at(high), 0) << "marked seen under its 32 bits";
        SCOPED_TRACE("a new request from one of them does not show the badge again");
        // One of the three requesters marked above. Going home and back makes the friend list show
        // itself anew with this request in the data.
        data->m_vFriendRequests = {F::requests()[0]};
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        screen.showScene(SCENE_FRIEND_MAIN, nullptr, true);
        screen.tick();
        EXPECT_FALSE(shown(friends, FriendMainScene::kNewReqBadgeTag));
        EXPECT_EQ(data->getNewFriendCnt(), 0);
    }
    {
        SCOPED_TRACE("a requester's team: the team view in mode 2");
        openRequests();
        // The data now holds a single request, from 2147483648, so row 0 is that player and the
        // cached team spares a request.
        cacheTeam("2147483648");
        ASSERT_NO_FATAL_FAILURE(tapRow(requestScene()->m_pRowList, 0, FriendLandscapeItem::kTeamTag));
        EXPECT_TRUE(idle());
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 2);
    }
}

// Works through the panel from the outside in: opening and the box, the ids refused locally, then
// look-ups answered by the reply, by the cache, or by neither. The search id a look-up leaves in
// the scene is used by later blocks.
TEST_F(FriendFind, ThePanelChecksTheIdLooksItUpAndTheSceneShowsTheOneFoundRow) {
    ASSERT_NO_FATAL_FAILURE(start());
    FriendRandomScene* s = openRandom(F::randomPlayers(uid()));
    ASSERT_NE(s, nullptr);
    FriendFindPanel* p = s->m_pFindPanel;
    ASSERT_NE(p, nullptr);
    {
        SCOPED_TRACE("opened twice: one panel, an empty box each time, the box's settings");
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        // Typed only so that the second opening has something to clear. openFind closes the panel
        // first and then opens it again.
        ASSERT_NO_FATAL_FAILURE(typeId(p, "5841"));
        EXPECT_EQ(boxText(p), "5841");
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        EXPECT_EQ(panelsOnTop(s), 1);
        EXPECT_EQ(boxText(p), "");
        EXPECT_TRUE(s->m_bPopMaskEnabled);
        EXPECT_EQ(p->getX(), (s->getWidth() - p->getWidth()) / 2);
        EXPECT_EQ(p->getY(), (s->getHeight() - p->getHeight()) / 2);
        CABase* place = p->getBaseInLayout(0, FriendFindPanel::kIdBase);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(p->m_pIdEdit->getHeight(), place->getHeight() - 6);
    }
    {
        SCOPED_TRACE("at most 10 characters, an unsigned 32-bit id: an 11th is refused by the box");
        CCEditBox* box = p->m_pIdEdit;
        // The centre of the box in scene coordinates: panel offset plus box offset plus half the
        // size. The tap opens the prompt that typeText needs.
        screen.tap(p->getX() + box->getX() + box->getWidth() / 2, p->getY() + box->getY() + box->getHeight() / 2);
        ASSERT_NE(box->getImpl()->getPrompt(), nullptr);
        screen.typeText("4294967295");
        // Typed apart from the first ten, so a refusal must drop this character and leave the
        // ten-digit 4294967295 as it was.
        screen.typeText("9", true);
        screen.tick();
        EXPECT_EQ(boxText(p), "4294967295");
    }
    struct Refusal {
        const char* id;
        const char* toast;
    };
    // An empty box and the player's own id, 10001. Both are refused on the client, so no reply is
    // queued for them.
    for (const Refusal& r : {Refusal{"", "请输入好友的ID"}, Refusal{"10001", "不能添加自己为好友"}}) {
        SCOPED_TRACE(r.toast);
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        // Nothing is typed for the empty id; the case relies on the box being cleared when the
        // panel opens.
        if (*r.id != '\0')
            ASSERT_NO_FATAL_FAILURE(typeId(p, r.id));
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapPanel(p, FriendFindPanel::kFindTag));
        EXPECT_EQ(toast(), r.toast);
        EXPECT_TRUE(panelShown(s)) << "the panel stays";
        EXPECT_TRUE(idle());
    }
    {
        SCOPED_TRACE("a look-up: 69 {[id]} with the waiting indicator, the panel closed, the found row alone");
        ORVL::TBatchGetHotDataParamOut found;
        found.players = {F::searched()};
        found.uids = {F::kSearchedUid};
        queueRecord(CMD_GET_HOT_DATA, found);
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        ASSERT_NO_FATAL_FAILURE(typeId(p, F::kSearchedUid));
        ASSERT_NO_FATAL_FAILURE(tapPanel(p, FriendFindPanel::kFindTag));
        // Checked before settle(): the panel closes with the tap and does not wait for the reply.
        EXPECT_FALSE(panelShown(s));
        EXPECT_TRUE(queuedWithWaiting(CMD_GET_HOT_DATA));
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TBatchGetHotDataParamIn>(CMD_GET_HOT_DATA).uids,
                  (std::vector<std::string>{F::kSearchedUid}));
        EXPECT_EQ(uids(s->m_pRowList), (std::vector<std::string>{F::kSearchedUid}));
        EXPECT_EQ(s->m_sSearchUin, F::kSearchedUid);
    }
    {
        SCOPED_TRACE("add all with the searched player shown applies to that player only");
        queueFriends({}, {}, 0, CMD_FRIEND_PROC_REQUEST);
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kAddAllTag));
        ASSERT_TRUE(settle());
        // The random offer fetched at the start is not sent along, although add all without a
        // search takes the whole list.
        EXPECT_EQ(lastProc().targets, (std::map<std::string, bool>{{F::kSearchedUid, true}}));
    }
    {
        SCOPED_TRACE("cached from the earlier look-up: found although the new reply carries no record");
        // An empty record with a successful status. The row can then only come from what the first
        // look-up stored.
        queueRecord(CMD_GET_HOT_DATA, ORVL::TBatchGetHotDataParamOut());
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        ASSERT_NO_FATAL_FAILURE(typeId(p, F::kSearchedUid));
        ASSERT_NO_FATAL_FAILURE(tapPanel(p, FriendFindPanel::kFindTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(uids(s->m_pRowList), (std::vector<std::string>{F::kSearchedUid}));
    }
    {
        SCOPED_TRACE("an id above INT32_MAX: sent as typed and found");
        // Fits unsigned but not signed 32 bits; forced through int32_t it would become -1294967295
        // and match neither the request nor the row.
        const std::string far = "3000000001";
        ORVL::TBatchGetHotDataParamOut found;
        found.players = {F::player(far, "远客", 40)};
        found.uids = {far};
        queueRecord(CMD_GET_HOT_DATA, found);
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        ASSERT_NO_FATAL_FAILURE(typeId(p, far));
        ASSERT_NO_FATAL_FAILURE(tapPanel(p, FriendFindPanel::kFindTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TBatchGetHotDataParamIn>(CMD_GET_HOT_DATA).uids, (std::vector<std::string>{far}));
        EXPECT_EQ(uids(s->m_pRowList), (std::vector<std::string>{far}));
    }
    {
        SCOPED_TRACE("an id no list knows: the toast and an empty list");
        queueRecord(CMD_GET_HOT_DATA, ORVL::TBatchGetHotDataParamOut());
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        ASSERT_NO_FATAL_FAILURE(typeId(p, "99999999"));
        // Clears older toasts, so the text read below has to come from this failed look-up.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapPanel(p, FriendFindPanel::kFindTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(toast(), "没有找到该玩家信息");
        // The row of the look-up before, 3000000001, must go as well; a search without a result
        // does not fall back to the old rows.
        EXPECT_TRUE(s->m_pRowList->getList().empty());
    }
    {
        SCOPED_TRACE("tag 3 closes and keeps the search id; the refresh button clears it");
        ASSERT_NO_FATAL_FAILURE(openFind(s));
        ASSERT_NO_FATAL_FAILURE(tapPanel(p, FriendFindPanel::kCloseTag));
        EXPECT_FALSE(panelShown(s));
        // Left by the failed look-up in the block before. Closing the panel without a search must
        // not touch it.
        EXPECT_EQ(s->m_sSearchUin, "99999999");
        EXPECT_TRUE(idle());
        queueBare(CMD_RANDOM_GET_LIST, F::randomPlayers(uid()));
        ASSERT_NO_FATAL_FAILURE(tapScene(s, FriendRandomScene::kRefreshTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(s->m_sSearchUin, "");
        // With the search id cleared the scene lists the offer again: six entries, five rows.
        EXPECT_EQ(uids(s->m_pRowList).size(), 5u);
    }
}

} // namespace
} // namespace friendtest
