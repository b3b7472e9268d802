// The consent form's bytes: the document's pieces in order with the values in their places,
// Windows-1252 on one line, and values written so that they print as typed.
#include "patients/privacy_document.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "patients/privacy_form_values.h"

namespace brevano {
namespace {

// Builds the consent form from known values and checks the bytes of the resulting RTF. Most tests
// change one or two values of KnownForm, call PrivacyDocumentBytes and look for the expected
// pieces; ExpectInOrder carries the checks where the place matters as well as the text. The long
// constants hold the paragraphs with the known values already in place, so they have to change
// together with the form that KnownForm returns. The last test also calls RtfText directly, to
// check how single values are written.
PrivacyFormValues KnownForm() { return test::KnownPrivacyForm(); }

// Where each expected text lies in document, in order; fails at the first one missing after
// the one before it.
void ExpectInOrder(const std::string& document, const std::vector<std::string>& texts) {
    std::size_t from = 0;
    for (const std::string& text : texts) {
        const std::size_t at = document.find(text, from);
        // ASSERT leaves this helper but not the calling test, whose later checks still run.
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << text;
        // Going on behind the match keeps one passage from serving two expected texts, which
        // matters where the same words come twice.
        from = at + text.size();
    }
}

// Raw strings keep the backslashes as they stand in the file, and the breaks between the pieces
// are not part of the text. In RTF the blank after a control word such as \b0 belongs to the word
// and does not print, so "\b0  (" with two blanks prints one, and "\b0 , " puts the comma right
// behind the value.
const std::string kInformation =
    R"(\par \pard\qj\fs24 Ai sensi del Regolamento UE 2016/679 (Regolamento Generale sulla Protezione dei Dati - )"
    R"(General Data Protection Regulation - GDPR), il presente Studio Medico \b Studio Medico Bianchi\b0 , con )"
    R"(sede a \b Roma\b0  (\b RM\b0 ), CAP: \b 00179\b0 , in \b Via Appia 12\b0 , codice fiscale: \b )"
    R"(BNCLRA70B41H501X\b0 , partita IVA: \b 01234567890\b0 , recapiti telefonici: \b 06 1234567\b0 , informa )"
    R"(che i dati anagrafici e sanitari qualificati come personali dalla legge (ivi compresi dati personali )"
    R"(inerenti allo stato di salute, alla vita sessuale e all'origine razziale ed etnica), ad esso forniti dal )"
    R"(Paziente Sig. \b Rossi Mario\b0 , nato a \b Latina\b0  (\b LT\b0 ) il \b 01/02/1980\b0 , residente a )"
    R"(\b Frascati\b0  (\b RM\b0 ), CAP: \b 00044\b0  in \b Piazza Marconi 3\b0 , codice fiscale: \b )"
    R"(RSSMRA80B01E472K\b0 , recapito telefonico: \b 333 7654321\b0 , saranno trattati come di seguito descritto:)";

const std::string kDeclaration =
    R"(\par \pard\qj\b0 Io sottoscritto \b Rossi Mario\b0 , nato a \b Latina\b0  (\b LT\b0 ) il \b 01/02/1980\b0 )"
    R"(, residente a \b Frascati\b0  (\b RM\b0 ), CAP: \b 00044\b0  in \b Piazza Marconi 3\b0 , codice )"
    R"(fiscale: \b RSSMRA80B01E472K\b0 , esprimo il mio libero consenso al trattamento dei dati personali e )"
    R"(particolari. A tal fine dichiaro di essere stato informato su:)";

TEST(PrivacyDocument, HoldsItsPiecesInOrderWithTheValuesInTheirPlaces) {
    const std::string document = PrivacyDocumentBytes(KnownForm());
    const std::string header =
        R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;})"
        R"({\f1\fnil Verdana;}}{\colortbl ;\red0\green0\blue0;})"
        R"(\paperw11906\paperh16838\margl1134\margr1134\margt1134\margb1134)"
        R"(\viewkind4\uc1\pard\qc\b\f0\fs40 Consenso al )"
        R"(trattamento dei dati personali e sensibili\par \b0\fs28 (Informativa ai sensi del Regolamento UE )"
        R"(2016/679)\par ______________________________________________________\par )";
    // Compared from the first byte, so nothing may stand before the header or between it and the
    // information paragraph.
    EXPECT_EQ(document.substr(0, header.size() + kInformation.size()), header + kInformation);
    const std::string ending = R"(\par \pard\qr\b Firma del Paziente per accettazione\par \par )"
                               R"(_______________________________\par \b0\par \pard\cf1\b\f1\par })";
    // Without this guard a document shorter than the ending would wrap the unsigned subtraction
    // below, and substr would throw.
    ASSERT_GE(document.size(), ending.size());
    EXPECT_EQ(document.substr(document.size() - ending.size()), ending);

    // The middle is checked by the opening words of its paragraphs, not in full. The paragraph on
    // the controller is an ordinary string and not a raw one, because \xe9 and \xe8 have to become
    // single bytes there; the other paragraphs write their accents as \'e0 in plain characters.
    ExpectInOrder(
        document,
        {
            kInformation,
            R"(\par \par \b 1. Finalit\'e0 e modalit\'e0 del trattamento cui sono destinati i dati.)",
            R"(\par \b0 I dati vengono trattati in relazione alle esigenze contrattuali)",
            R"(\par \par \b 2. Natura obbligatoria o facoltativa del conferimento e conseguenze al rifiuto del consenso.)",
            R"(\par \b0 Il conferimento dei dati \'e8 obbligatorio)",
            R"(\par \par \b 3. Soggetti che possono venire a conoscenza dei dati.)",
            R"(\par \b0 I soggetti o le categorie di soggetti ai quali i dati personali)",
            R"(\par \par \b 4. Diritti degli interessati.\par \b0 Relativamente ai propri dati)",
            R"(nei limiti ed alle condizioni previste dagli articoli dal medesimo Regolamento.)",
            R"(\par \par \b 5. Titolare del trattamento dati.)",
            "\\par \\b0 Titolare del trattamento dei dati, nonch\xe9 Responsabile del trattamento e Responsabile "
            "protezione dati (RPD) o Data Protection Officer (DPO) \xe8 lo Studio Medico, rappresentato dal Dott. "
            "\\b Laura Bianchi\\b0 , domiciliato per la carica nella sede dello stesso Studio.",
            R"(\par \par \pard\qc\b Consenso dell'interessato)",
            R"(\par \pard\qj\b0 Preso atto dell'informativa ricevuta ai sensi del Regolamento UE 2016/679,)",
            R"(\par \par \pard\qc\b Diritto di accesso ai dati personali ed altri diritti)",
            R"(\par \pard\qj 1.\b0  Il Paziente ha diritto di ottenere la conferma dell'esistenza)",
            R"(\par \b 2.\b0  Il Paziente ha diritto di ottenere l'indicazione:)",
            R"(\par \b 3.\b0  Il Paziente ha diritto di ottenere:)",
            R"(\par \b 4.\b0  Il Paziente ha diritto di opporsi, in tutto o in parte:)",
            R"(\par \par \pard\qc\b DICHIARAZIONE DEL PAZIENTE\par )" + kDeclaration,
            R"(\par \b 1)\b0  le finalit\'e0 e le modalit\'e0 del trattamento)",
            R"(\par \b 2)\b0  i soggetti o le categorie di soggetti)",
            R"(\par \b 3)\b0  il diritto di accesso ai dati personali)",
            R"(\par \b 4)\b0  il nome del medico che sar\'e0 titolare)",
            R"(\par \b 5)\b0  la necessit\'e0 di fornire i dati richiesti)",
            R"(\par Con la presente, esprimo il mio consenso al trattamento dei dati personali e sensibili al Dottor )"
            R"(\b Laura Bianchi\b0  esclusivamente per le attivit\'e0 di prevenzione, diagnosi, cura e riabilitazione )"
            R"(svolte a tutela della mia salute.\par \par \b Roma\b0 , \b 15/12/2026\b0 .\par )",
            ending,
        });
}

// The patient's words follow the card's sex; a patient under 18 on the form's date has a parent
// or guardian declare and sign.
struct WordingCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    const char* sesso;
    const char* born;    // the birth date in the form
    // The underscore is needed because "signed" is a keyword.
    const char* signed_; // the form's date
    const char* title;
    const char* bornWord;
    const char* declarant;
    const char* informed;
    // Holds the preposition too ("del Paziente"), since it follows "Firma " directly.
    const char* signer;
};

// GoogleTest finds this by the argument's type and uses it to describe a failing case; without it
// the message would show the raw bytes of the struct.
void PrintTo(const WordingCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kParent =
    R"(Il/La sottoscritto/a ______________________, in qualit\'e0 di genitore / tutore di)";

// Eighteen is reached on the birthday itself: on 15/12/2026 a patient born on 15/12/2008 signs
// alone, and one born on 16/12/2008 does not. Where the age cannot be told, because a date is
// unreadable or the birth lies after the form, the adult's wording is used. " f " counts as F, and
// no sex given reads like M. For a minor the sex still decides the patient's title and "nato" or
// "nata", but not the words of the declarant.
const WordingCase kWordings[] = {
    {"Man", "M", "01/02/1980", "15/12/2026", "Sig.", "nato", "Io sottoscritto", "stato informato", "del Paziente"},
    {"NoSexGiven", "", "01/02/1980", "15/12/2026", "Sig.", "nato", "Io sottoscritto", "stato informato",
     "del Paziente"},
    {"Woman", "F", "01/02/1980", "15/12/2026", "Sig.ra", "nata", "La sottoscritta", "stata informata",
     "del Paziente"},
    {"WomanFromAnOlderArchive", " f ", "01/02/1980", "15/12/2026", "Sig.ra", "nata", "La sottoscritta",
     "stata informata", "del Paziente"},
    {"Boy", "M", "20/05/2015", "15/12/2026", "Sig.", "nato", kParent, "stato/a informato/a", "del genitore / tutore"},
    {"Girl", "F", "20/05/2015", "15/12/2026", "Sig.ra", "nata", kParent, "stato/a informato/a",
     "del genitore / tutore"},
    {"EighteenTomorrow", "M", "16/12/2008", "15/12/2026", "Sig.", "nato", kParent, "stato/a informato/a",
     "del genitore / tutore"},
    {"EighteenToday", "F", "15/12/2008", "15/12/2026", "Sig.ra", "nata", "La sottoscritta", "stata informata",
     "del Paziente"},
    {"BornOnTheDayOfTheForm", "M", "15/12/2026", "15/12/2026", "Sig.", "nato", kParent, "stato/a informato/a",
     "del genitore / tutore"},
    {"BirthDateNotADate", "M", "2015", "15/12/2026", "Sig.", "nato", "Io sottoscritto", "stato informato",
     "del Paziente"},
    {"FormDateNotADate", "M", "20/05/2015", "", "Sig.", "nato", "Io sottoscritto", "stato informato",
     "del Paziente"},
    {"BirthAfterTheForm", "M", "20/05/2030", "15/12/2026", "Sig.", "nato", "Io sottoscritto", "stato informato",
     "del Paziente"},
};

class PrivacyWording : public testing::TestWithParam<WordingCase> {};

TEST_P(PrivacyWording, ThePatientsWordsFollowSexAndAge) {
    const WordingCase& c = GetParam();
    PrivacyFormValues form = KnownForm();
    form.txtSesso = c.sesso;
    form.txtDataNasc = c.born;
    form.txtData = c.signed_;
    // The same birth text is expected twice, after the title in the information and after the
    // declarant in the declaration; the ordered search makes sure both are there.
    const std::string born = std::string(c.bornWord) + R"( a \b Latina\b0  (\b LT\b0 ) il \b )" + c.born;
    const std::string document = PrivacyDocumentBytes(form);
    ExpectInOrder(document, {
                                std::string(R"(ad esso forniti dal Paziente )") + c.title + R"( \b Rossi Mario\b0 , )" +
                                    born,
                                std::string(R"(\par \pard\qj\b0 )") + c.declarant + R"( \b Rossi Mario\b0 , )" + born,
                                std::string(R"(A tal fine dichiaro di essere )") + c.informed + " su:",
                                std::string(R"(\par \pard\qr\b Firma )") + c.signer + " per accettazione",
                            });
    // Checks both directions: the guardian's wording appears where it is expected and nowhere
    // else. The string_view makes this a comparison of the text; comparing the two pointers would
    // compare addresses.
    EXPECT_EQ(document.find("Il/La") != std::string::npos, std::string_view(c.declarant) == kParent);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivacyWording, testing::ValuesIn(kWordings),
                         [](const auto& info) { return std::string(info.param.name); });

// The doctor who holds the data is named as typed: the form adds its own title only when none
// is typed, and a typed title takes the article that fits it.
TEST(PrivacyDocument, TheHolderKeepsTheTitleTypedAndGetsOneOnlyWithoutIt) {
    struct Case {
        const char* holder;
        const char* representedBy;
        const char* consentTo;
    };
    // A typed title moves inside the bold text and the form's own disappears; the forms in -ssa
    // take "dalla" and "alla", the others "dal" and "al". Case does not matter, nor does a missing
    // blank after the dot, as in "DOTT.Mario". The title has to be a whole word, so "Dottori" and
    // "Drago" count as names and get the form's title. An empty holder gets it too, with nothing
    // in the bold.
    const Case cases[] = {
        {"Laura Bianchi", R"(rappresentato dal Dott. \b Laura Bianchi\b0 )", R"(sensibili al Dottor \b Laura Bianchi\b0 )"},
        {"Dott. Mario Rossi", R"(rappresentato dal \b Dott. Mario Rossi\b0 )", R"(sensibili al \b Dott. Mario Rossi\b0 )"},
        {"dott. mario rossi", R"(rappresentato dal \b dott. mario rossi\b0 )", R"(sensibili al \b dott. mario rossi\b0 )"},
        {"DOTT.Mario Rossi", R"(rappresentato dal \b DOTT.Mario Rossi\b0 )", R"(sensibili al \b DOTT.Mario Rossi\b0 )"},
        {"Dott.ssa Laura Bianchi", R"(rappresentato dalla \b Dott.ssa Laura Bianchi\b0 )",
         R"(sensibili alla \b Dott.ssa Laura Bianchi\b0 )"},
        {"Dr. Mario Rossi", R"(rappresentato dal \b Dr. Mario Rossi\b0 )", R"(sensibili al \b Dr. Mario Rossi\b0 )"},
        {"Dr.ssa Laura Bianchi", R"(rappresentato dalla \b Dr.ssa Laura Bianchi\b0 )",
         R"(sensibili alla \b Dr.ssa Laura Bianchi\b0 )"},
        {"Prof. Mario Rossi", R"(rappresentato dal \b Prof. Mario Rossi\b0 )", R"(sensibili al \b Prof. Mario Rossi\b0 )"},
        {"Prof.ssa Laura Bianchi", R"(rappresentato dalla \b Prof.ssa Laura Bianchi\b0 )",
         R"(sensibili alla \b Prof.ssa Laura Bianchi\b0 )"},
        {"Dottor Mario Rossi", R"(rappresentato dal \b Dottor Mario Rossi\b0 )", R"(sensibili al \b Dottor Mario Rossi\b0 )"},
        {"DOTTORESSA Laura Bianchi", R"(rappresentato dalla \b DOTTORESSA Laura Bianchi\b0 )",
         R"(sensibili alla \b DOTTORESSA Laura Bianchi\b0 )"},
        {"  Dott. Mario Rossi ", R"(rappresentato dal \b Dott. Mario Rossi\b0 )", R"(sensibili al \b Dott. Mario Rossi\b0 )"},
        // A surname that only begins like a title.
        {"Dottori Mario", R"(rappresentato dal Dott. \b Dottori Mario\b0 )", R"(sensibili al Dottor \b Dottori Mario\b0 )"},
        {"Drago Anna", R"(rappresentato dal Dott. \b Drago Anna\b0 )", R"(sensibili al Dottor \b Drago Anna\b0 )"},
        {"Profeti Luca", R"(rappresentato dal Dott. \b Profeti Luca\b0 )", R"(sensibili al Dottor \b Profeti Luca\b0 )"},
        {"", R"(rappresentato dal Dott. \b \b0 )", R"(sensibili al Dottor \b \b0 )"},
    };
    for (const Case& c : cases) {
        PrivacyFormValues form = KnownForm();
        form.txtPrivacy = c.holder;
        const std::string document = PrivacyDocumentBytes(form);
        // Each expected text has an anchor in front of it, so it is looked for from its own
        // paragraph on and not from the start of the document.
        ExpectInOrder(document, {std::string(R"(\par \b 5. Titolare del trattamento dati.)"), c.representedBy,
                                 std::string(R"(\par Con la presente, esprimo il mio consenso)"), c.consentTo});
        EXPECT_EQ(document.find("Dott. Dott."), std::string::npos) << c.holder;
    }
}

TEST(PrivacyDocument, IsOneLineOfWindows1252WithDirectLettersOnlyInTheControllerAndObjectionParagraphs) {
    const std::string document = PrivacyDocumentBytes(KnownForm());
    EXPECT_EQ(document.find_first_of("\r\n"), std::string::npos);
    // Every byte above ASCII is a Windows-1252 letter of the two paragraphs written directly.
    const std::size_t controller = document.find(R"(\b 5. Titolare)");
    const std::size_t objection = document.find(R"(\par \b 4.\b0  Il Paziente ha diritto di opporsi)");
    // The search starts one byte further on because the paragraph itself begins with \par and
    // would otherwise be found as its own end.
    const std::size_t objectionEnd = document.find(R"(\par )", objection + 1);
    for (std::size_t i = 0; i < document.size(); ++i) {
        // The cast is needed where char is signed: a byte such as 0x92 would be negative there,
        // count as below 0x80 and be skipped unchecked.
        if (static_cast<unsigned char>(document[i]) < 0x80) continue;
        const bool inController = i > controller && i < document.find(R"(Consenso dell')");
        const bool inObjection = i > objection && i < objectionEnd;
        EXPECT_TRUE(inController || inObjection) << "byte above ASCII at " << i;
    }
    const std::string objectionText = document.substr(objection, objectionEnd - objection);
    EXPECT_NE(objectionText.find('\x92'), std::string::npos) << "the right single quotation mark, in Windows-1252";
    // Within this paragraph the accented letters stand as bytes; one written as an escape such as
    // \'e0 would show here.
    EXPECT_EQ(objectionText.find("\\'"), std::string::npos);
    // In UTF-8 the accented letters of Italian start with the byte 0xC3, so one of them left
    // unconverted would be found here.
    EXPECT_EQ(document.find("\xc3"), std::string::npos) << "no UTF-8 leaks into the file";
}

// The bold switches stay around the missing value, so an empty province reads "(\b \b0 )" in both
// paragraphs that name the birthplace.
TEST(PrivacyDocument, AnEmptyProvinceLeavesAnEmptyPairOfParentheses) {
    PrivacyFormValues form = KnownForm();
    form.txtProvNasc.clear();
    const std::string document = PrivacyDocumentBytes(form);
    ExpectInOrder(document, {R"(nato a \b Latina\b0  (\b \b0 ) il \b 01/02/1980)",
                             R"(Io sottoscritto \b Rossi Mario\b0 , nato a \b Latina\b0  (\b \b0 ) il \b 01/02/1980)"});
}

TEST(PrivacyDocument, ValuesAreTrimmedAndTheDeclarationCarriesNoTelephone) {
    PrivacyFormValues form = KnownForm();
    form.txtPaziente = " \t Rossi Mario  ";
    form.txtRecapito = "  333 7654321 ";
    const std::string document = PrivacyDocumentBytes(form);
    // Equality of the whole document shows that tabs and blanks around a value leave no trace in
    // any place where it is used.
    EXPECT_EQ(document, PrivacyDocumentBytes(KnownForm()));
    const std::size_t declaration = document.find(R"(Io sottoscritto)");
    // Searching from the declaration on is necessary, because the information paragraph above does
    // hold the telephone.
    EXPECT_EQ(document.find("333 7654321", declaration), std::string::npos);
}

// The studio's address has a comma between the postal code and "in", the patient's has none. The
// difference belongs to the text, so one shared helper for both addresses would break one of them.
TEST(PrivacyDocument, TheTwoAddressJointsDiffer) {
    const std::string document = PrivacyDocumentBytes(KnownForm());
    EXPECT_NE(document.find(R"(CAP: \b 00179\b0 , in \b Via Appia 12)"), std::string::npos);
    EXPECT_NE(document.find(R"(CAP: \b 00044\b0  in \b Piazza Marconi 3)"), std::string::npos);
}

struct Escape {
    const char* typed;  // UTF-8
    const char* written;
};

TEST(PrivacyDocument, ValuesPrintAsTyped) {
    const Escape cases[] = {
        {"Studio {Rossi}", R"(Studio \{Rossi\})"},
        {R"(A\B)", R"(A\\B)"},
        {R"(\par})", R"(\\par\})"},
        {"Niccol\xc3\xb2 d'Ar\xc3\xa0", "Niccol\xf2 d'Ar\xe0"},
        {"\xe2\x82\xac 5 \xe2\x80\x99", "\x80 5 \x92"},
        {"?", "?"},
        {"\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         R"(\u321?)"
         "\xf3"
         R"(d\u378?)"},
        {"\xe4\xb8\xad", R"(\u20013?)"},
        {"\xed\x95\x9c", R"(\u-10916?)"},
        {"\xf0\x9f\x98\x80", R"(\u-10179?\u-8704?)"},
        {"a\xff"
         "b",
         R"(a\u-3?b)"},
    };
    for (const Escape& c : cases) EXPECT_EQ(RtfText(c.typed), c.written) << c.typed;

    PrivacyFormValues form = KnownForm();
    form.txtStudioDent = "Studio {Rossi} \\ Bianchi";
    // Shows that the escaping also reaches a value placed in the document: an unescaped brace
    // would open or close an RTF group and upset all the text after it.
    EXPECT_NE(PrivacyDocumentBytes(form).find(R"(Studio Medico \b Studio \{Rossi\} \\ Bianchi\b0 , con sede)"),
              std::string::npos);
}

}  // namespace
}  // namespace brevano
