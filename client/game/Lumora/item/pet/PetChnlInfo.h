// PetChnlInfo: the meridian section of the formation's information list, from its
// own copy of studio scene 84: what the general's meridians add to each of the
// ten attributes, each sum beside its label, and a note that the bonuses can
// change. Layout 1 element 1 (the way to the cultivation screen) shows only while
// the formation shows the player's own team. Its sprites report to the formation,
// its action listener, with the row as sender. Main thread only.
#pragma once

#include <map>
#include <string>

#include "PetChnlModel.h"
#include "PlayerState.h"
#include "StudioWindow.h"

namespace tessel {

class StringItem;

class PetChnlInfo : public StudioWindow {
public:
    static constexpr int kStudioScene = 84;
    static constexpr int kNoteBase = 10;
    static constexpr int kOwnTeamSprite = 1;
    static constexpr int kNoteFontSize = 16;
    // A kind's label stands on its sum's element, moved this far left.
    static constexpr int kAttrLabelLeft = 45;

    explicit PetChnlInfo(CProject* project);
    ~PetChnlInfo() override;

    // The sums of the general's meridians by kind; the own-team sprite by the flag.
    void setData(const ORVL::TGeneralInfo& info);
    static void setStringItemValue(StringItem* item, const std::map<int, int>& values, int key,
                                   const std::string& prefix, const std::string& suffix) {
        tessel::setStringItemValue(item, values, key, prefix, suffix);
    }

    // Sums of kinds 1 to 10.
    StringItem* m_pAttrText[CHNL_ATTR_KIND_COUNT] = {};
};

} // namespace tessel
