/*
 * Makes a tab's page on its first request, keeps it in the caller's map, and switches visibility
 * so that the page under the asked key is the one on show.
 */
#include "SubScenePages.h"

#include "CABase.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

void showSubScenePage(SceneBase& host, int studioScene, int areaBase, std::map<int32_t, SceneBase*>& pages,
                      SceneBase*& current, int32_t key, const std::function<SceneBase*()>& make) {
    if (pages.count(key) == 0) {
        SceneBase* made = make();
        if (made != nullptr) {
            if (CABase* base = panelLayoutBase(host, studioScene, 0, areaBase)) {
                made->setPosition(base->getX(), base->getY());
                made->setSize(base->getWidth(), base->getHeight());
            }
            made->setVisible(false);
            host.append(made);
        }
        // A null page is stored too, so the key counts as known and make is not called for it
        // again.
        pages[key] = made;
    }
    for (auto& entry : pages) {
        SceneBase* page = entry.second;
        if (entry.first == key) {
            // Tapping the current tab again shows nothing anew.
            if (page == current)
                break;
            // Set before showNotify, so code run by that call already finds the new page as
            // current.
            current = page;
            if (page != nullptr) {
                page->setVisible(true);
                page->showNotify();
            }
        } else if (page != nullptr) {
            page->setVisible(false);
        }
    }
}

} // namespace tessel
