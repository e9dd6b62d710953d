#include "ChatMsgItem.h"

#include <string>

#include "StringItem.h"

namespace tessel {

ChatMsgItem::ChatMsgItem(CProject*, const ORVL::TTitleRecordDb& record) : m_stRecord(record) {
    std::string text = std::to_string(record.title.templateId);
    for (const auto& value : record.title.params)
        text += " " + value.first + "=" + value.second;
    m_pText = new StringItem();
    m_pText->setString(text.c_str());
    m_pText->setFocusable(false);
    append(m_pText);
    setFocusable(false);
    setSize(0, kHeight);
}

ChatMsgItem::~ChatMsgItem() {
    remove(m_pText);
    delete m_pText;
}

void ChatMsgItem::setSize(int w, int h) {
    Component::setSize(w, h);
    if (m_pText != nullptr)
        m_pText->setSize(w, h);
}

} // namespace tessel
