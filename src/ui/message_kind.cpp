/*
 * Looks up a message box's icon, buttons and default button by kind, and turns the button that
 * ended the save question into a SaveAnswer.
 */
#include "ui/message_kind.h"

#include <array>

namespace brevano {

const MessageKindLook& LookOf(MessageKind kind) {
    // The rows stand in the order of MessageKind's enumerators, because the kind's value is the
    // index: a kind added or moved there needs its row added or moved here.
    static const std::array<MessageKindLook, 6> kLooks = {{
        {QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel},
    }};
    return kLooks[static_cast<std::size_t>(kind)];
}

SaveAnswer SaveAnswerOf(QMessageBox::StandardButton answer) {
    switch (answer) {
        case QMessageBox::Yes: return SaveAnswer::Save;
        case QMessageBox::No: return SaveAnswer::Discard;
        default: return SaveAnswer::Cancel;
    }
}

}  // namespace brevano
