/*
 * Turns player summaries into rows of up to three cards. A line puts each player it is given into
 * its first free slot, placed by the layout element whose id is the slot number, and the card
 * makes a picture and labels for the values that are present. Labels go on the card's recycle list
 * while the line deletes its cards itself, and in both cases the child list is emptied first. The
 * uins are later read back from the cards.
 */
#include "AddFriendLine.h"

#include <cerrno>
#include <cstdlib>

#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "HotDataKeys.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kAflAlignCentre = 1;
const char kAflAgencyCaption[] = "  镖局";
const char kAflLevelPrefix[] = "Lv.";

} // namespace

AddFriendItem::AddFriendItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

AddFriendItem::~AddFriendItem() {
    // The labels are on the recycle list; off the child list before they go.
    removeAll();
}

// A missing key and an empty value look the same to the caller, and bind skips both. The lookup
// uses find, so asking adds no entry to the map.
std::string AddFriendItem::value(int32_t key) const {
    auto it = m_mapValues.find(key);
    return it != m_mapValues.end() ? it->second : std::string();
}

StringItem* AddFriendItem::addLabel(int base, const std::string& text, bool caption) {
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, base);
    StringItem* label = caption ? newNormalKeyString(area, text) : newNormalValueString(area, text);
    append(label);
    addToRecycleList(label);
    return label;
}

// Meant for one call per item: the labels are appended, not replaced.
void AddFriendItem::bind(const ORVL::THotDataInfo& info) {
    m_sUin = info.uid;
    m_mapValues = info.values;

    const std::string head = value(ORVL::HOT_DATA_HEAD_PIC);
    if (!head.empty()) {
        CABase* sprite = panelSceneSprite(*this, kStudioScene, kHeadSprite);
        // strtoll reports an overflow through errno and never clears it, so an older error would
        // otherwise spoil a good number.
        errno = 0;
        char* end = nullptr;
        const long long id = std::strtoll(head.c_str(), &end, 10);
        // Id 10003 gives frame 3; id 9999 gives -1, which the range check below refuses.
        const long long frame = id - kHeadPicBase;
        if (end == head.c_str() || *end != '\0' || errno != 0) {
            appLog("AddFriendItem: player %s has the head picture \"%s\", not a number; none shown\n", m_sUin.c_str(),
                   head.c_str());
        } else if (sprite != nullptr) {
            if (frame < 0 || frame >= sprite->GetActionCount())
                appLog("AddFriendItem: studio scene %d's head sprite has no frame %lld (player %s); it keeps its own\n",
                       kStudioScene, frame, m_sUin.c_str());
            else
                sprite->SetSubIndex(static_cast<int>(frame));
        }
    }
    // Done with or without a head picture in the summary, so the sprite's own picture takes no tap
    // either.
    if (CABase* sprite = panelSceneSprite(*this, kStudioScene, kHeadSprite)) {
        sprite->setFocusable(false);
        if (auto* button = dynamic_cast<CSprite*>(sprite))
            button->m_bPressEffect = false;
    }

    const std::string nick = value(ORVL::HOT_DATA_NICK);
    if (!nick.empty()) {
        m_pNickLabel = addLabel(kNickBase, plainText(nick), true);
        m_pNickLabel->setAlign(kAflAlignCentre);
    }
    const std::string level = value(ORVL::HOT_DATA_LVL);
    if (!level.empty()) {
        // Caption and number are made together, so a player without a level shows neither.
        m_pAgencyLabel = addLabel(kAgencyBase, kAflAgencyCaption, true);
        m_pLevelLabel = addLabel(kLevelBase, kAflLevelPrefix + level, false);
    }
}

AddFriendLine::AddFriendLine(StudioWindow* scene) : m_pOwnerScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
}

AddFriendLine::~AddFriendLine() {
    // The cards come off the child list before they are deleted, so it never holds a dead pointer.
    removeAll();
    for (AddFriendItem*& item : m_pItems) {
        delete item;
        item = nullptr;
    }
}

void AddFriendLine::bind(const ORVL::THotDataInfo& info) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (m_pItems[slot] != nullptr)
            continue;
        auto* item = new AddFriendItem(getProject());
        // Without the layout element the card gets no bounds, but it still takes the slot and its
        // uin is still collected.
        if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, slot))
            item->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
        item->bind(info);
        append(item);
        m_pItems[slot] = item;
        return;
    }
}

void AddFriendLine::getFriendUin(std::vector<std::string>& out) const {
    for (const AddFriendItem* item : m_pItems)
        if (item != nullptr)
            out.push_back(item->m_sUin);
}

} // namespace tessel
