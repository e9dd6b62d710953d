/*
 * Shows one channel line of one general as strips of points and sends the requests that open or
 * train a point. showMap() stores the general and the line; showNotify() picks the point to
 * select, scrolls to it and calls updateData(), which fills the strips, the panel for the selected
 * point and the counts at the top. Clicks arrive in itemAction() and become requests, some after a
 * question whose answer comes back through execute(). A successful reply plays an effect on the
 * selected point, and playEffectEnd() then redraws everything from the game data.
 */
#include "PetChnlPointScene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "CSprite.h"
#include "ChnlInfoPanel.h"
#include "ChnlLine.h"
#include "ChnlPointClosePanel.h"
#include "ChnlPointItem.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PetChnlModel.h"
#include "PetChnlPointTipPanel.h"
#include "PetOptScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kScreenWidth = 800;
const int kScreenHeight = 480;
// Layout 0 element of the count of quality q (1 to 5).
int qualityElement(int quality) {
    // Quality 1 sits at element 6 and quality 5 at element 2, so the elements run against the
    // qualities.
    return 7 - quality;
}
} // namespace

PetChnlPointScene::PetChnlPointScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kScreenWidth, kScreenHeight);
    loadMapScene(kStudioScene, true);

    m_pTitleText = panelKeyLabel(*this, kStudioScene, kTitleBase, "", 0, kFactory);
    m_vLabels.push_back(m_pTitleText);
    // The numbers given to the count labels are placeholders until refreshTopInfo() writes the
    // real ones. Labels also go into m_vLabels, through which the destructor frees them.
    for (int q = 1; q <= 5; ++q) {
        m_pQualityCntText[q - 1] = panelValueLabel(*this, kStudioScene, qualityElement(q), "199",
                                                   static_cast<uint32_t>(ConfigManager::getColorByLevel(q)), kFactory);
        m_vLabels.push_back(m_pQualityCntText[q - 1]);
    }
    m_vLabels.push_back(panelKeyLabel(*this, kStudioScene, kPillKeyBase, "修炼丹", 0, kFactory));
    m_pPillCntText = panelValueLabel(*this, kStudioScene, kPillCntBase, "999", 0, kFactory);
    m_vLabels.push_back(m_pPillCntText);
    m_vLabels.push_back(panelKeyLabel(*this, kStudioScene, kCalmKeyBase, "定神丹", 0, kFactory));
    m_pCalmPillCntText = panelValueLabel(*this, kStudioScene, kCalmCntBase, "999", 0, kFactory);
    m_vLabels.push_back(m_pCalmPillCntText);

    m_pPointList = new ScrollList();
    if (CABase* bounds = panelLayoutBase(*this, kStudioScene, 0, kListBase)) {
        m_pPointList->setPosition(bounds->getX(), bounds->getY());
        m_pPointList->setSize(bounds->getWidth(), bounds->getHeight());
    }
    std::vector<Component*> items;
    m_pLinePicture = copyProjectSprite(project, kLineObject);
    // An empty sprite takes the place of a missing picture, so the list's item 0 is always the
    // picture and the strips start at item 1; showNotify() relies on that when it reads their
    // widths.
    if (m_pLinePicture == nullptr)
        m_pLinePicture = new CSprite(nullptr);
    m_pLinePicture->m_bPressEffect = false;
    m_pLinePicture->SetSubIndex(0);
    items.push_back(m_pLinePicture);
    for (ChnlLine*& strip : m_pStrips) {
        strip = new ChnlLine(this);
        items.push_back(strip);
    }
    m_pPointList->setList(ScrollList::CHOICE_NONE, items);
    append(m_pPointList);

    m_pClosePanel = new ChnlPointClosePanel(this);
    m_pInfoPanel = new ChnlInfoPanel(this);
    // Both panels report to this scene, and itemAction() tells them apart by the item it is given.
    m_pClosePanel->setActionListener(this);
    m_pInfoPanel->setActionListener(this);
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kPanelBase)) {
        // The opening panel is centred across the element: at x 500 and 280 wide, it puts a panel
        // of 200 at 540. The info panel takes the element's corner as it is.
        m_pClosePanel->setPosition(at->getX() + (at->getWidth() - m_pClosePanel->getWidth()) / 2, at->getY());
        m_pInfoPanel->setPosition(at->getX(), at->getY());
    }

    // The back button over everything, reporting its clicks to us directly.
    if (CABase* back = panelSceneSprite(*this, kStudioScene, kBackSprite)) {
        // Taking the button out and adding it again makes it the last child, so this must come
        // after the list is appended.
        remove(back);
        append(back);
        back->setActionListener(this);
        back->Component::m_bClickable = true;
    }
}

PetChnlPointScene::~PetChnlPointScene() {
    // The back button is the studio scene's: it must not stay a child of ours.
    if (CABase* back = panelSceneSprite(*this, kStudioScene, kBackSprite))
        remove(back);
    delete m_pTipPanel;
    // Each panel takes itself off the scene.
    delete m_pClosePanel;
    delete m_pInfoPanel;
    remove(m_pPointList);
    // The list is emptied before it is deleted, because the strips and the picture are deleted by
    // hand below.
    takeAllListItem(*m_pPointList);
    delete m_pPointList;
    for (ChnlLine* strip : m_pStrips)
        delete strip;
    delete m_pLinePicture;
    // The title, quality and pill label pointers refer to entries of this vector, so deleting them
    // separately would free them twice.
    for (StringItem* label : m_vLabels) {
        remove(label);
        delete label;
    }
}

void PetChnlPointScene::handle(float dt) {
    SceneBase::handle(dt);
}

void PetChnlPointScene::showMap(const TScenePara* para) {
    // No back target: back goes along the history to the cultivation screen.
    SceneBase::showMap(nullptr);
    // Without parameters the general and the line of the last visit stay in place.
    if (para == nullptr)
        return;
    m_nPetId = para->arg2;
    m_nLine = para->arg;
}

std::vector<ORVL::TGeneralChannelInfo> PetChnlPointScene::linePoints() {
    ORVL::TGeneralInfo info;
    // Lines count from 1 and the vector from 0. An unknown general, a line below 1 or one beyond
    // the vector gives an empty result, which updateData() draws as a line without opened points.
    if (!m_pCommData->getGeneralInfo(m_nPetId, info) || m_nLine < 1 ||
        static_cast<int>(info.general.channels.size()) < m_nLine)
        return {};
    std::vector<ORVL::TGeneralChannelInfo> points = info.general.channels[m_nLine - 1].points;
    if (points.size() > CHNL_POINTS_PER_LINE)
        points.resize(CHNL_POINTS_PER_LINE);
    return points;
}

void PetChnlPointScene::showNotify() {
    SceneBase::showNotify();
    m_pLinePicture->m_bPressEffect = false;
    m_pLinePicture->SetSubIndex(m_nLine);

    m_nSelPoint = 0;
    ORVL::TGeneralInfo info;
    if (m_pCommData->getGeneralInfo(m_nPetId, info) && m_nLine >= 1 &&
        static_cast<int>(info.general.channels.size()) >= m_nLine) {
        // The last opened point is selected: 7 points select position 6, and 30 are cut to 25 and
        // select 24. An empty line gives 0.
        const int count = static_cast<int>(info.general.channels[m_nLine - 1].points.size());
        // A line holds at most 25 points; a longer one from the server shows its first 25.
        if (count > CHNL_POINTS_PER_LINE)
            appLog("PetChnlPointScene: general %d line %d holds %d points; the first %d are shown\n", m_nPetId, m_nLine,
                   count, CHNL_POINTS_PER_LINE);
        // An empty line is one not yet opened: its first point, with the opening panel.
        m_nSelPoint = std::clamp(count, 1, CHNL_POINTS_PER_LINE) - 1;
    }

    const std::vector<Component*>& items = m_pPointList->getList();
    const int w0 = items.size() > 0 ? items[0]->getWidth() : 0;
    const int w1 = items.size() > 1 ? items[1]->getWidth() : 0;
    CABase* bounds = panelLayoutBase(*this, kStudioScene, 0, kListBase);
    const int v = bounds != nullptr ? bounds->getWidth() : m_pPointList->getWidth();
    // Puts the left edge of the selected strip at the middle of the view. With a picture of 200,
    // strips of 300 and a view of 800, strip 2 gives 200 + 600 - 400 = 400. The tests below then
    // keep x between the start and the end of the content.
    int x = w0 + (m_nSelPoint / ChnlLine::kSlots) * w1 - v / 2;
    if (x > w0 + kStrips * w1 - v)
        x = w0 + kStrips * w1 - v;
    else if (x < 0)
        x = 0;
    m_pPointList->setViewPortX(x);
    // Comes last, since it draws the selection that was worked out above.
    updateData();
}

void PetChnlPointScene::hideNotify() {
    SceneBase::hideNotify();
}

void PetChnlPointScene::updateData() {
    const std::vector<ORVL::TGeneralChannelInfo> points = linePoints();
    const int count = static_cast<int>(points.size());
    for (int r = 0; r < kStrips; ++r) {
        std::vector<ORVL::TGeneralChannelInfo> slots(ChnlLine::kSlots);
        // Marks the slot just after the last opened point, the next one to open, and stays -1 in
        // strips that do not hold it. If kSlots were 5, a line of 7 points would give strip 1 two
        // filled slots and next = 2.
        int next = -1;
        for (int s = 0; s < ChnlLine::kSlots; ++s) {
            const int p = ChnlLine::kSlots * r + s;
            if (p < count)
                slots[s] = points[p];
            else if (p == count)
                next = s;
        }
        m_pStrips[r]->setData(m_nLine, r, next, slots);
    }
    // Passing the current position skips the deselecting and the index conversion in
    // procSelectPoint(), so the same point is selected again and its panel refilled.
    procSelectPoint(m_nSelPoint);
    refreshTopInfo();
}

void PetChnlPointScene::refreshTopInfo() {
    m_pTitleText->setString((ConfigManager::getChnlLineName(m_nLine) + "品质").c_str());
    ORVL::TGeneralInfo info;
    // Holds just the shown line, so the qualities are counted for it and not for the whole
    // general; it stays empty when the line cannot be found.
    std::vector<ORVL::TGeneralChannel> line;
    if (m_pCommData->getGeneralInfo(m_nPetId, info) && m_nLine >= 1 &&
        static_cast<int>(info.general.channels.size()) >= m_nLine)
        line.push_back(info.general.channels[m_nLine - 1]);
    std::map<int32_t, int32_t> counts;
    m_pCommData->getPetChnlTypeCnt(line, counts);
    for (int q = 1; q <= 5; ++q)
        setStringItemValue(m_pQualityCntText[q - 1], counts, q, "", "");
    m_pPillCntText->setString(std::to_string(m_pCommData->getItemCount(kPillItem)).c_str());
    m_pCalmPillCntText->setString(std::to_string(m_pCommData->getItemCount(kCalmPillItem)).c_str());
}

void PetChnlPointScene::procSelectPoint(int index) {
    if (m_nSelPoint >= 0 && m_nSelPoint != index && m_pSelItem != nullptr)
        m_pSelItem->setSelected(false);
    if (index != m_nSelPoint)
        m_nSelPoint = index - (m_nLine - 1) * CHNL_POINTS_PER_LINE;
    if (m_nSelPoint < 0)
        return;
    if (m_nSelPoint >= kStrips * ChnlLine::kSlots) {
        appLog("PetChnlPointScene: position %d is past the line's last point\n", m_nSelPoint);
        // Position and item are cleared together, so a later successful reply finds nothing
        // selected and plays no effect.
        m_nSelPoint = -1;
        m_pSelItem = nullptr;
        return;
    }
    // The quotient picks the strip and the remainder the slot within it.
    m_pSelItem = m_pStrips[m_nSelPoint / ChnlLine::kSlots]->getPointItem(m_nSelPoint % ChnlLine::kSlots);
    m_pSelItem->setSelected(true);
    // Both panels go before one is shown, so the two never share their place. A point with neither
    // type nor value counts as unopened and gets the opening panel.
    m_pClosePanel->hide();
    m_pInfoPanel->hide();
    if (m_pSelItem->m_nTypeId != 0 || m_pSelItem->m_nValue != 0)
        m_pInfoPanel->show(m_nPetId, m_pSelItem->m_nIndex, m_pSelItem->m_nTypeId, m_pSelItem->m_nValue);
    else
        m_pClosePanel->show(m_nPetId, m_pSelItem->m_nIndex);
}

void PetChnlPointScene::sendPointRequest(int32_t pointId, bool useCalmPill, bool buyCalmPill) {
    ORVL::TGeneralChannelsOptParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    // The request carries the general's id in 16 bits, so ids must stay within that range.
    in.petId = static_cast<int16_t>(m_nPetId);
    in.pointIndex = pointId;
    in.advanced = useCalmPill;
    in.third = buyCalmPill;
    if (m_pCommData->m_pProtocolData == nullptr || m_pProtocolTransfer == nullptr) {
        appLog("PetChnlPointScene: no request queue; point %d of general %d is not sent\n", pointId, m_nPetId);
        return;
    }
    // A request that cannot be built or queued is logged and dropped, and the exception does not
    // travel up into the click or dialog handling.
    try {
        const std::string body = m_pCommData->m_pProtocolData->genRequestString(CMD_OPT_CHANNEL_POINT, in);
        m_pProtocolTransfer->addTask(this, body, CMD_OPT_CHANNEL_POINT, true, false);
    } catch (const std::exception& e) {
        appLog("PetChnlPointScene: point %d of general %d is not sent: %s\n", pointId, m_nPetId, e.what());
    }
}

void PetChnlPointScene::doRequestOptChnlPoint() {
    // Reads the stored fields instead of arguments, so the answer to the question dialog can send
    // what an earlier click prepared.
    sendPointRequest(m_nReqPointId, m_bReqUseCalmPill, m_bReqBuyCalmPill);
}

void PetChnlPointScene::goBack() {
    TScenePara para;
    para.arg = PET_OPT_CHNL;
    para.arg2 = m_nPetId;
    SceneManager::getInstance()->backScene(&para);
}

bool PetChnlPointScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    const int id = sprite->m_nType;
    if (item == nullptr) {
        // The lifted back button.
        if (id == kBackSprite) {
            playClickSound();
            goBack();
        }
        return true;
    }
    if (auto* point = dynamic_cast<ChnlPointItem*>(item)) {
        if (id != 0)
            return false;
        playClickSound();
        procSelectPoint(point->m_nIndex);
        return true;
    }
    if (item == m_pInfoPanel) {
        if (id != ChnlInfoPanel::kTrainButton && id != ChnlInfoPanel::kCalmButton && id != ChnlInfoPanel::kBuyButton)
            return false;
        playClickSound();
        // The request's point number is one above the panel's index: index 28 is sent as 29.
        m_nReqPointId = m_pInfoPanel->m_nIndex + 1;
        // Buying also means using: train sets neither flag, calm sets the first, and buy sets
        // both.
        m_bReqUseCalmPill = id == ChnlInfoPanel::kCalmButton || id == ChnlInfoPanel::kBuyButton;
        m_bReqBuyCalmPill = id == ChnlInfoPanel::kBuyButton;
        // The request fields are filled by now, as they must be: from quality 5 on, the request
        // waits for the dialog, and execute() sends it on OK.
        if (m_pInfoPanel->m_nQuality > 4)
            showOkCancelDialog("当前属性已经是最大值，是否修炼？", kDlgTrainGoldOk, kDlgTrainGoldCancel);
        else
            doRequestOptChnlPoint();
        return true;
    }
    if (item == m_pClosePanel) {
        if (id != ChnlPointClosePanel::kOpenButton)
            return false;
        playClickSound();
        // Opening a point needs no question and uses no calm pill, so it is sent at once and
        // leaves the stored training request alone.
        sendPointRequest(m_pClosePanel->m_nIndex + 1, false, false);
        return true;
    }
    if (item == this && id == kBackSprite) {
        playClickSound();
        return true;
    }
    return false;
}

void PetChnlPointScene::showPetChnlPointPanel() {
    if (m_pTipPanel == nullptr)
        m_pTipPanel = new PetChnlPointTipPanel(this);
    m_pTipPanel->show();
}

bool PetChnlPointScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (payload == nullptr)
        return false;
    if (event == EVENT_DIALOG_BUTTON) {
        // Any other button value sends nothing, so cancelling just leaves the stored request
        // unused.
        if (static_cast<TDialogNotify*>(payload)->value == kDlgTrainGoldOk)
            doRequestOptChnlPoint();
        return false;
    }
    if (event != EVENT_NET_REPLY)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_OPT_CHANNEL_POINT)
        return false;
    if (notify.code == 0) {
        // The line is redrawn when the effect ends; with nothing selected nothing plays.
        if (m_pSelItem != nullptr && m_nSelPoint >= 0) {
            // Locks the keys until playEffectEnd() takes the count down again, so the player
            // cannot leave by key while the effect runs.
            ++m_nInputLockCount;
            m_pSelItem->playEffect();
        }
    } else if (notify.code == kCodeNoPills) {
        // A player whose masterId is below the first sect gets a notice about joining one; the
        // others get the tip panel.
        if (m_pCommData->m_stProfile.masterId < kFirstSect)
            showOkDialog("加入门派后可兑换(战胜华山首个敌人可加入)", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        else
            showPetChnlPointPanel();
    } else {
        showErrorDialog(notify.code);
    }
    return true;
}

void PetChnlPointScene::playEffectEnd() {
    updateData();
    // The test keeps the count from dropping below zero if an end arrives without a matching
    // start.
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

bool PetChnlPointScene::keyPressed(int key) {
    // Comes before the back key test, so back is swallowed too while an effect plays.
    if (m_nInputLockCount >= 1)
        return true;
    if (isBackKeyPressed(key)) {
        goBack();
        return true;
    }
    // The base swallows keys while a pop-up and the waiting dialog are open.
    return SceneBase::keyPressed(key);
}

} // namespace tessel
