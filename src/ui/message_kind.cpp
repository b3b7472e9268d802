#include "ui/message_kind.h"

#include <array>

namespace brevano {

const MessageKindLook& LookOf(MessageKind kind) {
    static const std::array<MessageKindLook, 5> kLooks = {{
        {QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
    }};
    return kLooks[static_cast<std::size_t>(kind)];
}

}  // namespace brevano
