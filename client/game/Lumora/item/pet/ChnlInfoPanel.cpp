/*
 * Shows one acupoint of a general: its current attribute and quality, what training can produce,
 * and the costs. The constructor builds all labels and icons once; show stores the point's values,
 * has loadPanelInfo rewrite everything that depends on them, and then puts the panel on the scene.
 * The free functions at the top compose rich text, in which a tag with size and colour precedes
 * each run. Button presses are passed to the listener and not answered here.
 */
#include "ChnlInfoPanel.h"

#include <algorithm>
#include <limits>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const int kFontSize = 18;
const int32_t kKeyColour = static_cast<int32_t>(0xFFFFED9Bu);
const int32_t kGreen = static_cast<int32_t>(0xFF00FF00u);
const int32_t kGold = static_cast<int32_t>(0xFFFF9933u);

// The tag sets size and colour for the text after it, so a run needs no closing tag but the next
// run must bring its own.
std::string keyRun(int size, const std::string& text) {
    return metaTag(size, unsignedColour(kKeyColour)) + text;
}
std::string colourRun(int size, int32_t colour, const std::string& text) {
    return metaTag(size, unsignedColour(colour)) + text;
}

// Places the icon so that its right edge meets the element's left edge, on its y.
void placeLeftOf(CAction* icon, CABase* element) {
    // An element at x 200 and an icon 30 wide put the icon at x 170. Either one may be null, and
    // then nothing moves.
    if (icon == nullptr || element == nullptr)
        return;
    icon->setPosition(element->getX() - icon->getWidth(), element->getY());
}

// A config count times a price, kept inside int32 whatever the rows hold.
int32_t clampedProduct(int32_t a, int32_t b) {
    // The product is formed in 64 bits, where two int32 values cannot overflow, and only then
    // limited: 100000 times 100000 gives 2147483647 rather than a wrapped number.
    const int64_t p = static_cast<int64_t>(a) * static_cast<int64_t>(b);
    return static_cast<int32_t>(
        std::clamp<int64_t>(p, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
} // namespace

// Four qualities in a row are listed, starting one higher when calmed: 1 to 4 (白/绿/蓝/紫) without, 2
// to 5 (绿/蓝/紫/金) with. The empty name at index 0 keeps the quality number usable as the index and
// is never printed.
std::string chnlTrainTipText(bool calmed) {
    // "可炼出" then the qualities' names in their colours split by "/", then "穴位".
    static const char* const kNames[6] = {"", "白", "绿", "蓝", "紫", "金"};
    const int size = ChnlInfoPanel::kTipFontSize;
    const int first = calmed ? 2 : 1;
    std::string text = keyRun(size, "可炼出");
    for (int q = first; q < first + 4; ++q) {
        if (q > first)
            text += keyRun(size, "/");
        text += colourRun(size, ConfigManager::getColorByLevel(q), kNames[q]);
    }
    return text + keyRun(size, "穴位");
}

// Quality and upper bound both come from the config for this attribute type. Without a config the
// text is still built, with quality 0, no name and a bound of 0. Only the upper bound is printed:
// for value 35 and bound 50 the line ends in "+35(最高50)".
std::string chnlCurAttrText(int32_t typeId, int32_t value) {
    ConfigManager* config = panelConfig();
    const int32_t quality = config != nullptr ? config->getPetChnlPointLv(typeId, value) : 0;
    int32_t low = 0;
    int32_t high = 0;
    if (config != nullptr)
        config->getPetChnlPointZone(typeId, low, high);
    const std::string name = config != nullptr ? config->getPetChnlTypeName(typeId) : std::string();
    // The quality colour is written signed, the fixed ones unsigned.
    return keyRun(kFontSize, "当前属性:") + metaTag(kFontSize, ConfigManager::getColorByLevel(quality)) + name + "+" +
           std::to_string(value) + colourRun(kFontSize, kGold, "(最高" + std::to_string(high) + ")");
}

// Takes the table's point id, which starts at 1, not the panel's index. Without a config the
// middle run is empty.
std::string chnlCanGenText(int32_t pointId) {
    ConfigManager* config = panelConfig();
    const std::string names = config != nullptr ? config->getCanGenTypeName(pointId) : std::string();
    return keyRun(kFontSize, "该穴能炼出") + colourRun(kFontSize, kGreen, names) + keyRun(kFontSize, "属性");
}

ChnlInfoPanel::ChnlInfoPanel(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the buttons and quality pictures change per point.
    loadMapScene(kStudioScene, true);
    m_pCanGenText = panelValueLabel(*this, kStudioScene, kCanGenBase, "", 0, kFactory);
    m_pResetTipText = panelKeyLabel(*this, kStudioScene, kResetTipBase, "修炼可重置穴位属性", 0, kFactory);
    m_pCurAttrText = panelValueLabel(*this, kStudioScene, kCurAttrBase, "", 0, kFactory);
    m_pCaptionText = panelKeyLabel(*this, kStudioScene, kCaptionBase, "", 0, kFactory);
    m_pCaptionText->setAlign(1);
    // This label never changes, so no member keeps it; the destructor deletes it along with the
    // other children.
    panelValueLabel(*this, kStudioScene, kCostKeyBase, "消耗", 0, kFactory);
    m_pTrainCostText = panelValueLabel(*this, kStudioScene, kTrainCostBase, "0", 0, kFactory);
    m_pCalmPillCostText = panelValueLabel(*this, kStudioScene, kCalmCostBase, "0", 0, kFactory);
    m_pNormalTip = panelKeyLabel(*this, kStudioScene, kNormalTipBase, "可炼出白/绿/蓝/紫穴位", 0, kTipFontSize);
    m_pCalmTip = panelKeyLabel(*this, kStudioScene, kCalmTipBase, "可炼出绿/蓝/紫/金穴位", 0, kTipFontSize);
    // Must be on for the labels that receive tagged text, or the size and colour tags would not be
    // read as markup. It is switched on before the first tagged strings are set just below.
    for (StringItem* rich : {m_pCanGenText, m_pCurAttrText, m_pNormalTip, m_pCalmTip})
        rich->setSupportRichTxt(true);
    // Replaces the plain wording given at creation with the same sentence in quality colours.
    m_pNormalTip->setString(chnlTrainTipText(false).c_str());
    m_pCalmTip->setString(chnlTrainTipText(true).c_str());

    // Each pill icon stands directly left of the cost number it belongs to. A copy may come back
    // null, which the placing and the loop below both allow for.
    m_pPillIcon = copyProjectAction(getProject(), kPillObject, kPillAction);
    m_pCalmPillIcon = copyProjectAction(getProject(), kPillObject, kCalmPillAction);
    placeLeftOf(m_pPillIcon, panelLayoutBase(*this, kStudioScene, 0, kTrainCostBase));
    placeLeftOf(m_pCalmPillIcon, panelLayoutBase(*this, kStudioScene, 0, kCalmCostBase));
    for (CAction* icon : {m_pPillIcon, m_pCalmPillIcon}) {
        if (icon != nullptr) {
            icon->setFocusable(false);
            append(icon);
        }
    }

    m_pQualitySprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kQualitySprite));
    m_pQualitySprite2 = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kQuality2Sprite));
    for (CSprite* s : {m_pQualitySprite, m_pQualitySprite2})
        if (s != nullptr)
            s->m_bPressEffect = false;

    m_pYuanbaoCostText = newNormalValueString(nullptr, "0");
    // The price is placed relative to the calm button, but loadPanelInfo shows it together with
    // the buy button.
    if (CABase* calmButton = panelSceneSprite(*this, kStudioScene, kCalmButton))
        m_pYuanbaoCostText->setPosition(calmButton->getX() + kYuanbaoDx, calmButton->getY() + kYuanbaoDy);
    append(m_pYuanbaoCostText);
}

ChnlInfoPanel::~ChnlInfoPanel() {
    // Leaves the scene first, so that the scene holds no pointer to the panel while its children
    // are being deleted.
    hide();
    // The labels and icons are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

// The values are stored before loadPanelInfo, which reads them from the members. Calling this on a
// panel that already stands refreshes it in place; the index check keeps it from being appended
// twice.
void ChnlInfoPanel::show(int petId, int index, int typeId, int value) {
    if (m_pScene == nullptr)
        return;
    m_nPetId = petId;
    m_nIndex = index;
    m_nTypeId = typeId;
    m_nValue = value;
    loadPanelInfo();
    if (m_pScene->getComponentIndexOf(this) < 0)
        m_pScene->append(this);
}

void ChnlInfoPanel::hide() {
    // Removes the panel only when the scene really holds it, so a repeated call, or the one from
    // the destructor after an earlier hide, does nothing.
    if (m_pScene != nullptr && m_pScene->getComponentIndexOf(this) >= 0)
        m_pScene->remove(this);
}

void ChnlInfoPanel::loadPanelInfo() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    // The panel's index starts at 0 and the table's ids at 1: index 0 reads row 1.
    const int32_t pointId = m_nIndex + 1;
    // A point missing from the table reads as all zero with an empty caption.
    ORVL::TGeneralChannelInfoCF point;
    if (data != nullptr) {
        auto row = data->m_stConfData.generalChannelInfos.find(pointId);
        if (row != data->m_stConfData.generalChannelInfos.end())
            point = row->second;
    }
    const int32_t need = point.refineItems;
    const int32_t price = config != nullptr ? config->getItemPrice(kCalmPillItem) : 0;
    // Price of all the pills the point needs, not just of those the player lacks: need 3 at price
    // 20 shows 60.
    m_pYuanbaoCostText->setString(std::to_string(clampedProduct(need, price)).c_str());
    // Exactly one of the two buttons is shown. With need 3, holding 3 shows the calm button, while
    // holding 2 shows the buy button and the price. Without player data the pills count as
    // lacking.
    const bool short_ = data == nullptr || data->getItemCount(kCalmPillItem) < need;
    if (CABase* calm = panelSceneSprite(*this, kStudioScene, kCalmButton))
        calm->setVisible(!short_);
    if (CABase* buy = panelSceneSprite(*this, kStudioScene, kBuyButton))
        buy->setVisible(short_);
    m_pYuanbaoCostText->setVisible(short_);

    m_pCanGenText->setString(chnlCanGenText(pointId).c_str());

    m_nQuality = config != nullptr ? config->getPetChnlPointLv(m_nTypeId, m_nValue) : 0;
    // A value in no range has quality 0: its first picture stands for it.
    if (m_pQualitySprite != nullptr)
        m_pQualitySprite->SetSubIndex(std::max(m_nQuality - 1, 0));
    if (m_pQualitySprite2 != nullptr)
        m_pQualitySprite2->SetSubIndex(m_nQuality);

    m_pCurAttrText->setString(chnlCurAttrText(m_nTypeId, m_nValue).c_str());

    // The caption and both costs come straight from the table row, so a point without a row shows
    // an empty caption and zeros.
    m_pCaptionText->setString(point.text.c_str());
    m_pTrainCostText->setString(std::to_string(point.refineCost).c_str());
    m_pCalmPillCostText->setString(std::to_string(point.refineItems).c_str());
}

void ChnlInfoPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ChnlInfoPanel::itemAction(Component* source, Component* item) {
    // The point screen, the listener, answers every button.
    return Component::itemAction(source, item);
}

// Handles no events of its own, so each one is reported as not taken.
bool ChnlInfoPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
