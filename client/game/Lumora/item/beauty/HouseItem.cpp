/*
 * Builds a tile in two steps: the constructor only stores what it is given, then initItem loads
 * the studio scene and adds bar, name, badge and gift button. An empty tile, or a beauty without a
 * configuration row, stops after the scene, so those four pointers stay null. The favour comes
 * from the own or the friend's profile, but the plates that decide on the gift button are read
 * from the own profile in both cases. Children go on the recycle list as they are appended, and
 * the destructor empties it.
 */
#include "HouseItem.h"

#include <algorithm>
#include <cstdint>

#include "BeautyMsg.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kTileBarFont = 16;
const int kTileFullBar = 100;
const int kTileNameAlign = 1;
const int kTileBadgeX = 12;
const int kTileBadgeY = 11;
const int kTileIntimate = 3;
const int kTilePlateOpened = 2;
// Stage 8 of PvE map 3 opens the gifts.
const int kTileGiftMap = 3;
const int kTileGiftStage = 8;

// Clamps before narrowing, since the bar takes int: a favour of 3000000000 becomes 2147483647
// instead of wrapping to a negative value.
int favourToInt(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

} // namespace

HouseItem::HouseItem(CProject* project, CommData* data, int beautyId, std::string uin, int state)
    : m_pProject(project), m_pCommData(data), m_nBeautyId(beautyId), m_sUin(std::move(uin)), m_nState(state) {
    setProject(project);
}

HouseItem::~HouseItem() {
    // The recycle list deletes the children after the children list is gone.
    removeAll();
}

void HouseItem::initItem(int sceneId) {
    m_nSceneId = sceneId;
    loadMapScene(sceneId, true);
    if (m_nBeautyId == -1 || m_pCommData == nullptr)
        return;
    ORVL::TBeautyCF row;
    if (m_pCommData->getBeautyCF(m_nBeautyId, row) != 1)
        return;

    m_pBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(m_pProject, kFavourBack);
    images.m_pBar = panelProjectSprite(m_pProject, kFavourFill);
    m_pBar->setImages(images);
    m_pBar->m_nValTextFontHeight = kTileBarFont;
    // Size and place come from the scene's layout element; without it the bar is still appended,
    // at its defaults.
    if (CABase* place = panelLayoutBase(*this, sceneId, 0, 1)) {
        m_pBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pBar->setPosition(place->getX(), place->getY());
    }
    m_pBar->setValTextAlign(VALTEXT_CENTER);
    m_pBar->setValTextVisible(false);
    append(m_pBar);
    addToRecycleList(m_pBar);

    // Compared as text, so the stored id must be plain decimal: "12345" matches uid 12345,
    // "012345" would be read as a friend.
    const bool own = m_sUin == std::to_string(m_pCommData->m_stLoginParam.uid);
    const ORVL::TProfileDb& profile = own ? m_pCommData->m_stProfile : m_pCommData->m_stFriendProfile;
    auto found = profile.beautyFavors.find(m_nBeautyId);
    const int64_t favour = found != profile.beautyFavors.end() ? found->second : 0;
    // A beauty that needs no favour gets a full bar, 100 of 100, which also keeps a maximum of
    // zero away from the bar.
    if (row.favourNeeded != 0)
        m_pBar->setMaxAndCurVal(favourToInt(row.favourNeeded), favourToInt(favour));
    else
        m_pBar->setMaxAndCurVal(kTileFullBar, kTileFullBar);

    if (auto* frame = dynamic_cast<CSprite*>(panelLayoutBase(*this, sceneId, 1, 0))) {
        frame->SetSubIndex(gradeFrame(row.quality, m_nState == kTileIntimate ? 5 : 0));
        frame->m_bPressEffect = false;
    }

    m_pNameText = newNormalKeyString(panelLayoutBase(*this, sceneId, 0, 2), row.name);
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality)));
    m_pNameText->setAlign(kTileNameAlign);
    append(m_pNameText);
    addToRecycleList(m_pNameText);

    // Uses the unclamped 64-bit values, and reaching the need exactly is enough: 500 of 500
    // qualifies if the meet check agrees.
    if (favour >= row.favourNeeded && m_pCommData->checkIsMeet(m_nBeautyId)) {
        if (CSprite* badge = copyProjectSprite(m_pProject, kReadyBadge)) {
            badge->setPosition(kTileBadgeX, kTileBadgeY);
            append(badge);
            addToRecycleList(badge);
            m_pReadyBadge = badge;
        }
    }

    const auto& plates = m_pCommData->m_stProfile.plate.plates;
    // Only a plate in state 2 counts as opened. A beauty with no plate entry at all counts as
    // unopened, so her gift button appears once the stage is passed.
    const bool opened = std::any_of(plates.begin(), plates.end(), [this](const ORVL::TBeautyPlate& p) {
        return p.beautyId == m_nBeautyId && p.state == kTilePlateOpened;
    });
    if (!opened && m_pCommData->isPassedMap(kTileGiftMap, kTileGiftStage)) {
        if (CSprite* gift = copyProjectSprite(m_pProject, kGiftButton)) {
            gift->setPosition(0, 0);
            gift->registerItemActionCallback(this, itemaction_selector(HouseItem::getBeautyAward));
            append(gift);
            addToRecycleList(gift);
            m_pGiftButton = gift;
        }
    }
}

bool HouseItem::getBeautyAward(XAPPNode*, XAPPNode*) {
    // Stored before the request is queued, so the model already names this beauty when the reply
    // is handled.
    if (m_pCommData != nullptr)
        m_pCommData->m_nPendingPlateId = m_nBeautyId;
    ORVL::TComposeBeautyParamIn in;
    in.beautyId = static_cast<int16_t>(m_nBeautyId);
    queueHostRequest(CMD_OPEN_PLATE, in, true);
    return true;
}

} // namespace tessel
