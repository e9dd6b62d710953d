/*
 * Draws one board cell from its grid info: the constructor picks pictures by cell type and hands
 * them to the recycle list. Taps go to the scene as action listener. The chest attached later
 * through setAppendAward is kept outside the recycle list, since it can be replaced while the cell
 * lives.
 */
#include "JieBiaoItem.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kCellNameEllipsis = "...";
} // namespace

JieBiaoItem::JieBiaoItem(SceneBase* scene, const ORVL::TMatrixGridInfo& info) : m_pScene(scene), m_stGridInfo(info) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_bClickable = true;
    setActionListener(scene);

    switch (m_stGridInfo.cellType) {
    case ORVL::ROBBERY_CELL_ROADBLOCK:
        appendPicture(3);
        break;
    case ORVL::ROBBERY_CELL_GOLD:
    case ORVL::ROBBERY_CELL_SILVER_BOMB:
    case ORVL::ROBBERY_CELL_COPPER: {
        // The picture's action is the type's distance from ROBBERY_CELL_GOLD, so gold is action 0.
        // The order of the cell types must therefore match the order of the object's actions.
        appendPicture(m_stGridInfo.cellType - ORVL::ROBBERY_CELL_GOLD);
        CABase* plateBase = panelLayoutBase(*this, kStudioScene, 0, kPlateBase);
        if (CAction* plate = copyProjectAction(getProject(), kPlateObject, 0)) {
            if (plateBase != nullptr) {
                plate->setBound(*plateBase);
                // Only the plate moves left, while the name stays on the element: with the element
                // at x 20 the plate starts at 15.
                plate->setX(plateBase->getX() - kPlateShiftLeft);
            }
            plate->setFocusable(false);
            append(plate);
            addToRecycleList(plate);
        }
        m_pNameText = newNormalKeyString(plateBase, plainText(plateName(m_stGridInfo.name)));
        m_pNameText->setFocusable(false);
        append(m_pNameText);
        addToRecycleList(m_pNameText);
        break;
    }
    case ORVL::ROBBERY_CELL_SMALL_CHEST:
        appendPicture(4);
        break;
    case ORVL::ROBBERY_CELL_HEAD:
        m_pHeadSprite = copyProjectSprite(getProject(), kHeadObject);
        if (m_pHeadSprite != nullptr) {
            m_pHeadSprite->setFocusable(false);
            append(m_pHeadSprite);
            addToRecycleList(m_pHeadSprite);
        }
        // Undoes the setting made before the switch, so a head takes no taps.
        m_bClickable = false;
        break;
    case ORVL::ROBBERY_CELL_BOTH_CHESTS:
        appendPicture(5);
        break;
    default:
        break;
    }
}

JieBiaoItem::~JieBiaoItem() {
    setAppendAward(nullptr);
    // The recycle list deletes the parts after the children list is gone.
    removeAll();
}

void JieBiaoItem::appendPicture(int action) {
    CAction* picture = copyProjectAction(getProject(), kCellObject, action);
    if (picture == nullptr)
        return;
    picture->setFocusable(false);
    append(picture);
    addToRecycleList(picture);
}

Component* JieBiaoItem::getOffsetCheck() {
    return panelLayoutBase(*this, kStudioScene, 0, kLandingBase);
}

// The old chest is deleted before the new one is stored, so award must not be the sprite already
// attached. Null just removes the chest.
void JieBiaoItem::setAppendAward(CSprite* award) {
    if (m_pAppendAward != nullptr) {
        remove(m_pAppendAward);
        delete m_pAppendAward;
    }
    m_pAppendAward = award;
    if (award != nullptr)
        append(award);
}

std::string JieBiaoItem::plateName(const std::string& name) {
    if (name.size() < kNameCut)
        return name;
    // A byte of 0x80 or more leads a two-byte character.
    size_t end = 0;
    // Steps over whole characters until at least four bytes are covered. The cast matters where
    // char is signed, as bytes from 0x80 up would compare as negative.
    while (end < kNameCut)
        end += static_cast<unsigned char>(name[end]) >= 0x80 ? 2 : 1;
    // Only a two-byte character starting at the fourth byte can overshoot. One single-byte and two
    // two-byte characters give end 1, 3, 5, so it steps back to 3 and the last character is
    // dropped whole.
    if (end > kNameCut)
        end -= 2;
    return name.substr(0, end) + kCellNameEllipsis;
}

} // namespace tessel
