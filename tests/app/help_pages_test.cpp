/*
 * Checks the texts of the help window page by page: titles, paragraph counts, opening words, and
 * the phrases a reader would search for. The overview holds the main text; the two application
 * pages must repeat slices of it and the two export pages share all but their first paragraph, so
 * changing one paragraph can touch several pages. Indexes into the paragraphs count from 0, while
 * the table of opening words counts from 1.
 */
#include "app/help_pages.h"

#include <gtest/gtest.h>

#include "ui/installation.h"

namespace brevano {
namespace {

struct PageCase {
    HelpTopic topic;
    std::string_view title;
    std::size_t paragraphs;
};

// The overview's 26 paragraphs include the 10 of each application page, so adding one to an
// application means raising two counts here and moving the slices checked further down.
const PageCase kPages[] = {
    {HelpTopic::Overview, "Uno sguardo a Brevano", 26},
    {HelpTopic::PatientArchive, "App Archivio Pazienti", 10},
    {HelpTopic::CertificateIssuing, "App Emissione Certificati", 10},
    {HelpTopic::PatientExport, "Esportazione archivio pazienti in Excel", 3},
    {HelpTopic::CertificateExport, "Esportazione archivio certificati medici in Excel", 3},
};

TEST(HelpPages, TitlesAndParagraphCounts) {
    for (const PageCase& page : kPages) {
        const HelpPage help = HelpPageOf(page.topic);
        EXPECT_EQ(help.title, page.title);
        EXPECT_EQ(help.paragraphs.size(), page.paragraphs) << page.title;
    }
}

TEST(HelpPages, ParagraphsAreJoinedByExactlyOneEmptyLine) {
    for (const PageCase& page : kPages) {
        const HelpPage help = HelpPageOf(page.topic);
        const std::string text = HelpText(help);
        // Walks through the joined text: at each step it stands where the next paragraph or
        // separator must begin. The fatal checks keep it within the text, since it moves on only
        // past what has just matched.
        std::size_t at = 0;
        for (std::size_t i = 0; i < help.paragraphs.size(); ++i) {
            ASSERT_EQ(text.compare(at, help.paragraphs[i].size(), help.paragraphs[i]), 0) << page.title << " " << i;
            at += help.paragraphs[i].size();
            // The separator stands between paragraphs only. A page of three has two of them, 8
            // characters of line ends in all.
            if (i + 1 < help.paragraphs.size()) {
                ASSERT_EQ(text.compare(at, 4, "\r\n\r\n"), 0) << page.title << " after " << i;
                at += 4;
            }
        }
        // Having matched every piece, the position must be the text's length; a trailing line end
        // would make the text longer.
        EXPECT_EQ(at, text.size()) << page.title << ": nothing after the last paragraph";
    }
}

TEST(HelpPages, EachParagraphIsOneWholeParagraph) {
    for (const PageCase& page : kPages) {
        // The loop runs over a member of a temporary page, which the language keeps alive until
        // the loop ends.
        for (std::string_view paragraph : HelpPageOf(page.topic).paragraphs) {
            // A line break inside a paragraph would blur the rule that an empty line marks where
            // one ends.
            EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string_view::npos) << paragraph;
            EXPECT_NE(paragraph.front(), ' ') << paragraph;
            EXPECT_EQ(paragraph.back(), '.') << paragraph;
        }
    }
}

TEST(HelpPages, ApplicationPagesAreTheOverviewsOwnParagraphs) {
    const std::vector<std::string_view> overview = HelpPageOf(HelpTopic::Overview).paragraphs;
    // The end of the range is left out: indexes 1 to 10 are the overview's paragraphs 2 to 11, ten
    // in all.
    EXPECT_EQ(HelpPageOf(HelpTopic::PatientArchive).paragraphs,
              std::vector<std::string_view>(overview.begin() + 1, overview.begin() + 11));
    // Continues where the other slice ends: indexes 11 to 20, paragraphs 12 to 21.
    EXPECT_EQ(HelpPageOf(HelpTopic::CertificateIssuing).paragraphs,
              std::vector<std::string_view>(overview.begin() + 11, overview.begin() + 21));
}

TEST(HelpPages, ExportPagesDifferOnlyInTheirFirstParagraph) {
    const HelpPage patients = HelpPageOf(HelpTopic::PatientExport);
    const HelpPage certificates = HelpPageOf(HelpTopic::CertificateExport);
    EXPECT_NE(patients.paragraphs[0], certificates.paragraphs[0]);
    EXPECT_EQ(patients.paragraphs[1], certificates.paragraphs[1]);
    EXPECT_EQ(patients.paragraphs[2], certificates.paragraphs[2]);
}

TEST(HelpPages, TheAccessParagraphNamesTheInitialPassword) {
    // Index 23 is the 24th paragraph, the one on access to the software.
    const std::string_view paragraph = HelpPageOf(HelpTopic::Overview).paragraphs[23];
    // The password is looked for with its quotation marks, so the same word elsewhere in the
    // sentence does not count.
    EXPECT_NE(paragraph.find(std::string("\"") + installation::kInitialPassword + "\""), std::string_view::npos)
        << paragraph;
}

struct Opening {
    HelpTopic topic;
    std::size_t paragraph;  // counted from 1
    std::string_view words;
};

// Each overview paragraph has its row. The application pages need none, being slices of the
// overview, and the last two paragraphs of the certificate export are covered by the comparison
// with the patients' page.
const Opening kOpenings[] = {
    {HelpTopic::Overview, 1, "Brevano è un software rivolto ai medici di medicina generale"},
    {HelpTopic::Overview, 2, "L'app Archivio Pazienti permette di memorizzare"},
    {HelpTopic::Overview, 3, "Per inserire la scheda di un paziente in archivio"},
    {HelpTopic::Overview, 4, "Se esistono importanti questioni in sospeso con il paziente"},
    {HelpTopic::Overview, 5, "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede"},
    {HelpTopic::Overview, 6, "Il pulsante Privacy consente di stampare il modulo"},
    {HelpTopic::Overview, 7, "Per trovare le schede dei pazienti in archivio"},
    {HelpTopic::Overview, 8, "A ciascuna scheda personale è possibile allegare file esterni"},
    {HelpTopic::Overview, 9, "L'app permette, inoltre, di inviare un messaggio e-mail"},
    {HelpTopic::Overview, 10, "I campi relativi al codice fiscale e alla partita IVA"},
    {HelpTopic::Overview, 11, "La scheda di ogni singolo paziente può essere stampata"},
    {HelpTopic::Overview, 12, "L'app Emissione Certificati permette di compilare"},
    {HelpTopic::Overview, 13,
     "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo del "
     "certificato"},
    {HelpTopic::Overview, 14, "I dati del richiedente che bisogna indicare"},
    {HelpTopic::Overview, 15, "Il nome del medico certificatore con relativo codice identificativo"},
    {HelpTopic::Overview, 16, "Il pulsante Duplica è utile se si ha bisogno di registrare un certificato"},
    {HelpTopic::Overview, 17, "La casella Completato va spuntata"},
    {HelpTopic::Overview, 18, "Il pulsante con l'icona della lente di ingrandimento"},
    {HelpTopic::Overview, 19, "Dopo aver terminato la compilazione"},
    {HelpTopic::Overview, 20, "Nel documento si fa presente che il certificato medico ha validità annuale"},
    {HelpTopic::Overview, 21, "Il pulsante con l'icona di Excel consente di esportare"},
    {HelpTopic::Overview, 22, "Brevano può essere usato anche in una rete locale"},
    {HelpTopic::Overview, 23, "Il software può essere utilizzato anche su chiavetta USB"},
    {HelpTopic::Overview, 24, "L'accesso al software è protetto da una password aggiornabile"},
    {HelpTopic::Overview, 25, "Brevano è fortemente integrato con Excel"},
    {HelpTopic::Overview, 26, "Brevano è quindi il programma ideale"},
    {HelpTopic::PatientExport, 1,
     "Il pulsante con l'icona del foglio di calcolo consente di esportare i dati anagrafici di tutti i pazienti"},
    {HelpTopic::PatientExport, 2, "Dopo aver aperto la finestra contenente la griglia dei dati"},
    {HelpTopic::PatientExport, 3, "A questo punto è sufficiente salvare il file"},
    {HelpTopic::CertificateExport, 1,
     "Il pulsante con l'icona del foglio di calcolo consente di esportare l'intero database dei certificati "
     "medici"},
};

TEST(HelpPages, EveryParagraphBeginsWithItsOpeningWords) {
    for (const Opening& opening : kOpenings) {
        // A row numbered past the page's end makes at() throw, which gtest reports as a failure,
        // instead of reading outside the list.
        const std::string_view paragraph = HelpPageOf(opening.topic).paragraphs.at(opening.paragraph - 1);
        EXPECT_TRUE(paragraph.starts_with(opening.words)) << opening.paragraph << ": " << paragraph;
    }
}

// What a person looks for in the guide window: the register with its two day settings and its
// files, the fiscal code's calculation, the backup window and the .xlsx exports.
TEST(HelpPages, CoverTheRegisterTheFiscalCodeCalculationTheBackupsAndTheXlsxFiles) {
    // Phrases are compared letter by letter, capitals and quotation marks included, so rewording a
    // window's label in the help means changing it here too.
    const struct {
        HelpTopic topic;
        std::vector<std::string_view> phrases;
    } pages[] = {
        {HelpTopic::CertificateIssuing,
         {"\"Scaduti da non più di\"", "\"In scadenza entro\"", "Scadenze.xls e Scadenze.xlsx", "XLSX"}},
        {HelpTopic::PatientArchive, {"calcola il codice fiscale dai dati anagrafici", "chiede se sostituirlo", "XLSX"}},
        {HelpTopic::Overview,
         {"Copia di sicurezza", "Verifica", "Ripristina", "promemoria", "chiavetta USB", "XLSX", "Scadenze.xlsx",
          "calcola il codice fiscale"}},
        {HelpTopic::PatientExport, {"XLSX"}},
        {HelpTopic::CertificateExport, {"XLSX"}},
    };
    for (const auto& page : pages) {
        // The search covers the whole joined page, so a phrase may move to another paragraph but
        // must not be split between two.
        const std::string text = HelpText(HelpPageOf(page.topic));
        for (std::string_view phrase : page.phrases) {
            EXPECT_NE(text.find(phrase), std::string::npos) << phrase << " in " << HelpPageOf(page.topic).title;
        }
        // The export windows have no command of that name.
        EXPECT_EQ(text.find("Esporta archivio"), std::string::npos) << HelpPageOf(page.topic).title;
    }
}

TEST(HelpPages, TheValidityParagraphIsTheCertificateTextThenTheRegister) {
    // Index 19 is the 20th paragraph: both texts joined by a single blank, with no line break. It
    // also lies in the certificates' slice, so that page shows the same words.
    EXPECT_EQ(HelpPageOf(HelpTopic::Overview).paragraphs[19],
              std::string(ValidityHelp()) + " " + std::string(RenewalRegisterHelp()));
}

}  // namespace
}  // namespace brevano
