/*
 * One page class serves several chain events, with the differences in scene, labels, sprites and
 * texts supplied by a ChainPageLook. The constructor builds the labels once. refresh then loads
 * the open event of the look's kind into m_stChainActive, which the count-down, the claim and the
 * record lookup all read, so it has to run before them. A claim goes out through the shared model,
 * and its reply comes back to execute, which may refresh the page.
 */
#include "ChainActivePage.h"

#include <cstdio>

#include "BeautyActiveItem.h"
#include "CABase.h"
#include "CBuisinessScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "EventMsg.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "XAPPNode.h"

namespace tessel {

namespace chainactivepage {
const int kGlyphs = 10;
const int kCellFont = 16;
const float kToastSeconds = 2.0f;
// Just under one second, so summed frame times that end at 0.99995 already count as a full second.
const double kSecond = 0.9999;
const char* const kOutOfWindow = "不在活动期间，无法领取奖励";
const char* const kAlreadyTaken = "少侠已经领取了该奖励，不能重复领取！";

// Builds a number label from a sprite: the character at position i of the string is drawn with
// action i, which is why the table is the identity. Characters other than the ten digits have no
// glyph.
ImageText* newDigits(CProject* project, int object) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(project, object));
    int* actions = new int[kGlyphs];
    for (int i = 0; i < kGlyphs; ++i)
        actions[i] = i;
    auto* text = new ImageText(new std::string("0123456789"), glyphs, actions, kGlyphs);
    text->setFocusable(false);
    return text;
}
} // namespace chainactivepage

// The map scene must be loaded before the labels and sprites are looked up. The second button gets
// its action just when the look names a scene for it to open.
ChainActivePage::ChainActivePage(CProject* project, SceneBase* hub, const ChainPageLook& look)
    : SceneBase(nullptr), m_look(look), m_pParentScene(hub) {
    setProject(project);
    loadMapScene(look.studioScene);
    buildLabels();
    if (CSprite* claim = sprite(look.claimSprite))
        claim->registerItemActionCallback(this, itemaction_selector(ChainActivePage::goGetItemAction));
    if (look.secondScene != 0)
        if (CSprite* second = sprite(look.secondSprite))
            second->registerItemActionCallback(this, itemaction_selector(ChainActivePage::goBoxingItemAction));
}

// Deletes the award cells, which this class owns directly; the labels were given to the recycle
// list in buildLabels.
ChainActivePage::~ChainActivePage() {
    clear();
}

// Gives null when layout 1 has no such sprite, so callers test the result.
CSprite* ChainActivePage::sprite(int type) {
    return dynamic_cast<CSprite*>(getBaseInLayout(1, type));
}

void ChainActivePage::buildLabels() {
    namespace k = chainactivepage;
    // Adds a label to the scene and to the recycle list in one step; a label made without it would
    // be neither shown nor released with the others.
    auto keep = [this](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    const ChainPageLook& l = m_look;
    if (l.fixedText != nullptr) {
        CABase* base = getBaseInLayout(0, l.fixedBase);
        m_pFixedLabel =
            keep(l.fixedKeyStyle ? newNormalKeyString(base, l.fixedText) : newNormalValueString(base, l.fixedText));
        if (l.fixedFont != 0)
            m_pFixedLabel->setFontHeight(l.fixedFont);
    }
    // Starts at the zero text and stays there until handle has counted its first second.
    m_pTimeLabel = keep(newNormalValueString(getBaseInLayout(0, l.countdownBase), countdownText(0)));
    m_pTimeLabel->setFrontColor(kGreen);
    if (l.countdownFont != 0)
        m_pTimeLabel->setFontHeight(l.countdownFont);

    if (l.targetDigitsObject != 0) {
        ImageText* digits = k::newDigits(getProject(), l.targetDigitsObject);
        if (CABase* base = getBaseInLayout(0, l.targetBase)) {
            digits->initBound(base);
            // Must follow initBound, because it moves the label from the base's own position by
            // the look's offsets.
            digits->setPosition(base->getX() + l.targetDx, base->getY() + l.targetDy);
        }
        digits->setString("0");
        m_pTargetLabel = keep(digits);
    } else {
        m_pTargetLabel = keep(newNormalKeyString(getBaseInLayout(0, l.targetBase), l.targetInitial));
        m_pTargetLabel->setFontHeight(k::kCellFont);
        m_pTargetLabel->setAlign(2);
    }

    CABase* progressBase = getBaseInLayout(0, l.progressBase);
    m_pProgressLabel = keep(l.progressKeyStyle ? newNormalKeyString(progressBase, l.progressInitial)
                                               : newNormalValueString(progressBase, l.progressInitial));
    // A zero colour or font height in the look means that the label keeps the style it was created
    // with.
    if (l.progressColour != 0)
        m_pProgressLabel->setFrontColor(l.progressColour);
    if (l.progressFont != 0)
        m_pProgressLabel->setFontHeight(l.progressFont);

    // A negative base means the page has no gift name; refresh tests the label for null before it
    // uses it.
    if (l.packetNameBase >= 0) {
        m_pGiftNameLabel = keep(newNormalKeyString(getBaseInLayout(0, l.packetNameBase), "礼包"));
        m_pGiftNameLabel->setFrontColor(0x00EFBBBA);
        m_pGiftNameLabel->setFontHeight(k::kCellFont);
        m_pGiftNameLabel->setAlign(1);
    }
}

// Each part is taken from what the larger one left over: 93784 is 1 day with 7384 left, then 2
// hours with 184 left, giving "01天02时03分04秒". Negative input is shown as zero.
std::string ChainActivePage::countdownText(int64_t left) {
    if (left < 0)
        left = 0;
    const int64_t days = left / 86400;
    int64_t r = left - days * 86400;
    const int64_t hours = r / 3600;
    r %= 3600;
    const int64_t minutes = r / 60;
    const int64_t seconds = r - minutes * 60;
    char text[96];
    std::snprintf(text, sizeof text, "%02lld天%02lld时%02lld分%02lld秒", static_cast<long long>(days),
                  static_cast<long long>(hours), static_cast<long long>(minutes), static_cast<long long>(seconds));
    return text;
}

int64_t ChainActivePage::serverNow() const {
    return m_pCommData->getServerNow();
}

// In time mode 2 the configured times are offsets from the creation of the player's profile,
// otherwise they are absolute. With a creation time of 1000, a value of 600 means 1600 in mode 2
// and 600 in the others.
int64_t ChainActivePage::resolved(int32_t value) const {
    // In 64 bits: a profile base and an offset near the int32 ends do not wrap.
    const int64_t base = m_stChainActive.timeMode == 2 ? m_pCommData->m_stProfile.createTime : 0;
    return base + value;
}

// Returns a reference into the profile for the event that refresh loaded last, so the caller sees
// the current state and not a copy.
ORVL::TChainActiveDb& ChainActivePage::record() {
    return m_pCommData->m_stProfile.chainActives[m_stChainActive.activeId];
}

// Takes each cell out of the scene before deleting it, then empties the vector so that refresh can
// count cells from zero.
void ChainActivePage::clear() {
    for (BeautyActiveItem* cell : m_vAwardItems) {
        remove(cell);
        delete cell;
    }
    m_vAwardItems.clear();
}

void ChainActivePage::showNotify() {
    SceneBase::showNotify();
    refresh();
}

void ChainActivePage::hideNotify() {
    SceneBase::hideNotify();
}

void ChainActivePage::refresh() {
    clear();
    // The open event is looked up anew on each refresh, so the page moves on when another event of
    // its kind has opened.
    const int32_t id = CBuisinessScene::checkChainActiveOpen(m_look.kind);
    m_pCommData->getChainActiveCf(id, m_stChainActive);

    const auto& packets = m_pCommData->m_stConfData.packetInfos;
    auto packet = packets.find(m_stChainActive.packetId);
    if (packet != packets.end()) {
        for (const ORVL::TPacketItemCF& entry : packet->second.items) {
            // The layout has room for maxCells awards; further items of the packet are left out.
            if (static_cast<int>(m_vAwardItems.size()) >= m_look.maxCells)
                break;
            auto* cell = new BeautyActiveItem(getProject(), this);
            cell->setGrandFather(m_pParentScene);
            cell->bindData(entry);
            // The number of cells already stored picks the next base: with two in place the third
            // goes to firstCellBase + 2. The cell is therefore pushed after this lookup.
            if (CABase* base = getBaseInLayout(0, m_look.firstCellBase + static_cast<int>(m_vAwardItems.size())))
                cell->initBound(base);
            append(cell);
            m_vAwardItems.push_back(cell);
        }
        if (m_pGiftNameLabel != nullptr) {
            ORVL::TItemInfoCF item;
            // The packet id is also used as an item id to find the gift's name. If there is no
            // such item the label keeps its text, at first the general word set in buildLabels.
            if (m_pCommData->getItemInbfoCF(m_stChainActive.packetId, item) == 1)
                m_pGiftNameLabel->setString(item.name.c_str());
        }
    }

    const std::string target = std::to_string(m_stChainActive.targetCount);
    // The digit label gets the bare number, since its glyphs cannot draw the prefix and suffix
    // that the text label takes.
    if (m_look.targetDigitsObject != 0)
        m_pTargetLabel->setString(target.c_str());
    else
        m_pTargetLabel->setString((std::string(m_look.targetPrefix) + target + m_look.targetSuffix).c_str());
    const ORVL::TChainActiveDb db = record();
    const std::string progress = std::to_string(db.progress);
    // For a progress of 3 and a target of 10 this shows "3/10" and the suffix, or else the prefix,
    // "3" and the suffix.
    if (m_look.progressOverTarget)
        m_pProgressLabel->setString((progress + "/" + target + m_look.progressSuffix).c_str());
    else
        m_pProgressLabel->setString((std::string(m_look.progressPrefix) + progress + m_look.progressSuffix).c_str());

    const int64_t now = serverNow();
    // Both ends are exclusive, matching the test that goGetItemAction makes at the moment of the
    // click.
    const bool inWindow = resolved(m_stChainActive.startTime) < now && now < resolved(m_stChainActive.closeTime);
    setClaimState(inWindow, db);
}

// Chooses the claim button's frame and which of the two buttons can be seen. Either sprite may be
// missing from the layout.
void ChainActivePage::setClaimState(bool inWindow, const ORVL::TChainActiveDb& db) {
    CSprite* claim = sprite(m_look.claimSprite);
    CSprite* second = sprite(m_look.secondSprite);
    const bool reached = inWindow && db.state == 2;
    if (claim != nullptr) {
        // Outside the window, or before state 2, the frame is kClaimNotYet even if the gift was
        // claimed. The claimed flag counts just for a reached event, and the button takes focus
        // and press effect in the active frame alone.
        const int frame = !reached ? kClaimNotYet : db.claimed ? kClaimTaken : kClaimActive;
        claim->m_bPressEffect = frame == kClaimActive;
        claim->SetSubIndex(frame);
        claim->setFocusable(frame == kClaimActive);
    }
    if (!m_look.hidesButtons)
        return;
    // The buttons take turns: the claim once the event is reached, the second button while it is
    // still open and unreached. Outside the window both are hidden.
    if (claim != nullptr)
        claim->setVisible(reached);
    if (second != nullptr)
        second->setVisible(inWindow && !reached);
}

void ChainActivePage::updateCountdown() {
    int64_t left = resolved(m_stChainActive.countdownTime) - serverNow();
    // A countdown time of 0 means none is set. It needs its own test because in time mode 2 it
    // would resolve to the profile's creation time.
    if (left < 0 || m_stChainActive.countdownTime == 0)
        left = 0;
    m_pTimeLabel->setString(countdownText(left).c_str());
}

void ChainActivePage::handle(float dt) {
    SceneBase::handle(dt);
    m_fElapsed += dt;
    if (static_cast<double>(m_fElapsed) > chainactivepage::kSecond) {
        // The surplus is dropped rather than carried over. The shown time does not drift from
        // this, because updateCountdown works it out from the server clock.
        m_fElapsed = 0.0f;
        updateCountdown();
    }
}

// Reports a click on one of the page's own sprites as dealt with, after the base class has had its
// turn.
bool ChainActivePage::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

// Checks the window and the claimed flag again, because time may have passed since refresh set the
// button. A refusal shows a toast and sends nothing.
bool ChainActivePage::goGetItemAction(XAPPNode*, XAPPNode*) {
    namespace k = chainactivepage;
    const int64_t now = serverNow();
    if (now >= resolved(m_stChainActive.closeTime) || now <= resolved(m_stChainActive.startTime)) {
        Toast::show(k::kOutOfWindow, false, k::kToastSeconds, 0.0f);
        return true;
    }
    if (record().claimed) {
        Toast::show(k::kAlreadyTaken, false, k::kToastSeconds, 0.0f);
        return true;
    }
    // The hub is told which chain and event the claim belongs to before the request goes out.
    if (auto* hub = dynamic_cast<CBuisinessScene*>(m_pParentScene))
        hub->setCurChainType(m_stChainActive.chainType, m_stChainActive.activeId);
    m_pCommData->onResquestGetActiveAward(m_stChainActive.activeId);
    return true;
}

bool ChainActivePage::goBoxingItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(m_look.secondScene), nullptr, true);
    return true;
}

// An error code of any reply opens the dialog and leaves the page as it is. A successful claim
// rebuilds the page if the look asks for it. The result is false in both cases.
bool ChainActivePage::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto* reply = static_cast<TTransNotify*>(payload);
    if (reply->code != 0) {
        showErrorDialog(reply->code);
        return false;
    }
    if (reply->cmd == CMD_GET_ACTIVE_AWARD && m_look.refreshOn280)
        refresh();
    return false;
}

} // namespace tessel
