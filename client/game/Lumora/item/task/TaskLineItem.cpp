/*
 * Builds one reusable task row and redraws it for whatever task it is given. The constructor
 * creates the labels and the bar once; setData then copies the task, looks up its configuration
 * and lays the row out for its tab, and it can be called again at any time. On the limited tab it
 * also creates item tiles, which the row deletes itself through clearResource. For a timed task,
 * handle calls updateTaskTime on each frame, and m_bDrawn with m_nLastSecond limits the actual
 * redraw to a change of server second.
 */
#include "TaskLineItem.h"

#include <string>

#include "CItemNoNameComponent.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace tasklineitem {
const char* const kAwardLabel = "完成奖励";
const char* const kNotOpen = "该任务暂未开启";
const char* const kClosesIn = "该任务将在";
const char* const kClosesAfter = "后关闭";
const char* const kEnded = "该任务已经结束";
const uint32_t kTimeColour = 0xFFFFED9B;
const uint32_t kCountDownColour = 0xFF00FF00;
const uint32_t kWhite = 0xFFFFFFFF;
const int kCentred = 1;
const int kLeft = 0;
const int kTabLimited = 3;
const int32_t kStatusDoing = 1;
const int32_t kStatusDone = 2;
const int32_t kStatusGot = 3;
} // namespace tasklineitem

TaskLineItem::TaskLineItem(SceneBase* owner) : m_pOwner(owner) {
    namespace k = tasklineitem;
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    auto label = [this](int base, const char* text) {
        StringItem* item = panelKeyLabel(*this, kStudioScene, base, text, k::kWhite, kFactory);
        item->setFocusable(false);
        addToRecycleList(item);
        return item;
    };
    m_pAwardLabel = label(kAwardLabelBase, k::kAwardLabel);
    m_pAwardLabel->setFontBold(true);
    m_pAmount1Text = label(kAmount1Base, "");
    m_pAmount2Text = label(kAmount2Base, "");
    m_pNameText = label(kNameBase, "");
    m_pNameText->setAlign(k::kCentred);
    m_pText = label(kTextBase, "");
    m_pText->setFontHeight(kTextFontHeight);
    m_pText->setAlign(k::kLeft);
    m_pText->setSupportRichTxt(true);

    m_pBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
    m_pBar->setImages(images);
    // Without this base the bar keeps its default size and position, but it is still appended, so
    // later code can use m_pBar unchecked.
    if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kBarBase)) {
        m_pBar->setBarSize(b->getWidth(), b->getHeight(), 0, 0, 0);
        m_pBar->setPosition(b->getX(), b->getY());
    }
    m_pBar->m_eValTextType = 1;
    m_pBar->setValTextAlign(VALTEXT_RIGHT);
    m_pBar->m_nValTextFontHeight = kTextFontHeight;
    m_pBar->setValTextColor(k::kWhite);
    m_pBar->setValTextVisible(true);
    m_pBar->setFocusable(false);
    append(m_pBar);
    addToRecycleList(m_pBar);
    for (int tag : {kGoTag, kClaimTag, kDoneMarkTag, kFirstMarkTag})
        showSprite(tag, false);
    // The claim button's looks carry its state.
    if (auto* claim = dynamic_cast<CSprite*>(m_pScene != nullptr ? m_pScene->GetSprite(kClaimTag) : nullptr))
        claim->m_bPressEffect = false;
}

TaskLineItem::~TaskLineItem() {
    clearResource();
    CItemNoNameComponent::destroyItemPanels();
}

// Tiles are not in the recycle list, so this is where they are freed. Each one is removed from the
// row before its deletion, so that the row keeps no pointer to a dead child. Clearing the vector
// makes a second call harmless, as when the destructor follows setData.
void TaskLineItem::clearResource() {
    for (CItemNoNameComponent* icon : m_vIcons) {
        remove(icon);
        delete icon;
    }
    m_vIcons.clear();
}

// A missing layout base leaves the component where it was.
void TaskLineItem::placeOn(Component* c, int base) {
    if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, base))
        c->setPosition(b->getX(), b->getY());
}

void TaskLineItem::showSprite(int tag, bool on) {
    if (CABase* sprite = m_pScene != nullptr ? m_pScene->GetSprite(tag) : nullptr)
        sprite->setVisible(on);
}

// Reports a tap as handled only when it comes from a sprite of the row itself; taps from children
// such as the tiles go on to the base class.
bool TaskLineItem::itemAction(Component* source, Component* item) {
    if (item == this && dynamic_cast<CSprite*>(source) != nullptr)
        return true;
    return StudioWindow::itemAction(source, item);
}

void TaskLineItem::handle(float) {
    // Only the time text moves; the row's own pictures are still.
    if (isTimed())
        updateTaskTime();
}

void TaskLineItem::setData(const ORVL::TTaskDetail& detail, int tab, bool first) {
    namespace k = tasklineitem;
    clearResource();
    m_stDetail = detail;
    // Reset first, so that no field of the previous task survives when there is no config manager
    // or the lookup finds nothing.
    m_stTaskCF = ORVL::TTaskBasicInfoCF();
    if (m_pOwner != nullptr && m_pOwner->m_pConfigManager != nullptr)
        m_pOwner->m_pConfigManager->getTaskBasicInfoCF(detail.taskId, m_stTaskCF);
    // Forces the next updateTaskTime to write even within the same server second, since the text
    // on screen belongs to the previous task.
    m_bDrawn = false;
    m_pBar->setMaxAndCurVal(detail.target, detail.progress);
    fillAmounts();

    const bool limited = tab == k::kTabLimited;
    showSprite(kClaimTag, limited);
    showSprite(kIcon1Tag, !limited);
    showSprite(kIcon2Tag, !limited);
    showSprite(kFirstMarkTag, first);
    if (!limited) {
        const int32_t go = m_stTaskCF.gotoScene;
        // The button needs both a scene in range and a task in progress: state 1 with scene 20110
        // shows it, while scene 20111 or state 2 hides it.
        showSprite(kGoTag, go >= kFirstGoScene && go <= kLastGoScene && detail.state == k::kStatusDoing);
        showSprite(kDoneMarkTag, detail.state != k::kStatusDoing);
        m_pAwardLabel->setVisible(true);
        m_pNameText->setString(m_stTaskCF.name.c_str());
        placeOn(m_pNameText, kNameBase);
        // The description's runs read in the row's own white at its size, not a new label's black.
        m_pText->setRichString(
            richWithDefaults(m_stTaskCF.description, kTextFontHeight, unsignedColour(static_cast<int32_t>(k::kWhite)))
                .c_str(),
            0, true);
        placeOn(m_pText, kTextBase);
        placeOn(m_pBar, kBarBase);
    } else {
        showSprite(kGoTag, false);
        showSprite(kDoneMarkTag, false);
        m_pAwardLabel->setVisible(false);
        m_pAmount1Text->setVisible(false);
        m_pAmount2Text->setVisible(false);
        // On this tab the name label carries the description, and the text and the bar trade
        // places: the text goes to kBarBase and the bar to kTextBase. The other branch puts both
        // back, which a row reused across tabs relies on.
        m_pNameText->setString(m_stTaskCF.description.c_str());
        placeOn(m_pNameText, kNameBase);
        // Clears the description of an earlier task; for a task that is not timed the text then
        // stays empty.
        m_pText->setRichString("", 0, true);
        placeOn(m_pText, kBarBase);
        placeOn(m_pBar, kTextBase);
        if (CSprite* claim = dynamic_cast<CSprite*>(m_pScene != nullptr ? m_pScene->GetSprite(kClaimTag) : nullptr)) {
            // State 3 gives frame 2 and state 2 gives frame 0; any other state, such as 1, gives
            // frame 3. Only frame 0 leaves the button clickable, so an award can be claimed from
            // state 2 alone.
            const int frame = detail.state == k::kStatusGot    ? kClaimTaken
                              : detail.state == k::kStatusDone ? kClaimActive
                                                               : kClaimNotYet;
            claim->SetSubIndex(frame);
            claim->m_bClickable = frame == kClaimActive;
        }
        fillTiles();
    }
    // This depends on the task's category, not on the tab, so a timed task outside the limited tab
    // has its description replaced by the time text. It has to come after the layout above, which
    // also writes m_pText.
    if (isTimed())
        updateTaskTime();
}

void TaskLineItem::fillAmounts() {
    const int32_t amounts[2] = {m_stTaskCF.awardCount1, m_stTaskCF.awardCount2};
    StringItem* texts[2] = {m_pAmount1Text, m_pAmount2Text};
    const int icons[2] = {kIcon1Tag, kIcon2Tag};
    for (int i = 0; i < 2; ++i) {
        // An amount of 5 reads "x5"; zero or a negative amount gives an empty, hidden label.
        const bool has = amounts[i] >= 1;
        texts[i]->setString(has ? ("x" + std::to_string(amounts[i])).c_str() : "");
        texts[i]->setVisible(has);
        showSprite(icons[i], has);
    }
}

void TaskLineItem::fillTiles() {
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const auto& packets = data->m_stConfData.packetInfos;
    auto packet = packets.find(m_stTaskCF.packetId);
    if (packet == packets.end())
        return;
    // The award label is hidden on this tab but still serves as the origin. With its x at 100, the
    // tiles stand at 45, 115 and 185.
    const int baseX = m_pAwardLabel->getX(), baseY = m_pAwardLabel->getY();
    for (const ORVL::TPacketItemCF& entry : packet->second.items) {
        // Counting the tiles already made both caps the row at kMaxIcons and gives the next tile
        // its slot; further packet entries are not shown.
        if (static_cast<int>(m_vIcons.size()) >= kMaxIcons)
            break;
        auto* tile = new CItemNoNameComponent(m_pOwner);
        tile->bindData(entry.item, entry.count);
        tile->setWidth(kIconWidth);
        tile->setScaleCenter(0, 0);
        tile->setScale(kIconScale);
        const int i = static_cast<int>(m_vIcons.size());
        tile->setPosition(baseX + kIconDx + kIconPitch * i, baseY + kIconDy);
        append(tile);
        m_vIcons.push_back(tile);
    }
}

void TaskLineItem::updateTaskTime() {
    namespace k = tasklineitem;
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const int32_t now = data->getServerNow();
    // Tests for a different second rather than a later one, so the text also follows a server
    // clock that is set back.
    if (m_bDrawn && now == m_nLastSecond)
        return;
    m_bDrawn = true;
    m_nLastSecond = now;
    std::string text;
    if (now < m_stTaskCF.startTime) {
        text = k::kNotOpen;
    } else if (now <= m_stTaskCF.endTime) {
        bool finished = false;
        const std::string left = getCountDownTime(m_stTaskCF.endTime, now, finished);
        // Every run starts with its own size and colour tag; the third one is needed to return
        // from the count-down's green to the colour of the sentence.
        text = metaTag(kTextFontHeight, unsignedColour(static_cast<int32_t>(k::kTimeColour))) + k::kClosesIn +
               metaTag(kTextFontHeight, unsignedColour(static_cast<int32_t>(k::kCountDownColour))) + left +
               metaTag(kTextFontHeight, unsignedColour(static_cast<int32_t>(k::kTimeColour))) + k::kClosesAfter;
    } else {
        text = k::kEnded;
    }
    m_pText->setRichString(text.c_str(), 0, true);
}

} // namespace tessel
