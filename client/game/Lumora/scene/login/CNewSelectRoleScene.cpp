/*
 * Drives the pop-up through a chain of deferred steps. show() arms a flag, showNotify() consumes
 * it to slide the heads in, and the end of that slide selects head 0; a selection comes back
 * through updateRoleAttribute(), which restarts the picture and description animation. Taps arrive
 * in itemAction(), which sends the create or the configuration request depending on
 * m_bConfigPending, and execute() sets that flag from the replies. The running actions refer to
 * the description animations, so actions must be stopped before those are deleted.
 */
#include "CNewSelectRoleScene.h"

#include <memory>

#include "CAction.h"
#include "CCActions.h"
#include "CCEditBoxImplLinux.h"
#include "CCMaskResizeAction.h"
#include "CProject.h"
#include "CSelectRolePanel.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LoginRequest.h"
#include "ProtocolTransfer.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

enum : int {
    // Compared in itemAction() with the m_nType of the tapped sprite, not with its sprite number.
    kTagOk = 0,
    kTagNextName = 3,
};

// Layer-0 bases of the panel's scene.
const int kEditBase = 2;
const int kHeadPanelBase = 4;
const int kDescBaseA = 5;
const int kDescBaseB = 6;
// Sprites of the panel's scene.
const int kPictureOne = 1;
const int kPictureTwo = 2;
const int kPortraitSprite = 4;
const int kSecondIconSprite = 5;
const int kFirstIconSprite = 6;
const int kThirdIconSprite = 7;
const int kSpriteCount = 8;

const float kEntranceSeconds = 0.5f;
const float kFadeSeconds = 0.2f;
const float kUnrollSeconds = 0.4f;
const int kEditHeight = 20;
const uint32_t kWhite = 0xFFFFFFFF;
const uint32_t kOwnerMask = 0xA0000000;

// The row index is the head index given to updateRoleAttribute(), so the order must match the
// heads. Head 2 takes {10003, 2, 0, 900}: sprite 6 shows frame 2, sprites 5 and 7 show frame 0,
// and object 900 supplies the descriptions.
const tag_RoleData kRoles[] = {
    {10001, 1, 2, 898}, {10002, 0, 1, 899}, {10003, 2, 0, 900},
    {10004, 1, 2, 901}, {10005, 0, 1, 902}, {10006, 2, 0, 903},
};

} // namespace

CNewSelectRoleScene::CNewSelectRoleScene(SceneBase* owner, CProject* project) : SceneBase(project), m_pOwner(owner) {
    setProject(project);
    // Must come before the first sprite() or baseRect() call, since both read the loaded scene.
    loadMapScene(kStudioScene);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    for (int n = 0; n < kSpriteCount; ++n) {
        if (sprite(n) == nullptr) {
            appLog("CNewSelectRoleScene: studio scene %d has no sprite %d\n", kStudioScene, n);
        }
    }
    m_nDescHeightA = baseRect(kDescBaseA).geth();
    m_nDescHeightB = baseRect(kDescBaseB).geth();

    const orect heads = baseRect(kHeadPanelBase);
    m_pHeadPanel = new CSelectRolePanel(project, this);
    // Starts one panel height below its base, where the entrance slide begins.
    m_pHeadPanel->setPosition(heads.left, heads.top + heads.geth());
    append(m_pHeadPanel);

    const orect edit = baseRect(kEditBase);
    m_pEditBox = CCEditBox::create(osize(edit.getw(), edit.geth()), 1);
    m_pEditBox->setActionListener(this);
    m_pEditBox->setPosition(edit.left, edit.top);
    m_pEditBox->setSize(osize(edit.getw(), kEditHeight));
    // The base's height serves as the font size; the box itself is kEditHeight high.
    m_pEditBox->setFontSize(edit.geth());
    m_pEditBox->setFontColor(kWhite);
    m_pEditBox->setPlaceHolder("请输入昵称");
    m_pEditBox->setPlaceholderFontColor(kWhite);
    m_pEditBox->setMaxLength(kMaxNickLength);
    m_pEditBox->setInputMode(EDIT_BOX_INPUT_MODE_PLAIN);
    m_pEditBox->setReturnType(KEYBOARD_RETURN_DONE);
    m_pEditBox->setDelegate(this);
    // Needs the box to exist, and uses up a suggestion: the next-name button continues with the
    // one after it.
    setNickText(getRandomGenName());
    append(m_pEditBox);

    for (int n : {kFirstIconSprite, kSecondIconSprite, kPortraitSprite}) {
        if (CSprite* s = sprite(n)) {
            s->setFocusable(false);
            s->setAlpha(0.0f);
        }
    }
    for (int n : {kPictureTwo, kPictureOne}) {
        if (CSprite* s = sprite(n)) {
            s->setAlpha(0.0f);
        }
    }
    // Stays opaque, unlike the sprites above: no fade covers it, so only its frame changes with
    // the role.
    if (CSprite* s = sprite(kThirdIconSprite)) {
        s->setFocusable(false);
    }
    initRoleData();
}

CNewSelectRoleScene::~CNewSelectRoleScene() {
    // Both sets of actions stop first: the heads' slide calls back into this object, and the
    // panel's own sequence works on the descriptions deleted next. Each child is removed from the
    // window before it is deleted, so the window keeps no pointer to freed memory.
    m_pHeadPanel->remvoveAllActions();
    remvoveAllActions();
    dropDescriptions();
    remove(m_pEditBox);
    delete m_pEditBox;
    remove(m_pHeadPanel);
    delete m_pHeadPanel;
}

CSprite* CNewSelectRoleScene::sprite(int number) {
    // The cast also yields null for a node that is not a CSprite, so callers need only the one
    // test.
    return m_pScene != nullptr ? dynamic_cast<CSprite*>(m_pScene->GetSprite(number)) : nullptr;
}

orect CNewSelectRoleScene::baseRect(int index) {
    CABase* base = getBaseInLayout(0, index);
    if (base == nullptr) {
        appLog("CNewSelectRoleScene: studio scene %d has no layout base %d\n", kStudioScene, index);
        return orect();
    }
    return orect(opoint(base->getX(), base->getY()), osize(base->getWidth(), base->getHeight()));
}

void CNewSelectRoleScene::initRoleData() {
    m_vRoles.assign(std::begin(kRoles), std::end(kRoles));
}

void CNewSelectRoleScene::show(int) {
    if (m_pOwner == nullptr) {
        return;
    }
    setVisible(true);
    if (m_pOwner->getPopComponentsCount() > 0) {
        m_pOwner->removePopComponent(this);
    }
    m_pOwner->m_bPopMaskEnabled = true;
    m_pOwner->m_nPopMaskColor = kOwnerMask;
    // Set before the panel is added, so that a showNotify() arriving during the add already finds
    // it.
    m_bEntrancePending = true;
    m_pOwner->addPopComponent(this, true);
    // Centres on the owner: an 800 wide owner and a 600 wide panel give x = 100.
    setPosition((m_pOwner->getWidth() - getWidth()) / 2, (m_pOwner->getHeight() - getHeight()) / 2);
}

// Only detaches the panel. Nothing is deleted or reset, so the chosen role and the nickname
// survive until the next show().
void CNewSelectRoleScene::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0) {
        m_pOwner->removePopComponent(this);
    }
}

void CNewSelectRoleScene::showNotify() {
    SceneBase::showNotify();
    if (m_bEntrancePending) {
        m_bEntrancePending = false;
        startEntrance();
    }
}

void CNewSelectRoleScene::startEntrance() {
    const orect heads = baseRect(kHeadPanelBase);
    m_pHeadPanel->remvoveAllActions();
    // The slide below is relative, so the start has to be restored each time. With a base at top
    // 300 and height 100 the panel goes from 400 to 300; without the reset a second show() would
    // carry it on to 200.
    m_pHeadPanel->setPosition(heads.left, heads.top + heads.geth());
    m_pHeadPanel->runAction(
        CCSequence::create(CCEaseExponentialOut::create(CCMoveBy::create(kEntranceSeconds, opoint(0, -heads.geth()))),
                           CCCallFunc::create(this, callfunc_selector(CNewSelectRoleScene::entranceEnded)), nullptr));
}

void CNewSelectRoleScene::entranceEnded() {
    m_pHeadPanel->selectRoleByIndex(0);
}

void CNewSelectRoleScene::showMap(const TScenePara*) {}

// m_nSelectedRole starts at -1, so the first selection of head 0 passes the test. Repeating the
// current head returns early and leaves a running animation undisturbed.
void CNewSelectRoleScene::updateRoleAttribute(int index) {
    if (index == m_nSelectedRole || index < 0 || index >= static_cast<int>(m_vRoles.size())) {
        return;
    }
    m_nSelectedRole = index;
    // Replaces the whole request; the uid, nickname and role id are filled in only when it is
    // sent.
    m_stParam = m_pHeadPanel->getParamInData();
    const tag_RoleData& role = m_vRoles[static_cast<size_t>(index)];

    if (CSprite* s = sprite(kPortraitSprite)) {
        // Portrait frames are used from 1 on: head 0 shows frame 1 and head 5 shows frame 6.
        s->SetSubIndex(index + 1);
    }
    if (CSprite* s = sprite(kSecondIconSprite)) {
        s->SetSubIndex(role.m_nSecondIconFrame);
    }
    if (CSprite* s = sprite(kFirstIconSprite)) {
        s->SetSubIndex(role.m_nFirstIconFrame);
    }
    // Hidden again because the sequence below fades them in; otherwise the new role's frames would
    // show at once.
    for (int n : {kPortraitSprite, kSecondIconSprite, kFirstIconSprite, kPictureTwo, kPictureOne}) {
        if (CSprite* s = sprite(n)) {
            s->setAlpha(0.0f);
        }
    }
    if (CSprite* s = sprite(kThirdIconSprite)) {
        s->SetSubIndex(role.m_nSecondIconFrame);
    }

    // The old sequence has to stop before its descriptions are deleted, as it may still be
    // resizing them.
    remvoveAllActions();
    dropDescriptions();
    m_pDescAnimA = makeDescription(role.m_nDescObjectId, 0, kDescBaseA);
    m_pDescAnimB = makeDescription(role.m_nDescObjectId, 1, kDescBaseB);

    // A missing picture keeps its place in the timing.
    auto fadeIn = [this](int n) -> CCFiniteTimeAction* {
        CSprite* s = sprite(n);
        // The cast gives both branches a common type, which two sibling action classes would lack.
        return s != nullptr
                   ? static_cast<CCFiniteTimeAction*>(CCTargetedAction::create(s, CCFadeIn::create(kFadeSeconds)))
                   : CCDelayTime::create(kFadeSeconds);
    };
    // Strictly one after another, except that the two pictures fade together. Four fades of 0.2 s
    // end at 0.8 s, description A unrolls until 1.2 s and B until 1.6 s.
    runAction(CCSequence::create(
        fadeIn(kPortraitSprite), CCSpawn::create(fadeIn(kPictureTwo), fadeIn(kPictureOne), nullptr),
        fadeIn(kSecondIconSprite), fadeIn(kFirstIconSprite),
        CCMaskResizeAction::create(kUnrollSeconds, m_pDescAnimA, 0.0f, 1.0f, m_nDescHeightA, MASK_CLIP_KEEP_TOP),
        CCMaskResizeAction::create(kUnrollSeconds, m_pDescAnimB, 0.0f, 1.0f, m_nDescHeightB, MASK_CLIP_KEEP_TOP),
        nullptr));
}

// The caller stores the result in a member, and dropDescriptions() later deletes it.
CAction* CNewSelectRoleScene::makeDescription(int objectId, int action, int base) {
    CABase* object = m_pProject != nullptr ? m_pProject->GetObject(objectId, TYPE_SPRITE) : nullptr;
    auto* anim = new CAction(m_pProject);
    anim->CopyFrom(object != nullptr ? object->GetAction(action) : nullptr);
    const orect place = baseRect(base);
    anim->initBound(place.left, place.top, place.getw(), place.geth());
    anim->setClipRectSetting(true);
    anim->setClipRectStartXY(0, 0);
    // Clipping is on, so height 0 keeps the text hidden through the fades until its own unroll
    // begins.
    anim->setHeight(0);
    append(anim);
    return anim;
}

void CNewSelectRoleScene::dropDescriptions() {
    // Walks the addresses of the members so that each can be set to null, which makes a repeated
    // call harmless.
    for (CAction** anim : {&m_pDescAnimA, &m_pDescAnimB}) {
        if (*anim != nullptr) {
            (*anim)->remvoveAllActions();
            remove(*anim);
            delete *anim;
            *anim = nullptr;
        }
    }
}

std::string CNewSelectRoleScene::getRandomGenName() {
    const std::vector<std::string>& names = m_pCommData->m_vRandomNames;
    // Checked before use, so the cursor stays valid even if the list has been replaced by a
    // shorter one. With three names and the cursor at 3, it returns name 0 and leaves the cursor
    // at 1.
    if (m_nNameCursor >= names.size()) {
        m_nNameCursor = 0;
    }
    if (names.empty()) {
        return std::string();
    }
    return names[m_nNameCursor++];
}

bool CNewSelectRoleScene::isNickLegal(const std::string& utf8) {
    int count = 0;
    // The converted buffer is owned here and freed by the array form of unique_ptr. Empty text has
    // nothing to scan and counts as legal.
    std::unique_ptr<unsigned short[]> units(TextUtil::utf8_to_utf16(utf8.c_str(), -1, &count));
    for (int i = 0; units != nullptr && i < count; ++i) {
        if (TextUtil::isspace_unicode(units[static_cast<size_t>(i)])) {
            return false;
        }
    }
    return true;
}

void CNewSelectRoleScene::setNickText(const std::string& utf8) {
    m_pEditBox->setText(CCEditBoxImplLinux::utf8ToGB18030(utf8).c_str());
}

void CNewSelectRoleScene::notice(const char* text) {
    showLoginNotice(*this, text);
}

bool CNewSelectRoleScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item)) {
        return true;
    }
    // This local hides the member function sprite() for the rest of the body.
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || m_pScene == nullptr || sprite == nullptr) {
        return false;
    }
    if (sprite->m_nType == kTagNextName) {
        setNickText(getRandomGenName());
    } else if (sprite->m_nType == kTagOk) {
        // The role already exists in this state, so OK must not send a second create.
        if (m_bConfigPending) {
            requestConfig();
        } else {
            checkAndCreateRole();
        }
    }
    return true;
}

void CNewSelectRoleScene::checkAndCreateRole() {
    if (m_nSelectedRole < 0) {
        notice("请选择一个角色");
        return;
    }
    int units16 = 0;
    const char* boxText = m_pEditBox->getText(units16);
    const std::string nick = CCEditBoxImplLinux::gb18030ToUtf8(boxText != nullptr ? boxText : "");
    const int units8 = TextUtil::cc_utf8_strlen(nick.c_str(), -1);
    if (units8 == 0) {
        notice("请输入昵称!");
        return;
    }
    if (units8 < 2 || units16 > 5 || nick.size() <= 2) {
        notice("昵称长度为3-5个字符!");
        return;
    }
    if (!isNickLegal(nick)) {
        notice("昵称中不能有空格字符!");
        return;
    }
    m_stParam.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    m_stParam.nickName = nick;
    // The index is in range: updateRoleAttribute() stores only valid ones and -1 was turned away
    // above. Ids 10001 to 10006 fit in 16 bits.
    m_stParam.roleId = static_cast<int16_t>(m_vRoles[static_cast<size_t>(m_nSelectedRole)].m_nRoleId);
    queueLoginRequest(*this, nullptr, CMD_CREATE_ROLE, m_stParam, true);
}

void CNewSelectRoleScene::requestConfig() {
    ORVL::TGetVersionByModuleInfoParamIn in;
    in.moduleVersions = m_pCommData->m_stConfData.moduleVersions;
    queueLoginRequest(*this, nullptr, CMD_GET_MODULE_CONFIG, in, true);
}

bool CNewSelectRoleScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload)) {
        return true;
    }
    TTransNotify* notify = loginReplyOf(event, payload);
    if (notify == nullptr) {
        return false;
    }
    // A create request that never got an answer failed as surely as a refused one.
    const bool createFailed =
        notify->cmd == CMD_TRANSFER_FAILED && notify->task != nullptr && notify->task->cmd == CMD_CREATE_ROLE;
    if (notify->cmd == CMD_CREATE_ROLE || createFailed) {
        // A refusal and a failed transfer end alike: the flag is cleared, so the next OK tries to
        // create the role again.
        if (notify->code != 0 || createFailed) {
            // The refusal brought new suggestions: offer the first of them.
            m_bConfigPending = false;
            m_nNameCursor = 0;
            setNickText(getRandomGenName());
        } else {
            // Set before the reply is known, so if the configuration request fails, OK repeats
            // that request and not the create.
            m_bConfigPending = true;
            requestConfig();
        }
        return true;
    }
    if (notify->cmd == CMD_GET_MODULE_CONFIG) {
        if (notify->code != 0) {
            showLoginError(*this, notify->code);
        } else {
            hide();
        }
        return true;
    }
    // Transfer failures of other commands end up here unhandled and leave m_bConfigPending as it
    // was.
    return false;
}

} // namespace tessel
