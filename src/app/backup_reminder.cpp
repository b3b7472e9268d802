#include "app/backup_reminder.h"

#include <QMouseEvent>

#include "app/backup_texts.h"
#include "backup/backup_settings.h"
#include "ui/window_look.h"

namespace brevano {

BackupMoment MomentOf(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return {date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second()};
}

BackupReminderLine::BackupReminderLine(const Host& host, QWidget* parent) : QLabel(parent), host_(host) {
    QFont font = LabelFont();
    font.setBold(true);
    setFont(font);
    setStyleSheet(QStringLiteral("color: #B22222;"));  // firebrick: a warning, not an error
    setCursor(Qt::PointingHandCursor);
    hide();
}

void BackupReminderLine::Refresh() {
    const std::optional<BackupReminder> reminder =
        DueBackupReminder(ReadBackupSettings(host_.ProgramFolder()), MomentOf(host_.Now()));
    if (reminder) setText(QString::fromStdString(ReminderLine(reminder->daysAgo)));
    setVisible(reminder.has_value());
}

void BackupReminderLine::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace brevano
