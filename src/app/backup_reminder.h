// The launcher's line that reminds of an old backup: shown, in a warning colour, when the last
// verified copy is older than the days chosen in the backup window; a click opens that window.
#pragma once

#include <QDateTime>

#include "backup/backup_moment.h"
#include "ui/host.h"
#include "ui/reminder_label.h"

namespace brevano {

// The host's clock as a backup moment.
BackupMoment MomentOf(const QDateTime& time);

class BackupReminderLine final : public ReminderLabel {
    Q_OBJECT
public:
    BackupReminderLine(const Host& host, QWidget* parent);

    // Reads the settings again: shows the line with its days, or hides it.
    void Refresh();

private:
    const Host& host_;
};

}  // namespace brevano
