/*
 * Builds one row with placeholder texts and hidden badge digits, then fills it from an applicant's
 * summary in bindData. The constructor makes the labels and digits once and puts them on the
 * recycle list, while the figure depends on the applicant and is made anew by each bindData. A row
 * can therefore be bound again to another applicant without being rebuilt.
 */
#include "ApplyListItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kApplyListFigureKind = 2;
const int kApplyListFigureShift = 8;

// Makes a centred, non-focusable label on the row, in the caption style when key is true and in
// the value style otherwise. Colour 0 keeps the style's own colour.
StringItem* applyListText(ApplyListItem& row, int base, const std::string& text, bool key) {
    StringItem* label = key ? panelKeyLabel(row, ApplyListItem::kStudioScene, base, text, 0, kFactory)
                            : panelValueLabel(row, ApplyListItem::kStudioScene, base, text, 0, kFactory);
    label->setAlign(1);
    label->setFocusable(false);
    row.addToRecycleList(label);
    return label;
}
} // namespace

ApplyListItem::ApplyListItem(StudioWindow* parent) {
    if (parent != nullptr)
        setProject(parent->getProject());
    loadMapScene(kStudioScene, true);
    m_pNameText = applyListText(*this, 4, "-", false);
    m_pViewText = applyListText(*this, 5, "-", false);
    applyListText(*this, 0, "镖局等级", true);
    m_pLevelText = applyListText(*this, 1, "-", false);
    applyListText(*this, 2, "镖队战力", true);
    m_pPowerText = applyListText(*this, 3, "-", false);

    CABase* place = panelSceneSprite(*this, kStudioScene, kDigitsTag);
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
    if (glyphs != nullptr) {
        // The table maps character i of "0123456789" to glyph i of the digit picture.
        m_pBadgeDigits =
            new ImageText(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
        if (place != nullptr) {
            m_pBadgeDigits->setPosition(place->getX(), place->getY());
            m_pBadgeDigits->setSize(place->getWidth(), place->getHeight());
        }
        m_pBadgeDigits->setFocusable(false);
        // Hidden until bindData knows the badge number.
        m_pBadgeDigits->setVisible(false);
        append(m_pBadgeDigits);
        addToRecycleList(m_pBadgeDigits);
    }
    // This sprite only lends its position and size to the digits, so it is hidden even when the
    // digit picture is missing.
    if (place != nullptr)
        place->setVisible(false);
}

// The figure is not on the recycle list, so the row detaches and deletes it itself.
ApplyListItem::~ApplyListItem() {
    if (m_pFigure != nullptr) {
        remove(m_pFigure);
        delete m_pFigure;
        m_pFigure = nullptr;
    }
}

void ApplyListItem::bindData(const ORVL::THotDataInfo& summary, const ORVL::TLeagueApplyDb& application) {
    m_stHotData = summary;
    m_sApplicantUid = application.uid;
    m_pNameText->setString(plainText(CommData::getHotDataValue(summary, ORVL::HOT_DATA_NICK, "-")).c_str());
    m_pViewText->setString("点击查看");

    // The previous applicant's figure goes first and the pointer is cleared, so a failed lookup
    // below leaves no figure instead of the wrong one.
    if (m_pFigure != nullptr) {
        remove(m_pFigure);
        delete m_pFigure;
        m_pFigure = nullptr;
    }
    // An absent picture or style entry counts as 1, so the lookup still has a general to try.
    const int32_t general = TextUtil::strToInt(CommData::getHotDataValue(summary, ORVL::HOT_DATA_HEAD_PIC, "1"));
    const int32_t look = TextUtil::strToInt(CommData::getHotDataValue(summary, ORVL::HOT_DATA_HEAD_STYLE, "1"));
    ConfigManager* config = panelConfig();
    m_pFigure = config != nullptr ? getPetAction(*config, general, kApplyListFigureKind, true, look) : nullptr;
    if (m_pFigure == nullptr) {
        appLog("ApplyListItem: studio scene %d: general %d has no figure\n", kStudioScene, general);
    } else {
        // The figure sits 8 units right of and below the view button's corner; without that button
        // it keeps its own position.
        if (CABase* base = panelSceneSprite(*this, kStudioScene, kViewTag))
            m_pFigure->setPosition(base->getX() + kApplyListFigureShift, base->getY() + kApplyListFigureShift);
        m_pFigure->setFocusable(false);
        append(m_pFigure);
    }

    m_pLevelText->setString(CommData::getHotDataValue(summary, ORVL::HOT_DATA_LVL, "0").c_str());
    m_pPowerText->setString(CommData::getHotDataValue(summary, ORVL::HOT_DATA_FIGHT_SCORE, "0").c_str());

    const int32_t badge = TextUtil::strToInt(CommData::getHotDataValue(summary, ORVL::HOT_DATA_VIP_LVL, "0"));
    if (auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBadgeTag))) {
        sprite->m_bPressEffect = false;
        // Badge 0 takes sub-index 1 and shows no number; badge 3 takes sub-index 0 and the digits
        // below show "3".
        sprite->SetSubIndex(badge < 1 ? 1 : 0);
    }
    if (m_pBadgeDigits != nullptr) {
        m_pBadgeDigits->setString(std::to_string(badge).c_str());
        m_pBadgeDigits->setVisible(badge >= 1);
    }
}

} // namespace tessel
