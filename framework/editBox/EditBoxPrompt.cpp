#include "EditBoxPrompt.h"

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "app_native.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {

EditBoxPrompt* g_openPrompt = nullptr;

const int kPanelW = 400, kPanelH = 170;
const int kFieldX = 20, kFieldY = 54, kFieldW = 360, kFieldH = 40;
const int kButtonY = 114, kButtonH = 40;
const int kCancelX = 40, kConfirmX = 240;
const int kFont = 24;
// Light text on the dark panel, field and buttons; a label's own colour is black.
const uint32_t kTextColor = 0xffffffffu;

// The byte length of the GB 18030 character at s[i].
size_t charLength(const std::string& s, size_t i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x81 || b == 0xff || i + 1 >= s.size())
        return 1;
    unsigned char b2 = static_cast<unsigned char>(s[i + 1]);
    if (b2 >= 0x30 && b2 <= 0x39 && i + 3 < s.size())
        return 4;
    return 2;
}

StringItem* label(Component* parent, const char* text, int x, int y, int w, int h) {
    StringItem* item = new StringItem();
    item->setFocusable(false);
    item->setMultiLine(false);
    item->setFontHeight(kFont);
    item->setFrontColor(kTextColor);
    item->setString(text);
    item->setPosition(x, y);
    item->setSize(w, h);
    parent->append(item);
    return item;
}

bool inside(int x, int y, int rx, int ry, int rw, int rh) {
    return x >= rx && y >= ry && x < rx + rw && y < ry + rh;
}

// The edit box a touch at (x, y) of c would reach by the tree's touch rules were
// the prompt not there (the top pop-up alone when there is one, else the first
// child from the top that the point hits); null when it reaches something else.
CCEditBox* editBoxAt(Component* c, int x, int y, const Component* prompt) {
    int top = c->getPopComponentsCount() - 1;
    if (top >= 0 && c->getPopComponent(top) == prompt)
        --top;
    if (Component* pop = c->getPopComponent(top))
        return editBoxAt(pop, x - pop->getX(), y - pop->getY(), prompt);
    for (int i = c->getComponentsCount() - 1; i >= 0; --i) {
        Component* child = c->getComponent(i);
        if (child == nullptr || !child->isFocusable() || !child->isVisible() || !child->collidesWithRect(x, y, 0, 0))
            continue;
        if (auto* box = dynamic_cast<CCEditBox*>(child))
            return box;
        return editBoxAt(child, x - child->getX(), y - child->getY(), prompt);
    }
    return nullptr;
}

} // namespace

EditBoxPrompt::EditBoxPrompt(CCEditBoxImplLinux* owner, bool secure, int maxLength)
    : m_pOwner(owner), m_bSecure(secure), m_nMaxLength(maxLength) {
    const int w = getViewWidth(), h = getViewHeight();
    setPosition(0, 0);
    setSize(w, h);
    setBackColor(0x80000000u); // dims the screen under the prompt

    m_pPanel = new Component();
    m_pPanel->setPosition((w - kPanelW) / 2, (h - kPanelH) / 2);
    m_pPanel->setSize(kPanelW, kPanelH);
    m_pPanel->setBackColor(0xff2a2f3au);
    m_pPanel->setFrameColor(0xffd0d0d0u);
    append(m_pPanel);

    m_pTitle = label(m_pPanel, "请输入", kFieldX, 14, kFieldW, 30);

    m_pField = new Component();
    m_pField->setPosition(kFieldX, kFieldY);
    m_pField->setSize(kFieldW, kFieldH);
    m_pField->setBackColor(0xff101010u);
    m_pField->setFrameColor(0xffffffffu);
    m_pPanel->append(m_pField);
    m_pFieldText = label(m_pField, "", 6, 8, kFieldW - 12, kFieldH - 8);

    m_pCancel = label(m_pPanel, "取消", kCancelX, kButtonY, buttonWidth(), kButtonH);
    m_pCancel->setBackColor(0xff4a5568u);
    m_pConfirm = label(m_pPanel, "确定", kConfirmX, kButtonY, buttonWidth(), kButtonH);
    m_pConfirm->setBackColor(0xff2f6f4fu);
}

// The tree does not own its nodes: the prompt deletes what it made.
EditBoxPrompt::~EditBoxPrompt() {
    if (g_openPrompt == this) {
        g_openPrompt = nullptr;
        appEndTextInput();
    }
    m_pField->remove(m_pFieldText);
    m_pPanel->removeAll();
    remove(m_pPanel);
    delete m_pFieldText;
    delete m_pField;
    delete m_pTitle;
    delete m_pCancel;
    delete m_pConfirm;
    delete m_pPanel;
}

EditBoxPrompt* EditBoxPrompt::openPrompt() {
    return g_openPrompt;
}

bool EditBoxPrompt::open() {
    SystemManager* root = SystemManager::getSystemInstance();
    if (root == nullptr) {
        appLog("edit box: no application root; the input prompt cannot open");
        return false;
    }
    if (g_openPrompt != nullptr) {
        appLog("edit box: an input prompt is already open");
        return false;
    }
    g_openPrompt = this;
    appBeginTextInput();
    root->addPopComponent(this, true);
    addToFreshRect(0, 0, getWidth(), getHeight());
    // The prompt is this platform's keyboard: it brings the keyboard notifications.
    if (CCEditBoxImplLinux* d = CCEditBoxImplLinux::keyboardDispatcher()) {
        orect r(opoint(m_pPanel->getX(), m_pPanel->getY()), osize(kPanelW, kPanelH));
        d->onKeyNotify("willShow", r, r);
        d->onKeyNotify("didShow", r, r);
    }
    return true;
}

const char* EditBoxPrompt::getShownText() {
    m_sShown = m_bSecure ? CCEditBoxImplLinux::secureDots(m_sInput) : m_sInput;
    return m_sShown.c_str();
}

void EditBoxPrompt::refresh() {
    m_pFieldText->setString(getShownText());
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void EditBoxPrompt::typeText(const std::string& utf8) {
    if (m_bClosed)
        return;
    std::string gb = CCEditBoxImplLinux::typedToGbk(utf8);
    if (gb.empty())
        return;
    if (m_nMaxLength >= 0) {
        int have = CCEditBoxImplLinux::utf16Length(m_sInput);
        int more = CCEditBoxImplLinux::utf16Length(gb);
        if (have + more > m_nMaxLength)
            return;
    }
    m_sInput += gb;
    refresh();
}

void EditBoxPrompt::backspace() {
    if (m_bClosed || m_sInput.empty())
        return;
    size_t last = 0;
    for (size_t i = 0; i < m_sInput.size(); i += charLength(m_sInput, i))
        last = i;
    m_sInput.erase(last);
    refresh();
}

void EditBoxPrompt::confirm() {
    close(true);
}

void EditBoxPrompt::cancel() {
    close(false);
}

void EditBoxPrompt::dismiss() {
    m_pOwner = nullptr;
    close(false);
}

void EditBoxPrompt::close(bool confirmed) {
    if (m_bClosed)
        return;
    m_bClosed = true;
    g_openPrompt = nullptr;
    appEndTextInput();
    if (CCEditBoxImplLinux* d = CCEditBoxImplLinux::keyboardDispatcher()) {
        orect r(opoint(m_pPanel->getX(), m_pPanel->getY()), osize(kPanelW, kPanelH));
        d->onKeyNotify("willHide", r, r);
        d->onKeyNotify("didHide", r, r);
    }
    if (m_pOwner != nullptr)
        m_pOwner->promptClosed(confirmed, m_sInput);
    SystemManager* root = SystemManager::getSystemInstance();
    if (root != nullptr) {
        root->removePopComponent(this);
        root->addToFreshRect(0, 0, getWidth(), getHeight());
        // Deferred: the prompt may be closing from inside its own tick or touch.
        SystemManager::deleteGC(this);
    } else {
        delete this; // the root is gone: nothing can run the prompt any more
    }
}

void EditBoxPrompt::handle(float dt) {
    Component::handle(dt);
    AppTextEvent e;
    while (!m_bClosed && appPopTextInput(&e)) {
        switch (e.key) {
        case APP_TEXT_KEY_BACKSPACE:
            backspace();
            break;
        case APP_TEXT_KEY_RETURN:
            confirm();
            break;
        case APP_TEXT_KEY_ESCAPE:
            cancel();
            break;
        default:
            typeText(e.utf8);
            break;
        }
    }
}

// Modal: every touch is the prompt's; the two buttons act, and a tap outside
// the panel on another edit box moves the typing there.
bool EditBoxPrompt::touchEventDown(int x, int y) {
    m_bDownOutside = !inside(x, y, m_pPanel->getX(), m_pPanel->getY(), kPanelW, kPanelH);
    return true;
}

bool EditBoxPrompt::touchEventMoved(int x, int y) {
    (void)x;
    (void)y;
    return true;
}

bool EditBoxPrompt::touchEventUp(int x, int y) {
    const int px = m_pPanel->getX(), py = m_pPanel->getY();
    if (inside(x, y, px + kCancelX, py + kButtonY, buttonWidth(), kButtonH)) {
        cancel();
    } else if (inside(x, y, px + kConfirmX, py + kButtonY, buttonWidth(), kButtonH)) {
        confirm();
    } else if (m_bDownOutside && !inside(x, y, px, py, kPanelW, kPanelH)) {
        tapUnderneath(getX() + x, getY() + y);
    }
    return true;
}

// As with a system keyboard, a tap on another edit box ends this edit, keeping
// what was typed, and starts that box's at once; a tap on anything else does nothing.
void EditBoxPrompt::tapUnderneath(int x, int y) {
    SystemManager* root = SystemManager::getSystemInstance();
    if (root == nullptr || m_bClosed)
        return;
    CCEditBox* box = editBoxAt(root, x, y, this);
    if (box == nullptr || (m_pOwner != nullptr && box->getImpl() == m_pOwner))
        return;
    confirm();
    // Looked up again: the owner's delegate may have changed the screen.
    if ((box = editBoxAt(root, x, y, this)) != nullptr)
        box->touchEventUp(0, 0); // a box opens its prompt wherever the touch ends
}

bool EditBoxPrompt::keyPressed(int key) {
    if (key == APP_KEY_BACK)
        cancel();
    else if (key == APP_KEY_SELECT)
        confirm();
    return true;
}

} // namespace tessel
