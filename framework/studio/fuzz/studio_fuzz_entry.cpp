#include "studio_fuzz_entry.h"

#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CTableData.h"
#include "StudioRead.h"
#include "app_file.h"

using namespace tessel;

namespace {

// What screens do with loaded objects: copy them and run a few ticks.
void exercise(CProject& p) {
    for (CABase* obj : *p.GetObjectList(TYPE_ACTION)) {
        CAction a(&p);
        a.CopyFrom(obj);
        a.StartAnim(false);
        for (int i = 0; i < 8; ++i) {
            a.handle(0.016f);
        }
        a.GetActionTotalTime();
    }
    for (CABase* obj : *p.GetObjectList(TYPE_SCENE)) {
        // As a window copies a scene: held to the budget of the project's load.
        StudioRead::Budget budget(p.m_nSourceBytes);
        CScene s(nullptr);
        s.CopyFrom(obj);
        s.handle(0.016f);
        s.GetSprite(0);
    }
    for (CABase* obj : *p.GetObjectList(TYPE_TABLE)) {
        CTableData* t = dynamic_cast<CTableData*>(obj);
        for (int r = 0; t && r < t->m_nRows && r < 4; ++r) {
            for (int c = 0; c < t->m_nColumns && c < 4; ++c) {
                t->GetRealData(r, c, &p);
            }
        }
    }
}

} // namespace

void studioFuzzOne(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) {
        return;
    }
    std::vector<uint8_t> bytes(data, data + size);
    {
        // No file: an empty project, then the bytes as a ".dtx".
        CProject p(std::string(), 0);
        p.LoadResPackageFromMemory(bytes.data(), static_cast<int>(bytes.size()), true);
        exercise(p);
    }
    if (size >= 2) {
        // The first byte picks a version, the rest is read as ".xdt" sections (embedded images).
        CProject p(std::string(), 0);
        p.m_nVersionMajor = static_cast<uint8_t>(3 + (bytes[0] >> 4) % 5);
        p.m_nVersionMinor = static_cast<uint8_t>(bytes[0] & 0x0F);
        p.m_nSourceBytes = static_cast<int64_t>(size - 1);
        {
            StudioRead::Budget budget(p.m_nSourceBytes);
            app_ifstream s(bytes.data() + 1, static_cast<int>(bytes.size() - 1));
            for (int i = 0; i < kStudioCategoryCount && !StudioRead::failed() && s.available() > 0; ++i) {
                p.ReadSection(s, i, 1);
            }
        }
        exercise(p);
    }
}
