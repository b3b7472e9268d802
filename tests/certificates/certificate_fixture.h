// A certificate window in a fresh program folder, driven as a person would, with helpers to
// lay records into "Certificati.pro" and read them back through the core.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "certificates/Certificati.h"
#include "core/certificate_archive.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "ui/qt_text.h"

namespace brevano::test {

// Ties an input of the window to the record field it fills, so one table can type a card, build
// the matching record and check either. The control is an object name looked up at run time, so
// the compiler does not catch a renamed widget.
struct SampleField {
    const char* control;
    CertificateField field;
    QString text;
};

// A card a doctor would fill in, field by field in the order of the Return-key chain.
inline const std::vector<SampleField>& SampleCard() {
    // Built on the first call and shared by later ones, so the returned reference stays good. The
    // order counts: TypeCard types in it and Texts reads in it.
    static const std::vector<SampleField> card = {
        {"txtPaziente", CertificateField::Paziente, QStringLiteral("Bianchi Giulia")},
        {"txtLuogoNasc", CertificateField::LuogoNasc, QStringLiteral("Cesena FC")},
        {"txtDataNasc", CertificateField::DataNasc, QStringLiteral("03/11/2011")},
        {"txtResidenza", CertificateField::Residenza, QStringLiteral("Via Emilia 45 - CAP 47521 - Cesena FC")},
        {"txtDataECG", CertificateField::DataECG, QStringLiteral("10/12/2026")},
        {"txtLuogo", CertificateField::Luogo, QStringLiteral("Forlì")},
        {"txtData", CertificateField::Data, QStringLiteral("15/12/2026")},
        {"txtStudioDent", CertificateField::StudioDent, QStringLiteral("Studio Medico Sant'Anna")},
        {"txtIndirizzoDent", CertificateField::IndirizzoDent, QStringLiteral("Via Garibaldi 12")},
        {"txtCapDent", CertificateField::CapDent, QStringLiteral("47121")},
        {"txtCittaDent", CertificateField::CittaDent, QStringLiteral("Forlimpopoli")},
        {"txtProvDent", CertificateField::ProvDent, QStringLiteral("FC")},
        {"txtTelDent", CertificateField::TelDent, QStringLiteral("0543 123456")},
        {"txtIvaDent", CertificateField::IvaDent, QStringLiteral("01234567890")},
        {"txtCodFiscDent", CertificateField::CodFiscDent, QStringLiteral("RSSMRA70A01D704X")},
        {"txtLibero", CertificateField::Libero, QStringLiteral("Medicina generale e dello sport")},
        {"txtMedico", CertificateField::Medico, QStringLiteral("Dott. Mario Rossi")},
        {"txtCodice", CertificateField::Codice, QStringLiteral("FC-12345")},
    };
    return card;
}

// The sample card as stored, with the given name.
inline TSchedaCertificato SampleRecord(const QString& name, std::optional<bool> completato = false) {
    TSchedaCertificato record;
    // toStdString gives UTF-8, so the five characters of "Forlì" reach the record as six bytes.
    for (const SampleField& sample : SampleCard()) record.SetText(sample.field, sample.text.toStdString());
    // Has to follow the loop, which has just put "Bianchi Giulia" in this field.
    record.SetText(CertificateField::Paziente, name.toStdString());
    // Tests whether a value is present, not whether it is true: false is written as false, while
    // nullopt leaves Completato as a new record has it.
    if (completato) record.SetFlag(CertificateField::Completato, *completato);
    return record;
}

// A failed ASSERT ends just this helper and the calling test goes on, so later checks there may
// fail for lack of records.
inline void StoreRecords(const std::filesystem::path& folder, const std::vector<TSchedaCertificato>& records) {
    ArchiveResult<CertificateArchive> archive = OpenCertificateArchive(folder, ArchiveAccess::Write);
    ASSERT_TRUE(archive);
    for (const TSchedaCertificato& record : records) ASSERT_TRUE(AppendCertificateRecord(*archive, record));
    ASSERT_TRUE(CloseCertificateArchive(*archive));
}

// ASSERT needs a void function, so a failed scan is reported with EXPECT and the caller still gets
// the records gathered up to then.
inline std::vector<TSchedaCertificato> StoredRecords(const std::filesystem::path& folder) {
    std::vector<TSchedaCertificato> records;
    const ArchiveStatus scanned =
        ScanCertificateArchive(folder, [&](std::int32_t, const TSchedaCertificato& record) {
            records.push_back(record);
            return true;
        });
    EXPECT_TRUE(scanned);
    return records;
}

// GoogleTest builds a new object for each test, so tests share neither folder nor window.
class CertificateWindowTest : public testing::Test {
protected:
    CertificateWindowTest() : host(folder.path()), window(host) {
        QCursor::setPos(QPoint(5000, 5000));  // the window must not open under the mouse
        // QApplication::focusWidget can name a control of this window only while the window is
        // active, and FocusedControl relies on that.
        ShowActive(window);
    }

    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(window, name); }
    // Puts the focus into the field and types there.
    void Type(const char* name, const QString& text) {
        Edit(name).setFocus();
        // The field is not emptied here, so a test that wants to replace the text clears it first.
        TypeText(&Edit(name), text);
    }
    void TypeCard() {
        for (const SampleField& sample : SampleCard()) {
            Edit(sample.control).clear();
            Type(sample.control, sample.text);
        }
    }
    void Click(const char* name) { QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton); }
    QString Position() { return Find<QLabel>(window, "lblPosizione").text(); }
    QCheckBox& Completato() { return Find<QCheckBox>(window, "chkCompletato"); }
    // An empty result means that nothing has the focus, or that the focused widget has no object
    // name.
    QString FocusedControl() const {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName() : QString();
    }
    // The texts of the 18 fields, in the order of SampleCard.
    std::vector<QString> Texts() {
        std::vector<QString> texts;
        for (const SampleField& sample : SampleCard()) texts.push_back(Edit(sample.control).text());
        return texts;
    }
    std::filesystem::path ArchivePath() const { return folder / "Certificati.pro"; }
    std::filesystem::path SettingsPath() const { return folder / "Talmiro.ini"; }

    // Members are built in this order and destroyed in reverse. The host takes the folder's path
    // and the window takes the host, so the order must stay.
    TempFolder folder;
    ScriptedHost host;
    TfrmCertificati window;
};

inline const QString kAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace brevano::test
