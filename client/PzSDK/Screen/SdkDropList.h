// The drop-down list under a form field: a plain table of 37-point rows with a
// transparent button behind it that covers the screen, so that a touch outside
// the open list lands on the button (whose action the page sets; it closes
// the list). Both are made on the first opening and kept for the next ones.
// Opening puts the table under the anchor field, behind it in drawing order,
// reloads it and grows it over 0.3 s to the visible rows; when it has grown the
// backdrop goes in behind the table. Closing shrinks it to 0 over 0.3 s, then
// takes both off. The page keeps its own open flag and arrow; this only moves
// the views. Main thread only.
#pragma once

#include <functional>

class SdkButton;
class SdkTableView;
class SdkTableViewDataSource;
class SdkTableViewDelegate;
class SdkView;

class SdkDropList {
public:
    static constexpr float kRowHeight = 37.0f;
    static constexpr float kAnimationSeconds = 0.3f;

    SdkDropList(SdkTableViewDataSource* dataSource, SdkTableViewDelegate* delegate);
    // Takes the table and the backdrop off and deletes them.
    ~SdkDropList();
    SdkDropList(const SdkDropList&) = delete;
    SdkDropList& operator=(const SdkDropList&) = delete;

    // The backdrop's touch-up-inside.
    void setBackdropAction(std::function<void()> action);

    // Opens under anchor in anchor's superview with at most maxVisibleRows rows
    // showing (no cap when 0 or less; more rows scroll).
    void open(SdkView* anchor, int maxVisibleRows);
    // Shrinks and takes both off; then runs done (may be null). Nothing when closed.
    void close(std::function<void()> done = nullptr);
    // Open, or opening: the table is in a superview and no close is under way.
    bool isOpen() const { return m_bOpen; }

    // Null before the first opening.
    SdkTableView* tableView() const { return m_pTable; }
    SdkButton* backdrop() const { return m_pBackdrop; }

private:
    // Takes v off its superview; the list keeps it.
    void takeOff(SdkView* v);

    SdkTableViewDataSource* m_pDataSource;
    SdkTableViewDelegate* m_pDelegate;
    std::function<void()> m_fnBackdrop;
    SdkTableView* m_pTable = nullptr; // owned while off a superview, else its superview's
    SdkButton* m_pBackdrop = nullptr; // likewise
    bool m_bOpen = false;
    int m_nGeneration = 0; // an animation's end acts only while no later open or close came
};
