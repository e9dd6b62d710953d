#include "SocialLeast.h"

namespace tessel {

SettingPanel::SettingPanel(StudioWindow* owner) : LeastPopPanel(dynamic_cast<SceneBase*>(owner), "SettingPanel") {}

} // namespace tessel
