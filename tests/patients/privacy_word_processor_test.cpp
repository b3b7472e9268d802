// The consent form as a word processor reads it: LibreOffice turns the written document into
// plain text, where every value must stand in its sentence, as typed, and no RTF must show.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include "core/file_replacer.h"
#include "patients/privacy_document.h"
#include "patients/privacy_form_values.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

QString PathText(const std::filesystem::path& path) { return QString::fromStdU16String(path.u16string()); }

// The document's text as LibreOffice Writer reads it, one paragraph a line; empty when the
// conversion fails.
QString WriterText(const QString& soffice, const test::TempFolder& folder, const std::filesystem::path& document) {
    const std::filesystem::path profile = folder / "profilo";
    const std::filesystem::path output = folder / "testo";
    QProcess process;
    process.start(
        soffice,
        {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(PathText(profile)).toString(),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
         QStringLiteral("--outdir"), PathText(output), PathText(document)});
    process.waitForFinished(180000);
    return QString::fromUtf8(test::ReadBytes(output / "Modulo_Privacy.txt"));
}

TEST(PrivacyDocumentInWriter, EveryValueStandsInItsSentenceAsTypedAndNoRtfShows) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";

    PrivacyFormValues v = test::KnownPrivacyForm();
    v.txtStudioDent = "Studio {Bianchi} \\ Rossi";
    v.txtPaziente = "\xc5\x81ukasz Niccol\xc3\xb2";  // a letter Windows-1252 lacks, and one it has
    v.txtProvNasc.clear();
    const test::TempFolder folder;
    const std::filesystem::path document = folder / "Modulo_Privacy.rtf";
    ASSERT_TRUE(ReplaceFileContents(document, PrivacyDocumentBytes(v)));

    const QString text = WriterText(soffice, folder, document);
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice did not convert the document";
    const QString sentences[] = {
        QStringLiteral("Consenso al trattamento dei dati personali e sensibili"),
        QStringLiteral("il presente Studio Medico Studio {Bianchi} \\ Rossi, con sede a Roma (RM), CAP: 00179, in Via "
                       "Appia 12, codice fiscale: BNCLRA70B41H501X, partita IVA: 01234567890, recapiti telefonici: 06 "
                       "1234567, informa che"),
        QStringLiteral("dal Paziente Sig. Łukasz Niccolò, nato a Latina () il 01/02/1980, residente a Frascati (RM), "
                       "CAP: 00044 in Piazza Marconi 3, codice fiscale: RSSMRA80B01E472K, recapito telefonico: 333 "
                       "7654321, saranno trattati come di seguito descritto:"),
        QStringLiteral("1. Finalità e modalità del trattamento cui sono destinati i dati."),
        QStringLiteral("nonché Responsabile del trattamento"),
        QStringLiteral("(DPO) è lo Studio Medico, rappresentato dal Dott. Laura Bianchi, domiciliato per la carica"),
        QStringLiteral("all’Autorità di controllo"),
        QStringLiteral(
            "Io sottoscritto Łukasz Niccolò, nato a Latina () il 01/02/1980, residente a Frascati (RM), CAP: "
            "00044 in Piazza Marconi 3, codice fiscale: RSSMRA80B01E472K, esprimo il mio libero consenso"),
        QStringLiteral("al Dottor Laura Bianchi esclusivamente per le attività di prevenzione"),
        QStringLiteral("\nRoma, 15/12/2026.\n"),
        QStringLiteral("Firma del Paziente per accettazione"),
    };
    qsizetype from = 0;
    for (const QString& sentence : sentences) {
        const qsizetype at = text.indexOf(sentence, from);
        EXPECT_GE(at, 0) << "missing, or out of order: " << sentence.toStdString();
        if (at >= 0) from = at + sentence.size();
    }
    EXPECT_EQ(text.count(u'{'), 1) << "only the one typed";
    const QRegularExpression controlWord(QStringLiteral(R"(\\[a-z']|rtf1|fonttbl|colortbl)"));
    EXPECT_FALSE(text.contains(controlWord)) << text.toStdString();
}

}  // namespace
}  // namespace brevano
