/*
 * Composes the Italian sentences of the backup window and of the launcher's reminder as plain
 * strings. The functions keep no state, so they can be called in any order. Sizes and dates are
 * formatted in one place, by FormatBytes and FormatCopyMoment, and the longer messages build on
 * those two.
 */
#include "app/backup_texts.h"

#include <array>
#include <cstdio>

namespace brevano {

std::string FormatBytes(std::uint64_t bytes) {
    constexpr std::array<const char*, 3> kUnits = {"KB", "MB", "GB"};
    // Below 1024 the count is exact and has no decimals; dividing first would turn 812 into 0,8
    // KB.
    if (bytes < 1024) return std::to_string(bytes) + " byte";
    double value = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // The test on unit + 1 stops at GB, the last entry: 12800 bytes stay at 12,5 KB, 1258291 pass
    // through 1228,8 KB to 1,2 MB, and 2048 GB is shown as such.
    for (; value >= 1024 && unit + 1 < kUnits.size(); ++unit) value /= 1024;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, kUnits[unit]);
    std::string result = text;
    result[result.find('.')] = ',';
    return result;
}

std::string FormatCopyMoment(const BackupMoment& m) {
    char text[32];
    // Day first, padded to two digits. The seconds are left out, so two copies made in the same
    // minute read alike.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d", m.day, m.month, m.year, m.hour, m.minute);
    return text;
}

std::string CreatedCopyLine(const std::string& fileName, std::uint64_t bytes, std::size_t files) {
    return fileName + ": " + FormatBytes(bytes) + ", " + std::to_string(files) + " file, verificata";
}

std::string BackupFailureMessage(const std::string& what, const BackupFailure& failure) {
    const std::string name = "\"" + failure.subject + "\"";
    std::string reason;
    // There is no default: a problem without a case would leave reason empty and the message would
    // end after the blank line. The subject is named in each sentence, the detail only for
    // ArchiveMissing.
    switch (failure.problem) {
        case BackupProblem::FolderMissing: reason = "La cartella " + name + " non esiste o non è raggiungibile."; break;
        case BackupProblem::ReadFailed: reason = "Il file " + name + " non può essere letto."; break;
        case BackupProblem::ArchiveLocked:
            reason = "Un archivio in " + name + " è in uso su un'altra postazione: riprovare tra poco.";
            break;
        case BackupProblem::WriteFailed:
            reason = "Non è possibile scrivere " + name + ": il disco potrebbe essere pieno o protetto da scrittura.";
            break;
        case BackupProblem::Damaged:
            reason = "La copia " + name + " è danneggiata o non è una copia di sicurezza di Brevano.";
            break;
        case BackupProblem::MoveFailed:
            reason = "Non è possibile spostare " + name + ": potrebbe essere aperto in un altro programma.";
            break;
        case BackupProblem::LinkOutside:
            reason = name + " è un collegamento a dati fuori dalla cartella del programma: la copia non può "
                     "contenerli e il ripristino non li sostituisce. Spostare quei dati nella cartella del programma.";
            break;
        case BackupProblem::LinkBroken:
            reason = name + " è un collegamento che non porta a nessun dato: correggerlo o rimuoverlo.";
            break;
        case BackupProblem::NotCopyable:
            reason = name + " non può far parte della copia: non è un file o una cartella comune, oppure il suo "
                     "nome contiene \\ o :.";
            break;
        // Here the subject is the copy and the detail is the archive it lacks.
        case BackupProblem::ArchiveMissing:
            reason = "La copia " + name + " non contiene l'archivio \"" + failure.detail +
                     "\" e non indica che la cartella del programma ne fosse priva: non viene usata.";
            break;
        case BackupProblem::NoSpace:
            reason = "Lo spazio libero in " + name + " non basta per i dati della copia.";
            break;
    }
    return "Attenzione: " + what + "\n\n" + reason;
}

std::string SameDiskQuestion(const std::string& folder) {
    return "Attenzione: la cartella \"" + folder +
           "\" si trova sullo stesso disco della cartella del programma. Se il disco si guasta, i dati e le copie "
           "vanno perduti insieme.\n\nUsare comunque questa cartella?";
}

std::string FirstRestoreQuestion(const BackupMoment& copy) {
    return "Ripristinare la copia di sicurezza del " + FormatCopyMoment(copy) +
           "?\n\nGli archivi, le impostazioni e i documenti attuali saranno sostituiti da quelli della copia.";
}

// Names keptFolder before anything is moved, so the caller has to settle that folder's name before
// the user confirms.
std::string SecondRestoreQuestion(const BackupMoment& copy, const std::string& keptFolder) {
    return "Confermare il ripristino della copia del " + FormatCopyMoment(copy) +
           "?\n\nI dati attuali non saranno cancellati: saranno conservati nella cartella \"" + keptFolder + "\".";
}

std::string RestoredMessage(const std::string& keptFolder) {
    // Without a folder to name, the sentence about the kept data is dropped.
    if (keptFolder.empty()) return "Il ripristino della copia di sicurezza è stato completato.";
    return "Il ripristino della copia di sicurezza è stato completato.\n\nI dati sostituiti sono conservati nella "
           "cartella \"" + keptFolder + "\".";
}

std::string ReminderLine(std::optional<int> daysAgo) {
    // An absent value is a case of its own, not 0 days: there is no verified copy to count from.
    if (!daysAgo) return "Nessuna copia di sicurezza verificata: fare clic qui per crearne una.";
    return "Ultima copia di sicurezza: " + std::to_string(*daysAgo) + " giorni fa";
}

}  // namespace brevano
