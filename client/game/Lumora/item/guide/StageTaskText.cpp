/*
 * Stateless helpers that turn configuration rows into what the task widgets show. A widget looks
 * up the task and its award, turns them into marked-up lines and new pictures, and hands the
 * pictures to replaceAction, which swaps them into a slot the widget owns. Lookups that find
 * nothing return null or false, and the widgets decide what to show then.
 */
#include "StageTaskText.h"

#include "CAction.h"
#include "CommData.h"
#include "CScene.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StudioWindow.h"

namespace tessel {
namespace stagetask {

namespace {

const int kTaskFont = 18;
// Colours as unsigned ARGB in 64 bits, since both values exceed int32_t: this one is 0xFFFFFFFF,
// the next 0xFFC12FDB.
const int64_t kTaskWhite = 4294967295LL;
const int64_t kTaskPurple = 4290850779LL;
const int kTaskPictureObject = 561;
const int32_t kTaskFigurePictures = 1000;
const int32_t kTaskCollectionNeed = 20;

} // namespace

// The pointer leads into the configuration map and must not outlive its entry.
const ORVL::TStoryTaskInfo* taskInfo(const CommData& data, int32_t taskId) {
    const auto& infos = data.m_stConfData.storyTaskInfos;
    auto it = infos.find(taskId);
    return it == infos.end() ? nullptr : &it->second;
}

// On false the output is left untouched.
bool taskAward(const CommData& data, int32_t taskId, ORVL::TAwardCF& out) {
    const auto& awards = data.m_stConfData.storyTaskAwards;
    auto it = awards.find(taskId);
    if (it == awards.end() || it->second.empty())
        return false;
    const ORVL::TStoryTaskAward& first = it->second.front();
    out = ORVL::TAwardCF();
    out.type = first.type;
    out.id = first.id;
    out.count = first.count;
    out.param4 = first.param4;
    // Rows in one variant per master: the id comes from the player's master's row.
    if (first.masterId != 0) {
        // Type, count and param4 stay those of the first row: with rows for master 1 (id 10) and
        // master 2 (id 20), a player with master 2 gets id 20 and the first row's count. Without a
        // matching row the first id stays.
        for (const ORVL::TStoryTaskAward& row : it->second) {
            if (row.masterId == data.m_stProfile.masterId) {
                out.id = row.id;
                break;
            }
        }
    }
    return true;
}

// The second tag ends the item's colour, so the count is white.
std::string awardLine(ConfigManager& config, const ORVL::TAwardCF& award) {
    return metaTag(kTaskFont, config.getItemColor(award.type, award.id)) +
           config.getCommItemName(award.type, award.id) + metaTag(kTaskFont, kTaskWhite) + "x" +
           getNumberText(award.count);
}

std::string choiceAwardLine(const ORVL::TAwardCF& award) {
    return metaTag(kTaskFont, kTaskPurple) + "紫将信物" + metaTag(kTaskFont, kTaskWhite) + "x" +
           getNumberText(award.count);
}

bool hasCollectionLine(int32_t taskId) {
    return taskId >= 2 && taskId <= 5;
}

std::string collectionLine(const CommData& data, ConfigManager& config, int32_t taskId,
                           const ORVL::TStoryTaskInfo& info, const ORVL::TAwardCF* award) {
    const auto& souls = data.m_stLoginData.petSouls;
    auto held = souls.find(info.picId);
    // Without an entry for the general the count is derived from the task: task 2 gives 0, task 3
    // gives 5 and task 5 gives 15.
    const int n = held != souls.end() ? held->second : taskId * 5 - 10;
    const int32_t colour = award != nullptr ? config.getItemColor(award->type, award->id) : -1;
    const std::string name = award != nullptr ? config.getCommItemName(award->type, award->id) : std::string();
    return metaTag(kTaskFont, kTaskWhite) + "已得" + metaTag(kTaskFont, colour) + name +
           metaTag(kTaskFont, kTaskWhite) + getNumberText(n) + "/" + std::to_string(kTaskCollectionNeed);
}

// Id 999 is action 999 of the picture object; id 1005 is action 5 of the figure sprite.
CAction* taskPicture(CProject* project, ConfigManager& config, int32_t picId) {
    if (picId < kTaskFigurePictures)
        return copyProjectAction(project, kTaskPictureObject, picId);
    return copyProjectAction(project, config.getPetFemaleSpriteId(1, true), picId - kTaskFigurePictures);
}

// Splits at the first bar only: "a|b|c" has the parts "a" and "b|c".
std::string textPart(const std::string& text, int part) {
    const size_t bar = text.find('|');
    if (bar == std::string::npos)
        return text;
    return part == 0 ? text.substr(0, bar) : text.substr(bar + 1);
}

// The old child is detached and deleted before the slot is overwritten, so the slot never keeps a
// freed pointer. The slot's holder must delete the new child later.
void replaceAction(StudioWindow& window, int sceneId, int base, CAction*& slot, CAction* fresh) {
    if (slot != nullptr) {
        window.remove(slot);
        delete slot;
    }
    slot = fresh;
    if (fresh == nullptr)
        return;
    if (CABase* area = panelLayoutBase(window, sceneId, 0, base))
        fresh->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    fresh->setFocusable(false);
    window.append(fresh);
}

// The cast also covers a null owner, which simply plays nothing.
void playClick(StudioWindow* owner) {
    if (auto* scene = dynamic_cast<SceneBase*>(owner))
        scene->playClickSound();
}

// The item must be the panel itself, so a sprite of the same type inside another component does
// not close it.
bool isCloseClick(const Component* panel, Component* source, const Component* item) {
    auto* sprite = dynamic_cast<CABase*>(source);
    return sprite != nullptr && item == panel && (sprite->m_nType == 0 || sprite->m_nType == 2);
}

} // namespace stagetask
} // namespace tessel
