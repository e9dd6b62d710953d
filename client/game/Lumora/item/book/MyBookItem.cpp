/*
 * Turns one book record into a list cell. bindData looks up the level row, then that level's
 * skill, then the book row, and builds fresh text and icon parts, recording them in m_vParts so
 * that clearResource can delete them before the next binding or on destruction. The star sprite
 * belongs to the loaded scene and only changes frame, so it is not recorded. A tap on the
 * cultivate button passes the stored record to the upgrade scene.
 */
#include "MyBookItem.h"

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

namespace {
// Skill icons are numbered by the skill's last two digits.
const int kMyBookIconsPerSet = 100;
} // namespace

// Grade 5 gives frame 4; grades 1 and 0 both give frame 0, so the index never goes negative.
int myBookStarFrame(int grade) {
    return grade < 1 ? 0 : grade - 1;
}

MyBookItem::MyBookItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    if (CABase* stars = panelSceneSprite(*this, kStudioScene, kStarSprite))
        if (auto* sprite = dynamic_cast<CSprite*>(stars))
            sprite->m_bPressEffect = false;
}

MyBookItem::~MyBookItem() {
    clearResource();
}

void MyBookItem::clearResource() {
    for (Component* part : m_vParts) {
        remove(part);
        delete part;
    }
    // Emptying the list lets the method run again, as it does when the destructor follows a
    // binding, without deleting a part twice.
    m_vParts.clear();
}

void MyBookItem::bindData(const ORVL::TEscotericaLvl& book) {
    m_stBook = book;
    clearResource();

    ORVL::TEscotericaLvlCF level;
    ORVL::TEscotericaCF row;
    ORVL::TSkillCF skill;
    CommData* data = panelCommData();
    // Each lookup depends on the one before: level.skillId is read only once the level row was
    // found. Any failure leaves rows false.
    ConfigManager* config = panelConfig();
    // A book without its level row or that row's skill shows no name, icon 0 and grade 0.
    const bool rows = data != nullptr && config != nullptr &&
                      data->getEscotericaLvlCF(book.bookId, book.level, level) == 1 &&
                      config->getSkillCF(level.skillId, skill) == 1;
    if (rows)
        data->getEscotericaCF(book.bookId, row);
    const int grade = rows ? skill.quality : 0;

    // Every part made during a binding must pass through here. One that is appended without being
    // recorded would stay on the cell after the next binding.
    auto keep = [&](Component* part) {
        if (part == nullptr)
            return;
        append(part);
        m_vParts.push_back(part);
    };
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    // Skill 10523 gives icon 23. A C++ remainder keeps the sign, so an id of -205 would give -5;
    // the sign is dropped when the action is copied.
    int icon = rows ? static_cast<int>(skill.id % kMyBookIconsPerSet) : 0;
    if (CAction* copy = copyProjectAction(getProject(), kSkillIconObject, icon < 0 ? -icon : icon)) {
        if (CABase* at = base(kIconBase))
            copy->initBound(at->getX(), at->getY(), at->getWidth(), at->getHeight());
        copy->setFocusable(false);
        keep(copy);
    }

    StringItem* name = newNormalKeyString(base(kNameBase), row.name);
    name->setFontHeight(kNameFontHeight);
    name->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(grade)));
    name->setString(row.name.c_str());
    name->setAlign(1);
    keep(name);

    keep(newNormalKeyString(base(kStarKeyBase), "星级"));
    if (auto* stars = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kStarSprite)))
        stars->SetSubIndex(myBookStarFrame(grade));

    keep(newNormalKeyString(base(kLevelKeyBase), "等级"));
    StringItem* levelText = newNormalValueString(base(kLevelBase), std::to_string(book.level) + "重");
    levelText->setAlign(1);
    keep(levelText);
    // Reads the level row directly and does not depend on rows, so a book whose skill is missing
    // can still show its description.
    keep(newNormalValueString(base(kDescBase), level.desc));
    keep(newNormalKeyString(base(kUserKeyBase), "使用者"));

    // The placeholder stays when the book has no user (ownerId 0) or the configuration is not
    // available.
    StringItem* user = newNormalValueString(base(kUserBase), "无");
    if (book.ownerId != 0 && config != nullptr) {
        user->setString(config->getSpecName(book.ownerId).c_str());
        user->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(book.ownerId, 0)));
    }
    keep(user);
}

bool MyBookItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Only taps on a sprite of this very cell count, and only while the cell stands in a scene;
    // the rest are reported as unhandled.
    if (item != this || getScene() == nullptr || sprite == nullptr)
        return false;
    if (sprite->m_nType == kCultivateTag) {
        TScenePara para;
        para.arg = 0;
        // The scene gets the address of the cell's own record, which the next bindData overwrites.
        para.extra = &m_stBook;
        SceneManager::getInstance()->showScene(SCENE_BOOK_UPGRADE, &para, true);
    }
    // Taps on the cell's other sprites count as handled too, although they open nothing.
    return true;
}

bool MyBookItem::execute(int event, void* data) {
    return StudioWindow::execute(event, data);
}

void MyBookItem::handle(float dt) {
    StudioWindow::handle(dt);
}

void MyBookItem::showNotify() {
    StudioWindow::showNotify();
}

void MyBookItem::hideNotify() {
    StudioWindow::hideNotify();
}

} // namespace tessel
