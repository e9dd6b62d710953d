/*
 * Builds a chain activity page once and then refills it from the configured step. The constructor
 * makes the labels and buttons, refresh fills them on a showing or after a successful claim reply,
 * and handle renews the count-down in between. m_stActiveCf and m_nActiveId are the shared state:
 * refresh sets them together, and the count-down, the claim and the record lookup read them. A
 * claim tap checks the window and the record before it sends the request, and the answer returns
 * through execute, which refreshes the page. Award rows are rebuilt by each refresh and deleted
 * here.
 */
#include "ChainActiveScene.h"

#include <initializer_list>
#include <string>

#include "BeautyActiveItem.h"
#include "CABase.h"
#include "CBuisinessScene.h"
#include "CSprite.h"
#include "ChainPageParts.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "DataTypes.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace chain_active_scene {

const int kGlyphs = 10;
const uint32_t kCountDownColour = 0xFF00FF00u;
const uint32_t kProgressColour = 0xFF382905u;
const uint32_t kGiftNameColour = 0x00EFBBBAu;
const int kGiftNameFont = 16;
const int kCentred = 1;
const int32_t kReachedTarget = 2;
const float kToastSeconds = 2.0f;
// Slightly under one, so that frame times whose sum rounds to just below a second, such as
// 0.999995, still count as a full one.
const float kSecond = 0.99999f;
const int32_t kCharmBoxingPage = 6;

// The action table is the identity: the character at place i of "0123456789" is drawn with action
// i of the sprite. The digit pictures of the object must therefore be stored in the order 0 to 9.
ImageText* newTargetDigits(CProject* project, int object) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(project, object));
    int* actions = new int[kGlyphs];
    for (int i = 0; i < kGlyphs; ++i)
        actions[i] = i;
    auto* digits = new ImageText(new std::string("0123456789"), glyphs, actions, kGlyphs);
    digits->setFocusable(false);
    return digits;
}

// With no layout element the component keeps the position and size it had, so a missing element
// does not stop the page from being built.
void boundTo(Component* c, CABase* base) {
    if (base == nullptr)
        return;
    c->setPosition(base->getX(), base->getY());
    c->setSize(base->getWidth(), base->getHeight());
}

} // namespace chain_active_scene

// The scene is loaded before init looks up its elements. Do not call refresh from here: it needs
// progressText, which is pure virtual in this class, and the derived part does not exist yet
// during this constructor.
ChainActiveScene::ChainActiveScene(CProject* project, SceneBase* hub, const ChainPageMember& member)
    : SceneBase(nullptr), m_pHub(dynamic_cast<CBuisinessScene*>(hub)), m_member(member) {
    setProject(project);
    loadMapScene(m_member.studioScene);
    init();
}

// The award rows never enter the recycle list, so they must be deleted here.
ChainActiveScene::~ChainActiveScene() {
    clear();
}

void ChainActiveScene::init() {
    const int scene = m_member.studioScene;
    StringItem* endLabel =
        newNormalValueString(panelLayoutBase(*this, scene, 0, m_member.endLabelBase), "结束倒计时：");
    m_pCountDownLabel = newNormalValueString(panelLayoutBase(*this, scene, 0, kCountDownBase), "00天00时00分00秒");
    m_pCountDownLabel->setFrontColor(chain_active_scene::kCountDownColour);
    m_pProgressLabel = newNormalValueString(panelLayoutBase(*this, scene, 0, kProgressBase), m_member.initialProgress);
    m_pProgressLabel->setFrontColor(chain_active_scene::kProgressColour);
    m_pGiftNameLabel = newNormalKeyString(panelLayoutBase(*this, scene, 0, kGiftNameBase), "礼包");
    m_pGiftNameLabel->setFrontColor(chain_active_scene::kGiftNameColour);
    m_pGiftNameLabel->setFontHeight(chain_active_scene::kGiftNameFont);
    m_pGiftNameLabel->setAlign(chain_active_scene::kCentred);
    m_pGiftNameLabel->setString("礼包");
    m_pTargetDigits = chain_active_scene::newTargetDigits(getProject(), kDigitsObject);
    chain_active_scene::boundTo(m_pTargetDigits, panelLayoutBase(*this, scene, 0, kTargetBase));
    // These live as long as the page and go to the recycle list, so clear must not delete them.
    // Anything added to this list must be non-null, as append gets it untested.
    for (Component* c : std::initializer_list<Component*>{endLabel, m_pCountDownLabel, m_pProgressLabel,
                                                          m_pGiftNameLabel, m_pTargetDigits}) {
        append(c);
        addToRecycleList(c);
    }
    // Either button may be missing or not be a CSprite; the pointer is then null and no callback
    // is registered. setClaimLook accepts a null button for the same reason.
    m_pGoButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, scene, m_member.goButton));
    if (m_pGoButton != nullptr)
        m_pGoButton->registerItemActionCallback(this, itemaction_selector(ChainActiveScene::goBoxingItemAction));
    m_pClaimButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, scene, kClaimButton));
    if (m_pClaimButton != nullptr)
        m_pClaimButton->registerItemActionCallback(this, itemaction_selector(ChainActiveScene::goGetItemAction));
}

// Each row is detached before it is deleted, so the page never holds a pointer to a destroyed
// child. The vector is emptied last, which makes a second call harmless.
void ChainActiveScene::clear() {
    for (BeautyActiveItem* row : m_vAwardRows) {
        remove(row);
        delete row;
    }
    m_vAwardRows.clear();
}

void ChainActiveScene::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void ChainActiveScene::hideNotify() {
    SceneBase::hideNotify();
}

void ChainActiveScene::showMap(const TScenePara*) {}

// Beyond what the base accepts, an action counts as handled only if its target is this page and
// its source is a sprite, as with the two buttons registered in init.
bool ChainActiveScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

// Rows go first because the new ones are numbered from the size of m_vAwardRows; without the
// clear, a second showing would add none once three were there.
void ChainActiveScene::refresh() {
    clear();
    const CommData& data = *m_pCommData;
    const int32_t id = CBuisinessScene::checkChainActiveOpen(m_member.chainType);
    // zoneStep writes the step only when it finds one, and the id changes only then, so step and
    // id stay a matching pair. If the type has no configured open step, the page goes on showing
    // the former pair.
    if (chainpage::zoneStep(data, id, m_stActiveCf))
        m_nActiveId = id;
    const auto& packets = data.m_stConfData.packetInfos;
    auto packet = packets.find(m_stActiveCf.packetId);
    // For a packet id without an entry, no rows are made and the gift label keeps its previous
    // text.
    if (packet != packets.end()) {
        for (const ORVL::TPacketItemCF& content : packet->second.items) {
            // Rows take elements 3, 4 and 5 in packet order. The limit also keeps a fourth row off
            // element 6, which belongs to the progress label.
            if (m_vAwardRows.size() >= kMaxAwardRows)
                break;
            const int element = kFirstAwardBase + static_cast<int>(m_vAwardRows.size());
            CABase* base = panelLayoutBase(*this, m_member.studioScene, 0, element);
            if (base == nullptr)
                break; // logged; no later row has an element either
            auto* row = new BeautyActiveItem(getProject(), this);
            row->setGrandFather(m_pHub);
            row->bindData(content);
            chain_active_scene::boundTo(row, base);
            append(row);
            m_vAwardRows.push_back(row);
        }
        ORVL::TItemInfoCF gift;
        data.getItemInbfoCF(m_stActiveCf.packetId, gift);
        m_pGiftNameLabel->setString(gift.name.c_str());
    }
    m_pTargetDigits->setString(TextUtil::intToString(m_stActiveCf.targetCount).c_str());
    // This is null when the player has no record for the step. progressText receives it as it is,
    // so every override must cope with null.
    const ORVL::TChainActiveDb* record = chainpage::findRecord(data, m_nActiveId);
    m_pProgressLabel->setString(progressText(record).c_str());

    const int64_t start = chainpage::resolvedTime(data, m_stActiveCf, m_stActiveCf.startTime);
    const int64_t end = chainpage::resolvedTime(data, m_stActiveCf, m_stActiveCf.closeTime);
    const int64_t now = data.getServerNow();
    chainpage::ClaimLook look = chainpage::ClaimLook::Unavailable;
    // Both ends of the window are exclusive: with start 100 and end 200, the times 101 to 199
    // count. The button is enabled only if the record also has state 2 and is unclaimed; a claimed
    // record gives the claimed look inside the window, and everything else the unavailable one.
    if (start < now && now < end && record != nullptr && record->state == chain_active_scene::kReachedTarget)
        look = record->claimed ? chainpage::ClaimLook::Claimed : chainpage::ClaimLook::Enabled;
    chainpage::setClaimLook(m_pClaimButton, look);
}

// The accumulator only decides when to redraw. The text is computed from server time, so dropping
// the fraction on reset causes no drift in the time shown.
void ChainActiveScene::handle(float dt) {
    SceneBase::handle(dt);
    m_fTickAccum += dt;
    if (m_fTickAccum > chain_active_scene::kSecond) {
        m_fTickAccum = 0.0f;
        updateCountDown();
    }
}

// Counts towards countdownTime, not the closeTime that ends the claim window, so the two may run
// out at different moments.
void ChainActiveScene::updateCountDown() {
    const CommData& data = *m_pCommData;
    const int64_t end = chainpage::resolvedTime(data, m_stActiveCf, m_stActiveCf.countdownTime);
    int64_t remaining = end - data.getServerNow();
    // The raw configured value is tested because a relative step adds the profile's createTime: an
    // unset 0 with createTime 1000 would resolve to 1000 and look like a real end. Unset and past
    // ends both show zero.
    if (m_stActiveCf.countdownTime == 0 || remaining < 0)
        remaining = 0;
    m_pCountDownLabel->setString(chainpage::dayClockText(remaining).c_str());
}

// The window and the record are checked again on the tap, since the button's look dates from the
// last refresh and the window may have closed while the page stayed open. The bounds are
// exclusive, as in refresh.
bool ChainActiveScene::goGetItemAction(XAPPNode*, XAPPNode*) {
    const CommData& data = *m_pCommData;
    const int64_t start = chainpage::resolvedTime(data, m_stActiveCf, m_stActiveCf.startTime);
    const int64_t end = chainpage::resolvedTime(data, m_stActiveCf, m_stActiveCf.closeTime);
    const int64_t now = data.getServerNow();
    const ORVL::TChainActiveDb* record = chainpage::findRecord(data, m_nActiveId);
    if (now >= end || now <= start) {
        Toast::show("不在活动期间，无法领取奖励", false, chain_active_scene::kToastSeconds, 0.0f);
    } else if (record != nullptr && record->claimed) {
        Toast::show("少侠已经领取了该奖励，不能重复领取！", false, chain_active_scene::kToastSeconds, 0.0f);
    } else {
        // The hub gets the type and step id before the request is queued, so both are already set
        // when the reply arrives.
        if (m_pHub != nullptr)
            m_pHub->setCurChainType(m_member.chainType, m_nActiveId);
        m_pCommData->onResquestGetActiveAward(m_nActiveId);
    }
    return true;
}

bool ChainActiveScene::goBoxingItemAction(XAPPNode*, XAPPNode*) {
    go();
    return true;
}

// The same key drives the check and the level named in the toast, so the message cannot name a
// different setting from the one that barred the way.
void ChainActiveScene::goCharmBoxing() {
    const std::string key = ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL;
    if (m_pConfigManager->checkOpen(key, false)) {
        TScenePara para;
        para.arg = 0;
        para.arg2 = chain_active_scene::kCharmBoxingPage;
        para.returnScene = 0;
        para.mode = 0;
        SceneManager::getInstance()->showScene(SCENE_CHUANG_DANG, &para, true);
        return;
    }
    const std::string text = "漂漂拳馆需镖局等级" + m_pConfigManager->getCommConf(key) + "级开启";
    Toast::show(text.c_str(), false, chain_active_scene::kToastSeconds, 0.0f);
}

// The reply is not marked as consumed: the result stays false after a refresh or an error dialog,
// so the caller can pass the event on. A non-zero code opens the dialog whatever command it
// answers, while a refresh needs a successful claim reply.
bool ChainActiveScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* notify = static_cast<TTransNotify*>(payload);
    if (notify->code != 0) {
        showErrorDialog(notify->code);
    } else if (notify->cmd == CMD_GET_ACTIVE_AWARD) {
        refresh();
    }
    return false;
}

} // namespace tessel
