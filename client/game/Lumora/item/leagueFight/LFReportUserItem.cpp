/*
 * Draws one duel row from a copy of its data. The constructor makes the parts that last as long as
 * the row (names, streak badge and text), then calls refreshInfo, which sets their content and
 * makes the portraits and result icons anew. clearResource deletes those four pictures before each
 * refresh and in the destructor. Since new pictures are appended last, refreshInfo ends by moving
 * the badge and its text back on top.
 */
#include "LFReportUserItem.h"

#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"

namespace tessel {

namespace lfreportuseritem {

constexpr uint32_t kStreakColour = 0xFFFF0000u;
constexpr int kPortraitKind = 3;
constexpr int kStreakTextDrop = 6;
constexpr int kBadgeX = 5;

StringItem* panelText(StudioWindow& window, int tag, uint32_t colour) {
    StringItem* label = panelValueLabel(window, LFReportUserItem::kStudioScene, tag, "", colour, kFactory);
    label->setFocusable(false);
    label->setAlign(1);
    window.addToRecycleList(label);
    return label;
}

CSprite* sceneSprite(StudioWindow& window, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(window, LFReportUserItem::kStudioScene, tag));
}

// If either pointer is null the component simply keeps its position, so a missing layout place
// does not stop the row from being built.
void place(Component* c, CABase* base) {
    if (c != nullptr && base != nullptr)
        c->setPosition(base->getX(), base->getY());
}

} // namespace lfreportuseritem

LFReportUserItem::LFReportUserItem(CProject* project, const ORVL::TLeaugeUserMatchPair& duel, int index, int type,
                                   int streak)
    : m_stDuel(duel), m_nIndex(index), m_nType(type), m_nStreak(streak) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    if (CSprite* ground = lfreportuseritem::sceneSprite(*this, kGroundTag))
        ground->m_bPressEffect = false;
    if (CSprite* play = lfreportuseritem::sceneSprite(*this, kPlayTag)) {
        play->SetSubIndex(2);
        play->m_bPressEffect = false;
    }
    m_pMineMark = lfreportuseritem::sceneSprite(*this, kMineTag);

    m_pLeftName = lfreportuseritem::panelText(*this, kLeftNameTag, kFactory);
    m_pRightName = lfreportuseritem::panelText(*this, kRightNameTag, kFactory);

    // One badge is made here and reused by each refresh. It goes on the recycle list, unlike the
    // portraits and result icons, and so must not be added to the pictures clearResource deletes.
    m_pStreakBadge = copyProjectAction(project, kBadgeObject, kBadgeAction);
    if (m_pStreakBadge != nullptr) {
        m_pStreakBadge->setFocusable(false);
        // Centres the badge vertically for a start: a row 80 high and a badge 30 high give 25.
        // refreshInfo moves it to the winner's side when there is a streak.
        m_pStreakBadge->setPosition(lfreportuseritem::kBadgeX, (getHeight() - m_pStreakBadge->getHeight()) / 2);
        append(m_pStreakBadge);
        addToRecycleList(m_pStreakBadge);
    }
    m_pStreakText = lfreportuseritem::panelText(*this, kRightBadgeTag, lfreportuseritem::kStreakColour);
    if (m_pStreakBadge != nullptr)
        m_pStreakText->setSize(m_pStreakBadge->getWidth(), m_pStreakText->getHeight());
    // The text reads over the badge.
    remove(m_pStreakText);
    append(m_pStreakText);
    refreshInfo();
}

LFReportUserItem::~LFReportUserItem() {
    clearResource();
}

// Loops over the addresses of the members so that each can be set to null after its delete, which
// lets it run again at any time. A picture is removed from the window first, or the window would
// keep a pointer to a deleted child.
void LFReportUserItem::clearResource() {
    for (CAction** picture : {&m_pLeftPortrait, &m_pRightPortrait, &m_pLeftResult, &m_pRightResult}) {
        if (*picture == nullptr)
            continue;
        remove(*picture);
        delete *picture;
        *picture = nullptr;
    }
}

// Can be called again after m_stDuel or m_nStreak changes. The old pictures have to go first,
// because their pointers are overwritten below.
void LFReportUserItem::refreshInfo() {
    clearResource();
    const CommData* data = panelCommData();
    const std::string own = data != nullptr ? std::to_string(data->m_stLoginParam.uid) : std::string();
    // The uids in the duel are strings, so the player's numeric one is converted before comparing.
    // Without CommData the mark is hidden whatever the duel holds.
    if (m_pMineMark != nullptr)
        m_pMineMark->setVisible(data != nullptr && (m_stDuel.userA.uid == own || m_stDuel.userB.uid == own));

    const bool leftWon = m_stDuel.result == 1;
    // The panel counts a first win as 1, so the badge starts with the second win in a row.
    const bool streak = m_nStreak >= 2;
    if (streak && m_pStreakBadge != nullptr) {
        // Centres the badge on the place at the winner's side: a place at x 100 and 60 wide with a
        // badge 40 wide gives 110. The text follows the badge, a little lower.
        if (CABase* base = getBaseInLayout(0, leftWon ? kLeftBadgeTag : kRightBadgeTag))
            m_pStreakBadge->setPosition(base->getX() + (base->getWidth() - m_pStreakBadge->getWidth()) / 2,
                                        base->getY());
        m_pStreakText->setPosition(m_pStreakBadge->getX(), m_pStreakBadge->getY() + lfreportuseritem::kStreakTextDrop);
    }
    // A streak of 3 reads "3连杀". The joined string is a temporary that lives until the end of this
    // statement, long enough for setString to read it.
    m_pStreakText->setString(streak ? (std::to_string(m_nStreak) + "连杀").c_str() : "");
    m_pStreakText->setVisible(streak);
    if (m_pStreakBadge != nullptr)
        m_pStreakBadge->setVisible(streak);

    m_pLeftName->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(m_stDuel.userA.level)));
    m_pLeftName->setString(plainText(m_stDuel.userA.roleName).c_str());
    m_pRightName->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(m_stDuel.userB.level)));
    m_pRightName->setString(plainText(m_stDuel.userB.roleName).c_str());

    // Passes null through, so a picture that could not be made leaves its member null and
    // clearResource skips it. A picture without a layout place is still appended.
    auto add = [this](CAction* picture, int tag) {
        if (picture == nullptr)
            return picture;
        picture->setFocusable(false);
        lfreportuseritem::place(picture, getBaseInLayout(0, tag));
        append(picture);
        return picture;
    };
    CProject* project = getProject();
    // Action 0 is the winner's icon and 1 the loser's, so the two sides always get opposite
    // values: a result of 1 gives left 0 and right 1, any other gives left 1 and right 0.
    m_pLeftResult = add(copyProjectAction(project, kResultObject, leftWon ? 0 : 1), kLeftResultTag);
    m_pRightResult = add(copyProjectAction(project, kResultObject, leftWon ? 1 : 0), kRightResultTag);
    if (ConfigManager* config = panelConfig()) {
        // clearResource deletes this picture later, so it has to be one that the row alone owns.
        // Without a configuration both portraits stay null.
        m_pLeftPortrait =
            add(getPetAction(*config, m_stDuel.userA.aux4, lfreportuseritem::kPortraitKind, true, m_stDuel.userA.level),
                kLeftPortraitTag);
        m_pRightPortrait =
            add(getPetAction(*config, m_stDuel.userB.aux4, lfreportuseritem::kPortraitKind, true, m_stDuel.userB.level),
                kRightPortraitTag);
    }
    // The badge sits on the winner's portrait: drawn after the pictures made anew above.
    for (Component* onTop : {static_cast<Component*>(m_pStreakBadge), static_cast<Component*>(m_pStreakText)}) {
        // Only parts that are children of the window are moved. The badge goes first and the text
        // second, which leaves the text above the badge.
        if (onTop == nullptr || getComponentIndexOf(onTop) < 0)
            continue;
        remove(onTop);
        append(onTop);
    }
}

} // namespace tessel
