/*
 * Keeps one replaceable function pointer, null at start, and forwards pop-up requests to it; a
 * request made before any install logs and gives null.
 */
#include "BeautyPopMaker.h"

#include "app_os.h"

namespace tessel {

namespace {
BeautyPopMaker s_maker = nullptr;
}

void setBeautyPopMaker(BeautyPopMaker maker) {
    s_maker = maker;
}

BeautyPopMaker getBeautyPopMaker() {
    return s_maker;
}

IBeautyPopPanel* makeBeautyPopPanel(SceneBase* owner) {
    if (s_maker == nullptr) {
        appLog("BeautyPopMaker: no beauty pop-up maker installed");
        return nullptr;
    }
    return s_maker(owner);
}

} // namespace tessel
