/*
 * Lets the player donate gold or resource packs from three tabs in one pop-up. Each show rebuilds
 * the three rows and refreshes the player's totals, and switchTab leaves one row visible. Clicks
 * on the panel and on its rows all arrive in itemAction, which changes tabs, steps a row's count
 * or calls donate. That method makes the last checks and queues the request.
 */
#include "ResourceDonatePanel.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "DonateRows.h"
#include "LeagueCommon.h"
#include "LeagueMsg.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
const int kDonateUnfocusedTag = 7;
const int kDonateHiddenTag = 9;

CSprite* donatePanelSprite(StudioWindow& window, int tag) {
    // Null both when the scene has no such tag and when the element isn't a CSprite, so callers
    // test the result.
    return dynamic_cast<CSprite*>(panelSceneSprite(window, ResourceDonatePanel::kStudioScene, tag));
}
} // namespace

ResourceDonatePanel::ResourceDonatePanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    // The fixed captions need no member; only the two value labels are kept, because loadPanelInfo
    // rewrites them.
    StringItem* key = panelKeyLabel(*this, kStudioScene, 0, "我的帮贡", 0, kFactory);
    key->setAlign(2);
    addToRecycleList(key);
    m_pBangGongText = panelValueLabel(*this, kStudioScene, 1, "0", 0, kFactory);
    addToRecycleList(m_pBangGongText);
    key = panelKeyLabel(*this, kStudioScene, 2, "我的元宝", 0, kFactory);
    key->setAlign(2);
    addToRecycleList(key);
    m_pYuanBaoText = panelValueLabel(*this, kStudioScene, 3, "0", 0, kFactory);
    addToRecycleList(m_pYuanBaoText);
    if (CSprite* s = donatePanelSprite(*this, kDonateUnfocusedTag))
        s->setFocusable(false);
    if (CSprite* s = donatePanelSprite(*this, kDonateHiddenTag))
        s->setVisible(false);
}

ResourceDonatePanel::~ResourceDonatePanel() {
    clear();
}

void ResourceDonatePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ResourceDonatePanel::execute(int, void*) {
    return false;
}

void ResourceDonatePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void ResourceDonatePanel::clear() {
    StudioWindow* rows[] = {m_pGoldRow, m_pStoneRow, m_pWoodRow};
    for (StudioWindow* row : rows) {
        if (row != nullptr) {
            // The rows are created with new and belong to this panel. Each is taken out of the
            // window before it is deleted, so the window keeps no pointer to a dead child.
            remove(row);
            delete row;
        }
    }
    // With the pointers reset, clear can run again, as it does on each load and in the destructor,
    // without deleting a row twice.
    m_pGoldRow = nullptr;
    m_pStoneRow = m_pWoodRow = nullptr;
}

int32_t ResourceDonatePanel::getBangGong() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    const ORVL::TLeaguePlayersDb* own = data != nullptr ? leagueOwnMember(*data) : nullptr;
    // A player without a member entry in the league shows 0.
    return own != nullptr ? own->contribution : 0;
}

void ResourceDonatePanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void ResourceDonatePanel::loadPanelInfo() {
    // Drops the rows of the previous load; without this they would stay in the window while the
    // pointers moved on to the new ones.
    clear();
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kRowsBase);
    // All three rows get the same rectangle and lie on top of each other, which is why the load
    // must end in switchTab.
    auto place_ = [place](Component* row) {
        if (place != nullptr)
            row->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
        else
            row->initBound(0, 0, 0, 0);
    };
    m_pGoldRow = new DonateGold(m_pScene);
    place_(m_pGoldRow);
    // Makes this panel the listener of the row's clicks; itemAction then tells the rows apart by
    // the source.
    m_pGoldRow->setActionListener(this);
    append(m_pGoldRow);
    m_pStoneRow = new DonateResource(m_pScene);
    m_pStoneRow->bindData(DonateResource::kStone);
    place_(m_pStoneRow);
    m_pStoneRow->setActionListener(this);
    append(m_pStoneRow);
    m_pWoodRow = new DonateResource(m_pScene);
    m_pWoodRow->bindData(DonateResource::kWood);
    place_(m_pWoodRow);
    m_pWoodRow->setActionListener(this);
    append(m_pWoodRow);
    m_pBangGongText->setString(std::to_string(getBangGong()).c_str());
    CommData* data = m_pScene->m_pCommData;
    m_pYuanBaoText->setString(std::to_string(data != nullptr ? data->getYuanBao(1) : 0).c_str());
    // The last chosen tab is kept in m_nType, so a reopened panel comes back on it.
    switchTab(m_nType);
}

void ResourceDonatePanel::switchTab(int type) {
    const int tabs[] = {kGoldTabTag, kStoneTabTag, kWoodTabTag};
    // The loop index is compared with the type, so the order of the tabs array has to match the
    // values of the type constants. The chosen tab gets frame 1 and the others frame 0.
    for (int t = 0; t < 3; ++t) {
        if (CSprite* tab = donatePanelSprite(*this, tabs[t])) {
            tab->m_bPressEffect = false;
            tab->SetSubIndex(t == type ? 1 : 0);
        }
    }
    if (m_pGoldRow != nullptr)
        m_pGoldRow->setVisible(type == kTypeGold);
    if (m_pStoneRow != nullptr)
        m_pStoneRow->setVisible(type == kTypeStone);
    if (m_pWoodRow != nullptr)
        m_pWoodRow->setVisible(type == kTypeWood);
}

bool ResourceDonatePanel::itemAction(Component* item, Component* source) {
    if (Component::itemAction(item, source))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(item);
    if (sprite == nullptr)
        return true;
    const int tag = sprite->m_nType;
    // The source is tested before the tag because the panel and its rows number their sprites
    // separately, and the same tag can mean different buttons.
    if (source == this) {
        switch (tag) {
        case kCloseTag:
            if (m_pScene != nullptr)
                m_pScene->playClickSound();
            hide();
            break;
        case kGoldTabTag:
            m_nType = kTypeGold;
            switchTab(kTypeGold);
            break;
        case kStoneTabTag:
            m_nType = kTypeStone;
            switchTab(kTypeStone);
            break;
        case kWoodTabTag:
            m_nType = kTypeWood;
            switchTab(kTypeWood);
            break;
        default:
            break;
        }
    } else if (auto* gold = dynamic_cast<DonateGold*>(source)) {
        if (tag == DonateGold::kPlusTag)
            gold->onClickNext();
        else if (tag == DonateGold::kMinusTag)
            gold->onClickForawrd();
        else if (tag == DonateGold::kDonateTag) {
            CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
            // Set when the player holds no voucher at all, or when the data can't be read; it goes
            // out as the request's lackItem.
            const bool buy = data == nullptr || data->getItemCount(DonateGold::kVoucherItem) < 1;
            donate(DonateGold::kVoucherItem, gold->count(), buy, false);
        }
    } else if (auto* pack = dynamic_cast<DonateResource*>(source)) {
        if (tag == DonateResource::kPlusTag)
            pack->onClickNext();
        else if (tag == DonateResource::kMinusTag)
            pack->onClickForawrd();
        else if (tag == DonateResource::kDonateTag)
            donate(pack->item(), pack->count(), false, true);
    }
    return true;
}

void ResourceDonatePanel::donate(int32_t item, int32_t count, bool buy, bool pack) {
    if (m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return;
    CommData& data = *m_pScene->m_pCommData;
    // Tested before the count: a member who joined today is told to wait and the panel closes,
    // whatever was chosen. The later refusals leave the panel open so the player can correct the
    // count.
    if (leagueJoinedToday(data)) {
        m_pScene->showOkDialog("次日0点可执行操作", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        hide();
        return;
    }
    if (count == 0) {
        Toast::showText("请选择数量");
        return;
    }
    // Applies to packs only: with 3 held and 5 chosen the player gets a message and nothing is
    // sent. A gold donation passes, since its shortage travels in the request.
    if (pack && data.getItemCount(item) < count) {
        Toast::showText(item == 40 ? "大侠，你的玄武石包不足" : "大侠，你的沉香木包不足");
        return;
    }
    ORVL::TLeagueContributeParamIn in;
    in.leagueId = std::to_string(data.m_stLeagueData.leagueId);
    in.itemId = item;
    in.count = count;
    in.lackItem = buy;
    // The panel stays open and the totals shown aren't changed here; loadPanelInfo writes them on
    // the next load.
    queueRequestOn(&data, m_pScene->m_pProtocolTransfer, nullptr, CMD_DONATE, in, true);
    m_pScene->playClickSound();
}

} // namespace tessel
