// Shared helpers of the screens: label factories in the game's fixed styles,
// the error, time and league texts of the running game, and animations. The
// plain text-file helpers (saveTxtToFile, loadTxtFromFile), randomNum with the
// game's one random source (GameRandom.h), the message templates (GenMsg.h) and
// the text, number and time utilities the player model also uses (CommUtil.h)
// live in the data layer and are reached through this header too.
// Main thread only.
#pragma once

#include <map>
#include <string>

#include "CommUtil.h"
#include "GameRandom.h"
#include "GenMsg.h"
#include "LocalFile.h"
#include "ogeometry.h"

namespace tessel {

class ActionStateChangeListener;
class CABase;
class CActionLayer;
class StringItem;
class StudioWindow;

// A new label with the font height and colour, bounded by the area sprite's
// rectangle, holding text; the caller owns it. A null area gives an empty bound.
StringItem* newStringItem(CABase* area, int fontHeight, uint32_t colour, std::string text);
// Small key/value and big key/value label styles.
StringItem* newNormalKeyString(CABase* area, std::string text);
StringItem* newNormalValueString(CABase* area, std::string text);
StringItem* newBigKeyString(CABase* area, std::string text);
StringItem* newBigValueString(CABase* area, std::string text);

// ---- Texts that read the running game's player model and configuration (the scene
// host's); the text, time and number utilities themselves are in CommUtil.h, the
// message templates in GenMsg.h. Server now is the host model's clock; without a host
// it is the local clock, as a fresh model's would be.

// out = the server's text for the error code, else "操作失败，错误码：" and the code.
void getErrMsg(int code, std::string& out);
// How long before server now t was ("刚刚", "…分钟前", "…小时前", "…天前", "一个月前").
void msgTimeToStr(long t, std::string& out);
// The clock text of the time left to endTime ("00:00" and finished when none); a
// negative now means server now.
std::string getCountDownTime(int endTime, int now, bool& finished);
// GenMsg for league event templates, the key "t" shown relative to server now.
int GenLeagueMsg(const std::map<std::string, std::string>& refs, const std::map<std::string, std::string>& params,
                 const std::string& tmpl, std::string& out);

// A copy of action index of the scene project's sprite actionId, placed at pos, played
// times times (forward when positive), pausing at frame pauseIndex, reporting start and
// end to listener, with actionId as its id. Appended to the scene, which owns it through
// its recycle list: take it off the scene, never delete it. A missing sprite or action
// gives an empty layer and a log line; a null scene gives null.
CActionLayer* createAnimation(StudioWindow* scene, ActionStateChangeListener* listener, int actionId, int index,
                              opoint pos, bool positive, int pauseIndex, int times);

} // namespace tessel
