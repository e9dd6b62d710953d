/*
 * Builds a top bar from its own copy of a studio scene and switches it between two faces. The
 * constructor finds the two buttons and makes the three labels; setData then fills the texts and
 * shows the points for a friend or the buttons for anyone else. Clicks come to itemAction, which
 * takes the player from CommData's m_sViewedUin at click time but the relation from the last
 * setData, so both must describe the same player.
 */
#include "FriendBeautyBar.h"

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "FriendScenes.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace friend_beauty_bar {
// The team view's mode for a player who is not a friend.
const int32_t kStrangerViewMode = 3;

// The label goes to the bar as a child and to the recycle list, which owns it, so the destructor
// has no labels to delete.
StringItem* own(FriendBeautyBar& bar, StringItem* label) {
    label->setFocusable(false);
    bar.append(label);
    bar.addToRecycleList(label);
    return label;
}
} // namespace friend_beauty_bar

FriendBeautyBar::FriendBeautyBar(CProject* project) {
    using namespace friend_beauty_bar;
    setProject(project);
    // A copy of its own, so that showing or hiding the buttons touches no other window.
    loadMapScene(kStudioScene, true);
    // Either pointer is null if the scene lacks the sprite or it is not a CSprite, hence the
    // checks before each use.
    m_pTeamButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTeamTag));
    m_pAddButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kAddTag));
    for (CSprite* button : {m_pTeamButton, m_pAddButton})
        if (button != nullptr)
            button->m_bClickable = true;
    m_pNickText = own(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNickBase), ""));
    m_pPointsLabel =
        own(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kPointsLabelBase), "风流点"));
    m_pPointsText = own(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kPointsBase), ""));
}

FriendBeautyBar::~FriendBeautyBar() = default;

void FriendBeautyBar::setData(const std::string& nickname, bool isFriend, int32_t relation) {
    m_nRelation = relation;
    m_pNickText->setString(plainText(nickname).c_str());
    if (CommData* data = panelCommData()) {
        // The figures come from the local profile, not from the viewed player: 3 plays of 10 read
        // "3/10". Without CommData the previous text stays.
        const ORVL::TDissoluteDb& play = data->m_stProfile.dissolute;
        m_pPointsText->setString((std::to_string(play.playCount) + "/" + std::to_string(play.playMax)).c_str());
    }
    m_bIsFriend = isFriend;
    for (CSprite* button : {m_pTeamButton, m_pAddButton})
        if (button != nullptr)
            button->setVisible(!isFriend);
    m_pPointsLabel->setVisible(isFriend);
    m_pPointsText->setVisible(isFriend);
    // Their frames stand only with what they frame.
    for (int place : {kPointsLabelBase, kPointsBase})
        if (CABase* frame = getBaseInLayout(0, place))
            frame->setVisible(isFriend);
}

bool FriendBeautyBar::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return false;
    CommData* data = panelCommData();
    if (data == nullptr)
        return true;
    switch (sprite->m_nType) {
    case kAddTag:
        // An application to a stranger; an acceptance of a player who asked.
        data->sendProcFriendRequest(data->m_sViewedUin, m_nRelation == RELATION_OTHER, true);
        return true;
    case kTeamTag: {
        auto team = data->m_mapTeamInfoByUin.find(data->m_sViewedUin);
        if (team == data->m_mapTeamInfoByUin.end())
            return true;
        TScenePara para;
        para.arg = 0;
        para.arg2 = friend_beauty_bar::kStrangerViewMode;
        // This is the address of the map's own entry, not a copy, so erasing that entry would
        // leave extra dangling. A player without an entry never gets here: the click is used up
        // and no scene opens.
        para.extra = &team->second;
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, true);
        return true;
    }
    default:
        return true;
    }
}

} // namespace tessel
