/*
 * Fills the home's fold-out panel and turns each tap into a scene change or another panel of the
 * home. The constructor loads the studio scene first; init() then copies three dots onto their
 * entries and binds the callbacks. The dots start hidden, and showNotify() recomputes them through
 * the static checks, which read the shared CommData and ConfigManager and answer 0 when a source
 * they need is missing. The callbacks use the home pointer unchecked, so the home must outlive the
 * panel's use.
 */
#include "CHomeMorePanel.h"

#include "CAction.h"
#include "CNewHomeScene.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "Achievement.h"

namespace tessel {

namespace {
const int kMoreDotSprite = 1757;
const int kTipPriority = 10;
const int kNewMailKind = 6;
const int kHonourGift = 10001;
const int kHelpTag = 1;

void show(ESceneIndex index, const TScenePara* para) {
    SceneManager::getInstance()->showScene(index, para, true);
}
} // namespace

CHomeMorePanel::CHomeMorePanel(CProject* project, CNewHomeScene* home) : m_pHomeScene(home) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CHomeMorePanel::~CHomeMorePanel() {
    // These three are the panel's own copies from makeTip(), so it detaches and deletes them; one
    // whose copy failed is null and is skipped.
    for (CAction* tip : {m_pAchievementTip, m_pMailTip, m_pFriendTip}) {
        if (tip != nullptr) {
            remove(tip);
            delete tip;
        }
    }
}

CAction* CHomeMorePanel::makeTip(int sprite) {
    CAction* tip = copyProjectAction(getProject(), kMoreDotSprite, 0);
    CABase* place = panelSceneSprite(*this, kStudioScene, sprite);
    if (tip == nullptr)
        return nullptr;
    // The dot sits ten pixels above the entry's own position: an entry at y 200 gets its dot at y
    // 190. Without the entry sprite the dot is still added, just not moved.
    if (place != nullptr)
        tip->setPosition(place->getX(), place->getY() - 10);
    tip->setShowPriority(kTipPriority);
    tip->setFocusable(false);
    // Hidden until updateIconTipStatus() has asked the matching check.
    tip->setVisible(false);
    append(tip);
    return tip;
}

void CHomeMorePanel::init() {
    m_pAchievementTip = makeTip(0);
    m_pMailTip = makeTip(3);
    m_pFriendTip = makeTip(2);
    // The numbers are sprite indexes in the studio scene. 0, 3 and 2 must stay the same as in the
    // makeTip() calls above, or a dot would sit on another entry.
    const struct {
        int sprite;
        SEL_ItemActionCallback action;
    } entries[] = {
        {0, itemaction_selector(CHomeMorePanel::gotoArchiveItemAction)},
        {3, itemaction_selector(CHomeMorePanel::gotoMailItemAction)},
        {2, itemaction_selector(CHomeMorePanel::gotoFrientItemAction)},
        {5, itemaction_selector(CHomeMorePanel::gotoRankItemAction)},
        {1, itemaction_selector(CHomeMorePanel::gotoMoreItemAction)},
        {4, itemaction_selector(CHomeMorePanel::gotoHowPlayItemAction)},
        {6, itemaction_selector(CHomeMorePanel::gotoGroupRecommAction)},
    };
    for (const auto& e : entries) {
        // An entry whose sprite is missing gets no callback; the others are still bound.
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, e.sprite))
            sprite->registerItemActionCallback(this, e.action);
    }
    // Runs last, once the dots are appended with their show priority.
    sortSubComponent();
}

void CHomeMorePanel::showNotify() {
    StudioWindow::showNotify();
    updateIconTipStatus();
}

void CHomeMorePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

void CHomeMorePanel::updateIconTipStatus() {
    if (m_pAchievementTip != nullptr)
        m_pAchievementTip->setVisible(checkAchievementNeedTip() == 1);
    if (m_pMailTip != nullptr)
        m_pMailTip->setVisible(checkMailNeedTip() == 1);
    if (m_pFriendTip != nullptr)
        m_pFriendTip->setVisible(checkFriendNeedTip() == 1);
}

int32_t CHomeMorePanel::checkAchievementNeedTip() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return 0;
    const int32_t types = static_cast<int32_t>(data->m_stConfData.honorsByType.size());
    if (types == 0)
        return 0;
    // Adds up the new honours of types 1 to the number of types; counts of 0, 2 and 0 give 2, so
    // the answer is 1. The sum is 64-bit, so adding many counts cannot overflow it.
    int64_t sum = 0;
    for (int32_t i = 1; i <= types; ++i)
        sum += config->getNewHonrCnt(i);
    return sum > 0 ? 1 : 0;
}

int32_t CHomeMorePanel::checkMailNeedTip() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return 0;
    // One match is enough. A record with an award answers at once; otherwise its title template
    // decides, and a record whose template lookup does not return 0 is passed over.
    for (const ORVL::TTitleRecordDb& record : data->m_vMsgRecordsByKind[1]) {
        if (record.awardId > 0)
            return 1;
        ORVL::TTitleTemplateCF title;
        if (config->getMsgTitleTemplateCF(record.title.templateId, title) == 0 && title.category == kNewMailKind)
            return 1;
    }
    return 0;
}

int32_t CHomeMorePanel::checkFriendNeedTip() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    // Nothing here waits for the requested list, so a dot can only come on at a later check.
    if (checkNeedRefresh(*data, REFRESH_FRIENDS, 0)) {
        data->requestFriendList(false);
        return 0;
    }
    return data->getNewFriendCnt() > 0 ? 1 : 0;
}

bool CHomeMorePanel::gotoArchiveItemAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    CommData* data = panelCommData();
    // The scene gets parameters only while the honour gift can be taken and the guide step is
    // still 0 or less. In other cases, missing data included, it opens without any. The parameters
    // are a local that lives only until the block ends.
    if (Achievement::isCanGetGift(kHonourGift, 1) == 1 && data != nullptr &&
        data->m_stProfile.achievementGuideStep <= 0) {
        TScenePara para;
        para.arg = 1;
        para.arg2 = 1;
        show(SCENE_ACHIEVEMENT, &para);
    } else {
        show(SCENE_ACHIEVEMENT, nullptr);
    }
    return true;
}

bool CHomeMorePanel::gotoMailItemAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    show(SCENE_PERSONAL_MSG, nullptr);
    return true;
}

bool CHomeMorePanel::gotoFrientItemAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    show(SCENE_FRIEND_MAIN, nullptr);
    return true;
}

bool CHomeMorePanel::gotoRankItemAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    TScenePara para;
    para.arg = 1;
    show(SCENE_RANK, &para);
    return true;
}

bool CHomeMorePanel::gotoMoreItemAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    // Settings are a panel of the same home, so no scene is shown here.
    m_pHomeScene->showSettingPanel();
    return true;
}

bool CHomeMorePanel::gotoHowPlayItemAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    m_pHomeScene->showFaqPanel(m_pHomeScene, static_cast<FaqUrlTag>(kHelpTag));
    return true;
}

bool CHomeMorePanel::gotoGroupRecommAction(XAPPNode*, XAPPNode*) {
    m_pHomeScene->hideMorePanel();
    show(SCENE_PET_GROUP_VIEW, nullptr);
    return true;
}

} // namespace tessel
