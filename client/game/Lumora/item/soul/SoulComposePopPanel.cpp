/*
 * Shows the outcome of one compose. SetPanelInfo copies the result, sets the title frame and picks
 * a layout from the result kind and the compose kind; addTokenBlock then draws each token on the
 * layout elements it is given. What it creates is recorded in m_vItems and replaced at the next
 * SetPanelInfo, while the title sprite belongs to the loaded scene and stays. Callers fill the
 * panel first and then show it.
 */
#include "SoulComposePopPanel.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

SoulComposePopPanel::SoulComposePopPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pTitle = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTitleSprite));
    // The title is a picture and not a button, so it neither reacts to a press nor takes focus.
    if (m_pTitle != nullptr) {
        m_pTitle->m_bPressEffect = false;
        m_pTitle->setFocusable(false);
    }
}

SoulComposePopPanel::~SoulComposePopPanel() {
    clear();
}

// Deletes just what addItem recorded. The title is not in m_vItems and so survives every refill.
void SoulComposePopPanel::clear() {
    for (Component* c : m_vItems) {
        remove(c);
        delete c;
    }
    m_vItems.clear();
}

void SoulComposePopPanel::addItem(Component* c) {
    append(c);
    m_vItems.push_back(c);
}

// The glow is added before the portrait so that it lies behind it. A missing token element drops
// these two alone; the frame, name and count are still handled below.
void SoulComposePopPanel::addTokenBlock(int32_t s, const std::string& t, int tokenBase, int frameBase, int nameBase,
                                        int countBase) {
    CABase* token = panelLayoutBase(*this, kStudioScene, 0, tokenBase);
    if (token != nullptr) {
        if (CAction* effect = copyProjectAction(getProject(), kEffectObject, 0)) {
            // The glow starts 8 units up and left of the token: a token at (40, 60) puts it at
            // (32, 52).
            effect->setPosition(token->getX() + kEffectOffset, token->getY() + kEffectOffset);
            effect->setFocusable(false);
            effect->StartAnim(true);
            addItem(effect);
        }
        if (CAction* portrait = copyProjectAction(getProject(), kPortraitObject, s)) {
            portrait->initBound(token->getX(), token->getY(), token->getWidth(), token->getHeight());
            portrait->setFocusable(false);
            addItem(portrait);
        }
    }
    // Without a ConfigManager the species stays at its defaults, and those supply the name, the
    // name colour and the quality frame.
    ORVL::TSpeciesInfoCF species;
    if (m_pScene != nullptr && m_pScene->m_pConfigManager != nullptr)
        m_pScene->m_pConfigManager->getSpeciesInfoCF(s, species);
    if (CABase* frame = panelLayoutBase(*this, kStudioScene, 0, frameBase)) {
        if (CAction* q = copyProjectAction(getProject(), kQualityFrameObject, gradeFrame(species.quality))) {
            q->initBound(frame->getX(), frame->getY(), frame->getWidth(), frame->getHeight());
            q->setFocusable(false);
            addItem(q);
        }
    }
    StringItem* name = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, nameBase), species.name);
    name->setAlign(1);
    name->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
    addItem(name);
    StringItem* count = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, countBase), t);
    count->setAlign(1);
    addItem(count);
}

// m_nTargetId has to be set before getComposePets runs, because that method finds the recipe
// through the member and not through a parameter.
void SoulComposePopPanel::SetPanelInfo(const ORVL::TSoulComposeOut& result, ORVL::ESoulCompose kind, int targetId) {
    clear();
    m_nCount = result.count;
    m_nSoulId = result.generalId;
    m_nAux2 = result.aux2;
    m_mapReturned = result.returned;
    m_nResultKind = result.resultKind;
    m_nTargetId = targetId;
    if (m_pTitle != nullptr)
        m_pTitle->SetSubIndex(m_nResultKind);

    const std::string counted = "x" + std::to_string(m_nCount);
    // A success looks the same for both compose kinds; kind matters just when the result kind is
    // 0.
    if (m_nResultKind == 1 || m_nResultKind == 2) {
        addTokenBlock(m_nSoulId, counted, kTokenBase, kFrameBase, kNameBase, kCountBase);
    } else if (m_nResultKind == 0 && kind == ORVL::SOUL_COMPOSE_RANDOM) {
        StringItem* returned = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kReturnedBase), "返还您");
        returned->setAlign(1);
        addItem(returned);
        addTokenBlock(m_nSoulId, counted, kTokenBase, kFrameBase, kNameBase, kCountBase);
    } else if (m_nResultKind == 0 && kind == ORVL::SOUL_COMPOSE_TARGET) {
        std::vector<int> materials;
        getComposePets(materials);
        // Material j uses elements j, j + 4, j + 8 and j + 12, so the third material (j = 2)
        // stands on 2, 6, 10 and 14.
        for (int j = 0; j < kMaterials; ++j)
            addTokenBlock(materials[static_cast<size_t>(j)], "x1", j, j + kMaterialFrameDelta, j + kMaterialNameDelta,
                          j + kMaterialCountDelta);
    }
}

void SoulComposePopPanel::getComposePets(std::vector<int>& out) {
    // The vector is sized to three zeros before any early return, so the caller can index all
    // three entries even when there is no data or no recipe.
    out.assign(kMaterials, 0);
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const auto& recipes = data->m_stConfData.soulComposes;
    auto it = recipes.find(m_nTargetId);
    if (it == recipes.end())
        return;
    out[0] = it->second.material1Id;
    out[1] = it->second.material2Id;
    out[2] = it->second.material3Id;
}

void SoulComposePopPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
}

// Takes the panel off the owner's pop-ups without deleting it, so its content stays until the next
// SetPanelInfo or the destructor.
void SoulComposePopPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void SoulComposePopPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool SoulComposePopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return false;
    // Both close sprites behave alike; any other sprite of the panel is left unhandled.
    if (sprite->m_nType != kCloseTag && sprite->m_nType != kCloseTag2)
        return false;
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

bool SoulComposePopPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
