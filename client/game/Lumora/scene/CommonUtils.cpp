/*
 * Builds labels and animations for screens and fills in texts from the running game. The label
 * makers all end in newStringItem, with a fixed font height and colour. The text functions reach
 * the model or configuration through SceneManager's host at each call, so they also work without a
 * host. createAnimation copies a sprite's action into a new layer and hands that layer to the
 * scene.
 */
#include "CommonUtils.h"

#include "CABase.h"
#include "CAction.h"
#include "CProject.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kNormalFont = 18;
const int kBigFont = 24;
const uint32_t kKeyColour = 0xFFFFED9Bu;
const uint32_t kValueColour = 0xFFFFFFFFu;

} // namespace

StringItem* newStringItem(CABase* area, int fontHeight, uint32_t colour, std::string text) {
    auto* item = new StringItem(false);
    item->setFontHeight(fontHeight);
    item->setFrontColor(colour);
    item->setString(text.c_str());
    // After the text, which sizes the label to its font: the area's rectangle wins.
    if (area != nullptr) {
        item->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    }
    return item;
}

StringItem* newNormalKeyString(CABase* area, std::string text) {
    return newStringItem(area, kNormalFont, kKeyColour, std::move(text));
}

StringItem* newNormalValueString(CABase* area, std::string text) {
    return newStringItem(area, kNormalFont, kValueColour, std::move(text));
}

StringItem* newBigKeyString(CABase* area, std::string text) {
    return newStringItem(area, kBigFont, kKeyColour, std::move(text));
}

StringItem* newBigValueString(CABase* area, std::string text) {
    return newStringItem(area, kBigFont, kValueColour, std::move(text));
}

// ---- Texts of the running game and animations.

namespace {

int32_t serverNow() {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    // Without a host or its model, the local millisecond clock is cut to whole seconds.
    return data != nullptr ? data->getServerNow() : static_cast<int32_t>(appGetCurTime() / 1000);
}

} // namespace

void getErrMsg(int code, std::string& out) {
    SceneHost* host = SceneManager::getHost();
    ConfigManager* config = host != nullptr ? host->getConfigManager() : nullptr;
    // A missing host or configuration gives an empty text here and so takes the same fallback as
    // an empty server text: code 1001 gives the default message ending in 1001.
    out = config != nullptr ? config->getErrMsg(code) : std::string();
    if (out.empty())
        out = "操作失败，错误码：" + std::to_string(code);
}

void msgTimeToStr(long t, std::string& out) {
    msgTimeToStr(t, serverNow(), out);
}

std::string getCountDownTime(int endTime, int now, bool& finished) {
    // Only a negative now is replaced; 0 is passed on as a real time.
    return countDownText(endTime, now < 0 ? serverNow() : now, finished);
}

int GenLeagueMsg(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
                 const std::string& tmpl, std::string& out) {
    // The fifth argument selects the overload that takes the time, so this does not call itself.
    return GenLeagueMsg(refs, params, tmpl, out, serverNow());
}

CActionLayer* createAnimation(StudioWindow* scene, ActionStateChangeListener* listener, int actionId, int index,
                              opoint pos, bool positive, int pauseIndex, int times) {
    if (scene == nullptr) {
        appLog("createAnimation: no scene for sprite %d", actionId);
        return nullptr;
    }
    // A null at any step ends in a null source, which is logged while the layer is still made.
    CProject* project = scene->getProject();
    CABase* sprite = project != nullptr ? project->GetObject(actionId, TYPE_SPRITE) : nullptr;
    CABase* source = sprite != nullptr ? sprite->GetAction(index) : nullptr;
    if (source == nullptr)
        appLog("createAnimation: sprite %d has no action %d", actionId, index);
    CAction* layer = new CAction(project);
    // Copying comes first, so the position, play count and other settings below are applied on top
    // of the copied action.
    layer->CopyFrom(source);
    layer->setPosition(pos.x, pos.y);
    layer->m_nPlayTimes = times;
    layer->SetPauseIndex(pauseIndex);
    layer->SetPositive(positive);
    layer->setActionChangeListener(listener);
    layer->m_nId = actionId;
    scene->append(layer);
    scene->addToRecycleList(layer);
    return layer;
}

} // namespace tessel
