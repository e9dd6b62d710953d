/*
 * Fills a card with four fixed captions and five changeable texts, then sets those texts from a
 * rank index and a prestige row. The constructor makes all labels once, and setAttribute only
 * rewrites their strings, so one card can be set again for another rank. The index chooses the
 * picture and title, while the row supplies the numbers.
 */
#include "CAttributeItem.h"

#include <string>

#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfSects.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const char* const kAttributeTitles[] = {"友善加成", "尊敬加成", "崇敬加成", "崇拜加成"};

} // namespace

CAttributeItem::CAttributeItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // Each label is both appended as a child and put on the recycle list; the destructor therefore
    // has no delete of its own for them.
    auto own = [&](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    own(newNormalKeyString(base(kHpKeyBase), "气血"));
    own(newNormalKeyString(base(kAttackKeyBase), "攻击"));
    own(newNormalKeyString(base(kOutDefenceKeyBase), "外防"));
    own(newNormalKeyString(base(kInDefenceKeyBase), "内防"));
    m_pTitleText = own(newNormalKeyString(base(kTitleBase), ""));
    m_pHpText = own(newNormalValueString(base(kHpBase), ""));
    m_pAttackText = own(newNormalValueString(base(kAttackBase), ""));
    m_pOutDefenceText = own(newNormalValueString(base(kOutDefenceBase), ""));
    m_pInDefenceText = own(newNormalValueString(base(kInDefenceBase), ""));
    for (StringItem* label : {m_pTitleText, m_pHpText, m_pAttackText, m_pOutDefenceText, m_pInDefenceText})
        label->setAlign(1);
}

CAttributeItem::~CAttributeItem() {
    removeAll();
}

// Integer division drops the part below one percent: 1250 gives "+12%", and 99 gives "+0%".
std::string CAttributeItem::bonusText(int32_t hundredths) {
    return "+" + std::to_string(hundredths / 100) + "%";
}

void CAttributeItem::setAttribute(int index, const ORVL::TPrestigeLvlCF* row, bool) {
    if (auto* rank = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kRankSprite))) {
        rank->SetSubIndex(index);
        rank->setFocusable(false);
    }
    // There are four titles, so indexes 0 to 3 have one; an index of 4 or -1 shows an empty title
    // instead of reading outside the array.
    const bool titled = index >= 0 && index < static_cast<int>(sizeof kAttributeTitles / sizeof kAttributeTitles[0]);
    m_pTitleText->setString(titled ? kAttributeTitles[index] : "");
    m_pTitleText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(1)));
    // A null row changes only the picture and the title; the four bonus texts keep what they
    // showed before.
    if (row == nullptr)
        return;
    m_pHpText->setString(bonusText(row->hpRate).c_str());
    m_pAttackText->setString(bonusText(row->attackRate).c_str());
    m_pOutDefenceText->setString(bonusText(row->extDefRate).c_str());
    m_pInDefenceText->setString(bonusText(row->intDefRate).c_str());
}

} // namespace tessel
