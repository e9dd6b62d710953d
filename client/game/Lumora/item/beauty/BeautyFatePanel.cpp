/*
 * Builds a text page once and then rewrites it for the beauty asked for. The constructor loads the
 * studio scene, and initScene places the fixed titles and an empty rich-text label for the fate.
 * refresh looks the beauty up in the player's or the friend's map, then fetches her configuration
 * row, and makes the name and introduction labels on its first success. Labels made here go on the
 * recycle list, which is what frees them.
 */
#include "BeautyFatePanel.h"

#include <map>
#include <string>

#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const uint32_t kFateTitleColour = 0xFF8C4433u;
const uint32_t kFateTextColour = 0xFF392E1Fu;
const uint32_t kFateValueColour = 0xFF1C4960u;
const int kFateFontHeight = 16;
const int kFateAlignCentre = 1;
const int16_t kFateStatePursued = 2;
const int16_t kFateStateWon = 3;

} // namespace

BeautyFatePanel::BeautyFatePanel(Component* parent, CProject* project, bool own)
    : m_pParent(parent), m_bOwnBeauty(own) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initScene();
}

BeautyFatePanel::~BeautyFatePanel() {
    // The recycle list deletes the texts after the children list is gone.
    removeAll();
}

void BeautyFatePanel::initScene() {
    // Registers the label for deletion and hands it back, so that making it, owning it and
    // aligning it fit in one expression.
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kIntroTitleBase, "红颜介绍", kFateTitleColour, kFactory))
        ->setAlign(kFateAlignCentre);
    keep(panelKeyLabel(*this, kStudioScene, kFateTitleBase, "尘    缘", kFateTitleColour, kFactory))
        ->setAlign(kFateAlignCentre);
    StringItem* effectTitle = keep(panelKeyLabel(*this, kStudioScene, kEffectTitleBase, "", 0, kFactory));
    effectTitle->setSupportRichTxt(true);
    effectTitle->setString(
        (metaTag(kFateFontHeight, unsignedColour(static_cast<int32_t>(kFateTextColour))) + "上阵效果").c_str());
    keep(panelValueLabel(*this, kStudioScene, kEffectBase, "与尘缘中的镖师齐上阵,双倍所属镖师属性加成,可开启尘缘绝技",
                         kFateValueColour, kFateFontHeight));
    keep(panelValueLabel(*this, kStudioScene, kSpareBase, "", 0, kFactory));
    m_pFateText = keep(panelKeyLabel(*this, kStudioScene, kFateBase, "", 0, kFactory));
    // refresh puts a colour tag before each general's name, so this label has to read rich text.
    m_pFateText->setSupportRichTxt(true);
}

void BeautyFatePanel::refresh(int32_t beautyId, int32_t) {
    m_nBeautyId = beautyId;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const std::map<int32_t, ORVL::TBeautyInfo>& beauties =
        m_bOwnBeauty ? data->m_stLoginData.beauties : data->m_mapFriendBeauties;
    auto found = beauties.find(beautyId);
    if (found == beauties.end())
        return;
    const int16_t state = found->second.beauty.state;
    // Friend mode goes on only for states 2 and 3; the player's own page takes whatever state the
    // map holds.
    if (!m_bOwnBeauty && state != kFateStatePursued && state != kFateStateWon)
        return;
    ORVL::TBeautyCF row;
    if (data->getBeautyCF(beautyId, row) != 1)
        return;

    // Both labels are made together, so testing one pointer covers the two. Later calls reuse them
    // and only change text and colour.
    if (m_pIntroText == nullptr) {
        m_pIntroText =
            newStringItem(panelLayoutBase(*this, kStudioScene, 0, kIntroBase), kFateFontHeight, kFateTextColour, "");
        append(m_pIntroText);
        addToRecycleList(m_pIntroText);
        m_pNameText = newStringItem(panelLayoutBase(*this, kStudioScene, kNameLayer, kNameBase), kFateFontHeight,
                                    kFateTextColour, "");
        m_pNameText->setAlign(kFateAlignCentre);
        append(m_pNameText);
        addToRecycleList(m_pNameText);
    }
    m_pNameText->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality)));
    m_pNameText->setString(row.name.c_str());
    m_pIntroText->setString(row.fateText.c_str());

    ConfigManager* config = panelConfig();
    std::string fate;
    // Each name gets its own tag, so a colour does not run on into the next name, and a space
    // parts them. An empty list gives an empty string, which clears the previous beauty's
    // generals.
    for (int32_t generalId : row.fateGenerals) {
        ORVL::TSpeciesInfoCF species;
        // Without a configuration the colour is -1, all bits set, and species stays as
        // constructed.
        const int32_t colour = config != nullptr ? config->getPetNameColor(generalId, 0) : -1;
        if (config != nullptr)
            config->getSpeciesInfoCF(generalId, species);
        fate += metaTag(kFateFontHeight, colour) + species.name + " ";
    }
    m_pFateText->setString(fate.c_str());
}

bool BeautyFatePanel::itemAction(Component*, Component*) {
    return false;
}

} // namespace tessel
