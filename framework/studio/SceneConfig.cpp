/*
 * Turns rows of a project table into an ordered list of layer readers, each of which knows how one
 * element identifier is stored. LoadFromDataTable finds the table by name, picks a class from the
 * text in the layout column and falls back to a fixed set when nothing results. Callers then use
 * GetLayoutConfig by position, or InputIdentify, which reads from the stream through the chosen
 * reader. The list owns its entries, so pointers from GetLayoutConfig end with the next load.
 */
#include "SceneConfig.h"

#include "CProject.h"
#include "CTableData.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

// No bytes are taken, so a layer of this kind has no identifier in the stream; LayoutEventConfig
// inherits this.
CABase* LayoutConfig::InputIdentify(CProject*, app_ifstream&, int, int) {
    return nullptr;
}

CABase* LayoutMapConfig::InputIdentify(CProject* project, app_ifstream& stream, int, int) {
    short v = 0;
    stream >> v;
    // The upper 4 bits are dropped: 0x2005 gives index 5. With all 12 low bits set, as in 0x2FFF,
    // the index is in the next int16, so an identifier takes 2 or 4 bytes. Index 4095 itself
    // therefore needs the long form.
    int index = static_cast<unsigned short>(v) & 0xFFF;
    if (index == 0xFFF) {
        short wide = 0;
        stream >> wide;
        index = wide;
    }
    return project ? project->GetObject(index, TYPE_CLIP) : nullptr;
}

CABase* LayoutSpriteConfig::InputIdentify(CProject* project, app_ifstream& stream, int, int) {
    short index = 0;
    stream >> index;
    return project ? project->GetObject(index, TYPE_SPRITE) : nullptr;
}

SceneConfig::SceneConfig()
    : m_sTableName("SceneConfig"), m_sLayoutColumn("LayoutConfig"), m_sEnNameColumn("enName"),
      m_sTitleColumn("titleName") {}

SceneConfig::~SceneConfig() {
    Clear();
}

void SceneConfig::Clear() {
    for (LayoutConfig* c : m_vLayoutConfigs) {
        delete c;
    }
    m_vLayoutConfigs.clear();
}

void SceneConfig::LoadFromDataTable(CProject* project) {
    Clear();
    std::vector<CABase*>* tables = project ? project->GetObjectList(TYPE_TABLE) : nullptr;
    CTableData* table = nullptr;
    // A null list ends the loop at once, and the first table with the right name wins.
    for (size_t i = 0; tables && i < tables->size(); ++i) {
        CTableData* t = dynamic_cast<CTableData*>((*tables)[i]);
        if (t && t->GetTableName() == m_sTableName) {
            table = t;
            break;
        }
    }
    if (table) {
        // A column that is not there gives -1, which the text helper below turns into an empty
        // string.
        const int layoutCol = table->FindColumn(m_sLayoutColumn);
        const int titleCol = table->FindColumn(m_sTitleColumn);
        const int enCol = table->FindColumn(m_sEnNameColumn);
        auto text = [&](int row, int col) {
            // Only String columns answer with a text.
            if (col < 0 || table->m_vColumns[static_cast<size_t>(col)].second != "String") {
                return std::string();
            }
            // The pointer leads into the table's cell, so the text is copied before it is
            // returned.
            const std::string* s = static_cast<const std::string*>(table->GetRealData(row, col, project));
            return s ? *s : std::string();
        };
        for (int row = 0; row < table->m_nRows; ++row) {
            const std::string kind = text(row, layoutCol);
            LayoutConfig* config = nullptr;
            // Charged for each row before its kind is looked at, so rows that yield nothing count
            // too. A refusal keeps the entries made so far.
            if (!StudioRead::charge(sizeof(LayoutSpriteConfig) + sizeof(LayoutConfig*), "layout configuration")) {
                break;
            }
            if (kind == "layoutConfig.LayoutMapConfig") {
                config = new LayoutMapConfig();
            } else if (kind == "layoutConfig.LayoutSpriteConfig") {
                config = new LayoutSpriteConfig();
            }
            // A row of another kind adds no entry and later ones move up: rows map, unknown,
            // sprite give positions 0 and 1, not 0 and 2.
            if (config) {
                config->m_sTitle = text(row, titleCol);
                config->m_sEnName = text(row, enCol);
                m_vLayoutConfigs.push_back(config);
            }
        }
    }
    // Also applies when the table exists but gave no entry. The order matters: positions 0 to 3
    // equal the m_nKind of each class.
    if (m_vLayoutConfigs.empty()) {
        m_vLayoutConfigs.push_back(new LayoutMapConfig());
        m_vLayoutConfigs.push_back(new LayoutSpriteConfig());
        m_vLayoutConfigs.push_back(new LayoutEventConfig());
        m_vLayoutConfigs.push_back(new LayoutSkyConfig());
    }
}

LayoutConfig* SceneConfig::GetLayoutConfig(int i) {
    if (i < 0 || i >= static_cast<int>(m_vLayoutConfigs.size())) {
        return nullptr;
    }
    return m_vLayoutConfigs[static_cast<size_t>(i)];
}

CABase* SceneConfig::InputIdentify(CProject* project, app_ifstream& stream, int mode, int kind) {
    LayoutConfig* config = GetLayoutConfig(kind);
    // Without a configuration the stream does not move, so the caller cannot count on an
    // identifier having been read.
    return config ? config->InputIdentify(project, stream, mode, kind) : nullptr;
}

} // namespace tessel
