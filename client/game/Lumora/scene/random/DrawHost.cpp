/*
 * Fallback bodies for a draw's host scene: a call the host does not override logs its name and
 * changes nothing. drawHostOf is how a sub-scene gets from its parent to these calls.
 */
#include "DrawHost.h"

#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

namespace {
void drawHostLacks(const char* operation) {
    appLog("DrawHost: this host does not offer %s; nothing done\n", operation);
}
} // namespace

void DrawHost::showOpenBox(const std::vector<ORVL::TAwardCF>&) {
    drawHostLacks("showOpenBox");
}

void DrawHost::showAwardsPanel(const std::vector<ORVL::TAwardCF>&) {
    drawHostLacks("showAwardsPanel");
}

void DrawHost::showSelEquipPanel() {
    drawHostLacks("showSelEquipPanel");
}

void DrawHost::hideSelEquipPanel() {
    drawHostLacks("hideSelEquipPanel");
}

void DrawHost::ShowEquipInfoAction(int32_t) {
    drawHostLacks("ShowEquipInfoAction");
}

void DrawHost::refershTabFlag() {
    drawHostLacks("refershTabFlag");
}

DrawHost* drawHostOf(SceneBase* parent, const char* operation) {
    // dynamic_cast gives null for a null parent as well as for another scene type, so callers need
    // just one null test.
    auto* host = dynamic_cast<DrawHost*>(parent);
    if (host == nullptr)
        appLog("DrawHost: %s asked of a scene that hosts no draws; nothing done\n", operation);
    return host;
}

} // namespace tessel
