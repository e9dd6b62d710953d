/*
 * Writes the conditions for entering a chapter into rich-text lines and hides itself on a tap. The
 * constructor lays out the lines and hooks the close buttons once; each show then runs
 * updatePanel, which takes the chapter's last map from the configuration and the player's progress
 * from the profile, before the tip goes onto the owner's pop-ups. The star and the count follow
 * the width of the text before them, always measured from the layout position saved at
 * construction. A close tap hides the tip first and calls the owner second.
 */
#include "CPveNextSectionTip.h"

#include <string>

#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kTipLineFont = 16;
const int kTipClearLineExtraWidth = 100;
const int kTipAlignCentre = 1;
// Colours as the markup writes them: unsigned in the fixed runs, signed in the
// count's own colour (both read back as the same 32-bit colour).
const int64_t kTipWhite = 4294967295LL;
const int64_t kTipGreen = 4278255360LL;
const int64_t kTipRed = 4294901760LL;
// The signed forms are the unsigned ones less 2^32: 4278255360 - 4294967296 = -16711936 and
// 4294901760 - 4294967296 = -65536. Change a colour in both forms or in neither.
const int64_t kTipGreenSigned = -16711936LL;
const int64_t kTipRedSigned = -65536LL;

std::string tipTag(int64_t colour) {
    return metaTag(kTipLineFont, colour);
}

// Rich text has to be on because updatePanel writes size and colour tags into these lines. Each
// line starts empty and is handed to the recycle list, so this class keeps the pointer but deletes
// nothing.
StringItem* tipLine(CPveNextSectionTip& tip, CABase* base) {
    StringItem* line = newNormalValueString(base, "");
    line->setSupportRichTxt(true);
    line->setFontHeight(kTipLineFont);
    tip.append(line);
    tip.addToRecycleList(line);
    return line;
}

} // namespace

CPveNextSectionTip::CPveNextSectionTip(CProject* project, SceneBase* owner, SEL_SectionTipClose onClose)
    : CommonPopPanel(owner), m_pOwnerScene(owner), m_pfnOnClose(onClose) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CPveNextSectionTip::~CPveNextSectionTip() {}

void CPveNextSectionTip::init() {
    m_pTitleText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "前往本章条件");
    m_pTitleText->setAlign(kTipAlignCentre);
    append(m_pTitleText);
    addToRecycleList(m_pTitleText);

    m_pClearLine = tipLine(*this, panelLayoutBase(*this, kStudioScene, 0, 1));
    // The line will hold a caption, a map name and a completion mark, so it gets 100 more than the
    // width it was created with.
    m_pClearLine->setSize(m_pClearLine->getWidth() + kTipClearLineExtraWidth, m_pClearLine->getHeight());
    m_pStarNeedLine = tipLine(*this, panelLayoutBase(*this, kStudioScene, 0, 2));
    m_pStarNeedLine->setSize(0, 0);
    m_pStarHaveLine = tipLine(*this, panelLayoutBase(*this, kStudioScene, 0, 3));

    m_pStarSprite = panelSceneSprite(*this, kStudioScene, kStarSprite);
    // updatePanel moves the sprite, so its layout position is kept here. Every shift starts from
    // this point, and repeated shows do not add up.
    if (m_pStarSprite != nullptr)
        m_ptStarPos = opoint(m_pStarSprite->getX(), m_pStarSprite->getY());
    for (int id : kCloseSprites)
        if (CABase* close = panelSceneSprite(*this, kStudioScene, id))
            close->registerItemActionCallback(this, itemaction_selector(CPveNextSectionTip::closeTipItemAction));
}

void CPveNextSectionTip::show(int chapter) {
    if (m_pOwnerScene == nullptr)
        return;
    updatePanel(chapter);
    showCentredOn(*this, *m_pOwnerScene);
}

void CPveNextSectionTip::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

bool CPveNextSectionTip::closeTipItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    // hide comes first, so the owner's callback runs after the tip has asked to leave the pop-ups
    // and may show something else at once. The callback is a member pointer called on the owner
    // scene, hence the need for both.
    hide();
    if (m_pfnOnClose != nullptr && m_pOwnerScene != nullptr)
        (m_pOwnerScene->*m_pfnOnClose)(this);
    return true;
}

void CPveNextSectionTip::updatePanel(int chapter) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TConfData& conf = data->m_stConfData;
    auto section = conf.pveMapIdsBySection.find(chapter);
    if (section == conf.pveMapIdsBySection.end() || section->second.empty())
        return;
    // The order of the id list matters: its last entry is the map that has to be cleared. The list
    // was found non-empty above, so back() is valid.
    const int32_t last = section->second.back();
    auto row = conf.pveMaps.find(last);
    if (row == conf.pveMaps.end()) {
        appLog("CPveNextSectionTip: the last map %d of chapter %d has no row\n", last, chapter);
        return;
    }
    const ORVL::TPveMapCF& map = row->second;

    const auto& records = data->m_stProfile.pveStat.maps;
    auto record = records.find(last);
    // With 10 levels in the map, a passed count of 9 reads as unfinished and 10 as finished; a
    // player without a record for the map has not cleared it. Both sides are widened to 64 bits,
    // so a signed count is never compared with an unsigned size.
    const bool cleared = record != records.end() &&
                         static_cast<int64_t>(record->second.passedCount) >= static_cast<int64_t>(map.levels.size());
    std::string clear = tipTag(kTipWhite) + "通关简单难度" + tipTag(kTipWhite) + map.name;
    clear += cleared ? tipTag(kTipGreen) + "(完成)"
                     : tipTag(kTipWhite) + "(" + tipTag(kTipRed) + "未完成" + tipTag(kTipWhite) + ")";
    m_pClearLine->setString(clear.c_str());

    const int32_t need = map.param6;
    // The width follows the text: the star and the count stand right after it.
    m_pStarNeedLine->setSize(0, 0);
    m_pStarNeedLine->setString((tipTag(kTipWhite) + "需累计获得" + std::to_string(need)).c_str());

    const int32_t have = data->m_stProfile.sectionPoints;
    // Reaching the number exactly is enough: 30/30 is green, 29/30 is red.
    const int64_t k = have >= need ? kTipGreenSigned : kTipRedSigned;
    m_pStarHaveLine->setString((tipTag(kTipWhite) + "(" + tipTag(k) + std::to_string(have) + "/" + tipTag(k) +
                                std::to_string(need) + tipTag(kTipWhite) + ")")
                                   .c_str());

    if (m_pStarSprite == nullptr)
        return;
    // d is the gap between the end of the text and the star's layout place. With the text at x 80
    // and 100 wide and the star laid out at 200, d is 20: the star moves to 180, and a count laid
    // out at 230 moves to 210, so their spacing stays. A longer text makes d negative and pushes
    // both to the right. The text must be set before this, since its width is read here.
    const int d = m_ptStarPos.x - (m_pStarNeedLine->getX() + m_pStarNeedLine->getWidth());
    m_pStarSprite->setPosition(m_ptStarPos.x - d, m_ptStarPos.y);
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, 3))
        m_pStarHaveLine->setPosition(base->getX() - d, m_pStarHaveLine->getY());
}

} // namespace tessel
