/*
 * Decides whether the launcher's backup line is shown: settings read afresh and the host's clock
 * go to DueBackupReminder, and its answer becomes the text.
 */
#include "app/backup_reminder.h"

#include "app/backup_texts.h"
#include "backup/backup_settings.h"

namespace brevano {

BackupMoment MomentOf(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return {date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second()};
}

BackupReminderLine::BackupReminderLine(const Host& host, QWidget* parent) : ReminderLabel(parent), host_(host) {}

void BackupReminderLine::Refresh() {
    const std::optional<BackupReminder> reminder =
        DueBackupReminder(ReadBackupSettings(host_.ProgramFolder()), MomentOf(host_.Now()));
    // No reminder due means an empty text, which hides the line.
    Remind(reminder ? QString::fromStdString(ReminderLine(reminder->daysAgo)) : QString());
}

}  // namespace brevano
