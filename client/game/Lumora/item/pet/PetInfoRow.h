// What the formation's information rows share: a studio scene of their own
// (their sprites change frame and visibility), the pressed look switched off on
// the sprites whose frames they set, and the texts they own as children.
// Main thread only.
#pragma once

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CommData;
class ConfigManager;

class PetInfoRow : public StudioWindow {
public:
    PetInfoRow(CProject* project, int studioScene);
    // Deletes the texts and widgets it appended.
    ~PetInfoRow() override;

protected:
    // Sprite id of layer 1; null with a log line when missing.
    CABase* rowSprite(int id);
    void showSprite(int id, bool shown);
    void noPressEffect(int id);

    int m_nStudioScene;
};

} // namespace tessel
