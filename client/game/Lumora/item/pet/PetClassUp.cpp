/*
 * Builds its frames and labels once in the constructor, at numbered elements of the studio scene,
 * and rewrites them from a general on each setData call. The step looked up from species, star and
 * class level picks the row's face: with a next step the need lines and frames show, without one
 * the top text takes over. setData reads the shared CommData and ConfigManager and leaves the row
 * untouched when either is null.
 */
#include "PetClassUp.h"

#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PetClassStep.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kClassRowCentred = 1;
const int kClassRowRight = 2;
const int kClassRowNeedFont = 20;
const uint32_t kClassRowOrange = 0xFFFF9933u;
const int kClassRowFrameLeft = 3;
const int kClassRowFrameUp = 2;
const int kClassRowTopDrop = 10;

// A frame around the element, 3 left of and 2 above it; null without the object.
CAction* classRowFrameAt(PetClassUp& row, CABase* element) {
    CAction* frame = copyProjectAction(row.getProject(), PetClassUp::kFrameObject, 0);
    if (frame == nullptr)
        return nullptr;
    // Without an element the frame is still appended and returned, at the position it was copied
    // with.
    if (element != nullptr)
        frame->setPosition(element->getX() - kClassRowFrameLeft, element->getY() - kClassRowFrameUp);
    frame->setFocusable(false);
    row.append(frame);
    return frame;
}
} // namespace

PetClassUp::PetClassUp(CProject* project) : PetInfoRow(project, kStudioScene) {
    noPressEffect(0);
    m_pTokenFrame = classRowFrameAt(*this, panelLayoutBase(*this, kStudioScene, 0, 6));
    m_pPillFrame = classRowFrameAt(*this, panelLayoutBase(*this, kStudioScene, 0, 8));
    panelValueLabel(*this, kStudioScene, 0, "当前阶段", 0, kFactory);
    m_pCurrentText = panelValueLabel(*this, kStudioScene, 1, "", kClassRowOrange, kFactory);
    m_pMaxText = panelValueLabel(*this, kStudioScene, 2, "", 0, kFactory);
    m_pStatusText = panelValueLabel(*this, kStudioScene, 3, "", 0, kFactory);
    m_pStatusText->setAlign(kClassRowCentred);
    m_pNeedKey = panelKeyLabel(*this, kStudioScene, 4, "升阶所需", 0, kClassRowNeedFont);
    m_pNeedKey->setAlign(kClassRowCentred);
    m_pNeedKey->setFontBold(true);
    m_pTokenKey = panelKeyLabel(*this, kStudioScene, 5, "同名信物", 0, kFactory);
    m_pTokenKey->setAlign(kClassRowRight);
    m_pTokenText = panelValueLabel(*this, kStudioScene, 6, "100/100", 0, kFactory);
    m_pPillKey = panelKeyLabel(*this, kStudioScene, 7, "升阶丹", 0, kFactory);
    m_pPillKey->setAlign(kClassRowRight);
    m_pPillText = panelValueLabel(*this, kStudioScene, 8, "100/100", 0, kFactory);
    // Shares element 3 with the status text, so it is moved down to 10 below the y of m_pTokenKey,
    // which must exist by then. Only the y changes.
    m_pTopText = panelValueLabel(*this, kStudioScene, 3, "已升阶至顶级", 0, kFactory);
    m_pTopText->setAlign(kClassRowCentred);
    m_pTopText->setPosition(m_pTopText->getX(), m_pTokenKey->getY() + kClassRowTopDrop);
}

void PetClassUp::setData(const ORVL::TGeneralInfo& info) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    const int32_t id = info.general.petId;
    const PetClassStep step = lookupClassStep(*config, id, info.star, info.general.classPlus);
    m_pTopText->setVisible(!step.hasNext);
    // The casts give the list one element type, as frames and labels are of different classes. The
    // null test is for the frames, which stay null when the project object can't be copied.
    for (Component* c : {static_cast<Component*>(m_pNeedKey), static_cast<Component*>(m_pTokenKey),
                         static_cast<Component*>(m_pTokenText), static_cast<Component*>(m_pPillKey),
                         static_cast<Component*>(m_pPillText), static_cast<Component*>(m_pTokenFrame),
                         static_cast<Component*>(m_pPillFrame)})
        if (c != nullptr)
            c->setVisible(step.hasNext);

    const int32_t maxLevel = config->getSpeciesClassMaxClassLv(id, info.star);
    // Class level 3 with a maximum of 5 reads "+3" and "(最大+5)".
    m_pCurrentText->setString(("+" + std::to_string(info.general.classPlus)).c_str());
    m_pMaxText->setString(("(最大+" + std::to_string(maxLevel) + ")").c_str());
    const std::string status = classUpStatusText(info.star, maxLevel);
    if (!status.empty())
        m_pStatusText->setString(status.c_str());

    // step.next is read only when there is a next step. Otherwise the count labels keep their old
    // text, which stays unseen because they were hidden above.
    if (step.hasNext) {
        const bool own = data->m_bShowingOwnTeam;
        // Text and colour come from one result, so a count and its colour can't disagree.
        const ClassUpMaterial tokens = classUpMaterial(own, ownedClassUpTokens(*data, id), step.next.soulCost);
        const ClassUpMaterial pills = classUpMaterial(own, ownedClassUpPills(*data), step.next.pillCost);
        m_pTokenText->setString(tokens.text.c_str());
        m_pTokenText->setFrontColor(tokens.colour);
        m_pPillText->setString(pills.text.c_str());
        m_pPillText->setFrontColor(pills.colour);
    }
    showSprite(kClassUpButton, data->m_bShowingOwnTeam);
}

} // namespace tessel
