/*
 * Keeps the hall's summary bar in step with the player model. The constructor loads the scene and
 * calls initItem, which makes the labels and the second badge, hooks up the two buttons and ends
 * with a first refresh. Later refreshes recompute everything from the model and create nothing, so
 * they can be repeated freely. The static queries answer 0 or false while there is no model.
 */
#include "MyBeautyAward.h"

#include <algorithm>
#include <string>

#include "BeautyGameMsg.h"
#include "BeautyHallCalls.h"
#include "BeautyPanelParts.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "CommData.h"
#include "CommandTable.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kBarFontHeight = 16;

StringItem* barLabel(MyBeautyAward& bar, int element, const char* text) {
    StringItem* label = panelValueLabel(bar, MyBeautyAward::kStudioScene, element, text, 0, kBarFontHeight);
    label->setAlign(1);
    return label;
}

} // namespace

MyBeautyAward::MyBeautyAward(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
}

MyBeautyAward::~MyBeautyAward() {
    // Detaches each child before deleting it, so the window keeps no pointer to freed memory.
    // Badge A is not in this list because it belongs to the studio scene.
    for (Component* child : m_vChildren) {
        remove(child);
        delete child;
    }
}

void MyBeautyAward::initItem() {
    m_pLabel = barLabel(*this, kLabelElement, "已追求");
    m_vChildren.push_back(m_pLabel);
    m_pCountText = barLabel(*this, kCountElement, "0/0");
    m_vChildren.push_back(m_pCountText);

    m_pBadgeA = panelLayoutBase(*this, kStudioScene, 1, kBadgeSprite);
    // Badge B is a copy of badge A, so it exists only if the scene has A; later uses test both for
    // null.
    if (m_pBadgeA != nullptr) {
        m_pBadgeB = new CSprite(nullptr);
        m_pBadgeB->CopyFrom(m_pBadgeA);
        m_pBadgeB->setPosition(m_pBadgeA->getX() + kBadgeBOffset, m_pBadgeA->getY());
        m_pBadgeB->setFocusable(false);
        append(m_pBadgeB);
        m_vChildren.push_back(m_pBadgeB);
    }
    if (CABase* count = panelLayoutBase(*this, kStudioScene, 1, kCountAwardSprite))
        count->registerItemActionCallback(this, itemaction_selector(MyBeautyAward::showOneKeyBeautyAwardPanel));
    if (CABase* openAll = panelLayoutBase(*this, kStudioScene, 1, kOpenAllSprite))
        openAll->registerItemActionCallback(this, itemaction_selector(MyBeautyAward::doGetOneKeyBeautyAward));
    // Must come last: refresh writes to the count label without a null test.
    refresh();
}

void MyBeautyAward::refresh() {
    const int32_t pursued = getMyBeautyCount();
    m_pCountText->setString((std::to_string(pursued) + "个").c_str());

    const bool newAward = isNewAward();
    if (auto* count = dynamic_cast<CSprite*>(getBaseInLayout(1, kCountAwardSprite))) {
        count->m_bPressEffect = false;
        count->SetSubIndex(newAward ? 1 : 0);
    }
    if (m_pBadgeA != nullptr)
        m_pBadgeA->setVisible(newAward);
    if (m_pBadgeB != nullptr)
        m_pBadgeB->setVisible(isCanOneKeyOpen());

    CommData* data = panelCommData();
    // Both conditions are needed: five pursued beauties with the stage passed keep the button
    // hidden, six show it.
    const bool openAllShown = pursued >= kOpenAllMinPursued && data != nullptr && data->isPassedMap(3, 8);
    if (CABase* openAll = getBaseInLayout(1, kOpenAllSprite))
        openAll->setVisible(openAllShown);
    // Overrides the visibility set above, so an openable gift shows no badge beside a hidden
    // button.
    if (!openAllShown && m_pBadgeB != nullptr)
        m_pBadgeB->setVisible(false);
}

bool MyBeautyAward::showOneKeyBeautyAwardPanel(XAPPNode*, XAPPNode*) {
    hallShowBeautyCountAwardPanel(m_pOwner);
    return true;
}

bool MyBeautyAward::doGetOneKeyBeautyAward(XAPPNode*, XAPPNode*) {
    // The request needs a SceneBase; with any other owner, or none, the tap sends nothing.
    if (auto* scene = dynamic_cast<SceneBase*>(m_pOwner)) {
        ORVL::TOpenAllPlateParamIn in;
        queueSceneRequest(*scene, CMD_OPEN_PLATE_ALL, in, true, false);
    }
    return true;
}

int32_t MyBeautyAward::getMyBeautyCount() {
    CommData* data = panelCommData();
    return data != nullptr ? pursuedBeautyCount(*data) : 0;
}

bool MyBeautyAward::isNewAward() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const int32_t pursued = pursuedBeautyCount(*data);
    const std::vector<int32_t>& taken = data->m_stProfile.beautyCntAwardsTaken;
    // The outer key identifies the milestone and is what the taken list holds; the inner key is
    // the count it needs. With 12 pursued, milestone 2 needing 10 and only milestone 1 taken, the
    // answer is true.
    for (const auto& milestone : data->m_stConfData.beautyCountAwards)
        for (const auto& need : milestone.second)
            if (need.first <= pursued && std::find(taken.begin(), taken.end(), milestone.first) == taken.end())
                return true;
    return false;
}

bool MyBeautyAward::isCanOneKeyOpen() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const auto& plates = data->m_stProfile.plate.plates;
    return std::any_of(plates.begin(), plates.end(), [](const ORVL::TBeautyPlate& p) { return p.state == 1; });
}

} // namespace tessel
