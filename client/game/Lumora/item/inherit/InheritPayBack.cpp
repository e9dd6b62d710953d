/*
 * Draws the tokens and class-up pills that come back to the giver. drawInheritPayBack serves both
 * this block and the result row, so the counts, portrait variant and name colour come in as
 * arguments. For the block, setInheritInfo drops the former drawing and works them out from the
 * giver's present grade and class level.
 */
#include "InheritPayBack.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "TextUtil.h"

namespace tessel {

namespace {
const int kPayFrameObject = 827;
const int kPayCoverObject = 1449;
const int kPayItemIconObject = 532;
const int kPayPillItem = 54;
const uint32_t kPayPillNameColour = 0xFF9933u | 0xFF000000u;
const int kPayPortraitKind = 2;
} // namespace

// The offsets from base are fixed: 0 for frame, portrait and cover, 1 name, 2 tokens, 3 pill icon,
// 4 pill name, 5 pills. With base 36 they fill places 36 to 41 of the result scene.
void drawInheritPayBack(InheritView& view, int base, int32_t generalId, int32_t portrait, uint32_t nameColour,
                        int32_t tokens, int32_t pills) {
    const int scene = view.studioScene();
    view.picture(kPayFrameObject, 0, base);
    ConfigManager* config = panelConfig();
    CABase* frame = panelLayoutBase(view, scene, 0, base);
    // Without the configuration or the frame's place the portrait is left out, but the labels are
    // still drawn.
    if (config != nullptr && frame != nullptr) {
        if (CAction* figure = getPetAction(*config, generalId, kPayPortraitKind, true, portrait)) {
            figure->setPosition(frame->getX() + 8, frame->getY() + 8);
            figure->setFocusable(false);
            view.keep(figure, base);
        }
    }
    // The cover is added after the portrait so that it lies over it.
    view.picture(kPayCoverObject, 1, base);
    ORVL::TSpeciesInfoCF species;
    if (config != nullptr)
        config->getSpeciesInfoCF(generalId, species);
    view.label(base + 1, species.petName, nameColour, kInheritFont, false, true);
    view.label(base + 2, "x" + std::to_string(tokens), 0, kInheritFont, false);
    ORVL::TItemInfoCF pill;
    CommData* data = panelCommData();
    if (data != nullptr)
        data->getItemInbfoCF(kPayPillItem, pill);
    view.picture(kPayItemIconObject, TextUtil::strToInt(pill.iconId), base + 3);
    view.label(base + 4, pill.name, kPayPillNameColour, kInheritFont, false, true);
    view.label(base + 5, "x" + std::to_string(pills), 0, kInheritFont, false);
}

void InheritPayBack::setInheritInfo(int mainId) {
    m_nMainPetId = mainId;
    clearDrawn();
    const ORVL::TGeneralInfo giver = inheritGeneral(mainId);
    const int32_t grade = inheritGrade(giver);
    const InheritPayBackCounts counts = inheritPayBackCounts(mainId, grade, inheritClassLevel(giver));
    // The grade serves twice, as the portrait variant and as the source of the name colour.
    drawInheritPayBack(*this, 0, mainId, grade, static_cast<uint32_t>(ConfigManager::getColorByLevel(grade)),
                       counts.tokens, counts.pills);
}

} // namespace tessel
