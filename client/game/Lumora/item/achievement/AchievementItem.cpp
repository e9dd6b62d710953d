/*
 * Keeps one row of the achievements list in step with the configuration and the player's honour
 * records. The constructor builds the labels, bar and sprite pointers once; bindData then refills
 * them for the level it is given and may run again on the same row. Stars and the gift icon are
 * made anew on each bind, so clear() runs first. What can be claimed is read from CommData through
 * getCanGetHonorId, both when the row is drawn and again when the claim button is tapped. A claim
 * queues a request and changes nothing in the row itself.
 */
#include "AchievementItem.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfAwards.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "HonorMsg.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace achievementitem {
const char* const kNothingToClaim = "暂无奖励可领取";
const uint32_t kWhite = 0xFFFFFFFFu;
const int kCentred = 1;
const int kItemAward = 1;

// Null both when the scene has no element with this tag and when the element is not a CSprite, so
// callers test the result or go through setShown.
CSprite* sceneSprite(StudioWindow& row, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(row, AchievementItem::kStudioScene, tag));
}
void setShown(CSprite* sprite, bool shown) {
    if (sprite != nullptr)
        sprite->setVisible(shown);
}
} // namespace achievementitem

// The project has to be set before initItem, which copies the bar's images out of getProject().
// The scene is loaded before it too, since the labels take their places from the scene's layout.
AchievementItem::AchievementItem(SceneBase* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
}

AchievementItem::~AchievementItem() {
    // clear() deletes the stars and the gift icon, and removeAll() detaches what is left before
    // the labels and the bar are deleted, so the row does not hold a freed child in between. The
    // completed, badge, claim and go sprites come from the loaded scene and are not deleted here.
    clear();
    removeAll();
    delete m_pNameText;
    delete m_pDescText;
    delete m_pPointsText;
    delete m_pGiftText;
    delete m_pBar;
}

void AchievementItem::initItem() {
    using namespace achievementitem;
    // Looks up an element of layer 0 by id. The result can be null, as the bar's code below allows
    // for.
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // Labels give up focus so that they do not take taps meant for the row and its buttons.
    auto add = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        return label;
    };
    m_pNameText = add(newNormalKeyString(base(kNameBase), ""));
    m_pNameText->setAlign(kCentred);
    m_pDescText = add(newNormalKeyString(base(kDescBase), ""));
    m_pDescText->setFontHeight(kDescFontHeight);
    m_pPointsText = add(newNormalValueString(base(kPointsBase), ""));
    m_pGiftText = add(newNormalValueString(base(kGiftTextBase), ""));

    m_pBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
    m_pBar->setImages(images);
    // Without the layout element the bar is still created and appended, so bindData can use m_pBar
    // without a test; it just keeps its default size and position.
    if (CABase* b = base(kBarBase)) {
        m_pBar->setBarSize(b->getWidth(), b->getHeight(), 0, 0, 0);
        m_pBar->setPosition(b->getX(), b->getY());
    }
    m_pBar->m_nValTextFontHeight = kBarFontHeight;
    m_pBar->setValTextVisible(true);
    m_pBar->setValTextAlign(VALTEXT_RIGHT);
    m_pBar->setValTextColor(kWhite);
    m_pBar->setFocusable(false);
    append(m_pBar);

    m_pCompleted = sceneSprite(*this, kCompletedSprite);
    if (m_pCompleted != nullptr) {
        // This sprite and the badge are pictures, not buttons, so they must not react to a press.
        m_pCompleted->m_bPressEffect = false;
        m_pCompleted->setVisible(false);
    }
    m_pBadge = sceneSprite(*this, kBadgeSprite);
    if (m_pBadge != nullptr)
        m_pBadge->m_bPressEffect = false;
    m_pClaim = sceneSprite(*this, kClaimSprite);
    // Hidden until bindData finds a level to claim.
    setShown(m_pClaim, false);
    m_pGo = sceneSprite(*this, kGoSprite);
}

void AchievementItem::clear() {
    for (CSprite* star : m_vStars) {
        remove(star);
        delete star;
    }
    m_vStars.clear();
    if (m_pGiftIcon != nullptr) {
        remove(m_pGiftIcon);
        delete m_pGiftIcon;
        m_pGiftIcon = nullptr;
    }
}

// Walks every level of the honour's type and keeps the highest star among those with the same
// chainId. With stars 1, 3 and 2 in the chain the result is 3. Without CommData it falls back to
// the bound level's own star; an unknown type or chain gives 0.
int32_t AchievementItem::getMaxStarCount() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return m_stHonor.star;
    const auto& byType = data->m_stConfData.honorsByType;
    auto type = byType.find(m_stHonor.param2);
    if (type == byType.end())
        return 0;
    int32_t most = 0;
    for (const ORVL::THonorCF& level : type->second)
        if (level.chainId == m_stHonor.chainId)
            most = std::max(most, level.star);
    return most;
}

// The records are keyed by the group number as decimal text, so group 12 is looked up as "12". The
// first level in stored order whose award is not taken wins. On false, id is left as the caller
// set it. A group without a record counts as having nothing to claim.
bool AchievementItem::getCanGetHonorId(int32_t group, int32_t& id) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    auto entry = data->m_mapHonorInfos.find(std::to_string(group));
    if (entry == data->m_mapHonorInfos.end())
        return false;
    for (const ORVL::STMyHonor& level : entry->second.levels) {
        if (!level.awardTaken) {
            id = level.honorId;
            return true;
        }
    }
    return false;
}

// Two conditions must hold: the count has reached the top, and no award is waiting. With 10 of 10
// reached but one level still untaken the result is 0, so the claim button stays available.
int32_t AchievementItem::isComplete() const {
    int32_t id = 0;
    return m_nCurCnt >= m_nMaxCnt && !getCanGetHonorId(m_stHonor.chainId, id) ? 1 : 0;
}

// Not capped at 1: a count of 3 for a target of 4 gives 0.75, a count of 6 gives 1.5. The early
// return also keeps the division away from a zero target.
float AchievementItem::progress() const {
    if (m_stHonor.target <= 0)
        return 1.0f;
    return static_cast<float>(static_cast<double>(m_nCurCnt) / static_cast<double>(m_stHonor.target));
}

void AchievementItem::bindData(const ORVL::THonorCF& row, int32_t cur, int32_t top) {
    using namespace achievementitem;
    // Must come before the new stars and gift icon are made: m_vStars is appended to and
    // m_pGiftIcon overwritten further down, so the former ones would otherwise stay on the row.
    clear();
    // The three fields are stored first because getMaxStarCount, isComplete and showGift read them
    // rather than the arguments.
    m_stHonor = row;
    m_nCurCnt = cur;
    m_nMaxCnt = top;
    m_pNameText->setString(row.name.c_str());
    m_pDescText->setString(row.description.c_str());

    // The group's greatest count of places, the level's own stars lit over them; no
    // more places than the row holds from the first one, whatever the configuration says.
    if (CABase* first = panelLayoutBase(*this, kStudioScene, 0, kStarBase)) {
        CABase* placeObject = panelProjectSprite(getProject(), kStarPlaceObject);
        const int placeWidth = placeObject != nullptr ? placeObject->getWidth() : 0;
        // Counts whole places between the first star and the row's right edge. With a row 400
        // wide, the first star at 250 and places 30 wide, 150 / 30 gives 5. A start beyond the
        // edge or a missing place object gives 0, which also avoids dividing by zero.
        const int64_t fit = placeWidth > 0 ? std::max(0, getWidth() - first->getX()) / placeWidth : 0;
        const int64_t wanted = std::max<int32_t>(getMaxStarCount(), 0);
        if (wanted > fit)
            appLog("AchievementItem: honour %d asks for %lld star places; the row holds %lld\n", row.id,
                   static_cast<long long>(wanted), static_cast<long long>(fit));
        const int32_t places = static_cast<int32_t>(std::min(wanted, fit));
        // If 7 places are wanted and 5 fit, 5 are made. Both counts are at least 0 here, and the
        // smaller one never exceeds an int32_t, so the narrowing loses nothing.
        for (int32_t i = 0; i < places; ++i) {
            CSprite* place = copyProjectSprite(getProject(), kStarPlaceObject);
            if (place == nullptr)
                break;
            const int x = first->getX() + i * placeWidth;
            place->setPosition(x, first->getY());
            place->setFocusable(false);
            append(place);
            // Recorded as soon as it is appended, because clear() finds the sprites to detach and
            // delete through this list.
            m_vStars.push_back(place);
            // Places from index row.star on stay unlit. For a level of 2 stars in a group of 4,
            // indexes 0 and 1 get a lit star at the same position and 2 and 3 do not.
            if (i >= row.star)
                continue;
            if (CSprite* star = copyProjectSprite(getProject(), kStarObject)) {
                star->setPosition(x, first->getY());
                star->setFocusable(false);
                append(star);
                m_vStars.push_back(star);
            }
        }
    }
    m_pBar->setMaxAndCurVal(row.target, cur);

    // A completed row hides its points, gift text and badge and shows the completed sprite
    // instead. No gift icon is left either, since clear() removed it and showGift is not called in
    // this state.
    const bool complete = isComplete() == 1;
    m_pPointsText->setVisible(!complete);
    m_pGiftText->setVisible(!complete);
    setShown(m_pBadge, !complete);
    setShown(m_pCompleted, complete);
    if (complete) {
        setShown(m_pClaim, false);
        setShown(m_pGo, false);
    } else {
        m_pPointsText->setString(("x" + std::to_string(row.points)).c_str());
        // A packet id below 1 means no gift; the text is emptied because a reused row may still
        // show the count of its previous level.
        if (row.packetId >= 1)
            showGift();
        else
            m_pGiftText->setString("");
        // Frames count from 0, so star 1 shows frame 0 and star 3 shows frame 2. The subtraction
        // is done in 64 bits and held at INT32_MIN so that the smallest star value cannot
        // overflow.
        if (m_pBadge != nullptr)
            m_pBadge->SetSubIndex(static_cast<int>(std::max<int64_t>(INT32_MIN, static_cast<int64_t>(row.star) - 1)));
        int32_t id = 0;
        const bool claimable = getCanGetHonorId(row.chainId, id);
        setShown(m_pClaim, claimable);
        setShown(m_pGo, !claimable && isGoScene(row.gotoScene));
    }
    // The agency level decides the go button in every state.
    CommData* data = panelCommData();
    // The level limit is inclusive: 5 opens the button, 4 does not. Without CommData the button is
    // hidden.
    const bool open = data != nullptr && data->getAvatarLvl() >= kGoLevel;
    setShown(m_pGo, open && isGoScene(row.gotoScene));
}

// Shows the first item of the level's packet, however many the packet holds. Expects m_pGiftIcon
// to be null on entry, as it is after the clear() in bindData, since the pointer is overwritten
// without a delete.
void AchievementItem::showGift() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    const ORVL::TPacketInfoCF* packet = conf::findPacket(data->m_stConfData, m_stHonor.packetId);
    if (packet == nullptr || packet->items.empty()) {
        appLog("AchievementItem: gift packet %d of honour %d is missing or empty\n", m_stHonor.packetId, m_stHonor.id);
        return;
    }
    const ORVL::TPacketItemCF& first = packet->items.front();
    ORVL::TAwardCF award;
    award.type = achievementitem::kItemAward;
    award.id = first.item.itemId;
    award.count = first.count;
    m_pGiftIcon = getAwardAction(*config, award);
    if (m_pGiftIcon != nullptr) {
        // Scales the icon to a width of 25: one 50 wide gets 25 / 50 = 0.5. The test keeps an icon
        // without a width from causing a division by zero.
        if (m_pGiftIcon->getWidth() > 0)
            m_pGiftIcon->setScale(static_cast<float>(kGiftIconWidth) / static_cast<float>(m_pGiftIcon->getWidth()));
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kGiftIconBase))
            m_pGiftIcon->setPosition(place->getX(), place->getY());
        m_pGiftIcon->setFocusable(false);
        append(m_pGiftIcon);
    }
    m_pGiftText->setString(("x" + std::to_string(first.count)).c_str());
}

// With an owner the request is queued on that scene; a row built without one uses the host queue
// instead.
void AchievementItem::requestHonorAward(int32_t group, int32_t honourId) {
    ORVL::TGetHonorAwardParamIn in;
    in.typeId = group;
    in.honorId = honourId;
    if (m_pOwner != nullptr)
        queueSceneRequest(*m_pOwner, CMD_GET_ACHI_AWARD, in, true, true);
    else
        queueHostRequest(CMD_GET_ACHI_AWARD, in, true);
}

bool AchievementItem::itemAction(Component* source, Component* item) {
    // The base class gets the action first. After that only actions raised on this row with a
    // known source are handled; false leaves the rest to the caller.
    if (StudioWindow::itemAction(source, item))
        return true;
    if (item != this || source == nullptr)
        return false;
    if (source == m_pClaim) {
        int32_t id = 0;
        // The level is looked up again at the tap, because the records may have changed since the
        // row was bound. If nothing is left, a toast is shown and no request goes out.
        if (getCanGetHonorId(m_stHonor.chainId, id))
            requestHonorAward(m_stHonor.chainId, id);
        else
            Toast::show(achievementitem::kNothingToClaim, false, 2.0f, 0.0f);
        return true;
    }
    // The range test comes before the cast, so a gotoScene outside 20000 to 20111 is never turned
    // into a scene index here.
    if (source == m_pGo && isGoScene(m_stHonor.gotoScene)) {
        TScenePara para;
        para.returnScene = SCENE_ACHIEVEMENT;
        SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(m_stHonor.gotoScene), &para, true);
        return true;
    }
    return false;
}

} // namespace tessel
