// The consent form as a word processor reads it: LibreOffice turns the written document into
// plain text, where every value must stand in its sentence, as typed, and no RTF must show, and
// into PDF, whose pages are A4.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <vector>

#include "core/file_replacer.h"
#include "patients/privacy_document.h"
#include "patients/privacy_form_values.h"
#include "report/pdf_reading.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

// Writes filled-in consent forms as RTF into a temporary folder, has LibreOffice convert them and
// checks what comes out. PrivacyDocumentBytes gives the bytes, Converted runs the program,
// WriterText reads a plain text result and ExpectSentencesInOrder walks through it, while the
// paper test reads the PDF with pdfinfo instead. Tests begin by asking Soffice() for the program
// and skip themselves when the path is empty, because nothing further on works without it. A
// failed conversion raises no error by itself: it shows as an empty text or an empty pdfinfo
// value, so the text tests assert on that before they compare sentences.
QString Soffice() { return QStandardPaths::findExecutable(QStringLiteral("soffice")); }

// Converts each document with LibreOffice into format ("pdf", or the plain text filter) in the
// folder "converted"; returns that folder.
std::filesystem::path Converted(const test::TempFolder& folder, const std::vector<std::filesystem::path>& documents,
                                const QString& format) {
    // A profile inside the temporary folder keeps the user's own LibreOffice settings out of the
    // result, and keeps the run from being handed to an instance already open on the usual
    // profile.
    const std::filesystem::path profile = folder / "profilo";
    const std::filesystem::path output = folder / "converted";
    // UserInstallation takes a file URL, while the output folder and the documents are passed as
    // plain paths.
    QStringList arguments = {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(test::PathText(profile)).toString(),
                             QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
                             QStringLiteral("--outdir"), test::PathText(output)};
    // All documents go through one start of LibreOffice. Each result takes its document's base
    // name with a new extension, so two documents of the same base name would overwrite each other
    // in the output folder.
    for (const std::filesystem::path& document : documents) arguments << test::PathText(document);
    QProcess process;
    process.start(Soffice(), arguments);
    // Waits at most 180000 ms, three minutes. The result is not looked at: after a timeout or a
    // failed start the converted file is simply absent, which the callers notice.
    process.waitForFinished(180000);
    return output;
}

// The document's text as LibreOffice Writer reads it, one paragraph a line; empty when the
// conversion failed.
QString WriterText(const std::filesystem::path& converted, const char* documentName) {
    // documentName comes without extension: "donna" leads to converted/donna.txt.
    const std::filesystem::path text = converted / (std::string(documentName) + ".txt");
    return std::filesystem::exists(text) ? QString::fromUtf8(test::ReadBytes(text)) : QString();
}

// The part before the colon is the extension WriterText looks for, and UTF8 is the encoding it
// decodes; changing either here means changing WriterText too.
const QString kPlainText = QStringLiteral("txt:Text (encoded):UTF8");

// Every sentence stands in text, in this order.
void ExpectSentencesInOrder(const QString& text, const std::vector<QString>& sentences) {
    // The search position only moves forward, so a sentence that stands twice in the form has to
    // be found again after the one before it in the list.
    qsizetype from = 0;
    for (const QString& sentence : sentences) {
        const qsizetype at = text.indexOf(sentence, from);
        // An expectation, not an assertion: the remaining sentences are still looked for, and from
        // stays where it was, so one missing sentence does not make the later ones fail as well.
        EXPECT_GE(at, 0) << "missing, or out of order: " << sentence.toStdString();
        // A sentence of 20 characters found at 100 moves the start to 120, so matches cannot
        // overlap.
        if (at >= 0) from = at + sentence.size();
    }
}

TEST(PrivacyDocumentInWriter, EveryValueStandsInItsSentenceAsTypedAndNoRtfShows) {
    if (Soffice().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";

    PrivacyFormValues v = test::KnownPrivacyForm();
    // Braces and the backslash are RTF's own syntax. Written unescaped they would open a group or
    // start a control word, and the name would not come back as typed.
    v.txtStudioDent = "Studio {Bianchi} \\ Rossi";
    // These are UTF-8 bytes. The escape \x81 ends before the "u" only because "u" is no
    // hexadecimal digit; a following letter from a to f would be swallowed by it.
    v.txtPaziente = "\xc5\x81ukasz Niccol\xc3\xb2";  // a letter Windows-1252 lacks, and one it has
    // An empty province leaves the parentheses standing, so the sentences below expect "Latina
    // ()".
    v.txtProvNasc.clear();
    const test::TempFolder folder;
    const std::filesystem::path document = folder / "Modulo_Privacy.rtf";
    ASSERT_TRUE(ReplaceFileContents(document, PrivacyDocumentBytes(v)));

    const QString text = WriterText(Converted(folder, {document}, kPlainText), "Modulo_Privacy");
    ASSERT_FALSE(text.isEmpty()) << "LibreOffice did not convert the document";
    // The patient's particulars come twice, once in the notice and once in the declaration, and
    // the order tells them apart. The line breaks around the place and date require that they form
    // a paragraph of their own.
    ExpectSentencesInOrder(text, {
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
    });
    // The brace typed in the practice's name is the one allowed; a leaked RTF group would add
    // another.
    EXPECT_EQ(text.count(u'{'), 1) << "only the one typed";
    // Matches a backslash followed by a lower case letter or an apostrophe, as control words and
    // hexadecimal characters begin. The typed backslash is followed by a space, so it does not
    // match.
    const QRegularExpression controlWord(QStringLiteral(R"(\\[a-z']|rtf1|fonttbl|colortbl)"));
    EXPECT_FALSE(text.contains(controlWord)) << text.toStdString();
}

TEST(PrivacyDocumentInWriter, AWomanAndAMinorReadInTheirOwnWords) {
    if (Soffice().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    const test::TempFolder folder;
    PrivacyFormValues woman = test::KnownPrivacyForm();
    woman.txtPaziente = "Rossi Maria";
    woman.txtSesso = "F";
    // The girl is a copy of the woman, sex included, so the two forms differ only by name and
    // birth date. On the form's date, 15/12/2026, the woman born in 1980 is 46 and the girl born
    // in 2015 is 11.
    PrivacyFormValues girl = woman;
    girl.txtPaziente = "Rossi Giulia";
    girl.txtDataNasc = "20/05/2015";
    ASSERT_TRUE(ReplaceFileContents(folder / "donna.rtf", PrivacyDocumentBytes(woman)));
    ASSERT_TRUE(ReplaceFileContents(folder / "minore.rtf", PrivacyDocumentBytes(girl)));

    const std::filesystem::path converted = Converted(folder, {folder / "donna.rtf", folder / "minore.rtf"}, kPlainText);
    const QString womanText = WriterText(converted, "donna");
    const QString girlText = WriterText(converted, "minore");
    ASSERT_FALSE(womanText.isEmpty() || girlText.isEmpty()) << "LibreOffice did not convert the documents";

    // Only the birth date differs between the two texts; %1 takes it.
    const QString particulars = QStringLiteral(
        ", nata a Latina (LT) il %1, residente a Frascati (RM), CAP: 00044 in Piazza Marconi 3, codice fiscale: "
        "RSSMRA80B01E472K");
    // The patient signs for herself, so title, participle and declaration are all feminine. The
    // two line breaks before the rule require an empty paragraph to sign in.
    ExpectSentencesInOrder(
        womanText, {QStringLiteral("dal Paziente Sig.ra Rossi Maria") + particulars.arg(QStringLiteral("01/02/1980")),
                    QStringLiteral("La sottoscritta Rossi Maria") + particulars.arg(QStringLiteral("01/02/1980")) +
                        QStringLiteral(", esprimo il mio libero consenso"),
                    QStringLiteral("A tal fine dichiaro di essere stata informata su:"),
                    QStringLiteral("Firma del Paziente per accettazione\n\n_______________________________")});
    EXPECT_FALSE(womanText.contains(QStringLiteral("Il/La")));
    // The child's sex is known, hence "Sig.ra" and "nata", but the signing parent is a blank to be
    // filled in by hand, so the words about the signer keep both genders.
    ExpectSentencesInOrder(
        girlText,
        {QStringLiteral("dal Paziente Sig.ra Rossi Giulia") + particulars.arg(QStringLiteral("20/05/2015")),
         QStringLiteral("Il/La sottoscritto/a ______________________, in qualità di genitore / tutore di Rossi Giulia") +
             particulars.arg(QStringLiteral("20/05/2015")) + QStringLiteral(", esprimo il mio libero consenso"),
         QStringLiteral("A tal fine dichiaro di essere stato/a informato/a su:"),
         QStringLiteral("Firma del genitore / tutore per accettazione\n\n_______________________________")});
    EXPECT_FALSE(girlText.contains(QStringLiteral("Firma del Paziente")));
}

TEST(PrivacyDocumentInWriter, LiesOnA4PaperWhateverTheWordProcessorsOwnDefault) {
    if (Soffice().isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
    const test::TempFolder folder;
    const std::filesystem::path document = folder / "Modulo_Privacy.rtf";
    ASSERT_TRUE(ReplaceFileContents(document, PrivacyDocumentBytes(test::KnownPrivacyForm())));

    // The file's existence is not checked: pdfinfo prints nothing for a missing file, PdfInfo then
    // returns an empty string and both comparisons fail.
    const std::filesystem::path pdf = Converted(folder, {document}, QStringLiteral("pdf")) / "Modulo_Privacy.pdf";
    // A4 is 210 x 297 mm, about 595.28 x 841.89 points. The text is compared exactly, with the
    // rounding of the converted file in it.
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Page size")), QStringLiteral("595.304 x 841.89 pts (A4)"));
    // Wording or spacing that pushes the form onto another page shows up here.
    EXPECT_EQ(test::PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("3"));
}

}  // namespace
}  // namespace brevano
