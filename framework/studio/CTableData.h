// CTableData: one typed data table of a project: named, typed columns whose
// cells are stored column by column in the file. CTableType is one cell.
// GetRealData answers a cell's value by the column's type name; the engine
// itself reads the table "SceneConfig" (SceneConfig).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CABase.h"

namespace tessel {

class CProject;

class CTableType : public CABase {
public:
    CTableType();

    std::string m_sValue;
    int32_t m_nValue;
    int16_t m_nShortValue;
    uint8_t m_nByteValue;
    bool m_bValue;
    int32_t m_nCellType; // -1 for a column whose type name is unknown
};

class CTableData : public CABase {
public:
    explicit CTableData(CProject* project);
    ~CTableData() override;

    int InputStream(app_ifstream& stream, int mode) override;
    CTableType* GetData(int row, int col);
    // The value by the column's type name; scratch values stay valid until the next call.
    void* GetRealData(int row, int col, CProject* project);
    void SetTableName(const char* text);
    const std::string& GetTableName() const { return m_sTableName; }
    // Index of the first column with that name; -1 when none.
    int FindColumn(const std::string& name);
    void ReleaseTableMemory();

    // The cell type code of a column type name; -1 when unknown.
    static int CellTypeOf(const std::string& typeName);

    CProject* m_pProject;
    std::vector<CTableType**> m_vRows;
    int16_t m_nColumns, m_nRows;
    std::vector<std::pair<std::string, std::string>> m_vColumns; // name, type name
    int32_t m_nScratchInt;
    int16_t m_nScratchShort;
    uint8_t m_nScratchByte;
    bool m_bScratchBool;
    int32_t m_nScratchValue;
    std::string m_sTableName;
};

} // namespace tessel
