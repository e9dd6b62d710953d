// The two layouts of a story line on StoryDialogPanel: the layout scene and its
// frame parts, the portrait by speaker range, the text by kind, the target
// action with its pointer, and the award row.
#include "StoryDialogPanel.h"

#include <algorithm>
#include <cstdint>

#include "AwardIcons.h"
#include "CAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kWhite = 0xFFFFFFFFu;
const int kTextFont = 18;
const int kNarrationFont = 28;
const int kCountFont = 18;

// Layer-1 frame parts and layer-0 rectangles of the layout scenes.
const int kPartTopFrame = 0;
const int kPartTextBox = 1;
const int kPartContinueMark = 2;
const int kPartWideFrame = 3;
const int kRectText = 0;
const int kRectPortrait = 1;
// Slots 0 to 2 use ids 2 to 4 for the icons and, from the next base, 5 to 7 for the counts, so
// bindAwards and placeAwardItems add the slot number to the base.
const int kRectIcon1 = 2;
const int kRectCount1 = 5;
const int kRectAwardButton = 8;
const int kRectContinueMark = 9;
const int kRectNarration = 10;
const int kRectWideText = 11;
const int kRectWideContinueMark = 12;

const int kAwardButtonObject = 208;
const int kPointerObject = 758;
// createNpc chooses among these by speaker id: 8000 to 8099 use set A, 8100 to 8999 set B, and ids
// from 9300 up, apart from 9999, set C.
const int kPortraitSetA = 561;
const int kPortraitSetB = 564;
const int kPortraitSetC = 571;
const int kGeneralIcons = 489;
const int kEquipmentIcons = 531;
const int kItemIcons = 532;
const int kHonourIcon = 705;

const int kTextX = 80; // the text without a portrait
const int kTextWidth = 340;
const int kTextDrop = 10;
const int kRightTextShift = 70; // the new layout with the speaker on the right
const int kRightMarkShift = 20;
const int kOldRightX = 50; // the old layout with the speaker on the right
const int kOldPortraitShift = 390;
const int kAwardPortraitGrow = 33;
const int kPointerGap = 10;
const int kScreenBottom = 480;
// A target's place from the configuration is held within this far of the origin, so
// the sums of its edges, its pointer's and the drawing's fresh rectangles stay in int.
const int32_t kTargetReach = 1 << 16;
// This speaker stands on the right in the old layout, as negative ids do. The new layout ignores
// the id and goes by m_nSpeakerRight.
const int32_t kOldRightSpeaker = 8036;

// Action index of a project object, copied into the target; false (and an empty
// copy) with a log line when the object or the action is missing.
bool copyObjectAction(CProject* project, CABase* into, int objectId, int index) {
    CABase* object = project != nullptr ? project->GetObject(objectId, TYPE_SPRITE) : nullptr;
    CABase* action = object != nullptr ? object->GetAction(index) : nullptr;
    if (action == nullptr) {
        appLog("story dialogue: project object %d has no action %d\n", objectId, index);
        return false;
    }
    into->CopyFrom(action);
    return true;
}

} // namespace

// Reads the layout scene loaded at the moment, so the same id can give another place after
// initInnerDialog. A missing element yields a default rectangle and a log line, which spares the
// callers a null test.
orect StoryDialogPanel::layoutRect(int id) {
    CABase* base = m_pDialogWindow->getBaseInLayout(0, id);
    if (base == nullptr) {
        appLog("story dialogue: the layout scene has no element %d of layer 0\n", id);
        return orect();
    }
    return orect(opoint(base->getX(), base->getY()), osize(base->getWidth(), base->getHeight()));
}

// Moves a part out of the scene's layer 1. The erase does not delete it: the caller becomes its
// owner, and the scene no longer holds it among its placed parts.
CABase* StoryDialogPanel::takeFrameElement(int id) {
    CScene* scene = m_pDialogWindow->getScene();
    CMap* layer = scene != nullptr ? scene->GetLayoutMap(1) : nullptr;
    if (layer == nullptr)
        return nullptr;
    // The search runs backwards, so of several parts with the same type the one placed last is
    // taken.
    for (auto it = layer->m_vPlaced.rbegin(); it != layer->m_vPlaced.rend(); ++it) {
        CABase* part = *it;
        if (part != nullptr && part->m_nType == id) {
            // A reverse iterator's base() points one element further on, so the iterator is
            // advanced first; the erased element is then the one just found.
            layer->m_vPlaced.erase(std::next(it).base());
            return part;
        }
    }
    return nullptr;
}

// The four named pointers refer to the same objects as m_vFrameParts, so they are cleared together
// with the list. This has to run before the next parts are taken, or the old ones would stay in
// the window beside them.
void StoryDialogPanel::dropFrameElements() {
    for (CABase* part : m_vFrameParts) {
        m_pDialogWindow->remove(part);
        delete part;
    }
    m_vFrameParts.clear();
    m_pTextBox = m_pTopFrame = m_pWideFrame = m_pContinueMark = nullptr;
}

// After this call the four part pointers are all set: an empty sprite replaces a missing part, and
// the layout code that follows uses them without tests. The parts belong to m_vFrameParts until
// dropFrameElements deletes them.
void StoryDialogPanel::takeFrameParts(int sceneId) {
    // The parts are appended in this order, so the text box is at the bottom and the continue mark
    // at the top.
    for (int id : {kPartTextBox, kPartTopFrame, kPartWideFrame, kPartContinueMark}) {
        CABase* part = takeFrameElement(id);
        if (part == nullptr) {
            // The wide frame may be absent without a log line; the other three are expected in the
            // layout scene.
            if (id != kPartWideFrame)
                appLog("story dialogue: layout scene %d has no frame part %d; an empty one stands in\n", sceneId, id);
            part = new CSprite(getProject());
        }
        m_vFrameParts.push_back(part);
        m_pDialogWindow->append(part);
        part->setFocusable(false);
        if (id == kPartTextBox)
            m_pTextBox = part;
        else if (id == kPartTopFrame)
            m_pTopFrame = part;
        else if (id == kPartWideFrame)
            m_pWideFrame = part;
        else
            m_pContinueMark = part;
    }
    m_pWideFrame->setVisible(false);
    m_pContinueMark->setVisible(false);
}

void StoryDialogPanel::placeOnRect(Component* c, int rectId) {
    const orect r = layoutRect(rectId);
    c->initBound(r.left, r.top, r.getw(), r.geth());
}

// The two labels are created on the first line and kept for the later ones; after that a call only
// moves them to the rectangles of the layout just loaded. The narration is centred and in a larger
// font.
void StoryDialogPanel::placeTextItems() {
    if (m_pText == nullptr) {
        m_pText = new StringItem(false);
        m_pText->setFrontColor(kWhite);
        m_pText->setSupportRichTxt(true);
        m_pText->setFontHeight(kTextFont);
        addToRecycleList(m_pText);
    }
    placeOnRect(m_pText, kRectText);
    if (m_pNarration == nullptr) {
        m_pNarration = new StringItem(false);
        m_pNarration->setFrontColor(kWhite);
        m_pNarration->setAlign(1);
        m_pNarration->setFontHeight(kNarrationFont);
        m_pNarration->setSupportRichTxt(true);
        addToRecycleList(m_pNarration);
    }
    placeOnRect(m_pNarration, kRectNarration);
}

// Creates the award row once, hidden until bindAwards needs it. The arrays hold the addresses of
// the members, so the loops can fill the members themselves.
void StoryDialogPanel::placeAwardItems() {
    CAction** icons[] = {&m_pAwardIcon1, &m_pAwardIcon2, &m_pAwardIcon3};
    StringItem** counts[] = {&m_pAwardCount1, &m_pAwardCount2, &m_pAwardCount3};
    for (CAction** icon : icons) {
        if (*icon == nullptr) {
            *icon = new CAction(getProject());
            (*icon)->setVisible(false);
            addToRecycleList(*icon);
        }
    }
    for (int i = 0; i < 3; ++i) {
        StringItem*& count = *counts[i];
        if (count == nullptr) {
            count = new StringItem(false);
            count->setFontHeight(kCountFont);
            count->setFrontColor(kWhite);
            count->setAlign(1);
            count->setVisible(false);
            addToRecycleList(count);
        }
        // Count i goes to rectangle 5 + i, so the third count uses rectangle 7. The icons get no
        // place here, because bindAwards centres them by the size of their picture.
        placeOnRect(count, kRectCount1 + i);
    }
    if (m_pAwardButton == nullptr) {
        m_pAwardButton = new CSprite(getProject());
        CABase* object = getProject() != nullptr ? getProject()->GetObject(kAwardButtonObject, TYPE_SPRITE) : nullptr;
        if (object != nullptr)
            m_pAwardButton->CopyFrom(object);
        else
            appLog("story dialogue: the project has no award button (object %d)\n", kAwardButtonObject);
        m_pAwardButton->Component::m_bClickable = true;
        m_pAwardButton->m_bClickable = true;
        m_pAwardButton->setActionListener(this);
        addToRecycleList(m_pAwardButton);
    }
    const orect button = layoutRect(kRectAwardButton);
    m_pAwardButton->setPosition(button.left, button.top);
}

// Prepares the window for one line and runs again for the next. The order matters: the old frame
// parts go first, the scene is loaded, the new parts are taken from it, and then the lasting items
// are placed on its rectangles.
void StoryDialogPanel::initInnerDialog(int sceneId) {
    dropFrameElements();
    // A copy of its own: the frame parts are taken out of it and moved per line,
    // while other screens keep using the project's scene.
    m_pDialogWindow->loadMapScene(sceneId, true);
    takeFrameParts(sceneId);
    placeTextItems();
    placeAwardItems();
    for (Component* c :
         std::initializer_list<Component*>{m_pText, m_pNarration, m_pAwardIcon1, m_pAwardIcon2, m_pAwardIcon3,
                                           m_pAwardCount1, m_pAwardCount2, m_pAwardCount3, m_pAwardButton}) {
        // The new frame parts were appended after these items, so removing and appending them
        // again brings the texts and awards back above the frame.
        m_pDialogWindow->remove(c);
        m_pDialogWindow->append(c);
    }
}

void StoryDialogPanel::bindUINew(DialogInfo& info) {
    layOut(info, true);
}

void StoryDialogPanel::bindUIOld(DialogInfo& info) {
    layOut(info, false);
}

// Sets the portrait, the text and the continue mark for the speaker's side. It needs the frame
// parts and labels of initInnerDialog and runs before showLineKind, which can still move the text
// and the mark for a wide line.
void StoryDialogPanel::placeSpeaker(const DialogInfo& info, bool newLayout) {
    createNpc();
    const orect portrait = layoutRect(kRectPortrait);
    const orect text = layoutRect(kRectText);
    m_pNpc->setPosition(portrait.left, portrait.top);
    m_pNpc->setClipRectSetting(true);
    // The height is that of the portrait rectangle; bindAwards later replaces it with one 33
    // larger when the line gives awards.
    m_pNpc->setHeight(portrait.geth());
    if (newLayout) {
        m_pTopFrame->setPosition(0, 0);
        m_pTextBox->setPosition(0, 366);
    }
    const orect mark = layoutRect(kRectContinueMark);
    m_pContinueMark->setPosition(mark.left, mark.top);
    m_pText->setPosition(text.left, text.top);
    m_pText->setSize(text.getw(), text.geth());
    // createNpc hides the figure only for speaker 0. The text then starts at x 80 with a fixed
    // width of 340, and 10 lower than beside a portrait.
    if (!m_pNpc->isVisible()) {
        m_pText->setPosition(kTextX, text.top + kTextDrop);
        m_pText->setSize(kTextWidth, text.geth());
    } else if (newLayout && info.m_nSpeakerRight == 1) {
        m_pContinueMark->setX(m_pContinueMark->getX() - kRightMarkShift);
        m_pText->setX(text.left - kRightTextShift);
        CScene* scene = m_pDialogWindow->getScene();
        const int sceneWidth = scene != nullptr ? scene->getWidth() : getWidth();
        // The portrait ends at the right edge of the scene: in a scene 480 wide a rectangle 150
        // wide starts at x 330.
        m_pNpc->setX(sceneWidth - portrait.getw());
        const orect bounds = m_pNpc->getActionRect();
        // The middle of the figure's rectangle is the mirror axis, so the scale of -1 turns the
        // figure in place and does not throw it to the other side.
        m_pNpc->setScaleCenter((bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2);
        m_pNpc->setScaleX(-1.0f);
    } else if (!newLayout && (info.m_nSpeakerId == kOldRightSpeaker || info.m_nSpeakerId < 0)) {
        m_pText->setX(kOldRightX);
        // The figure moves right by a fixed 390, while the text and the mark go to x 50, on the
        // side it leaves free.
        m_pNpc->setX(portrait.left + kOldPortraitShift);
        m_pContinueMark->setX(kOldRightX);
    }
}

// The labels live on from line to line, so what the previous line hid or showed is set back here.
// showLineKind must run afterwards, since it changes these defaults for wide and narration lines.
void StoryDialogPanel::resetLineParts(bool newLayout) {
    m_pText->setFontHeight(kTextFont);
    m_pText->setAlign(0);
    m_pText->setVisible(true);
    m_pNarration->setVisible(false);
    m_pContinueMark->setVisible(false);
    m_pWideFrame->setVisible(false);
    m_pTextBox->setVisible(true);
    m_pTopFrame->setVisible(newLayout);
    // In the new layout integer value 0 marks the label that carries the line: 1 on the text and 0
    // on the narration, which kind 11 swaps.
    if (newLayout) {
        m_pText->setIntValue(0, 1);
        m_pNarration->setIntValue(0, 0);
    }
}

// Adjusts the window to the kind of line: 0 hides it, 1 to 3 are ordinary lines, 10 is a wide one
// and 11 narration. Most position changes apply to the old layout; in the new one layOut has
// already put the window at x 0.
void StoryDialogPanel::showLineKind(const DialogInfo& info, bool newLayout) {
    switch (info.m_nKind) {
    case 0:
        m_pDialogWindow->setVisible(false);
        break;
    case 1:
    case 2:
    case 3:
        // The kind picks one of three columns: 1 gives x 0, 2 gives 160 and 3 gives 320.
        if (!newLayout)
            m_pDialogWindow->setX((info.m_nKind - 1) * 160);
        m_pDialogWindow->setVisible(true);
        break;
    case 10:
        m_pDialogWindow->setVisible(true);
        if (!newLayout) {
            m_pDialogWindow->setX(0);
            m_pWideFrame->setVisible(true);
            m_pTextBox->setVisible(false);
            m_pTopFrame->setVisible(false);
            // Overrides the text and mark places that placeSpeaker has just set, with the
            // rectangles meant for the wide frame.
            const orect wide = layoutRect(kRectWideText);
            m_pText->setPosition(wide.left, wide.top);
            m_pText->setSize(wide.getw(), wide.geth());
            const orect wideMark = layoutRect(kRectWideContinueMark);
            m_pContinueMark->setPosition(wideMark.left, wideMark.top);
        }
        break;
    case 11:
        // Narration swaps the labels: the text is hidden, the narration takes the words, and no
        // frame part is drawn behind it.
        m_pText->setVisible(false);
        m_pText->setIntValue(0, 0);
        m_pNarration->setString(info.m_sText.c_str());
        m_pNarration->setVisible(true);
        m_pNarration->setIntValue(0, 1);
        m_pWideFrame->setVisible(false);
        m_pTextBox->setVisible(false);
        m_pTopFrame->setVisible(false);
        if (!newLayout)
            m_pDialogWindow->setX(160);
        m_pDialogWindow->setVisible(true);
        break;
    default:
        // Other kinds leave the window as the previous line left it.
        break;
    }
}

// Common path of both layouts. Each step builds on the one before: the scene is loaded, the
// speaker places the items, the defaults are restored, and the kind of line changes them. The
// target and the awards come last, as the awards can again change the frame parts and the
// portrait's height.
void StoryDialogPanel::layOut(DialogInfo& info, bool newLayout) {
    initInnerDialog(newLayout ? kNewLayoutScene : kOldLayoutScene);
    if (newLayout)
        m_pDialogWindow->setX(0);
    if (!info.m_sVoice.empty())
        playSound(info.m_sVoice);

    placeSpeaker(info, newLayout);
    resetLineParts(newLayout);
    showLineKind(info, newLayout);
    m_pText->setString(info.m_sText.c_str());

    // A line closed by its target gets a target that takes taps; the old layout adds a pointer to
    // it. The other branch shows the target as mere decoration, in the old layout with display
    // type 1.
    if (info.m_nCloseMode == kCloseByTarget) {
        placeTarget(info, true);
        if (!newLayout)
            placePointer(info.m_nDisplayType);
    } else if (!newLayout && info.m_nDisplayType == 1) {
        placeTarget(info, false);
    }

    bindAwards(info, newLayout);
    if (newLayout && info.m_nOpenAnim != 0)
        openAction();
}

// Replaces the target of the previous line. It is a child of the panel, not of m_pDialogWindow, so
// the x that showLineKind gives the window does not move it.
void StoryDialogPanel::placeTarget(const DialogInfo& info, bool tappable) {
    if (m_pTargetAction != nullptr) {
        remove(m_pTargetAction);
        delete m_pTargetAction;
    }
    m_pTargetAction = new CAction(getProject());
    append(m_pTargetAction);
    copyObjectAction(getProject(), m_pTargetAction, info.m_nTargetObjectId, info.m_nTargetFrame);
    // The height is known only once the action is copied. It decides the lift: 100 high at y 400
    // would end at 500, so the target moves to 380, while at y 380 it ends exactly at 480 and
    // stays.
    const int height = m_pTargetAction->getHeight();
    const int32_t x = std::clamp(info.m_nTargetX, -kTargetReach, kTargetReach);
    const int32_t y = std::clamp(info.m_nTargetY, -kTargetReach, kTargetReach);
    if (x != info.m_nTargetX || y != info.m_nTargetY)
        appLog("story dialogue: the target at %d, %d is held at %d, %d\n", info.m_nTargetX, info.m_nTargetY, x, y);
    // Kept on screen: a target reaching below the bottom edge is lifted onto it.
    m_pTargetAction->setY(y + height >= kScreenBottom + 1 ? kScreenBottom - height : y);
    m_pTargetAction->setX(x);
    m_pTargetAction->setVisible(true);
    // A target that is only shown gets neither the focus nor a listener, so a tap on it does not
    // count as a tap on the target.
    m_pTargetAction->setFocusable(tappable);
    m_pTargetAction->Component::m_bClickable = tappable;
    m_pTargetAction->setActionListener(tappable ? this : nullptr);
}

// Puts the pointer beside the target: 1 above, 2 below, 3 to the left, 4 to the right. It measures
// m_pTargetAction, so placeTarget must have run first. Type 0 hides the pointer, and values
// outside 0 to 4 leave it as it is.
void StoryDialogPanel::placePointer(int displayType) {
    if (displayType == 0) {
        m_pPointer->setVisible(false);
        return;
    }
    if (displayType < 1 || displayType > 4)
        return;
    // The display type is also the action number, and the copy comes before the measuring because
    // the pointer's size depends on it.
    copyObjectAction(getProject(), m_pPointer, kPointerObject, displayType);
    CAction* t = m_pTargetAction;
    const int pw = m_pPointer->getWidth(), ph = m_pPointer->getHeight();
    int x = 0, y = 0;
    switch (displayType) {
    case 1:
        // Centred across the target with a gap of 10: a target at 100, 200 and 60 wide, with a
        // pointer 20 wide and 30 high, puts the pointer at 120, 160.
        x = t->getX() + (t->getWidth() - pw) / 2;
        y = t->getY() - kPointerGap - ph;
        break;
    case 2:
        x = t->getX() + (t->getWidth() - pw) / 2;
        y = t->getY() + t->getHeight() + kPointerGap;
        break;
    case 3:
        // Left and right pointers stand turned: their height runs along x.
        x = t->getX() - kPointerGap - ph;
        // The pointer's width runs along y here, so it is the width that is centred on the
        // target's height.
        y = t->getY() + (t->getHeight() - pw) / 2;
        break;
    default:
        x = t->getX() + t->getWidth() + kPointerGap;
        y = t->getY() + (t->getHeight() - pw) / 2;
        break;
    }
    m_pPointer->setPosition(x, y);
    m_pPointer->setVisible(true);
    m_pPointer->setFocusable(false);
}

// Fills the award row, or takes the task ids from it. It needs the figure of createNpc and the
// items of placeAwardItems, and it runs after showLineKind because the old layout swaps the text
// box for the top frame when awards are shown.
void StoryDialogPanel::bindAwards(DialogInfo& info, bool newLayout) {
    CAction* icons[] = {m_pAwardIcon1, m_pAwardIcon2, m_pAwardIcon3};
    StringItem* counts[] = {m_pAwardCount1, m_pAwardCount2, m_pAwardCount3};
    // Cleared up front, so the early returns below leave the icons marked as unused.
    if (newLayout) {
        for (CAction* icon : icons)
            icon->setIntValue(0, 0);
    }
    const size_t n = info.m_vAwards.size();
    // A task line uses its first award as a carrier: the id is the task to start and the count the
    // task to finish. Without an award both members keep their values, and in neither case is the
    // award button shown.
    if (info.m_nDisplayType == kDisplayTask) {
        if (n > 0) {
            m_nStartTaskId = info.m_vAwards[0].id;
            m_nFinishTaskId = info.m_vAwards[0].count;
        }
        m_pAwardButton->setVisible(false);
        return;
    }
    if (n == 0) {
        m_pAwardButton->setVisible(false);
        return;
    }
    // Replaces the height set by placeSpeaker. The base is read from the layout again, so the 33
    // is not added twice.
    m_pNpc->setHeight(layoutRect(kRectPortrait).geth() + kAwardPortraitGrow);
    m_pAwardButton->setVisible(true);
    if (!newLayout) {
        m_pWideFrame->setVisible(false);
        m_pTextBox->setVisible(false);
        m_pTopFrame->setVisible(true);
    }
    // Slot of each award: three fill the row, two the first two slots, one the middle.
    int slotOf[3] = {-1, -1, -1};
    if (n == 3) {
        slotOf[0] = 0, slotOf[1] = 1, slotOf[2] = 2;
    } else if (n == 2) {
        slotOf[0] = 0, slotOf[1] = 1;
    } else if (n == 1) {
        slotOf[0] = 1;
    }
    bool shown[3] = {false, false, false};
    for (int a = 0; a < 3; ++a) {
        const int slot = slotOf[a];
        // Only awards with a slot go on, and a slot is given only below the award count, so the
        // index into m_vAwards stays in range.
        if (slot < 0)
            continue;
        shown[slot] = true;
        const ORVL::TAwardCF& award = info.m_vAwards[static_cast<size_t>(a)];
        CAction* icon = icons[slot];
        setItemIcon(getProject(), icon, award);
        const orect r = layoutRect(kRectIcon1 + slot);
        // Centres the picture by its own size, so this comes before setSize gives the icon the
        // slot's size. A picture 40 wide in a slot at x 100 and 60 wide starts at 110.
        icon->setPosition(r.left + (r.getw() - icon->getWidth()) / 2, r.top + (r.geth() - icon->getHeight()) / 2);
        icon->setSize(r.getw(), r.geth());
        icon->setFocusable(false);
        icon->setVisible(true);
        counts[slot]->setString(("x" + std::to_string(award.count)).c_str());
        counts[slot]->setVisible(true);
    }
    // The icons and counts outlive a line, so slots this line does not use are hidden here. A
    // single award uses the middle one and hides slots 0 and 2.
    for (int slot = 0; slot < 3; ++slot) {
        if (!shown[slot]) {
            icons[slot]->setVisible(false);
            counts[slot]->setVisible(false);
        }
        if (newLayout)
            icons[slot]->setIntValue(0, shown[slot] ? 1 : 0);
    }
}

// Builds a new figure for each line, which drops the mirroring and height of the last one. The
// speaker comes from m_stDialogInfo, not from the info passed to placeSpeaker, so that member must
// hold the line before the layout starts.
void StoryDialogPanel::createNpc() {
    if (m_pNpc != nullptr) {
        m_pNpc->remvoveAllActions();
        m_pDialogWindow->remove(m_pNpc);
        delete m_pNpc;
    }
    m_pNpc = new CAction(getProject());
    m_pNpc->setFocusable(false);
    m_pDialogWindow->append(m_pNpc);

    const int32_t s = m_stDialogInfo.m_nSpeakerId;
    if (s == 0) {
        m_pNpc->setVisible(false);
        return;
    }
    CommData* model = data();
    ConfigManager* lookups = config();
    CProject* project = getProject();
    // These ids name players: 9999 is the one being visited, a negative id the player himself.
    // They are tested before the ranges below, where 9999 would otherwise fall into set C.
    if (s == 9999 || s < 0) {
        CAction* figure = nullptr;
        if (model != nullptr && lookups != nullptr) {
            if (s == 9999) {
                ORVL::THotDataInfo hot;
                model->getOtherUserHotData(model->m_sVisitedUin, false, hot);
                // The head style falls back to "3" when the hot data has no entry.
                const int style = TextUtil::strToInt(CommData::getHotDataValue(hot, ORVL::HOT_DATA_HEAD_STYLE, "3"));
                figure = getPetAction(*lookups, model->m_nVisitedHeadPic, 0, false, style);
            } else {
                const int32_t role = model->m_stProfile.visualId;
                ORVL::TGeneralInfo info;
                // A general the player model does not know is drawn with star 1.
                const int star = model->getGeneralInfo(role, info) ? info.star : 1;
                figure = getPetAction(*lookups, role, 0, false, star);
            }
        }
        if (figure != nullptr)
            m_pNpc->CopyFrom(figure);
        else
            appLog("story dialogue: no portrait for speaker %d\n", s);
    } else {
        // The defaults serve ids from 9300 up; the chain replaces them for lower ones. Each test
        // relies on the earlier ones having failed, so the order must stay ascending. Speaker 8036
        // becomes action 36 of set A, and 9250 action 50 of figure set 3.
        int object = kPortraitSetC;
        int frame = s - 9300;
        auto figureSet = [lookups](int set) {
            return lookups != nullptr ? lookups->getPetFemaleSpriteId(set, true) : 0;
        };
        if (s <= 7999) {
            object = figureSet(2), frame = s;
        } else if (s <= 8099) {
            object = kPortraitSetA, frame = s - 8000;
        } else if (s <= 8999) {
            object = kPortraitSetB, frame = s - 8100;
        } else if (s <= 9099) {
            object = figureSet(2), frame = s - 9000;
        } else if (s <= 9199) {
            object = figureSet(1), frame = s - 9100;
        } else if (s <= 9299) {
            object = figureSet(3), frame = s - 9200;
        }
        copyObjectAction(project, m_pNpc, object, frame);
    }
    m_pNpc->setVisible(true);
}

// Copies the picture of an award into an icon that already exists. The award is resolved first, so
// an item standing for another award shows the picture of what it gives.
void StoryDialogPanel::setItemIcon(CProject* project, CAction* icon, const ORVL::TAwardCF& award) {
    const ORVL::TAwardCF real = ConfigManager::getRealAwardWithAwardItem(award);
    CommData* model = data();
    const ORVL::TItemInfoCF* item = nullptr;
    if (model != nullptr) {
        // The item row is looked up by the resolved id, and its absence is allowed: types 1 and 17
        // then use action 0.
        auto it = model->m_stConfData.itemInfos.find(real.id);
        if (it != model->m_stConfData.itemInfos.end())
            item = &it->second;
    }
    switch (real.type) {
    case 1:
        // Id 57 has a fixed picture, action 72; other items of this type use the itemId of their
        // row.
        copyObjectAction(project, icon, kItemIcons, real.id == 57 ? 72 : (item != nullptr ? item->itemId : 0));
        break;
    case 2:
        copyObjectAction(project, icon, kItemIcons, 15);
        break;
    case 8:
        copyObjectAction(project, icon, kGeneralIcons, real.id);
        break;
    case 9:
        copyObjectAction(project, icon, kEquipmentIcons, config() != nullptr ? config()->getEquipPicId(real.id) : 0);
        break;
    case 12:
        copyObjectAction(project, icon, kHonourIcon, 1);
        break;
    case 17:
        // This type stores its picture number as text in iconId, so it is converted before it
        // serves as an action index.
        copyObjectAction(project, icon, kItemIcons, item != nullptr ? TextUtil::strToInt(item->iconId) : 0);
        break;
    default:
        break;
    }
}

} // namespace tessel
