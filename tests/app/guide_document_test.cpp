// The user guide the build writes, read back as a reader's tools see it.
#include "app/guide_document.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include "app/help_pages.h"
#include "checks/places_attribution.h"
#include "support/temp_folder.h"
#include "ui/installation.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

const QString kGuide = QStringLiteral(BREVANO_GUIDE_DOCUMENT);

// Standard output of a finished command, or a failure.
QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Ligatures as their letters, typographic quotes and apostrophes as typed, and every run of blanks,
// line and page ends as one blank, so that a paragraph reads the same wherever its lines break.
QString Plain(QString text) {
    text = text.normalized(QString::NormalizationForm_KC);
    text.replace(u'’', u'\'').replace(u'«', u'"').replace(u'»', u'"');
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

QString Plain(std::string_view text) {
    return Plain(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

class GuideDocumentTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        text_ = Plain(Output(QStringLiteral("pdftotext"), {kGuide, QStringLiteral("-")}));
        // Between the running head and the page number, in points: paragraphs go on across pages.
        body_ = Plain(Output(QStringLiteral("pdftotext"),
                             {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-y"), QStringLiteral("70"),
                              QStringLiteral("-W"), QStringLiteral("595"), QStringLiteral("-H"), QStringLiteral("705"),
                              kGuide, QStringLiteral("-")}));
    }
    static QString text_;
    static QString body_;
};
QString GuideDocumentTest::text_;
QString GuideDocumentTest::body_;

// Text as Plain has it, without hyphens: pdftotext joins a word broken at its hyphen.
QString Comparable(const QString& text) { return Plain(text).remove(u'-').trimmed(); }

// The guide's text as written, block by block: headings, paragraphs, captions, list items and
// table cells.
QStringList SourceBlocks() {
    QTextDocument document;
    document.setHtml(ToQString(GuideBodyHtml(GuideChapters())));
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString text = block.text().remove(QChar::ObjectReplacementCharacter);
        if (const QTextList* list = block.textList()) text.prepend(list->itemText(block) + u' ');
        text = Comparable(text);
        if (!text.isEmpty()) blocks << text;
    }
    return blocks;
}

// The text layer of the chapters' pages, line by line, without the running head (the guide's
// title and the chapter's) and the page number: everything that lies on the page, seen or not.
QStringList ChapterPageLines() {
    const QStringList pages =
        Output(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("3"), kGuide, QStringLiteral("-")})
            .split(u'\f', Qt::SkipEmptyParts);
    QStringList lines;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        QStringList onPage;
        for (const QString& line : pages[page].split(u'\n')) {
            if (const QString text = Comparable(line); !text.isEmpty()) onPage << text;
        }
        if (onPage.size() < 3) continue;
        EXPECT_EQ(onPage.front(), QStringLiteral("Brevano – Guida all'utilizzo del software")) << "page " << page + 3;
        EXPECT_EQ(onPage.back(), QString::number(page + 3));
        lines << onPage.mid(2, onPage.size() - 3);
    }
    return lines;
}

// A paragraph that goes on over a page break must not leave a copy of a line in the text layer
// of the other page (hidden on paper, found twice by search and copy), nor lose one.
TEST_F(GuideDocumentTest, EveryLineOfTheTextIsInTheTextLayerOnceAndNoneIsLost) {
    const QStringList blocks = SourceBlocks();
    const QString source = blocks.join(u' ');
    const QStringList lines = ChapterPageLines();
    const QString printed = lines.join(u' ');
    ASSERT_GT(lines.size(), 200);
    for (const QString& line : lines) {
        EXPECT_LE(printed.count(line), source.count(line)) << line.toStdString();
    }
    for (const QString& block : blocks) EXPECT_TRUE(printed.contains(block)) << block.toStdString();
}

TEST_F(GuideDocumentTest, HasTheCoverTheContentsAndEveryChapter) {
    EXPECT_TRUE(text_.startsWith(QStringLiteral("Brevano Guida all'utilizzo del software")))
        << text_.left(200).toStdString();
    EXPECT_TRUE(text_.contains(QString::fromUtf8(installation::kMakerNotice)));
    EXPECT_TRUE(text_.contains(QStringLiteral("Indice")));
    const char* chapters[] = {
        "Introduzione",
        "Primo accesso e password",
        "La finestra di avvio",
        "L'archivio dei pazienti",
        "I certificati di idoneità sportiva",
        "Esportazione dei dati in Excel",
        "I file del programma e le copie di sicurezza",
        "Assistenza",
    };
    for (int i = 0; i < std::ssize(chapters); ++i) {
        const QString heading = QStringLiteral("CAPITOLO %1 %2").arg(i + 1).arg(QString::fromUtf8(chapters[i]));
        EXPECT_TRUE(text_.contains(heading)) << heading.toStdString();
        const QRegularExpression contentsLine(QStringLiteral("%1 %2 ?\\.{3,} ?\\d+")
                                                  .arg(i + 1)
                                                  .arg(QRegularExpression::escape(QString::fromUtf8(chapters[i]))));
        EXPECT_TRUE(text_.contains(contentsLine)) << chapters[i] << " in the contents";
    }
}

TEST_F(GuideDocumentTest, CarriesTheHelpParagraphsWordForWord) {
    const std::vector<std::string_view> overview = HelpPageOf(HelpTopic::Overview).paragraphs;
    for (std::size_t number : {1u, 7u, 14u, 24u, 26u}) {
        EXPECT_TRUE(body_.contains(Plain(overview[number - 1]))) << "paragraph " << number;
    }
    for (HelpTopic topic : {HelpTopic::PatientExport, HelpTopic::CertificateExport}) {
        for (std::string_view paragraph : HelpPageOf(topic).paragraphs) {
            EXPECT_TRUE(body_.contains(Plain(paragraph))) << paragraph;
        }
    }
}

TEST_F(GuideDocumentTest, NamesTheInitialPasswordAndTheProgramFiles) {
    EXPECT_TRUE(text_.contains(QStringLiteral("Al primo accesso la password è \"%1\"")
                                   .arg(QString::fromUtf8(installation::kInitialPassword))));
    for (const char* file :
         {"Pazienti.pro", "Certificati.pro", "Talmiro.ini", "unins000.dll", "Pazienti.xls, Certificati.xls",
          "Pazienti.xlsx, Certificati.xlsx", "Scadenze.xls, Scadenze.xlsx", "Modulo_Privacy.rtf", "Paziente.pdf",
          "Documenti_Allegati", "Paziente_1", "Guida.pdf", "Backup", "Ripristino_"}) {
        EXPECT_TRUE(text_.contains(QString::fromUtf8(file))) << file;
    }
}

// The licences of the places table ask for its authors to be named.
TEST_F(GuideDocumentTest, ExplainsTheFiscalCodeCalculationAndNamesThePlacesSources) {
    EXPECT_TRUE(text_.contains(QStringLiteral("Calcolo del codice fiscale")));
    // pdftotext joins a word broken at its hyphen: hyphens are left out on both sides.
    EXPECT_TRUE(QString(body_).remove(u'-').contains(Plain(kPlacesAttribution).remove(u'-'))) << kPlacesAttribution;
}

TEST_F(GuideDocumentTest, ShowsTheWindowsAsPictures) {
    const QStringList lines =
        Output(QStringLiteral("pdfimages"), {QStringLiteral("-list"), kGuide}).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size() - 2, std::ssize(kGuidePictures)) << "two header lines, then one line per picture";
    for (const char* caption : {"L'elenco dei certificati in scadenza", "La finestra di esportazione dei pazienti",
                                "La finestra Copia di sicurezza"}) {
        EXPECT_TRUE(text_.contains(QRegularExpression(QStringLiteral("Figura \\d+ – ") + caption))) << caption;
    }
}

// The register, the fiscal code's calculation, the backup window and the two export formats, each
// under a heading of the contents, with the sentences a reader looks for.
TEST_F(GuideDocumentTest, ExplainsTheRegisterTheBackupWindowAndTheXlsxExports) {
    for (const char* heading : {"Certificati in scadenza", "Calcolo del codice fiscale", "I due formati: XLS e XLSX",
                                "Copia di sicurezza", "Scegliere la cartella delle copie",
                                "Creare e verificare una copia", "Ripristinare una copia", "Il promemoria"}) {
        const QRegularExpression contentsLine(
            QRegularExpression::escape(QString::fromUtf8(heading)) + QStringLiteral(" ?\\.{3,} ?\\d+"));
        EXPECT_TRUE(text_.contains(contentsLine)) << heading << " in the contents";
    }
    EXPECT_TRUE(body_.contains(Plain(RenewalRegisterHelp())));
    for (const char* sentence :
         {"Le due caselle in alto, \"Scaduti da non più di\" e \"In scadenza entro\", accettano da 0 a 365 giorni",
          "Esporta scrive l'elenco nel file Scadenze.xls della cartella del programma, e un secondo pulsante lo "
          "scrive in Scadenze.xlsx",
          "Se le parole del campo Cognome e nome si possono dividere in più modi",
          "Il pulsante Copia di sicurezza, in basso nella finestra di avvio, apre la finestra delle copie.",
          "Se la cartella scelta si trova sullo stesso disco della cartella del programma, un avviso lo fa notare",
          "la cartella Backup dentro la cartella del programma resta una scelta possibile",
          "si preme Verifica", "si preme Ripristina",
          "Le esportazioni si chiamano sempre Pazienti.xls e Pazienti.xlsx, Certificati.xls e Certificati.xlsx, "
          "Scadenze.xls e Scadenze.xlsx"}) {
        EXPECT_TRUE(Comparable(body_).contains(Comparable(QString::fromUtf8(sentence)))) << sentence;
    }
    EXPECT_FALSE(text_.contains(QStringLiteral("Esporta archivio consente")));
    EXPECT_FALSE(text_.contains(QStringLiteral("si chiamano sempre Pazienti.xls e Certificati.xls")));
}

TEST_F(GuideDocumentTest, IsTitledAndSignedInItsProperties) {
    const QString info = Output(QStringLiteral("pdfinfo"), {kGuide});
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Title: +Brevano – Guida all’utilizzo del software\n"))));
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator: +Brevano 1\\.0\n"))));
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Page size: +595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))));
    const QString metadata = Output(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), kGuide});
    EXPECT_TRUE(metadata.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>%1</rdf:li>")
                                      .arg(QString::fromUtf8(installation::kMakerNotice).toHtmlEscaped())))
        << "the author";
}

TEST(GuideDocumentInstall, InstallingLaysTheGuideIntoAFreshProgramFolder) {
    test::TempFolder folder;
    const QString programFolder = QString::fromStdU16String((folder.path() / "Brevano").u16string());
    Output(QStringLiteral(BREVANO_CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(BREVANO_BINARY_DIR),
                                                   QStringLiteral("--prefix"), programFolder});
    EXPECT_EQ(test::ReadBytes(folder / "Brevano" / "Guida.pdf"), test::ReadBytes(kGuide.toStdU16String()));
}

}  // namespace
}  // namespace brevano
