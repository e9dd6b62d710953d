/*
 * Fills two kinds of gift cell, one for a login day and one for a player level, with helpers
 * shared by both. Each bindData deletes the old reward lines, builds new ones and sets the claim
 * button. For a login day it leaves the button at "to come", so setData has to follow to show the
 * real state, whereas the level cell settles its button in bindData itself. Each setGetAward then
 * turns the button to taken and writes the claim into the shared profile under the key kept from
 * the earlier calls.
 */
#include "LoginGiftItem.h"

#include <string>

#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfTasks.h"
#include "GiftMsg.h"
#include "LoginGiftListItem.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

namespace logingiftitem {
const int kGlyphs = 10;
const int kNumberLift = 3;
const int32_t kClaimed = 1;
const int32_t kClaimable = 2;

// Digits of the project object in the element's rectangle (moved up by lift), or
// an empty number without the object or the element.
ImageText1* newNumber(StudioWindow& w, int scene, int base, int object, int lift, ImageText::Align align) {
    // The cast gives null when the object is missing or is no CSprite.
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(w.getProject(), object));
    int* index = new int[kGlyphs];
    // Character i of the string above is drawn with frame i, so the digit frames must stand in the
    // order 0 to 9.
    for (int i = 0; i < kGlyphs; ++i)
        index[i] = i;
    auto* number = new ImageText1(new std::string("0123456789"), glyphs, index, kGlyphs);
    number->setFocusable(false);
    // Both edges move by the lift, so the height is kept: top 50, height 20 and lift 3 give a
    // rectangle from 47 to 67.
    if (CABase* area = panelLayoutBase(w, scene, 0, base))
        number->SetDrawRect(orect(area->getX(), area->getY() - lift, area->getX() + area->getWidth(),
                                  area->getY() - lift + area->getHeight()));
    number->setAlign(align);
    w.append(number);
    return number;
}

// Null without a loaded scene, or when the tag is absent or names something other than a CSprite.
// Callers must allow for that; setLook does.
CSprite* sprite(StudioWindow& w, int tag) {
    return dynamic_cast<CSprite*>(w.getScene() != nullptr ? w.getScene()->GetSprite(tag) : nullptr);
}

// Focus and press effect go together, so only a button that can be claimed reacts to a press.
void setLook(CSprite* button, bool focusable, int frame) {
    if (button == nullptr)
        return;
    button->setFocusable(focusable);
    button->m_bPressEffect = focusable;
    button->SetSubIndex(frame);
}

// Places the line under the element's top-left corner, the i-th one line height down.
void placeLine(StudioWindow& w, int scene, int base, LoginGiftListItem* line, size_t i) {
    CABase* area = panelLayoutBase(w, scene, 0, base);
    const int x = area != nullptr ? area->getX() : 0;
    const int y = area != nullptr ? area->getY() : 0;
    line->setPosition(x, y + line->getHeight() * static_cast<int>(i));
}

// Each line leaves the window before it is deleted, and the vector is emptied so that a second
// call does nothing. The destructors call this before removeAll, while the lines are still in the
// window.
void dropLines(StudioWindow& w, std::vector<LoginGiftListItem*>& lines) {
    for (LoginGiftListItem* line : lines) {
        w.remove(line);
        delete line;
    }
    lines.clear();
}
} // namespace logingiftitem

LoginGiftItem::LoginGiftItem(SceneBase* scene) : m_pOwnerScene(scene) {
    // The project has to be set before the number is made, because newNumber takes its digits from
    // it.
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pDayNumber = logingiftitem::newNumber(*this, kStudioScene, kDayBase, kDigitsObject, 0, ImageText::ALIGN_CENTER);
}

LoginGiftItem::~LoginGiftItem() {
    logingiftitem::dropLines(*this, m_vLines);
    removeAll();
    delete m_pDayNumber;
}

CSprite* LoginGiftItem::button() {
    return logingiftitem::sprite(*this, kButtonTag);
}

void LoginGiftItem::bindData(const std::vector<ORVL::TLoginRewardCF>& rows) {
    namespace k = logingiftitem;
    k::dropLines(*this, m_vLines);
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* line = new LoginGiftListItem(m_pOwnerScene);
        line->bindData(rows[i]);
        line->setBg(GIFT_UI_BG_NORMAL);
        k::placeLine(*this, kStudioScene, kLinesBase, line, i);
        line->setActionListener(m_pOwnerScene);
        append(line);
        m_vLines.push_back(line);
    }
    // Every binding sets the button back to "to come", so a setData call made earlier is lost.
    k::setLook(button(), false, kToCome);
}

void LoginGiftItem::setData(const ORVL::TTotalLoginRewardDb& entry) {
    namespace k = logingiftitem;
    // The key is stored before the early returns, because setGetAward finds the profile entry by
    // this day and cycle even when the button was left alone here.
    m_nDayKey = entry.day;
    m_nTableFlag = entry.cycle;
    m_nStatus = entry.state;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TTotalLoginRecord& record = data->m_stProfile.totalLoginRecord;
    // An entry past the record's own place is still a day to come, whatever its status.
    const bool after = entry.cycle != record.cycle ? entry.cycle > record.cycle : entry.day > record.cycleDay;
    if (after)
        return;
    // Any other state leaves the button as bindData set it.
    if (entry.state == k::kClaimable) {
        k::setLook(button(), true, kClaimable);
    } else if (entry.state == k::kClaimed) {
        k::setLook(button(), false, kTaken);
        m_bGot = true;
    }
}

void LoginGiftItem::setDay(int32_t day) {
    m_pDayNumber->setString(std::to_string(day).c_str());
}

void LoginGiftItem::setGetAward(bool got) {
    m_bGot = got;
    if (got)
        logingiftitem::setLook(button(), false, kTaken);
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Day and cycle must both match, since the same day number can occur in another cycle.
    // Changing the entry as well as the button means that a cell filled from the profile later
    // also shows the reward as taken.
    for (ORVL::TTotalLoginRewardDb& entry : data->m_stProfile.totalLoginRewards)
        if (entry.cycle == m_nTableFlag && entry.day == m_nDayKey) {
            entry.state = logingiftitem::kClaimed;
            break;
        }
}

LvlGiftItem::LvlGiftItem(SceneBase* scene) : m_pOwnerScene(scene) {
    namespace k = logingiftitem;
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    // All three numbers are made here, and newNumber never returns null, so bindData can write to
    // them without a test.
    m_pVipNumber = k::newNumber(*this, kStudioScene, kVipBase, kVipDigitsObject, 0, ImageText::ALIGN_LEFT);
    m_pLevelNumber =
        k::newNumber(*this, kStudioScene, kLevelBase, kDigitsObject, k::kNumberLift, ImageText::ALIGN_RIGHT);
    m_pVipLevelNumber =
        k::newNumber(*this, kStudioScene, kVipLevelBase, kDigitsObject, k::kNumberLift, ImageText::ALIGN_RIGHT);
}

LvlGiftItem::~LvlGiftItem() {
    logingiftitem::dropLines(*this, m_vLines);
    removeAll();
    delete m_pVipNumber;
    delete m_pLevelNumber;
    delete m_pVipLevelNumber;
}

// The choice rests on m_nVipLevel, so it is right only once bindData has set that for the current
// rows.
CSprite* LvlGiftItem::activeButton() {
    return logingiftitem::sprite(*this, m_nVipLevel != 0 ? kVipButtonTag : kButtonTag);
}

void LvlGiftItem::bindData(const std::vector<ORVL::TLevelRewardCF>& rows, const ORVL::TLevelRewardDb& record,
                           int32_t level) {
    namespace k = logingiftitem;
    m_nLevel = level;
    // Reset first, so that an empty list gives the plain look instead of keeping the VIP level of
    // an earlier binding.
    m_nVipLevel = 0;
    k::dropLines(*this, m_vLines);
    for (size_t i = 0; i < rows.size() && i < kMaxLines; ++i) {
        const ORVL::TLevelRewardCF& row = rows[i];
        // The last row shown decides the VIP look of the whole cell, while each line's background
        // follows its own row. Rows past kMaxLines are ignored.
        m_nVipLevel = row.vipLevel;
        // The list line binds login rewards only, so the three fields it needs are carried over
        // into that type.
        ORVL::TLoginRewardCF shown;
        shown.type = row.type;
        shown.id = row.id;
        shown.count = row.count;
        auto* line = new LoginGiftListItem(m_pOwnerScene);
        line->bindData(shown);
        line->setBg(m_nVipLevel >= 1 ? GIFT_UI_BG_VIP : GIFT_UI_BG_NORMAL);
        k::placeLine(*this, kStudioScene, kLinesBase, line, i);
        line->setActionListener(m_pOwnerScene);
        append(line);
        m_vLines.push_back(line);
    }
    CSprite* frame = k::sprite(*this, kFrameTag);
    CSprite* vipButton = k::sprite(*this, kVipButtonTag);
    CSprite* plainButton = k::sprite(*this, kButtonTag);
    if (frame != nullptr)
        frame->m_bPressEffect = false;
    const bool vip = m_nVipLevel != 0;
    if (frame != nullptr)
        frame->SetSubIndex(vip ? 1 : 0);
    // One level number is filled and the other emptied, as a cell may be bound again with the
    // other look. Level 30 with VIP 2 gives an empty plain number, "30" in the VIP place and "2"
    // as the VIP number. The temporary strings last until the end of each call, which keeps the
    // pointers valid for its duration.
    m_pLevelNumber->setString(vip ? "" : std::to_string(level).c_str());
    m_pVipLevelNumber->setString(vip ? std::to_string(level).c_str() : "");
    m_pVipNumber->setString(vip ? std::to_string(m_nVipLevel).c_str() : "");
    if (vipButton != nullptr)
        vipButton->setVisible(vip);
    if (plainButton != nullptr)
        plainButton->setVisible(!vip);
    CSprite* active = activeButton();
    // The lines and numbers are already in place by now, so a missing button costs only the
    // button's look.
    if (active == nullptr) {
        appLog("LvlGiftItem: studio scene %d lacks the claim button %d\n", kStudioScene,
               vip ? kVipButtonTag : kButtonTag);
        return;
    }
    CommData* data = panelCommData();
    // Without data the player counts as level 0, so any level above that shows as to come. For
    // level 30, a player at 29 sees "to come"; at 30 the reward is claimable unless the record's
    // state is claimed, so a record that was never touched counts as claimable.
    const int32_t playerLevel = data != nullptr ? data->getAvatarLvl() : 0;
    if (playerLevel < level)
        k::setLook(active, false, LoginGiftItem::kToCome);
    else if (record.state != k::kClaimed)
        k::setLook(active, true, LoginGiftItem::kClaimable);
    else
        k::setLook(active, false, LoginGiftItem::kTaken);
}

void LvlGiftItem::setGetAward(bool got) {
    m_bGot = got;
    if (got)
        logingiftitem::setLook(activeButton(), false, LoginGiftItem::kTaken);
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    for (ORVL::TLevelRewardDb& record : data->m_stProfile.levelRewards)
        if (record.level == m_nLevel) {
            record.state = logingiftitem::kClaimed;
            return;
        }
    // A level may have no record in the profile yet, so one is added. Without it the claim would
    // be missing when the cell is next filled from the profile.
    ORVL::TLevelRewardDb added;
    added.level = m_nLevel;
    added.state = logingiftitem::kClaimed;
    data->m_stProfile.levelRewards.push_back(added);
}

} // namespace tessel
