/*
 * Keeps an edit box's text and settings, draws the text on one label and the placeholder on
 * another, and runs the modal prompt for typing. initWithSize must come before the setters that
 * touch the labels. openKeyboard hands the secure flag and length limit to a new prompt, which
 * reports back through promptClosed, while closeKeyboard cuts the prompt off from its owner first.
 * Encoding work goes through iconv, except the last step for typed text, which uses the engine's
 * own table.
 */
#include "CCEditBoxImplLinux.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "CCEditBox.h"
#include "EditBoxPrompt.h"
#include "G_CodeConverter.h"
#include "StringItem.h"
#include "app_native.h"
#include "app_os.h"

namespace tessel {

namespace {

CCEditBoxImplLinux* g_keyboardDispatcher = nullptr;

// Whole-text conversion; false (with out cleared) when the input is not valid
// in the source encoding or cannot be written in the target one.
bool convert(const char* to, const char* from, const std::string& in, std::string& out) {
    out.clear();
    iconv_t cd = iconv_open(to, from);
    if (cd == (iconv_t)-1) {
        appLog("edit box: no %s to %s conversion", from, to);
        return false;
    }
    // Four output bytes per input byte covers the widest growth here: three ASCII bytes become 12
    // in UTF-32LE, and the buffer has 3 * 4 + 8 = 20.
    std::vector<char> buffer(in.size() * 4 + 8);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = buffer.data();
    size_t dstLeft = buffer.size();
    size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (rc == (size_t)-1) {
        return false;
    }
    // iconv lowers dstLeft as it writes, so the difference is the byte count produced. Zero bytes
    // are kept, as the UTF-16 and UTF-32 callers need.
    out.assign(buffer.data(), buffer.size() - dstLeft);
    return true;
}

// The converted text, or empty with the complaint logged.
std::string convertOrEmpty(const char* to, const char* from, const std::string& in, const char* complaint) {
    std::string out;
    if (!convert(to, from, in, out)) {
        appLog("%s", complaint);
        return std::string();
    }
    return out;
}

} // namespace

CCEditBoxImplLinux::CCEditBoxImplLinux(CCEditBox* box) : m_pEditBox(box) {}

// Closing comes first because the prompt's hide notifications travel through g_keyboardDispatcher,
// which must still be set. The labels leave the box before deletion, so it is not left pointing at
// them.
CCEditBoxImplLinux::~CCEditBoxImplLinux() {
    closeKeyboard();
    g_keyboardDispatcher = nullptr;
    for (StringItem* label : {m_pTextLabel, m_pPlaceholderLabel}) {
        if (label != nullptr) {
            m_pEditBox->remove(label);
            delete label;
        }
    }
}

std::string CCEditBoxImplLinux::utf8ToGB18030(const std::string& utf8) {
    return convertOrEmpty("GB18030", "UTF-8", utf8, "edit box: typed text is not valid UTF-8; ignored");
}

std::string CCEditBoxImplLinux::typedToGbk(const std::string& utf8) {
    std::string codes;
    if (!convert("UTF-32LE", "UTF-8", utf8, codes)) {
        appLog("edit box: typed text is not valid UTF-8; ignored");
        return std::string();
    }
    // The text layer's own tables: what they lack it cannot draw.
    std::string gbk;
    size_t dropped = 0;
    // Each character is four bytes, lowest first, so the result does not depend on the host's byte
    // order: 2D 4E 00 00 gives 0x4E2D.
    for (size_t i = 0; i + 4 <= codes.size(); i += 4) {
        uint32_t code = 0;
        for (size_t b = 0; b < 4; ++b)
            code |= static_cast<uint32_t>(static_cast<unsigned char>(codes[i + b])) << (8 * b);
        const auto& table = GEngine::G_CodeConverter::mUni2Gbk;
        // ASCII skips the table, and codes past its end become 0, which the next check drops along
        // with gaps in the table.
        const uint32_t entry = code < 0x80 ? code : (code < std::size(table) ? table[code] : uint32_t{0});
        if (entry == 0 || entry > 0xFFFF) {
            ++dropped;
            continue;
        }
        // Two-byte characters go out high byte first: an entry of 0xD6D0 becomes D6 then D0, while
        // 0x41 stays one byte.
        if (entry > 0xFF)
            gbk += static_cast<char>(entry >> 8);
        gbk += static_cast<char>(entry & 0xFF);
    }
    if (dropped != 0)
        appLog("edit box: %zu typed character(s) outside GBK dropped", dropped);
    return gbk;
}

std::string CCEditBoxImplLinux::gb18030ToUtf8(const std::string& gb18030) {
    return convertOrEmpty("UTF-8", "GB18030", gb18030, "edit box: the text is not valid GB 18030; read as empty");
}

// Two output bytes make one unit, so a character beyond U+FFFF counts 2: one letter plus one emoji
// gives 6 bytes and a length of 3.
int CCEditBoxImplLinux::utf16Length(const std::string& gb18030) {
    std::string out;
    if (!convert("UTF-16LE", "GB18030", gb18030, out))
        return -1;
    return static_cast<int>(out.size() / 2);
}

std::string CCEditBoxImplLinux::secureDots(const std::string& gb18030) {
    std::string utf32;
    size_t count = 0;
    // UTF-32 has exactly four bytes a character, so an emoji gets one dot although utf16Length
    // counts it as 2.
    if (convert("UTF-32LE", "GB18030", gb18030, utf32)) {
        count = utf32.size() / 4;
    } else {
        count = gb18030.size(); // not decodable: one dot per byte still hides it
    }
    std::string dots;
    for (size_t i = 0; i < count; ++i)
        dots += "●";
    return dots;
}

CCEditBoxImplLinux* CCEditBoxImplLinux::keyboardDispatcher() {
    return g_keyboardDispatcher;
}

// Both labels must exist before setContentSize, which moves them from (5, 0) to (5, -3). The font
// height starts as the box height and stays so until setFont changes it.
bool CCEditBoxImplLinux::initWithSize(const osize& size, int fontSize) {
    (void)fontSize;
    m_pTextLabel = new StringItem();
    m_pTextLabel->setMultiLine(false);
    m_pTextLabel->setFocusable(false);
    m_pTextLabel->setFontHeight(size.h);
    m_pTextLabel->setPosition(5, 0);
    m_pTextLabel->setSize(size.w, size.h);
    m_pEditBox->append(m_pTextLabel);

    m_pPlaceholderLabel = new StringItem();
    m_pPlaceholderLabel->setFocusable(false);
    m_pPlaceholderLabel->setFontHeight(size.h);
    m_pPlaceholderLabel->setPosition(5, 0);
    m_pEditBox->append(m_pPlaceholderLabel);

    // The latest box made receives the keyboard notifications.
    g_keyboardDispatcher = this;
    setContentSize(size);
    return true;
}

void CCEditBoxImplLinux::setFont(const char* name, int size) {
    (void)name;
    m_pTextLabel->setFontHeight(size);
    m_pPlaceholderLabel->setFontHeight(size);
}

void CCEditBoxImplLinux::setFontColor(uint32_t color) {
    m_pTextLabel->setFrontColor(color);
}

void CCEditBoxImplLinux::setPlaceholderFont(const char* name, int size) {
    (void)name;
    (void)size;
}

void CCEditBoxImplLinux::setPlaceholderFontColor(uint32_t color) {
    m_pPlaceholderLabel->setFrontColor(color);
}

// No on-screen keyboard here: the mode is kept, every mode types the same.
void CCEditBoxImplLinux::setInputMode(int mode) {
    m_nInputMode = (mode >= EDIT_BOX_INPUT_MODE_ANY && mode <= EDIT_BOX_INPUT_MODE_PLAIN) ? mode : 0;
}

// Only the secure flag shows here; capitalisation and autocorrection belong to
// on-screen keyboards. Flags above 4 change nothing.
void CCEditBoxImplLinux::setInputFlag(int flag) {
    if (flag == EDIT_BOX_INPUT_FLAG_SECURE)
        m_bSecure = true;
}

// A negative length means no limit, while 0 makes the prompt refuse all typing. The prompt copies
// the value when it is made, so a later change waits for the next one. setText is not held to the
// limit.
void CCEditBoxImplLinux::setMaxLength(int length) {
    m_nMaxLength = length;
}

int CCEditBoxImplLinux::getMaxLength() {
    return m_nMaxLength;
}

void CCEditBoxImplLinux::setReturnType(int type) {
    m_nReturnType = (type >= KEYBOARD_RETURN_DEFAULT && type <= KEYBOARD_RETURN_GO) ? type : 0;
}

bool CCEditBoxImplLinux::isEditing() {
    return m_bEditState;
}

// Null leaves the old text in place; an empty string clears it and brings the placeholder back.
// m_sText keeps the real characters even for a secure box, and only the label gets dots.
void CCEditBoxImplLinux::setText(const char* text) {
    if (text == nullptr)
        return;
    m_sText = text;
    setInactiveText(m_sText);
    m_pTextLabel->setVisible(!m_sText.empty());
    m_pPlaceholderLabel->setVisible(m_sText.empty());
}

const char* CCEditBoxImplLinux::getText() {
    return m_sText.c_str();
}

// Falls back to the byte count when the text cannot be decoded, so the -1 from utf16Length never
// reaches the caller.
const char* CCEditBoxImplLinux::getText1(int& length) {
    int n = utf16Length(m_sText);
    length = n < 0 ? static_cast<int>(m_sText.size()) : n;
    return m_sText.c_str();
}

void CCEditBoxImplLinux::setPlaceHolder(const char* text) {
    if (text == nullptr)
        return;
    m_sPlaceholder = text;
    m_pPlaceholderLabel->setString(text);
    // The prompt shows whenever the box is empty, before any text was ever set too.
    m_pPlaceholderLabel->setVisible(m_sText.empty());
}

void CCEditBoxImplLinux::doAnimationWhenKeyboardMove(float duration, float distance) {
    if (m_bEditState || distance < 0.0f)
        appSlideGLView(duration, distance);
}

void CCEditBoxImplLinux::openKeyboard() {
    if (m_pPrompt != nullptr)
        return;
    m_pPrompt = new EditBoxPrompt(this, m_bSecure, m_nMaxLength);
    // open() fails without an application root or while another prompt is up. The new prompt has
    // not joined the component tree then, so it is deleted here; once open, it arranges its own
    // deletion on closing.
    if (!m_pPrompt->open()) {
        delete m_pPrompt;
        m_pPrompt = nullptr;
        return;
    }
    if (m_pDelegate != nullptr)
        m_pDelegate->editBoxEditingDidBegin(m_pEditBox);
}

// m_pPrompt is cleared before dismiss, so a nested call finds nothing to close. dismiss also drops
// the prompt's owner, so promptClosed is not called: the typed text is discarded and the delegate
// must hear of the end from here.
void CCEditBoxImplLinux::closeKeyboard() {
    if (m_pPrompt != nullptr) {
        EditBoxPrompt* prompt = m_pPrompt;
        m_pPrompt = nullptr;
        prompt->dismiss();
        if (m_pDelegate != nullptr)
            m_pDelegate->editBoxEditingDidEnd(m_pEditBox);
    }
}

// The editing ends before the confirmed text is told, so a delegate that moves
// the focus to another box on the text sees this one's editing over first.
void CCEditBoxImplLinux::promptClosed(bool confirmed, const std::string& text) {
    // Dropped before any callback, because the prompt is about to go away; a delegate that calls
    // openKeyboard again gets a new one.
    m_pPrompt = nullptr;
    if (confirmed)
        setText(text.c_str());
    if (m_pDelegate != nullptr)
        m_pDelegate->editBoxEditingDidEnd(m_pEditBox);
    // m_pDelegate is tested again because the callback above may have changed it. A cancel keeps
    // the old text and sends no text change.
    if (confirmed && m_pDelegate != nullptr)
        m_pDelegate->editBoxTextChanged(m_pEditBox, m_sText);
}

void CCEditBoxImplLinux::setPosition(const opoint& position) {
    m_stPosition = position;
}

void CCEditBoxImplLinux::setVisible(bool visible) {
    (void)visible;
}

void CCEditBoxImplLinux::setContentSize(const osize& size) {
    m_stContentSize = size;
    m_pTextLabel->setPosition(5, -3);
    m_pPlaceholderLabel->setPosition(5, -3);
}

void CCEditBoxImplLinux::setShowMultiLine(bool multiLine) {
    m_pTextLabel->setMultiLine(multiLine);
}

void CCEditBoxImplLinux::onEnter() {
    setInactiveText(m_sText);
}

// Shows one label according to whether m_sText is empty, and redraws the text so that a secure
// flag set after setText takes effect.
void CCEditBoxImplLinux::onEndEditing() {
    if (!m_sText.empty()) {
        m_pTextLabel->setVisible(true);
        m_pPlaceholderLabel->setVisible(false);
        setInactiveText(m_sText);
    } else {
        m_pTextLabel->setVisible(false);
        m_pPlaceholderLabel->setVisible(true);
    }
}

void CCEditBoxImplLinux::setInactiveText(const std::string& text) {
    if (m_bSecure) {
        m_pTextLabel->setString(secureDots(text).c_str());
    } else {
        m_pTextLabel->setString(text.c_str());
    }
}

// name must not be null; an unknown one does nothing. The editing flag goes up before
// keyboardWillShow and comes down after keyboardWillHide, so isEditing() is true inside both.
void CCEditBoxImplLinux::onKeyNotify(const char* name, const orect& begin, const orect& end) {
    CCIMEKeyboardNotificationInfo info{begin, end, 0.25f};
    const std::string n = name;
    if (n == "willShow") {
        m_bEditState = true;
        m_pEditBox->keyboardWillShow(info);
    } else if (n == "didShow") {
        m_pEditBox->keyboardDidShow(info);
    } else if (n == "willHide") {
        m_pEditBox->keyboardWillHide(info);
        m_bEditState = false;
    } else if (n == "didHide") {
        m_pEditBox->keyboardDidHide(info);
    }
}

} // namespace tessel
