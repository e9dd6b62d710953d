/*
 * Fills one row of the meet list and answers its taps. The constructor builds the lasting parts
 * once (mark, name, info text), while bindData deletes and remakes the frame, figure and marker,
 * so a row can be bound again to another beauty. m_vParts owns the remade parts and the recycle
 * list holds the lasting ones. setHaveOffset must follow bindData, which resets the drop to 0 and
 * places the name without it. Taps arrive in itemAction, which leads to the interaction screen or
 * to the owner's pop-up.
 */
#include "PonyRollListItem.h"

#include <algorithm>
#include <string>

#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "MeetTexts.h"
#include "PanelLayout.h"
#include "PonyRollOwner.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

// The entry of the local config under this key holds the ids of the beauties marked as new.
const char* const kRowMarksKey = "beauty";
const float kRowMarkAlpha = 0.4f;
const int kRowMarkerDx = -10;
const int kRowMarkerDy = 10;
// The figure set of rows and pop-ups.
const int kRowFigureSet = 2;

// Known means listed in the login data, whatever the state is. The state is written only on
// success, so callers set their own default first.
bool rowKnown(int16_t beautyId, int16_t* state) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    auto owned = data->m_stLoginData.beauties.find(beautyId);
    if (owned == data->m_stLoginData.beauties.end())
        return false;
    *state = owned->second.beauty.state;
    return true;
}

// Either argument may be null, since a sprite copy or a layout element can be missing; the part
// then stays where it is.
void rowPlace(Component* part, CABase* element, int dy) {
    if (part != nullptr && element != nullptr)
        part->setPosition(element->getX(), element->getY() + dy);
}

} // namespace

PonyRollListItem::PonyRollListItem(StudioWindow* parent)
    : m_pParent(parent), m_pScene(dynamic_cast<PonyRollOwner*>(parent)) {
    if (parent != nullptr)
        setProject(parent->getProject());
    // Each row sets its own button frame and places: its own copy of the scene.
    loadMapScene(kStudioScene, true);
    initItem();
}

PonyRollListItem::~PonyRollListItem() {
    // The bound parts are in m_vParts and not in the recycle list, so they have to be deleted
    // separately.
    clear();
    // The recycle list deletes the texts and the mark after the children list is gone.
    removeAll();
}

// Runs once, from the constructor; a second call would append another set of texts.
void PonyRollListItem::initItem() {
    m_pMark = raiseSceneSprite(*this, kStudioScene, kMarkSprite);
    if (m_pMark != nullptr)
        addToRecycleList(m_pMark);
    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameElement), "");
    append(m_pNameText);
    addToRecycleList(m_pNameText);
    m_pInfoText = new StringItem(false);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kInfoElement))
        m_pInfoText->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    // The text shown here comes from beautyObtainRichText, so the item has to accept rich text.
    m_pInfoText->setSupportRichTxt(true);
    append(m_pInfoText);
    addToRecycleList(m_pInfoText);
    m_pStateButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kStateSprite));
    if (m_pStateButton != nullptr)
        m_pStateButton->m_bPressEffect = false;
}

// The three pointers are aliases of entries in m_vParts. They are nulled because setNewBeauty,
// placeMarker and setHaveOffset test them to learn whether the part exists.
void PonyRollListItem::clear() {
    for (Component* part : m_vParts) {
        remove(part);
        delete part;
    }
    m_vParts.clear();
    m_pGradeFrame = nullptr;
    m_pPortrait = nullptr;
    m_pNewMarker = nullptr;
}

void PonyRollListItem::bindData(const ORVL::TBeautyCF* cf) {
    clear();
    if (cf == nullptr) {
        appLog("PonyRollListItem: no beauty to show\n");
        return;
    }
    // The row keeps its own copy, so later taps and marker checks do not depend on the caller's
    // pointer.
    m_stBeautyCf = *cf;
    int16_t state = 0;
    const bool known = rowKnown(m_stBeautyCf.id, &state);

    CABase* frameArea = panelLayoutBase(*this, kStudioScene, 0, kFrameElement);
    m_pGradeFrame = copyProjectAction(getProject(), kFrameObject, m_stBeautyCf.listRank);
    if (m_pGradeFrame != nullptr) {
        if (frameArea != nullptr)
            m_pGradeFrame->setBound(*frameArea);
        m_pGradeFrame->setFocusable(false);
        m_vParts.push_back(m_pGradeFrame);
        append(m_pGradeFrame);
    }

    ConfigManager* config = panelConfig();
    const int figureSet = config != nullptr ? config->getPetFemaleSpriteId(kRowFigureSet, true) : 0;
    m_pPortrait = copyProjectAction(getProject(), figureSet, m_stBeautyCf.id - 1000);
    if (m_pPortrait != nullptr) {
        m_vParts.push_back(m_pPortrait);
        const int figureWidth = m_pPortrait->getWidth();
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kFigureElement)) {
            // Scales the figure to the width of its area: a figure 240 wide in an area of 120 gets
            // 0.5. The test on the width avoids a division by zero.
            if (figureWidth > 0)
                m_pPortrait->setScale(static_cast<float>(area->getWidth()) / static_cast<float>(figureWidth));
            m_pPortrait->setBound(*area);
        }
        m_pPortrait->setActionListener(this);
        m_pPortrait->Component::m_bClickable = true;
        // Slot 0 holding 0 is what itemAction looks for before it treats a tap on an action as a
        // tap on the figure.
        m_pPortrait->setIntValue(0, 0);
        append(m_pPortrait);
    }

    if (known) {
        if (m_pStateButton != nullptr) {
            m_pStateButton->m_bPressEffect = false;
            // State 1 shows frame 0 and state 2 shows frame 4, both open to taps. Another state
            // shows frame 3 and takes no focus.
            if (state == 1 || state == 2) {
                m_pStateButton->SetSubIndex(state == 1 ? kFrameKnown : kFramePursued);
                m_pStateButton->setVisible(true);
                m_pStateButton->setFocusable(true);
            } else {
                m_pStateButton->SetSubIndex(kFrameOther);
                m_pStateButton->setVisible(true);
                m_pStateButton->setFocusable(false);
            }
        }
        m_pInfoText->setVisible(false);
    } else {
        // Without an entry in the login data there is no state to show, so the text on how to
        // obtain her takes the button's place.
        m_pInfoText->setString(beautyObtainRichText(m_stBeautyCf.id, "可追求").c_str());
        m_pInfoText->setAlign(1);
        m_pInfoText->setVisible(true);
        if (m_pStateButton != nullptr)
            m_pStateButton->setVisible(false);
    }

    if (m_pMark != nullptr) {
        m_pMark->setAlpha(kRowMarkAlpha);
        // Removing and appending moves the mark behind the new figure in the child list, so it is
        // drawn over it. The name follows in the same way and ends up over the mark.
        remove(m_pMark);
        append(m_pMark);
    }
    remove(m_pNameText);
    append(m_pNameText);

    m_pNameText->setString(m_stBeautyCf.name.c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(m_stBeautyCf.quality)));
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kNameElement))
        m_pNameText->setPosition(area->getX(), nameY(area->getY(), area->getHeight()));
    // The name was just placed without a drop, so the stored drop has to agree before the marker
    // is placed. setHaveOffset brings both down again on odd rows.
    m_nDrop = 0;
    setNewBeauty();
}

// Centres the column of characters in its element. With a font height of 20 and a line spacing of
// 2, a six-byte name gives 3 lines and 3 * 20 + 2 * 2 = 64; in an element 100 high it starts 18
// below the top.
int PonyRollListItem::nameY(int elementY, int elementHeight) {
    // One line per two-byte character.
    const int lines = static_cast<int>(m_stBeautyCf.name.size() / 2);
    // Lines have one gap fewer than their number; the max keeps an empty name from counting a gap
    // of -1.
    const int textHeight = lines * m_pNameText->getFontHeight() + std::max(lines - 1, 0) * m_pNameText->m_nLineSpacing;
    // A name taller than its area starts at the area's top.
    return elementY + std::max(elementHeight - textHeight, 0) / 2;
}

// May be called without bindData to refresh the marker alone, so it first discards the one it made
// before.
void PonyRollListItem::setNewBeauty() {
    if (m_pNewMarker != nullptr) {
        // The old marker must leave m_vParts before it is deleted, or the next clear would delete
        // it a second time.
        m_vParts.erase(std::remove(m_vParts.begin(), m_vParts.end(), m_pNewMarker), m_vParts.end());
        remove(m_pNewMarker);
        delete m_pNewMarker;
        m_pNewMarker = nullptr;
    }
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    bool due = false;
    int16_t state = 0;
    if (rowKnown(m_stBeautyCf.id, &state) && state == 1) {
        // Starts from the row's own copy, which supplies the values for whatever the lookup leaves
        // unwritten.
        ORVL::TBeautyCF cf = m_stBeautyCf;
        data->getBeautyCF(m_stBeautyCf.id, cf);
        // Reaching a requirement exactly is enough: charm level 5 meets a need of 5. Charm and the
        // meeting item must both suffice.
        due = static_cast<uint32_t>(data->m_stProfile.charmLvl) >= static_cast<uint32_t>(cf.charmLvlNeeded) &&
              static_cast<uint32_t>(data->getItemCount(cf.meetItemId)) >= static_cast<uint32_t>(cf.meetItemCount);
    }
    // A mark in the local config is enough by itself, even for a beauty who is not yet known.
    auto marks = data->m_mapLocalConfig.find(kRowMarksKey);
    if (marks != data->m_mapLocalConfig.end() && marks->second.count(m_stBeautyCf.id) != 0)
        due = true;
    if (!due)
        return;
    m_pNewMarker = copyProjectSprite(getProject(), kNewMarkerObject);
    if (m_pNewMarker == nullptr)
        return;
    m_pNewMarker->setFocusable(false);
    placeMarker();
    append(m_pNewMarker);
    m_vParts.push_back(m_pNewMarker);
}

void PonyRollListItem::placeMarker() {
    if (m_pNewMarker == nullptr)
        return;
    // Anchored on the mark; without it, on the mark's element.
    int x = 0, y = 0;
    // The mark's own position already includes the row's drop, while the layout element does not;
    // only the second branch adds m_nDrop.
    if (m_pMark != nullptr) {
        x = m_pMark->getX();
        y = m_pMark->getY();
    } else if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kMarkElement)) {
        x = place->getX();
        y = place->getY() + m_nDrop;
    }
    // For a mark at (100, 50) and a marker 30 high this gives (90, 30), so the marker's lower edge
    // reaches 10 below the mark's top.
    m_pNewMarker->setPosition(x + kRowMarkerDx, y - m_pNewMarker->getHeight() + kRowMarkerDy);
}

// Positions are worked out from the layout elements and not from where the parts stand, so
// repeated calls do not add up.
void PonyRollListItem::setHaveOffset(bool odd) {
    m_nDrop = odd ? kOddRowDrop : 0;
    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    rowPlace(m_pPortrait, element(kFigureElement), m_nDrop);
    rowPlace(m_pStateButton, element(kStateElement), m_nDrop);
    rowPlace(m_pMark, element(kMarkElement), m_nDrop);
    rowPlace(m_pInfoText, element(kInfoElement), m_nDrop);
    rowPlace(m_pGradeFrame, element(kFrameElement), m_nDrop);
    // The name cannot go through rowPlace, because its y also depends on how many characters it
    // has.
    if (CABase* area = element(kNameElement))
        m_pNameText->setPosition(area->getX(), nameY(area->getY(), area->getHeight()) + m_nDrop);
    // The marker stays on the mark it flags.
    placeMarker();
}

void PonyRollListItem::showPopPanel() {
    if (m_pScene == nullptr) {
        appLog("PonyRollListItem: the row of beauty %d is not on the meet scene; no pop-up\n", m_stBeautyCf.id);
        return;
    }
    m_pScene->showBeautyPopPanel(m_stBeautyCf);
}

bool PonyRollListItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // The figure reports to the row as its listener and arrives with a null item; sprites of the
    // row's own scene arrive with the row as item.
    if (item == nullptr) {
        auto* figure = dynamic_cast<CAction*>(source);
        if (figure != nullptr && figure->getIntValue(0) == 0)
            showPopPanel();
        return false;
    }
    if (item != this)
        return false;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    int16_t state = 0;
    // The state is read again at the tap, so a change since the last bindData counts.
    if (sprite == m_pStateButton && rowKnown(m_stBeautyCf.id, &state) && state == 2) {
        TScenePara para;
        para.arg = m_stBeautyCf.id;
        SceneManager::getInstance()->showScene(SCENE_INTERACT, &para, true);
        return false;
    }
    // The other sprites, and the button in a state other than 2, lead to the pop-up.
    showPopPanel();
    return false;
}

} // namespace tessel
