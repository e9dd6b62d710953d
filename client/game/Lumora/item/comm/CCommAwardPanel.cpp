/*
 * Runs the award pop-up from filling to closing. A caller sets texts and claim, appends awards and
 * shows the panel; a button press may send the claim, then runs the registered callback and hides
 * the panel, which destroys the rows. The panel object and its detail panels outlive a hide, so
 * the same panel can be filled again. Callback and rows must therefore be supplied for each
 * showing.
 */
#include "CCommAwardPanel.h"

#include "AwardDetail.h"
#include "CAwardItem.h"
#include "CCActionAppearance.h"
#include "CCActionComposite.h"
#include "CCActionTransform.h"
#include "CSprite.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "List.h"
#include "ListTeardown.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kTitleSprite = 5;
const int kPlainButton = 0;
const int kTakeButton = 1;
const int kTitleWithSecondLine = 7;
const int kEquipFullDialog = 11028;

StringItem* textLine(CCommAwardPanel& panel, int id) {
    StringItem* label = newNormalKeyString(panelLayoutBase(panel, CCommAwardPanel::kStudioScene, 0, id), "");
    label->setSupportRichTxt(true);
    label->setAlign(1);
    panel.append(label);
    return label;
}

} // namespace

CCommAwardPanel::CCommAwardPanel(SceneBase* owner, int title, bool plainButton)
    : CommonPopPanel(owner), m_pOwnerScene(owner), m_eTitle(title) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    // A copy of its own: the panel switches the buttons and the title picture.
    loadMapScene(kStudioScene, true);
    m_pTitleLabel = textLine(*this, 0);
    m_pTextLabel = textLine(*this, 1);
    m_pText2Label = textLine(*this, 3);
    // Press effect and focus action are turned off so that the title picture does not react like a
    // button; its frame is picked from the title value.
    if (CABase* picture = panelSceneSprite(*this, kStudioScene, kTitleSprite)) {
        if (auto* sprite = dynamic_cast<CSprite*>(picture))
            sprite->m_bPressEffect = false;
        picture->m_bFocusAction = false;
        picture->SetSubIndex(gradeFrame(title));
    }
    // m_nCmd is still -1 here, so a take button starts disabled until setTitleAndCmd supplies a
    // command.
    setButtons(plainButton, m_nCmd);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, 2))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

// The rows go first because clearing them needs m_pList. removeAll then detaches the labels and
// the list before they are deleted.
CCommAwardPanel::~CCommAwardPanel() {
    // The base takes the panel off its owner's pop-ups, and knows when the owner
    // went first (the panel may be on the owner's recycle list).
    clearAndDestroyItems();
    removeAll();
    delete m_pTitleLabel;
    delete m_pTextLabel;
    delete m_pText2Label;
    delete m_pList;
    deleteAwardDetailPanels(
        {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel, &m_pBookSkillPanel});
}

void CCommAwardPanel::setButtons(bool plainButton, int cmd) {
    CABase* plain = panelSceneSprite(*this, kStudioScene, kPlainButton);
    CABase* take = panelSceneSprite(*this, kStudioScene, kTakeButton);
    if (plain != nullptr)
        plain->setVisible(plainButton);
    // Only the take button has a command state, so nothing more is done when it is absent or the
    // plain button replaces it.
    if (take == nullptr)
        return;
    take->setVisible(!plainButton);
    if (plainButton)
        return;
    // Without a command the take button shows disabled and cannot be pressed.
    take->SetSubIndex(cmd == -1 ? 2 : 0);
    take->setFocusable(cmd != -1);
}

void CCommAwardPanel::setTitleAndCmd(const std::string& title, const std::string& text, int cmd,
                                     std::optional<CommData::AwardClaim> claim, bool plainButton) {
    m_pTitleLabel->setString(title.c_str());
    // Title 7 writes its text to the third label instead of the second. The label not chosen is
    // left as it was.
    if (m_eTitle == kTitleWithSecondLine) {
        m_pText2Label->setString(text.c_str());
        // The turntables' panel centres its button under the second line, inside its frame.
        for (int id : {0, 1})
            if (CABase* base = panelLayoutBase(*this, kStudioScene, 1, id))
                base->setPosition((getWidth() - base->getWidth()) / 2, base->getY());
    } else {
        m_pTextLabel->setString(text.c_str());
    }
    m_nCmd = cmd;
    m_oCmdParam = std::move(claim);
    setButtons(plainButton, cmd);
}

void CCommAwardPanel::appendAwards(const std::vector<ORVL::TAwardCF>& awards) {
    // Steps by two and caps the end at the vector's size, so five awards give rows of 2, 2 and 1.
    // An empty vector adds no row.
    for (size_t i = 0; i < awards.size(); i += 2) {
        std::vector<ORVL::TAwardCF> pair(awards.begin() + static_cast<long>(i),
                                         awards.begin() + static_cast<long>(std::min(i + 2, awards.size())));
        auto* row = new CAwardLineItem(this);
        row->bind(pair);
        // The current size is the insert position, so rows go to the end and repeated calls add to
        // the list.
        m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
    }
}

void CCommAwardPanel::regActiveCallBack(SEL_AwardPanelCallBack callback, int32_t arg1, int32_t arg2) {
    m_pfnActiveCallBack = callback;
    m_nCallBackArg1 = arg1;
    m_nCallBackArg2 = arg2;
}

void CCommAwardPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
    // The scale centre is set to the middle so that the panel grows from there. It starts at scale
    // 0 and reaches full size in 0.2 seconds while fading in.
    setScaleCenter(getWidth() / 2, getHeight() / 2);
    setScale(0.0f);
    runAction(CCSpawn::createWithTwoActions(CCFadeIn::create(0.2f), CCScaleTo::create(0.2f, 1.0f)));
}

void CCommAwardPanel::hide() {
    // The close notification is posted before the owner check, so listeners hear of it even when
    // there is no owner scene.
    NotificationCenter::sharedNotificationCenter()->postNotification(kCloseNotification);
    if (m_pOwnerScene == nullptr)
        return;
    removeFromPopups(m_pOwnerScene);
    clearAndDestroyItems();
}

void CCommAwardPanel::clearAndDestroyItems() {
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
    m_pfnActiveCallBack = nullptr;
    m_nCallBackArg1 = 0;
}

// A full equipment store is checked first and shows a dialog instead of sending the request. The
// claim is reset on every path, so one claim is sent at most once.
void CCommAwardPanel::take() {
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : nullptr;
    if (data != nullptr && data->isEquipFull()) {
        m_pOwnerScene->showEquipFullOkDialog("装备库满，请清理装备！", kEquipFullDialog, SCENE_HOME);
    } else if (!m_oCmdParam.has_value()) {
        // Shown again without a new claim: the last one was used already.
        appLog("CCommAwardPanel: no claim to send for command %d\n", m_nCmd);
    } else if (data != nullptr) {
        data->requestGetAawrd(m_nCmd, *m_oCmdParam);
    }
    m_oCmdParam.reset();
}

bool CCommAwardPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // The sprite's value 0 tells the buttons apart: 1 takes the award, 0 and 2 just close with a
    // click sound, and other values are left unhandled.
    const int tag = sprite->getIntValue(0);
    if (tag < 0 || tag > 2)
        return false;
    if (tag == 1)
        take();
    else if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    // The callback must run before hide, which clears the pointer and the first argument.
    if (m_pfnActiveCallBack != nullptr && m_pOwnerScene != nullptr)
        (m_pOwnerScene->*m_pfnActiveCallBack)(m_nCallBackArg1, m_nCallBackArg2);
    hide();
    return true;
}

bool CCommAwardPanel::execute(int, void*) {
    return false;
}

// Rows register this on each of their icons. The award passed on is the cell's resolved one, and
// the detail panels are stored in this panel's own members.
bool CCommAwardPanel::gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode*) {
    auto* icon = dynamic_cast<CAwardItem*>(clicked);
    if (icon == nullptr || m_pOwnerScene == nullptr)
        return false;
    openAwardDetail(m_pOwnerScene, icon->getAwardData(),
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel, &m_pBookSkillPanel});
    return true;
}

} // namespace tessel
