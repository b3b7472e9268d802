// A patient card in a fresh program folder, driven as a person would, with helpers to lay
// records into "Pazienti.pro" and read them back through the core.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "core/patient_archive.h"
#include "patients/Clienti.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

// Readable failures: gtest prints a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace brevano::test {

// A record with the three fields the card requires, and the given name.
inline TSchedaPaziente RequiredRecord(const std::string& name) {
    TSchedaPaziente record;
    record.SetText(PatientField::Paziente, name);
    record.SetText(PatientField::Recapito, "333 1234567");
    record.SetText(PatientField::CodFisc, "RSSMRA80A01H501U");
    record.SetFlag(PatientField::Ricontatta, false);
    return record;
}

inline void StoreRecords(const std::filesystem::path& folder, const std::vector<TSchedaPaziente>& records) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    ASSERT_TRUE(archive);
    for (const TSchedaPaziente& record : records) ASSERT_TRUE(AppendPatientRecord(*archive, record));
    ASSERT_TRUE(ClosePatientArchive(*archive));
}

inline std::vector<TSchedaPaziente> StoredRecords(const std::filesystem::path& folder) {
    std::vector<TSchedaPaziente> records;
    const ArchiveStatus scanned = ScanPatientArchive(folder, [&](std::int32_t, const TSchedaPaziente& record) {
        records.push_back(record);
        return true;
    });
    EXPECT_TRUE(scanned);
    return records;
}

class PatientCardTest : public testing::Test {
protected:
    PatientCardTest() : host(folder.path()), window(host) { ShowActive(window); }
    // A card whose program folder is the subfolder of the temporary folder given (UTF-8).
    explicit PatientCardTest(std::string_view subfolder) : host(MadeFolder(folder / subfolder)), window(host) {
        ShowActive(window);
    }
    static std::filesystem::path MadeFolder(const std::filesystem::path& path) {
        std::filesystem::create_directories(path);
        return path;
    }

    QWidget& Control(const char* name) { return Find<QWidget>(window, name); }
    QLineEdit& Edit(const char* name) {
        if (auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(name))) return *combo->lineEdit();
        return Find<QLineEdit>(window, name);
    }
    // Puts the focus into the field and types there.
    void Type(const char* name, const QString& text) {
        Control(name).setFocus();
        TypeText(QApplication::focusWidget(), text);
    }
    void Click(const char* name) { QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton); }
    QString Position() { return Find<QLabel>(window, "lblPosizione").text(); }
    QCheckBox& Ricontatta() { return Find<QCheckBox>(window, "chkRicontatta"); }
    // The named control that has the focus (a combo's inner edit counts as the combo).
    QString FocusedControl() const {
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused->objectName().isEmpty() && focused->parentWidget()) focused = focused->parentWidget();
        return focused ? focused->objectName() : QString();
    }
    void FillRequired(const QString& name = QStringLiteral("Rossi Mario")) {
        Type("txtPaziente", name);
        Type("txtRecapito", QStringLiteral("333 1234567"));
        Type("txtCodFisc", QStringLiteral("RSSMRA80A01H501U"));
    }
    std::filesystem::path ArchivePath() const { return folder / "Pazienti.pro"; }

    TempFolder folder;
    ScriptedHost host;
    TfrmClienti window;
};

}  // namespace brevano::test
