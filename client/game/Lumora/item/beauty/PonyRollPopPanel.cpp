/*
 * Shows what it takes to pursue one beauty and carries out the pursuit. The constructor builds the
 * lasting parts and hands them to the recycle list; show stores the beauty, lets loadPanelInfo
 * fill the panel and then centres it on the owner. loadPanelInfo remakes the portrait and appends
 * the other parts again in drawing order, the event banner last. Taps on the pursue button go
 * through itemAction, which picks the interaction screen, a hint or composeBeauty by her state.
 * That state is looked up in CommData each time and not kept in the panel.
 */
#include "PonyRollPopPanel.h"

#include <algorithm>
#include <string>

#include "BeautyListZone.h"
#include "BeautyMsg.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "CourtyardGPopPanel.h"
#include "CBuisinessScene.h"
#include "GetMLTipsPanel.h"
#include "MeetTexts.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PonyRollOwner.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kPopFont = 16;
// Requirements are red while the player falls short and green once they are met.
const uint32_t kPopShortColour = 0xFFFF0000u;
const uint32_t kPopMetColour = 0xFF00FF00u;
const int kPopIconLift = 5;
// Names of up to four two-byte characters stay centred: 9 points a missing byte pair.
const int kPopNameBytes = 8;
const int kPopNameStep = 9;
const int kPopFigureSet = 2;
const int kCharmEventType = 2;
const int kBoxingEventType = 1;
// These two values travel as arg2 when the banner opens the event scene, one for each kind of
// event.
const int kCharmEventArg = 10;
const int kBoxingEventArg = 9;

// A copy of the scene's sprite raised over the pop-up's children, taking taps
// as a child with the pop-up as its listener.
CSprite* popRaisedButton(PonyRollPopPanel& panel, int spriteId) {
    CSprite* copy = raiseSceneSprite(panel, PonyRollPopPanel::kStudioScene, spriteId);
    if (copy == nullptr)
        return nullptr;
    copy->m_bPressEffect = false;
    // The qualified name reaches Component's flag and the plain one the flag as CSprite sees it;
    // both are set so that neither view of the button refuses taps.
    copy->Component::m_bClickable = true;
    copy->m_bClickable = true;
    copy->setFocusable(true);
    copy->setActionListener(&panel);
    panel.addToRecycleList(copy);
    return copy;
}

// A beauty missing from the login data reads as state 0, which the button and the tap handler
// treat as not yet met.
int16_t popState(const CommData& data, int16_t beautyId) {
    auto owned = data.m_stLoginData.beauties.find(beautyId);
    return owned != data.m_stLoginData.beauties.end() ? owned->second.beauty.state : 0;
}

} // namespace

PonyRollPopPanel::PonyRollPopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr) {
        setProject(owner->getProject());
        m_pSilverPanel = new CourtyardGPopPanel(owner);
        // This panel goes to the owner's recycle list and not to this pop-up's, so the destructor
        // here does not dispose of it.
        owner->addToRecycleList(m_pSilverPanel);
    }
    // Each owner's pop-up sets its own frames: its own copy of the scene.
    loadMapScene(kStudioScene, true);

    m_pNameText = panelKeyLabel(*this, kStudioScene, kNameElement, "", kFactory, kPopFont);
    m_pNameText->setAlign(1);
    m_pNeedTitle = panelKeyLabel(*this, kStudioScene, kNeedTitleElement, "追求所需", kFactory, kPopFont);
    m_pCharmLabel = panelKeyLabel(*this, kStudioScene, kCharmLabelElement, "魅力", kFactory, kPopFont);
    m_pCharmValue = panelValueLabel(*this, kStudioScene, kCharmValueElement, "", kFactory, kPopFont);
    m_pCostValue = panelValueLabel(*this, kStudioScene, kCostElement, "", kFactory, kFactory);
    m_pEventText =
        panelValueLabel(*this, kStudioScene, kEventTextElement, "练拳活动进行中，得魅力拿礼包", kFactory, kPopFont);
    m_pEventText->setAlign(1);
    for (StringItem* label : {m_pNameText, m_pNeedTitle, m_pCharmLabel, m_pCharmValue, m_pCostValue, m_pEventText})
        addToRecycleList(label);

    m_pCharmIcon = copyProjectAction(getProject(), kCharmIconObject, 0);
    if (m_pCharmIcon != nullptr) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kCharmIconElement)) {
            m_pCharmIcon->setBound(*place);
            // setBound has just placed the icon at its element; this second placement lifts it by
            // kPopIconLift.
            m_pCharmIcon->setPosition(place->getX(), place->getY() - kPopIconLift);
        }
        m_pCharmIcon->setFocusable(false);
        append(m_pCharmIcon);
        addToRecycleList(m_pCharmIcon);
    }

    // The zone is only created and positioned here. It joins the children in loadPanelInfo, once
    // it has data.
    m_pListZone = new BeautyListZone(getProject());
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kZoneElement))
        m_pListZone->setPosition(place->getX(), place->getY());
    addToRecycleList(m_pListZone);

    m_pPursueButton = popRaisedButton(*this, kPursueSprite);
    m_pNeedBack = raiseSceneSprite(*this, kStudioScene, kNeedBackSprite);
    m_pNameBack = raiseSceneSprite(*this, kStudioScene, kNameBackSprite);
    for (CSprite* picture : {m_pNeedBack, m_pNameBack})
        if (picture != nullptr)
            addToRecycleList(picture);
    m_pEventButton = popRaisedButton(*this, kEventSprite);
    if (m_pEventButton != nullptr) {
        // The event button has its own callback, whereas the pursue button is recognised by
        // pointer in itemAction.
        m_pEventButton->registerItemActionCallback(this, itemaction_selector(PonyRollPopPanel::gotoBeautyAcitve));
        m_pEventButton->SetSubIndex(0);
    }
}

PonyRollPopPanel::~PonyRollPopPanel() {
    // The portrait is in m_vParts and not in the recycle list, so it needs its own deletion.
    clear();
    // The recycle list deletes the parts after the children list is gone.
    removeAll();
}

void PonyRollPopPanel::show(const ORVL::TBeautyCF& beauty) {
    if (m_pOwner == nullptr)
        return;
    // The copy comes first because loadPanelInfo and the functions it calls read the beauty from
    // the member.
    m_stBeautyCf = beauty;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

void PonyRollPopPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

void PonyRollPopPanel::clear() {
    for (Component* part : m_vParts) {
        remove(part);
        delete part;
    }
    m_vParts.clear();
    m_pPortrait = nullptr;
}

// Makes the part the last child, so it is drawn over those before it. Null is accepted because
// scene sprites and icons may be missing.
void PonyRollPopPanel::toFront(Component* c) {
    if (c == nullptr)
        return;
    remove(c);
    append(c);
}

void PonyRollPopPanel::loadPanelInfo() {
    clear();
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    const int16_t state = popState(*data, m_stBeautyCf.id);

    m_pPortrait =
        copyProjectAction(getProject(), config->getPetFemaleSpriteId(kPopFigureSet, true), m_stBeautyCf.id - 1000);
    if (m_pPortrait != nullptr) {
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kFigureElement))
            m_pPortrait->setBound(*area);
        m_pPortrait->setFocusable(false);
        append(m_pPortrait);
        m_vParts.push_back(m_pPortrait);
    }

    m_pNameText->setString(m_stBeautyCf.name.c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(m_stBeautyCf.quality)));
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kNameElement)) {
        const int bytes = static_cast<int>(std::min<size_t>(m_stBeautyCf.name.size(), 1024));
        // A name of two characters has 4 bytes and starts (8 - 4) / 2 * 9 = 18 lower, one of four
        // starts at the element, and one of five starts 9 higher.
        m_pNameText->setPosition(area->getX(), area->getY() + (kPopNameBytes - bytes) / 2 * kPopNameStep);
    }
    // The backing goes before the text; the other way round it would cover the name.
    toFront(m_pNameBack);
    toFront(m_pNameText);

    const int32_t charm = data->m_stProfile.charmLvl;
    m_pCharmValue->setString(("Lv." + std::to_string(m_stBeautyCf.charmLvlNeeded)).c_str());
    // A level equal to the need counts as met. Label and value share the colour.
    const uint32_t charmColour = charm < m_stBeautyCf.charmLvlNeeded ? kPopShortColour : kPopMetColour;
    m_pCharmValue->setFrontColor(charmColour);
    m_pCharmLabel->setFrontColor(charmColour);
    m_pCostValue->setString(getNumberText(m_stBeautyCf.meetItemCount).c_str());
    m_pCostValue->setFrontColor(
        data->getItemCount(m_stBeautyCf.meetItemId) < m_stBeautyCf.meetItemCount ? kPopShortColour : kPopMetColour);

    if (m_pPursueButton != nullptr) {
        bool focusable = true;
        // Only state 3 takes the focus away. An unmet beauty keeps a live button, because tapping
        // it explains how to meet her.
        switch (state) {
        case 2:
            m_pPursueButton->SetSubIndex(kFramePursued);
            break;
        case 1:
            m_pPursueButton->SetSubIndex(kFrameKnown);
            break;
        case 3:
            m_pPursueButton->SetSubIndex(kFrameIntimate);
            focusable = false;
            break;
        default:
            m_pPursueButton->SetSubIndex(kFrameUnknown);
            break;
        }
        m_pPursueButton->setFocusable(focusable);
    }
    // The list order is the drawing order, so the backing precedes the texts and the icon that lie
    // on it. The casts give the elements the single type a braced list needs.
    for (Component* c : {static_cast<Component*>(m_pPursueButton), static_cast<Component*>(m_pNeedBack),
                         static_cast<Component*>(m_pNeedTitle), static_cast<Component*>(m_pCharmLabel),
                         static_cast<Component*>(m_pCharmValue), static_cast<Component*>(m_pCharmIcon),
                         static_cast<Component*>(m_pCostValue)})
        toFront(c);

    // Taken out, refilled and appended again, which also puts it above the parts just raised. The
    // first fill is what attaches it.
    remove(m_pListZone);
    m_pListZone->setData(m_stBeautyCf.id, data->getNaturalPetLv(), true);
    append(m_pListZone);

    // Comes last so that the event button and its text lie above everything else.
    refreshEventBanner();
}

// The events concern players who have a beauty in state 2 or 3 whose listRank does not exceed that
// of kEventRankBeauty. If that limit is 3, ranks 2 and 3 qualify and 4 does not.
bool PonyRollPopPanel::eventEligible() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    ORVL::TBeautyCF limit;
    data->getBeautyCF(kEventRankBeauty, limit);
    for (const auto& entry : data->m_stLoginData.beauties) {
        const int16_t state = entry.second.beauty.state;
        if (state != 2 && state != 3)
            continue;
        ORVL::TBeautyCF cf;
        // A return of 0 from the lookup skips the beauty, so a rank that was not filled in is not
        // compared.
        if (data->getBeautyCF(entry.first, cf) != 0 && cf.listRank <= limit.listRank)
            return true;
    }
    return false;
}

void PonyRollPopPanel::refreshEventBanner() {
    toFront(m_pEventButton);
    toFront(m_pEventText);
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    const bool eligible = eventEligible();
    const bool open = config != nullptr && config->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false);
    // The charm event has priority. The boxing event is asked for only when no charm event runs
    // and its feature is open, so at most one of the two ids is non-zero.
    const int32_t charmEvent = eligible ? CBuisinessScene::checkChainActiveOpen(kCharmEventType) : 0;
    const int32_t boxingEvent =
        eligible && charmEvent == 0 && open ? CBuisinessScene::checkChainActiveOpen(kBoxingEventType) : 0;
    auto setBanner = [this](bool visible) {
        m_pEventText->setVisible(visible);
        if (m_pEventButton != nullptr)
            m_pEventButton->setVisible(visible);
    };
    // The button and the text are switched together, so neither is left standing without the
    // other.
    if (data == nullptr || (charmEvent == 0 && boxingEvent == 0)) {
        setBanner(false);
        return;
    }
    m_pEventText->setString(charmEvent != 0 ? "升魅力拿大礼活动进行中" : "练拳得礼活动进行中");
    ORVL::TChainActiveCF event;
    // A lookup that leaves activeId at 0 hides the banner below, as does a charm level that
    // already meets this beauty's need.
    data->getChainActiveCf(charmEvent != 0 ? charmEvent : boxingEvent, event);
    // The player's state of the event; a claimed one leaves the banner as the last fill had it.
    if (!data->m_stProfile.chainActives[event.activeId].claimed)
        setBanner(event.activeId != 0 && data->m_stProfile.charmLvl < m_stBeautyCf.charmLvlNeeded);
}

// Returns 1 when the pop-up has done its work and may close, and 0 when it should stay, as after a
// shortfall or an unsent request.
int32_t PonyRollPopPanel::composeBeauty() {
    CommData* data = panelCommData();
    if (data == nullptr || m_pOwner == nullptr)
        return 0;
    // Charm is checked before the cost, so a player short of both gets the charm tips and not the
    // toast.
    if (static_cast<uint32_t>(data->m_stProfile.charmLvl) < static_cast<uint32_t>(m_stBeautyCf.charmLvlNeeded)) {
        // The tips panel is made at the first shortfall and reused afterwards; the recycle list
        // holds it.
        if (m_pTipsPanel == nullptr) {
            m_pTipsPanel = new GetMLTipsPanel(m_pOwner);
            addToRecycleList(m_pTipsPanel);
        }
        m_pTipsPanel->show();
        return 0;
    }
    if (static_cast<uint32_t>(data->getItemCount(m_stBeautyCf.meetItemId)) <
        static_cast<uint32_t>(m_stBeautyCf.meetItemCount)) {
        Toast::show("你的银两不足", false, 2.0f, 0);
        return 0;
    }
    if (auto* meet = dynamic_cast<PonyRollOwner*>(m_pOwner)) {
        // The owner has to know the beauty before the request goes out, since the request itself
        // carries only her id.
        meet->setBeautyCf(m_stBeautyCf);
        ORVL::TComposeBeautyParamIn in;
        in.beautyId = m_stBeautyCf.id;
        // A request that cannot go out keeps the pop-up up; the helper logged why.
        if (!queueSceneRequest(*m_pOwner, CMD_BEAUTY_COMPOSE, in, true, false))
            return 0;
        // The new mark is cleared only after the request was queued, so a failed attempt leaves it
        // in place.
        data->clearNewBeauty(m_stBeautyCf.id);
        return 1;
    }
    // An owner that is not the meet scene cannot take the request; the meet scene is opened with
    // her id instead.
    TScenePara para;
    para.arg = m_stBeautyCf.id;
    para.mode = 5;
    SceneManager::getInstance()->showScene(SCENE_PONY_ROLL, &para, true);
    hide();
    return 1;
}

bool PonyRollPopPanel::gotoBeautyAcitve(XAPPNode*, XAPPNode*) {
    // Closes the pop-up first, so it is gone even when no event scene opens.
    hide();
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || !eventEligible())
        return true;
    const bool open = config != nullptr && config->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false);
    // An event without an entry in the profile counts as unclaimed. find is used so that the look
    // itself adds no entry.
    auto openIfUnclaimed = [data](int32_t eventId, int arg2) {
        ORVL::TChainActiveCF event;
        data->getChainActiveCf(eventId, event);
        auto state = data->m_stProfile.chainActives.find(event.activeId);
        if (state != data->m_stProfile.chainActives.end() && state->second.claimed)
            return;
        TScenePara para;
        para.arg2 = arg2;
        SceneManager::getInstance()->showScene(SCENE_BUISINESS, &para, true);
    };
    // The events are checked again at the tap, because one may have ended since the banner was
    // filled. A charm event that is already claimed ends the choice; it does not fall back to
    // boxing.
    if (const int32_t charmEvent = CBuisinessScene::checkChainActiveOpen(kCharmEventType))
        openIfUnclaimed(charmEvent, kCharmEventArg);
    else if (open)
        if (const int32_t boxingEvent = CBuisinessScene::checkChainActiveOpen(kBoxingEventType))
            openIfUnclaimed(boxingEvent, kBoxingEventArg);
    return true;
}

void PonyRollPopPanel::handle(float dt) {
    // Names StudioWindow's version directly, so a handle of CommonPopPanel would not run for this
    // panel.
    StudioWindow::handle(dt);
}

bool PonyRollPopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // The raised button is a child with the panel as listener, so its taps come with a null item.
    if (source != nullptr && source == m_pPursueButton && item == nullptr) {
        CommData* data = panelCommData();
        const int16_t state = data != nullptr ? popState(*data, m_stBeautyCf.id) : 0;
        // State 2 goes on to her interaction screen, state 0 shows a hint and leaves the pop-up
        // open, and the rest try to pursue her.
        if (state == 2) {
            TScenePara para;
            para.arg = m_stBeautyCf.id;
            SceneManager::getInstance()->showScene(SCENE_INTERACT, &para, true);
            hide();
        } else if (state == 0) {
            Toast::show(beautyObtainRichText(m_stBeautyCf.id, "可结识"), true, 2.0f, 0);
        } else if (composeBeauty() == 1) {
            // Reached only on a result of 1; on 0 the player still sees the requirements behind
            // the toast or the tips.
            hide();
        }
        return true;
    }
    auto* sprite = dynamic_cast<CABase*>(source);
    // The close button is a sprite of the scene itself, so it arrives with the panel as item and
    // is told apart by its number.
    if (sprite != nullptr && item == this && sprite->m_nType == kCloseSprite) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    // Taps that match nothing are reported as handled too.
    return true;
}

bool PonyRollPopPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
