/*
 * Provides the shared look-ups, child handling and texts for equipment windows. Pictures and marks
 * are made in two steps: copyAction clones a sprite's action from the project, and placeAt
 * positions it and appends it to the window. The window's owner keeps the returned pointer and
 * gives it back through drop. A missing host, element or piece of art comes out as null.
 */
#include "EquipWidgets.h"

#include "CAction.h"
#include "CProject.h"
#include "CScene.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {
namespace equipui {

namespace {
const int kPictureSprite = 531;
const int kOwnMarkSprite = 1004;
const int kShortestDesc = 6; // bytes; a shorter description reads "无"
} // namespace

CommData* commData() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

ConfigManager* config() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

ProtocolTransfer* transfer() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getProtocolTransfer() : nullptr;
}

CABase* element(StudioWindow& window, int sceneId, int layer, int id) {
    CABase* base = window.getBaseInLayout(layer, id);
    if (base == nullptr)
        appLog("studio scene %d has no layout element %d on layer %d\n", sceneId, id, layer);
    return base;
}

CAction* copyAction(CProject* project, int spriteId, int index) {
    CABase* source = project != nullptr ? project->GetObject(spriteId, TYPE_SPRITE) : nullptr;
    // A sprite that exists but has no action at this index fails the same way as a missing sprite.
    CABase* action = source != nullptr ? source->GetAction(index) : nullptr;
    if (action == nullptr) {
        appLog("the studio project has no action %d of sprite %d\n", index, spriteId);
        return nullptr;
    }
    // The copy belongs to the caller, so it can be moved and deleted without touching the
    // project's own action.
    auto* copy = new CAction(nullptr);
    copy->CopyFrom(action);
    return copy;
}

namespace {
CAction* placeAt(StudioWindow& window, CAction* action, CABase* anchor) {
    if (action == nullptr)
        return nullptr;
    // Without an anchor the action is still appended, at the position it was copied with.
    if (anchor != nullptr)
        action->setPosition(anchor->getX(), anchor->getY());
    action->setFocusable(false);
    window.append(action);
    return action;
}
} // namespace

CAction* addPicture(StudioWindow& window, ConfigManager* config, int32_t equipId, CABase* anchor) {
    // Without a configuration the picture id is 0, so action 0 of the sprite is tried instead of
    // leaving the picture out.
    const int32_t pic = config != nullptr ? config->getEquipPicId(equipId) : 0;
    return placeAt(window, copyAction(window.getProject(), kPictureSprite, pic), anchor);
}

CAction* addOwnMark(StudioWindow& window, CABase* anchor) {
    return placeAt(window, copyAction(window.getProject(), kOwnMarkSprite, 0), anchor);
}

// The window must let go of the child before it is deleted, or it would keep a dangling pointer.
// The caller's pointer is set to null through the reference, so a second drop does nothing.
void drop(StudioWindow& window, CAction*& action) {
    if (action == nullptr)
        return;
    window.remove(action);
    delete action;
    action = nullptr;
}

StringItem* add(StudioWindow& window, StringItem* label) {
    if (label != nullptr)
        window.append(label);
    return label;
}

void raise(StudioWindow& window, Component* child) {
    if (child == nullptr)
        return;
    // Children appended later are drawn later, so removing and appending again moves the child to
    // the top. Nothing is deleted, and raising several children leaves the last one raised on top.
    window.remove(child);
    window.append(child);
}

std::string levelText(int32_t level) {
    return "Lv." + std::to_string(level);
}

std::string attrText(const ORVL::TEquipmentAttr& attr) {
    return ConfigManager::getEquipAttrType(attr.attrType) + "+" + std::to_string(attr.attrValue);
}

std::string attr2Text(const ORVL::TEquipmentAttr& attr) {
    // The second value alone decides whether there is a second attribute; attrType2 is not looked
    // at.
    if (attr.attrValue2 <= 0)
        return std::string();
    return ConfigManager::getEquipAttrType(attr.attrType2) + "+" + std::to_string(attr.attrValue2);
}

std::string attrLine(const ORVL::TEquipmentAttr& attr) {
    const std::string second = attr2Text(attr);
    // With type names A and B, values 10 and 5 give "A+10    B+5", while 10 and 0 give just
    // "A+10".
    return second.empty() ? attrText(attr) : attrText(attr) + "    " + second;
}

bool hasDesc(const std::string& desc) {
    return desc.size() >= static_cast<size_t>(kShortestDesc);
}

std::string descText(const std::string& desc) {
    return hasDesc(desc) ? desc : std::string("无");
}

int32_t teamGeneral(const CommData& data, int32_t pos) {
    const auto& team = data.m_stLoginData.team;
    // pos is tested against 1 before the cast, so a negative value cannot turn into a huge index.
    // In a team of 5, position 1 reads entry 0, 5 reads entry 4, and 0 or 6 gives 0.
    if (pos < 1 || static_cast<size_t>(pos) > team.size())
        return 0;
    return team[static_cast<size_t>(pos - 1)].generalId;
}

} // namespace equipui
} // namespace tessel
