/*
 * Shows one point as closed, next to open or opened, and plays the effect of a successful request.
 * The constructor builds the parts that stay, while setData replaces the attribute icon and picks
 * the frame each time. The effect has its own life: playEffect starts it, NotifyActionEnd hides it
 * and tells the screen, and clearEffect deletes it later.
 */
#include "ChnlPointItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "PetChnlPointScene.h"
#include "SceneBase.h"
#include "SystemManager.h"

namespace tessel {

namespace {
const char kDigitChars[] = "0123456789+";
// Must match the length of kDigitChars; the '+' is glyph 10.
const int kDigitGlyphs = 11;
} // namespace

// The cast gives null for another kind of scene; the widget still draws, but no effect end is
// reported.
ChnlPointItem::ChnlPointItem(SceneBase* scene) : m_pScene(dynamic_cast<PetChnlPointScene*>(scene)) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the frame and the mark change per point.
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = panelLayoutBase(*this, kStudioScene, 0, kIconAnchor);
    m_pValueAnchor = panelLayoutBase(*this, kStudioScene, 0, kValueAnchor);
    m_pFrameSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFrameSprite));
    if (m_pFrameSprite != nullptr)
        m_pFrameSprite->m_bPressEffect = false;
    m_pSelSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kSelSprite));
    if (m_pSelSprite != nullptr) {
        m_pSelSprite->m_bPressEffect = false;
        m_pSelSprite->setFocusable(false);
        m_pSelSprite->setVisible(false);
    }

    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitObject));
    int* glyphs = new int[kDigitGlyphs];
    for (int i = 0; i < kDigitGlyphs; ++i)
        glyphs[i] = i;
    m_pValueText = new ImageText(new std::string(kDigitChars), digits, glyphs, kDigitGlyphs);
    if (m_pValueAnchor != nullptr) {
        m_pValueText->setPosition(m_pValueAnchor->getX(), m_pValueAnchor->getY());
        m_pValueText->setSize(m_pValueAnchor->getWidth(), m_pValueAnchor->getHeight());
    }
    m_pValueText->setFocusable(false);
    m_pValueText->setAlign(ImageText::ALIGN_CENTER);
    m_pValueText->setVisible(false);
    append(m_pValueText);
}

ChnlPointItem::~ChnlPointItem() {
    // Icon and effect are children made with copyProjectAction, so both are detached and deleted
    // here, as is the value text.
    clearResource();
    clearEffect();
    remove(m_pValueText);
    delete m_pValueText;
}

void ChnlPointItem::setData(int index, int typeId, int value, bool isNext) {
    m_nIndex = index;
    m_nTypeId = typeId;
    m_nValue = value;
    // One non-zero part is enough: a point with a type and value 0 is opened and shows "+0".
    const bool opened = typeId != 0 || value != 0;
    m_pValueText->setVisible(opened);
    if (!opened) {
        clearResource();
        if (m_pFrameSprite != nullptr)
            m_pFrameSprite->SetSubIndex(isNext ? kNextFrame : kClosedFrame);
        return;
    }
    // The old icon goes before m_pIcon is overwritten, or it would stay on the widget with no
    // pointer left to delete it.
    clearResource();
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();
    // Stays 0 for a type without a config row, and action 0 of the icon object is then copied.
    int32_t kind = 0;
    if (data != nullptr) {
        const auto& types = data->m_stConfData.generalChannelTypes;
        auto type = types.find(typeId);
        if (type != types.end())
            kind = type->second.attrType;
    }
    m_pIcon = copyProjectAction(getProject(), kIconObject, kind);
    if (m_pIcon != nullptr) {
        if (m_pIconAnchor != nullptr)
            m_pIcon->setPosition(m_pIconAnchor->getX(), m_pIconAnchor->getY());
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }
    m_pValueText->setString(("+" + std::to_string(value)).c_str());
    if (m_pValueAnchor != nullptr) {
        // Makes up for the text's changing width: 7 moves 10 right, 42 stays on the anchor, 120
        // moves 10 left. It is counted from the anchor, so repeated calls do not add up.
        const int shift = value < 10 ? kDigitShift : value < 100 ? 0 : -kDigitShift;
        m_pValueText->setPosition(m_pValueAnchor->getX() + shift, m_pValueAnchor->getY());
    }
    if (m_pFrameSprite != nullptr)
        m_pFrameSprite->SetSubIndex(config != nullptr ? config->getPetChnlPointLv(typeId, value) : 0);
}

void ChnlPointItem::setSelected(bool selected) {
    m_bSelected = selected;
    if (m_pSelSprite != nullptr)
        m_pSelSprite->setVisible(selected);
}

void ChnlPointItem::clearResource() {
    if (m_pIcon == nullptr)
        return;
    remove(m_pIcon);
    delete m_pIcon;
    m_pIcon = nullptr;
}

void ChnlPointItem::clearEffect() {
    if (m_pEffect == nullptr)
        return;
    remove(m_pEffect);
    delete m_pEffect;
    m_pEffect = nullptr;
}

// The screen's playEffectEnd can run before this returns, namely when the effect object cannot be
// copied, so a caller must have its state ready before the call.
void ChnlPointItem::playEffect() {
    clearEffect();
    m_pEffect = copyProjectAction(getProject(), kEffectObject, 0);
    if (m_pEffect == nullptr) {
        // Without the effect the screen refills and unlocks at once.
        if (m_pScene != nullptr)
            m_pScene->playEffectEnd();
        return;
    }
    m_pEffect->setPosition(kEffectAt, kEffectAt);
    m_pEffect->setFocusable(false);
    m_pEffect->resetAction();
    // Set before StartAnim, so that the end of the run finds its listener.
    m_pEffect->setActionChangeListener(this);
    m_pEffect->StartAnim(false);
    append(m_pEffect);
}

void ChnlPointItem::NotifyActionStart(Component*) {}

void ChnlPointItem::NotifyActionEnd(Component* c) {
    auto* effect = dynamic_cast<CAction*>(c);
    if (effect == nullptr)
        return;
    // The effect is hidden, not deleted, because it is the object reporting its end right now. The
    // next playEffect or the destructor deletes it.
    effect->setVisible(false);
    effect->setFocusable(false);
    if (m_pScene != nullptr)
        m_pScene->playEffectEnd();
}

} // namespace tessel
