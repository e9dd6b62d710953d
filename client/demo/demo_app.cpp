// The demo instance that `make run` starts until the game's root object exists:
// an application root showing one screen, the demo studio project's scene 0
// (Lumora.dtx under the resource root: a background, a button switching a lamp
// between its looks and a button opening a dialog), with the engine's widgets
// on it: a list of labelled rows scrolled by drag and fling, a progress bar
// filling over time and a dialog zooming in, plus a picture and a line of
// Chinese text, so that the whole road from the process through the display
// driver, touches, the tick, the studio reader and the text renderer to the
// present can be seen working. Without the project file the screen is a plain
// coloured frame with the list. Everything moves on tick time, so frame N looks
// the same on every driver, and each reaction to the user (lamp, dialog) is
// logged, so a test driving a real window can follow it.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CCActions.h"
#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "Component.h"
#include "G_Texture.h"
#include "List.h"
#include "Progress.h"
#include "ScrollBarRender.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"
#include "app_shell.h"

namespace {

const uint32_t kBackground = 0xFF1A2A5Au;
const uint32_t kPanel = 0xFF4A78C8u;
const int kInset = 40;

// The media road: a 64 x 64 picture written as a BMP in memory, decoded and
// uploaded like any image file, and a line of Chinese text rendered to a texture.
// Both are made on the first draw, with the GL context current.
std::vector<unsigned char> demoBitmap() {
    const int size = 64, row = size * 3;
    std::vector<unsigned char> b(54 + row * size, 0);
    auto le32 = [&b](int at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            b[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    le32(2, static_cast<uint32_t>(b.size()));
    le32(10, 54);
    le32(14, 40);
    le32(18, size);
    le32(22, size);
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            const int dx = x - 32, dy = y - 32, d2 = dx * dx + dy * dy;
            unsigned char* p = &b[54 + y * row + x * 3]; // blue, green, red
            const bool disc = d2 < 28 * 28, ring = d2 < 31 * 31 && !disc;
            p[2] = static_cast<unsigned char>(ring ? 250 : disc ? 200 + y / 2 : 30);
            p[1] = static_cast<unsigned char>(ring ? 220 : disc ? 60 + 2 * x : 40);
            p[0] = static_cast<unsigned char>(ring ? 120 : disc ? 40 : 80);
        }
    }
    return b;
}

void drawDemoMedia() {
    static std::unique_ptr<GEngine::G_ABaseTexture> image;
    static GLTextTexture text;
    if (!image) {
        std::vector<unsigned char> bmp = demoBitmap();
        image.reset(appDecodeTexture(bmp.data(), static_cast<int>(bmp.size()), 0));
        if (image)
            appGenerateTexture(image.get());
        drawText(text, "欢迎来到 Lumora：图片与中文文字", 330, 24, 0xFFFFFFFFu, 28, 0, false, 0.0f, false);
    }
    if (image && image->m_nTextureId) {
        drawBitmap(static_cast<int>(image->m_nTextureId), 64, 64, 600, 120, 120, 120, 0, 0, 64, 0, 0, 64, 64, 64);
    }
    if (text.m_nTextureId)
        drawBitmap(text.m_nTextureId, text.m_stVertices, text.m_stTexCoords);
}

using tessel::CCEditBox;
using tessel::Component;
using tessel::CSprite;
using tessel::List;
using tessel::osize;
using tessel::Progress;
using tessel::ScrollBarRender;
using tessel::ScrollPanel;
using tessel::StringItem;
using tessel::StudioDialog;
using tessel::StudioWindow;

// The demo project, where the game shell will look for its main project.
const char* const kProjectName = "/Data/Lumora/Resources/Lumora.dtx";
// Its objects used here: the scroll bar sprite (top, middle, bottom), the
// actions of the progress bar (left cap, right cap, middle), and the dialog scene.
const int kScrollBarSprite = 371;
const int kProgressActions[3] = {900, 901, 902};
const int kDialogScene = 900;
// Layout elements of scene 0: the lamp button, the lamp, the dialog button.
const int kLampButton = 0;
const int kLamp = 1;
const int kDialogButton = 2;

const int kRowCount = 20;
const int kRowWidth = 290;
const int kRowHeight = 48;
const uint32_t kRowColor = 0xFF27375Au;
const uint32_t kRowAltColor = 0xFF2E4168u;
const uint32_t kRowChosenColor = 0xFF3F7F4Fu;
const uint32_t kTextColor = 0xFFF0F0F0u;
const float kProgressPeriod = 5.0f; // tick seconds for the bar to fill

// A label the screen owns and places.
StringItem* makeLabel(const char* text, int size, int x, int y) {
    auto* label = new StringItem(text, size);
    label->setFocusable(false);
    label->setFrontColor(kTextColor);
    label->setPosition(x, y);
    return label;
}

// One row of the list: a coloured strip with its label.
class Row : public Component {
public:
    explicit Row(const char* text) : m_label(makeLabel(text, 22, 14, (kRowHeight - 22) / 2)) {
        setSize(kRowWidth, kRowHeight);
        append(m_label);
    }
    ~Row() override {
        remove(m_label);
        delete m_label;
    }

private:
    StringItem* m_label;
};

// The list paints the chosen row green and the others in alternating blues.
class DemoList : public List {
public:
    void drawItem(Component* item, bool focused, int index) override {
        const bool chosen = index >= 0 && index < static_cast<int>(m_vSelectedFlags.size()) &&
                            m_vSelectedFlags[static_cast<size_t>(index)];
        item->setBackColor(chosen ? kRowChosenColor : (index % 2 ? kRowAltColor : kRowColor));
        List::drawItem(item, focused, index);
    }
};

const char* const kRowNames[kRowCount] = {
    "少林",  "武当",  "峨眉",  "华山",  "昆仑", "崆峒",   "丐帮", "明教", "天山",     "逍遥",
    "Sword", "Blade", "Spear", "Staff", "古墓", "桃花岛", "全真", "星宿", "大理段氏", "Lumora",
};

// The demo's dialog says when it is gone (the root deletes a closed dialog at
// the end of the tick).
class DemoDialog : public StudioDialog {
public:
    using StudioDialog::StudioDialog;
    ~DemoDialog() override { appLog("demo: dialog closed"); }
};

// The one screen: the project's scene (or the plain frame) with the media drawn
// by paint; on it a scrolling list of rows, a progress bar that fills over
// time and a button opening a dialog. The lamp button switches the lamp.
class DemoScreen : public StudioWindow, public tessel::CCEditBoxDelegate {
public:
    DemoScreen() {
        setSize(800, 480);
        setBackColor(kBackground);
        setFPS(60);
        const std::string path = appGetResRoot() + kProjectName;
        if (access(path.c_str(), R_OK) == 0) {
            loadProject(kProjectName);
            loadMapScene(0);
            // The lamp shows a state; its press look would undo the toggle.
            disableSpriteClickInLayout(kLamp);
        } else {
            appLog("demo: no studio project at %s; showing the plain frame", path.c_str());
        }
        if (getProject())
            m_barSprite = dynamic_cast<CSprite*>(getProject()->GetObject(kScrollBarSprite, tessel::TYPE_SPRITE));
        if (m_barSprite) {
            getProject()->InitFileRes(m_barSprite);
            m_scrollBar.reset(new ScrollBarRender(m_barSprite));
            ScrollPanel::scrollBarRender = m_scrollBar.get();
        }
        m_progressSprite.reset(partsSprite(kProgressActions));

        m_list.initBound(20, 20, kRowWidth, 440);
        m_list.setBackColor(kRowColor);
        m_list.setActionListener(this);
        for (int i = 0; i < kRowCount; i++) {
            char text[64];
            snprintf(text, sizeof text, "第 %d 行  %s", i + 1, kRowNames[i]);
            m_rows.emplace_back(new Row(text));
            m_items.push_back(m_rows.back().get());
        }
        m_list.setList(List::CHOICE_NONE, m_items);
        append(&m_list);

        m_progress.reset(new Progress(m_progressSprite.get()));
        m_progress->initBound(400, 262, 370, 24);
        m_progress->setBackColor(0xFF303848u);
        append(m_progress.get());

        // A click opens the input prompt; in a window SDL2 text input feeds it, and a
        // click on the other box while typing moves the typing there.
        m_editBox = addEditBox(480, 212, 290);
        m_secondBox = addEditBox(330, 70, 250);

        // A marker gliding along the bottom under actions: move, scale and fade
        // run on the shared action manager every tick.
        m_marker.initBound(330, 452, 40, 10);
        m_marker.setBackColor(0xFFF5D547u);
        append(&m_marker);
        using namespace tessel;
        m_marker.runAction(CCRepeatForever::create(CCSequence::create(
            CCSpawn::create(CCMoveBy::create(2.0f, opoint(400, 0)), CCScaleTo::create(2.0f, 1.5f),
                            CCFadeTo::create(2.0f, 0.4f), nullptr),
            CCSpawn::create(CCMoveBy::create(2.0f, opoint(-400, 0)), CCScaleTo::create(2.0f, 1.0f),
                            CCFadeTo::create(2.0f, 1.0f), nullptr),
            nullptr)));

        addLabel("进度", 22, 340, 263);
        addLabel("开关灯", 22, 365, 292);
        addLabel("打开对话框", 22, 605, 292);
        m_status = addLabel("轻触一行选中它，拖动或快速滑动列表", 20, 330, 410);
    }
    ~DemoScreen() override {
        // A dialog still open goes to the deferred deletions with the screen.
        while (getPopComponentsCount() > 0) {
            auto* dialog = dynamic_cast<StudioDialog*>(getPopComponent());
            if (!dialog)
                break;
            dialog->dispose();
        }
        for (StringItem* label : m_labels) {
            remove(label);
            delete label;
        }
        remove(&m_marker);
        for (CCEditBox* box : {m_editBox, m_secondBox}) {
            remove(box);
            delete box;
        }
        remove(m_progress.get());
        remove(&m_list);
        if (ScrollPanel::scrollBarRender == m_scrollBar.get())
            ScrollPanel::scrollBarRender = nullptr;
        if (getProject()) {
            getProject()->FreeFileRes(m_barSprite);
            getProject()->FreeFileRes(m_progressSprite.get());
        }
    }
    void handle(float dt) override {
        StudioWindow::handle(dt);
        // The box whose input prompt is open, logged as it changes.
        int editing = 0;
        if (m_editBox->getImpl()->getPrompt() != nullptr)
            editing = 1;
        else if (m_secondBox->getImpl()->getPrompt() != nullptr)
            editing = 2;
        if (editing != m_editing && editing != 0)
            appLog("demo: box %d editing", editing);
        m_editing = editing;
        m_progressTime = std::fmod(m_progressTime + dt, kProgressPeriod);
        const int width = static_cast<int>(m_progressTime * static_cast<float>(m_progress->getWidth()) / kProgressPeriod);
        if (width != m_progress->m_nProgressWidth) {
            m_progress->m_nProgressWidth = width;
            m_progress->addToFreshRect(0, 0, m_progress->getWidth(), m_progress->getHeight());
        }
    }
    void paint() override {
        if (getScene()) {
            StudioWindow::paint();
        } else {
            Component::paint();
            fillRect(kInset, kInset, getWidth() - 2 * kInset, getHeight() - 2 * kInset, kPanel, 0);
        }
        drawDemoMedia();
    }
    bool itemAction(Component* source, Component* item) override {
        tessel::CScene* scene = getScene();
        if (scene && source == scene->GetSprite(kLampButton)) {
            tessel::CABase* lamp = scene->GetSprite(kLamp);
            if (lamp) {
                lamp->SetSubIndex(lamp->GetSubIndex() == 0 ? 1 : 0);
                appLog("demo: lamp %s", lamp->GetSubIndex() == 0 ? "off" : "on");
                addToFreshRect(lamp->getX(), lamp->getY(), lamp->getWidth(), lamp->getHeight());
            }
            return true;
        }
        if (scene && source == scene->GetSprite(kDialogButton)) {
            openDialog(source);
            return true;
        }
        if (item == &m_list) {
            const int index = m_list.getListItemIndex(source);
            char text[64];
            snprintf(text, sizeof text, "已选中：第 %d 行  %s", index + 1, index >= 0 ? kRowNames[index] : "");
            m_status->setString(text);
            addToFreshRect(m_status->getX(), m_status->getY(), getWidth() - m_status->getX(), 30);
            return true;
        }
        return StudioWindow::itemAction(source, item);
    }

    // What each box holds once an edit ends, for a test driving the window.
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override {
        appLog("demo: box %d holds \"%s\"", box == m_editBox ? 1 : 2, text.c_str());
    }

private:
    CCEditBox* addEditBox(int x, int y, int width) {
        CCEditBox* box = CCEditBox::create(osize(width, 36), 22);
        box->setActionListener(this);
        box->setPosition(x, y);
        box->setSize(osize(width, 36));
        box->setPlaceHolder("点这里输入文字");
        box->setFontSize(22);
        box->setFontColor(0xFFFFFFFFu);
        box->setPlaceholderFontColor(0xFFA6A6A6u);
        box->setText(""); // shows the placeholder
        box->setBackColor(0xFF202838u);
        box->setDelegate(this);
        append(box);
        return box;
    }
    // A three-part sprite over the project's actions (shared, not owned), its
    // images loaded; null without them.
    CSprite* partsSprite(const int (&actions)[3]) {
        if (!getProject())
            return nullptr;
        auto* sprite = new CSprite(getProject());
        sprite->InitBaseActionSize(3);
        for (int i = 0; i < 3; i++) {
            tessel::CABase* action = getProject()->GetObject(actions[i], tessel::TYPE_ACTION);
            if (!action) {
                appLog("demo: the project has no action %d", actions[i]);
                delete sprite;
                return nullptr;
            }
            sprite->SetAction(action, i);
        }
        tessel::CABase* first = sprite->GetAction(0);
        sprite->setSize(first->getWidth(), first->getHeight());
        getProject()->InitFileRes(sprite);
        return sprite;
    }
    StringItem* addLabel(const char* text, int size, int x, int y) {
        StringItem* label = makeLabel(text, size, x, y);
        append(label);
        m_labels.push_back(label);
        return label;
    }
    // A non-modal dialog zooming in from the button; its own button, the back
    // key or a touch outside it closes it, and the root deletes it.
    void openDialog(Component* from) {
        auto* dialog = new DemoDialog(getProject(), kDialogScene);
        dialog->setTextDialog("这是一个对话框。点按钮关闭。", tessel::orect(20, 12, 420, 52), 0);
        // The caption over the close button (sprite at 140, 60, 160 x 60).
        dialog->setDialog(makeLabel("关闭", 24, 196, 77), 1);
        dialog->setCloseAuto(true);
        dialog->setModuleDialog(false);
        dialog->setPosition((getWidth() - dialog->getWidth()) / 2, (getHeight() - dialog->getHeight()) / 2);
        dialog->show(this);
        dialog->SetStartPoint(
            tessel::opoint(from->getX() + from->getWidth() / 2, from->getY() + from->getHeight() / 2));
        appLog("demo: dialog opened");
    }

    std::vector<std::unique_ptr<Row>> m_rows; // outlive the list's pointers
    DemoList m_list;
    std::vector<Component*> m_items;
    std::unique_ptr<Progress> m_progress;
    CCEditBox* m_editBox = nullptr;   // owned
    CCEditBox* m_secondBox = nullptr; // owned
    int m_editing = 0;                // the box whose prompt is open: 1, 2, or 0 for none
    Component m_marker;
    std::vector<StringItem*> m_labels;
    StringItem* m_status = nullptr;
    CSprite* m_barSprite = nullptr; // the project's
    std::unique_ptr<CSprite> m_progressSprite;
    std::unique_ptr<ScrollBarRender> m_scrollBar;
    float m_progressTime = 0.0f; // tick seconds into the current fill
};

// The root shows the screen once the platform has registered it; at exit the
// screen goes to the deferred deletions, which the root's destructor runs.
class DemoRoot : public tessel::SystemManager {
public:
    void start() override {
        SystemManager::start();
        show(new DemoScreen());
    }
};

// Like the game's factory: the logical canvas is 800 x 480; the shell owns the
// instance from here on and the platform deletes it at appFinish.
EventFace* demoFactory() {
    setViewWidth(800);
    setViewHeight(480);
    return new DemoRoot();
}

} // namespace

int main(int argc, char** argv) {
    return appMain(argc, argv, demoFactory);
}
