// The beauty pop-up as the shared widgets see it. The award panel sits below the
// beauty feature, so it cannot make the feature's pop-up itself: the feature's
// registration installs a maker here at start-up and the panel asks for one on
// first use. Main thread only.
#pragma once

#include "SocialGameCommDef.h"

namespace tessel {

class SceneBase;

class IBeautyPopPanel {
public:
    virtual ~IBeautyPopPanel() = default;
    virtual void show(const ORVL::TBeautyCF& beauty) = 0;
    virtual void hide() = 0;
};

// Makes the pop-up for an owner scene; the caller owns what it returns.
typedef IBeautyPopPanel* (*BeautyPopMaker)(SceneBase* owner);

// Null takes the maker away.
void setBeautyPopMaker(BeautyPopMaker maker);
BeautyPopMaker getBeautyPopMaker();
// The installed maker's pop-up; null, with one log line, when none is installed.
IBeautyPopPanel* makeBeautyPopPanel(SceneBase* owner);

} // namespace tessel
