// A plain table of one section: rows of one height stacked in a scroll view.
// Its data source gives the row count and a cell per row (taken from the
// table's reuse pool by identifier or made anew; the table owns every cell);
// its delegate hears which row a tap selected. A cell has a text label, a
// detail label in the subtitle style, and an optional accessory view at its
// right end (a button there takes its own touches). reloadData asks for every
// row again. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "SdkScrollView.h"

class SdkLabel;
class SdkTableView;

enum SdkTableViewCellStyle { kSdkCellStyleDefault = 0, kSdkCellStyleSubtitle = 3 };

class SdkTableViewCell : public SdkView {
public:
    SdkTableViewCell(SdkTableViewCellStyle style, const std::string& reuseIdentifier);
    const char* sdkClassName() const override { return "SdkTableViewCell"; }

    SdkTableViewCellStyle style() const { return m_eStyle; }
    const std::string& reuseIdentifier() const { return m_sReuse; }
    SdkLabel* textLabel() const { return m_pText; }
    // Null in the default style.
    SdkLabel* detailTextLabel() const { return m_pDetail; }
    // Owned; placed at the right end, centred in height. Null removes it.
    void setAccessoryView(SdkView* view);
    SdkView* accessoryView() const { return m_pAccessory; }

    void setSelected(bool selected, bool animated = false);
    bool isSelected() const { return m_bSelected; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }

    void layoutSubviews() override;
    void paintBackground() override;

private:
    SdkTableViewCellStyle m_eStyle;
    std::string m_sReuse;
    SdkLabel* m_pText = nullptr;   // a subview
    SdkLabel* m_pDetail = nullptr; // a subview
    SdkView* m_pAccessory = nullptr;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
};

class SdkTableViewDataSource {
public:
    virtual ~SdkTableViewDataSource() = default;
    virtual int tableViewNumberOfRows(SdkTableView* table) = 0;
    // table->dequeueReusableCellWithIdentifier or a new cell; the table takes it.
    virtual SdkTableViewCell* tableViewCellForRow(SdkTableView* table, int row) = 0;
};

class SdkTableViewDelegate {
public:
    virtual ~SdkTableViewDelegate() = default;
    virtual void tableViewDidSelectRow(SdkTableView* table, int row) {
        (void)table;
        (void)row;
    }
};

class SdkTableView : public SdkScrollView {
public:
    static constexpr float kDefaultRowHeight = 44.0f;

    explicit SdkTableView(const SdkRect& frame);
    ~SdkTableView() override;
    const char* sdkClassName() const override { return "SdkTableView"; }

    // Neither is owned.
    void setDataSource(SdkTableViewDataSource* dataSource) { m_pDataSource = dataSource; }
    void setDelegate(SdkTableViewDelegate* delegate) { m_pDelegate = delegate; }
    void setRowHeight(float points);
    float rowHeight() const { return m_fRowHeight; }

    // Asks the data source for the count and every row's cell; the cells it
    // had go to the reuse pool first, and the selection is dropped.
    void reloadData();
    int numberOfRows() const { return static_cast<int>(m_vCells.size()); }
    // A cell of that identifier from the pool (released to the caller, who
    // returns it from tableViewCellForRow), or null.
    SdkTableViewCell* dequeueReusableCellWithIdentifier(const std::string& identifier);
    // The cell of a row that shows within the bounds now, or null.
    SdkTableViewCell* cellForRow(int row) const;
    std::vector<SdkTableViewCell*> visibleCells() const;
    // The row under a point in the table's own points (the content offset
    // counted), or -1.
    int indexPathForRowAtPoint(float x, float y) const;
    // The row under a point of the window, or -1.
    int indexPathForRowAtWindowPoint(float x, float y) const;

    void selectRow(int row, bool animated = false);
    void deselectRowAtIndexPath(int row, bool animated = false);
    // The selected row, or -1.
    int indexPathForSelectedRow() const { return m_nSelected; }

    void layoutSubviews() override;
    void paintComponents() override;

protected:
    void tapped(float x, float y) override;
    void pressBegan(float x, float y) override;
    void pressEnded() override;

private:
    void placeCells();

    SdkTableViewDataSource* m_pDataSource = nullptr;
    SdkTableViewDelegate* m_pDelegate = nullptr;
    float m_fRowHeight = kDefaultRowHeight;
    std::vector<SdkTableViewCell*> m_vCells; // subviews, in row order
    std::vector<SdkTableViewCell*> m_vPool;  // owned, off the table
    int m_nSelected = -1;
    int m_nPressed = -1;
};
