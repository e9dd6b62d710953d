/*
 * Shows and hides a table under an anchor view by animating its height, with a full-window button
 * behind it to catch outside touches. open and close each raise m_nGeneration, and the end of an
 * animation moves views only if its number is still current, so a quick reopening is not undone by
 * the close before it.
 */
#include "SdkDropList.h"

#include <algorithm>

#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkScreen.h"
#include "SdkTableView.h"

SdkDropList::SdkDropList(SdkTableViewDataSource* dataSource, SdkTableViewDelegate* delegate)
    : m_pDataSource(dataSource), m_pDelegate(delegate) {}

SdkDropList::~SdkDropList() {
    for (SdkView* v : {static_cast<SdkView*>(m_pTable), static_cast<SdkView*>(m_pBackdrop)}) {
        // The table or backdrop may be null or already deleted with the superview that held it.
        if (SdkView::isLive(v)) {
            v->detachFromSuperview();
            delete v;
        }
    }
}

void SdkDropList::setBackdropAction(std::function<void()> action) {
    m_fnBackdrop = std::move(action);
}

void SdkDropList::takeOff(SdkView* v) {
    if (SdkView::isLive(v)) {
        v->detachFromSuperview();
    }
}

void SdkDropList::open(SdkView* anchor, int maxVisibleRows) {
    if (anchor == nullptr || anchor->superview() == nullptr) {
        return;
    }
    SdkView* parent = anchor->superview();
    const SdkRect a = anchor->frame();
    if (m_pTable == nullptr) {
        m_pTable = new SdkTableView(SdkRect(a.x, a.y + a.h, a.w, 0));
        m_pTable->setOutlet("tableView");
        m_pTable->setDataSource(m_pDataSource);
        m_pTable->setDelegate(m_pDelegate);
        m_pTable->setBounces(false);
        m_pTable->setRowHeight(kRowHeight);
        m_pTable->setBackgroundColor(0xFFFFFFFFu);
    }
    if (m_pBackdrop == nullptr) {
        SdkView* window = SdkScreen::shared().window();
        m_pBackdrop = new SdkButton(window->bounds());
        m_pBackdrop->setOutlet("bgBtn");
        m_pBackdrop->addAction([this](SdkButton*) {
            // The action is looked up at the press, so setBackdropAction also works after the list
            // has opened.
            if (m_fnBackdrop) {
                m_fnBackdrop();
            }
        });
    }
    ++m_nGeneration;
    m_bOpen = true;
    // The backdrop from an earlier opening stays off until the table has grown.
    takeOff(m_pBackdrop);
    SdkRect f = m_pTable->frame();
    // Only y follows the anchor; x and width stay as they were at the first opening.
    f.y = a.y + a.h;
    m_pTable->setFrame(f);
    parent->insertSubviewBelow(m_pTable, anchor);
    m_pTable->reloadData();
    m_pTable->setContentOffset(0, 0);
    int rows = m_pTable->numberOfRows();
    if (maxVisibleRows > 0) {
        rows = std::min(rows, maxVisibleRows);
    }
    // Ten rows with a cap of 4 give 4 * 37 = 148 points.
    const float height = static_cast<float>(rows) * kRowHeight;
    const int generation = m_nGeneration;
    sdkAnimate(
        kAnimationSeconds,
        [this, height] {
            SdkRect g = m_pTable->frame();
            g.h = height;
            m_pTable->setFrame(g);
        },
        [this, generation](bool) {
            // Behind the table, so only touches outside the list reach it.
            if (generation != m_nGeneration || !SdkView::isLive(m_pTable) || m_pTable->superview() == nullptr) {
                return;
            }
            m_pTable->superview()->insertSubviewBelow(m_pBackdrop, m_pTable);
        });
}

void SdkDropList::close(std::function<void()> done) {
    // When already closed, done is not called.
    if (!m_bOpen || m_pTable == nullptr) {
        return;
    }
    m_bOpen = false;
    ++m_nGeneration;
    const int generation = m_nGeneration;
    sdkAnimate(
        kAnimationSeconds,
        [this] {
            SdkRect g = m_pTable->frame();
            g.h = 0;
            m_pTable->setFrame(g);
        },
        [this, generation, done](bool) {
            if (generation == m_nGeneration) {
                takeOff(m_pBackdrop);
                takeOff(m_pTable);
            }
            // done runs even if a later open made this close outdated; only the removal of the
            // views is skipped.
            if (done) {
                done();
            }
        });
}
