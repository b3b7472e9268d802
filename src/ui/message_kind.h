// How each message kind looks and how its answer is read.
#pragma once

#include <QMessageBox>

#include "ui/host.h"

namespace brevano {

enum class MessageKind { Warning, Information, Error, Question, Plain, SaveQuestion };

struct MessageKindLook {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

inline constexpr const char* kMessageTitle = "Brevano";

const MessageKindLook& LookOf(MessageKind kind);

// A question goes on unless its answer is No.
inline bool GoesOn(QMessageBox::StandardButton answer) { return answer != QMessageBox::No; }

// The question about unsaved edits stays on the card unless the answer is Yes or No.
SaveAnswer SaveAnswerOf(QMessageBox::StandardButton answer);

}  // namespace brevano
