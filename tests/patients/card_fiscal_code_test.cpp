// The card's fiscal code: computed from the particulars by its own command, and compared with
// them after the check window finds a code VALIDO.
#include <QPushButton>
#include <optional>

#include "card_fixture.h"
#include "checks/check_window_driving.h"

namespace brevano {
namespace {

using test::RecordedMessage;

class CardFiscalCodeTest : public test::PatientCardTest {
protected:
    // The code field is not typed here, and the clearing empties it. A test that wants a code on
    // the card therefore calls this first and types the code afterwards; the other way round, the
    // code would be gone.
    void TypeParticulars(const QString& paziente, const QString& dataNasc, const QString& sesso,
                         const QString& comune, const QString& provincia) {
        window.ClearPatientCard();  // a fresh card for each case
        Type("txtPaziente", paziente);
        Type("txtDataNasc", dataNasc);
        Type("txtSesso", sesso);
        Type("txtComuneNasc", comune);
        Type("txtProvNasc", provincia);
    }
    QString Code() { return Edit("txtCodFisc").text(); }
};

struct ComputeCase {
    QString paziente;
    QString dataNasc;
    QString sesso;
    QString comune;
    QString provincia;
    QString code;
};

TEST_F(CardFiscalCodeTest, FillsTheEmptyFieldWithTheComputedCode) {
    // The lower-case m counts as male: the day stays 01, where a woman's gets 40 added. In the
    // last row Hu and Li are too short for three letters and are filled with X, the day is 31 + 40
    // = 71, and the birthplace is the state itself with EE as province, giving Z210.
    const ComputeCase cases[] = {
        {"Rossi Mario", "01/01/1980", "m", "Roma", "RM", "RSSMRA80A01H501U"},
        // A municipality merged into another in 2018, on a birth date before.
        {"Conti Francesco", "30/05/1948", "M", "Corigliano Calabro", "CS", "CNTFNC48E30D005C"},
        {"Hu Li", "31/12/2001", "F", "Cina", "EE", "HUXLIX01T71Z210O"},
    };
    for (const ComputeCase& c : cases) {
        TypeParticulars(c.paziente, c.dataNasc, c.sesso, c.comune, c.provincia);
        Click("btnCalcolaCodFisc");
        EXPECT_EQ(Code(), c.code) << c.paziente.toStdString();
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CardFiscalCodeTest, AsksBeforeReplacingADifferentCode) {
    const QString question = QStringLiteral(
        "Il codice fiscale della scheda (RSSMRA80A01H501U) non corrisponde ai dati anagrafici, da cui risulta "
        "BNCLRA75H63F205I.\n\nSostituirlo con quello calcolato?");
    TypeParticulars("Bianchi Laura", "23/06/1975", "F", "Milano", "MI");
    Type("txtCodFisc", "RSSMRA80A01H501U");

    host.answers = {QMessageBox::No};
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "RSSMRA80A01H501U");

    host.answers = {QMessageBox::Yes};
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "BNCLRA75H63F205I");
    // The recorded list runs over both clicks. After No the old code is still in the field, so the
    // second question has the same text. No is the default, so a hasty Enter does not replace the
    // code.
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Question, question, QuestionDefault::No},
                                                          {MessageKind::Question, question, QuestionDefault::No}}));
}

TEST_F(CardFiscalCodeTest, KeepsACodeThatAlreadyBelongsToTheParticulars) {
    const RecordedMessage already{MessageKind::Information,
                                  QStringLiteral("Il codice fiscale della scheda corrisponde già ai dati anagrafici.")};
    // The tax office's omocodia variant, and a surname of two words.
    TypeParticulars("Rossi Mario", "01/01/1980", "M", "Roma", "RM");
    // The variant writes digits as letters: UL is 80, LM is 01 and RLM is 501, and the last letter
    // changes from U to D with them. The command must not swap it for the plain RSSMRA80A01H501U.
    Type("txtCodFisc", "RSSMRAULALMHRLMD");
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "RSSMRAULALMHRLMD");
    TypeParticulars("De Luca Gianfranco", "05/10/1990", "M", "Napoli", "NA");
    // DLC comes from the surname De Luca; splitting after De would begin with DEX. The present
    // code fits one of the readings, and that is enough to keep it.
    Type("txtCodFisc", "DLCGFR90R05F839T");
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "DLCGFR90R05F839T");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{already, already}));
}

TEST_F(CardFiscalCodeTest, NamesWhatIsMissingOrUnknown) {
    TypeParticulars("Verdi", "31/02/1981", "", "Castelnuovo", "XX");
    Type("txtCodFisc", "RSSMRA80A01H501U");
    Click("btnCalcolaCodFisc");
    TypeParticulars("Verdi Anna", "12/04/1915", "F", "Atlantide", "XX");
    Click("btnCalcolaCodFisc");
    const QString header =
        QStringLiteral("Attenzione: il codice fiscale non può essere calcolato dai dati anagrafici della scheda:\n");
    // Each click gives one warning with its reasons on separate lines. The first card has no given
    // name, a day that February lacks and no sex, and its message does not mention the town. The
    // second has a valid date, and there the town is the one reason.
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Warning, header + "Nome mancante dopo il cognome: Verdi\n"
                                                  "Data di nascita non valida: 31/02/1981\nSesso mancante"},
                  {MessageKind::Warning,
                   header + "Comune di nascita non trovato alla data di nascita: Atlantide (XX)"},
              }));
    // TypeParticulars cleared the code typed for the first card, so an empty field here shows that
    // a refused computation writes nothing.
    EXPECT_EQ(Code(), "");
}

// With EE the warning gets an extra line that Atlantide (XX) does not get: for a birth abroad the
// lookup wants the state, such as Cina with EE, and not the town.
TEST_F(CardFiscalCodeTest, ATownAbroadAsksForTheStateOfBirth) {
    TypeParticulars("Popescu Ana", "03/07/1990", "F", "Bucarest", "EE");
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Warning,
                   "Attenzione: il codice fiscale non può essere calcolato dai dati anagrafici della scheda:\n"
                   "Comune di nascita non trovato alla data di nascita: Bucarest (EE)\n"
                   "Per i nati all'estero indicare lo Stato di nascita e la provincia EE."},
              }));
    EXPECT_EQ(Code(), "");
}

// The foreign letters count as their plain forms. Ș gives the S of STF; dropped, the surname would
// start TFN. The ł of Paweł gives the L of PWL; dropped, the name would fall back on its vowel as
// PWA.
TEST_F(CardFiscalCodeTest, TakesTheLettersAsTheCardStoresThem) {
    TypeParticulars(QStringLiteral("Ștefănescu Ioana"), "03/05/1990", "F", "Romania", "EE");
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "STFNIO90E43Z129X");
    TypeParticulars(QStringLiteral("Łukasiewicz Paweł"), "04/06/1985", "M", "Polonia", "EE");
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "LKSPWL85H04Z127M");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CardFiscalCodeTest, LetsTheDoctorChooseWhereASurnameOfSeveralWordsEnds) {
    const QString question = QStringLiteral(
        "Cognome e nome della scheda si possono dividere in più modi, con codici diversi. Scegliere quello giusto:");
    // The order matters, since the choices below are indexes into this list. Way 0 takes Luca Anna
    // as the name: of its consonants L, C, N, N the first, third and fourth give LNN. Way 1 takes
    // De Luca as the surname, giving DLC, and Anna gives NNA.
    const QStringList ways = {
        QStringLiteral("cognome \"De\", nome \"Luca Anna\": DEXLNN80A41H501U"),
        QStringLiteral("cognome \"De Luca\", nome \"Anna\": DLCNNA80A41H501W"),
    };
    struct Case {
        const char* how;
        QString present;                  // the code on the card before the command
        std::optional<int> chosen;        // the doctor's choice, none for Annulla
        int highlighted;                  // the way offered first
        QString code;                     // the field after the command
    };
    const Case cases[] = {
        {"the second way", "", 1, 0, "DLCNNA80A41H501W"},
        {"the first way", "", 0, 0, "DEXLNN80A41H501U"},
        {"Annulla", "", std::nullopt, 0, ""},
        // The way the card's present code reads the name is highlighted; the date differs, so the
        // code is replaced only after the usual question, answered Yes.
        {"the way of the present code", "DLCNNA80A42H501B", 1, 1, "DLCNNA80A41H501W"},
        {"Annulla, with a code on the card", "DLCNNA80A42H501B", std::nullopt, 1, "DLCNNA80A42H501B"},
    };
    for (const Case& c : cases) {
        host.choices.clear();
        TypeParticulars("De Luca Anna", "01/01/1980", "F", "Roma", "RM");
        Type("txtCodFisc", c.present);
        host.chosenOptions = {c.chosen};
        Click("btnCalcolaCodFisc");
        EXPECT_EQ(Code(), c.code) << c.how;
        // The ways offered are the same in each row. The present code moves just the highlighted
        // index, from 0 to 1 when it begins DLCNNA.
        EXPECT_EQ(host.choices, (std::vector<test::RecordedChoice>{{question, ways, c.highlighted}})) << c.how;
    }
    // One obvious split computes at once, with no list.
    host.choices.clear();
    TypeParticulars("Rossi Mario", "01/01/1980", "M", "Roma", "RM");
    Click("btnCalcolaCodFisc");
    EXPECT_EQ(Code(), "RSSMRA80A01H501U");
    EXPECT_TRUE(host.choices.empty());
}

TEST_F(CardFiscalCodeTest, TheCommandSitsBesideTheCheckButtonWithItsHint) {
    QWidget& compute = Control("btnCalcolaCodFisc");
    QWidget& check = Control("btnCodFisc");
    EXPECT_EQ(compute.size(), check.size());
    EXPECT_EQ(compute.x(), check.x());
    // geometry() is relative to the parent widget, so the overlap tests mean something as long as
    // these controls share one parent.
    EXPECT_FALSE(compute.geometry().intersects(check.geometry()));
    EXPECT_FALSE(compute.geometry().intersects(Control("txtTessera").geometry()));
    EXPECT_EQ(compute.toolTip(), QStringLiteral("Calcola il codice fiscale dai dati anagrafici."));
    EXPECT_EQ(compute.accessibleName(), compute.toolTip());
    EXPECT_EQ(compute.cursor().shape(), check.cursor().shape());
}

// The check window opened from the card: after VALIDO a second message lists what differs.
TEST_F(CardFiscalCodeTest, AValidCodeThatContradictsTheCardIsCaughtWithTheReasons) {
    const RecordedMessage valid{MessageKind::Information, QStringLiteral("Il codice fiscale digitato è VALIDO.")};
    // The click opens the check window, so the step to carry out inside it has to be queued first.
    // Queued afterwards, it would come too late for that window.
    const auto check = [this] {
        host.inTaskWindow.push_back([](QDialog& window) { test::ClickControlla(window); });
        Click("btnCodFisc");
    };
    TypeParticulars("Rossi Mario", "21/04/1981", "F", "Milano", "MI");
    // This code says 12 April 1981, male, Roma: D is April, and a day of 12, below 41, means a
    // man. Surname and name agree with the card, so the warning lists three reasons and none about
    // letters.
    Type("txtCodFisc", "RSSMRA81D12H501H");
    check();
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  valid,
                  {MessageKind::Warning,
                   QStringLiteral(
                       "Attenzione: il codice fiscale non corrisponde ai dati anagrafici della scheda:\n"
                       "La data di nascita del codice (12/04/1981) è diversa da quella della scheda (21/04/1981).\n"
                       "Il sesso del codice (M) è diverso da quello della scheda (F).\n"
                       "Il luogo di nascita del codice (Roma (RM) H501) è diverso da quello della scheda (Milano (MI) "
                       "F205).")},
              }));

    host.messages.clear();
    TypeParticulars("Rossi Mario", "12/04/1981", "M", "Roma", "RM");
    Type("txtCodFisc", "RSSMRA81D12H501H");
    check();
    EXPECT_EQ(host.messages, std::vector<RecordedMessage>{valid});

    // Letters the code page lacks, on a card not yet saved: read as the card will store them.
    host.messages.clear();
    TypeParticulars(QStringLiteral("Ștefănescu Ioana"), "03/05/1990", "F", "Romania", "EE");
    // TFN is what the surname gives when Ș is left out. The code passes the check by itself, but
    // the card reads STF. Day 43 is 3 for a woman and matches, so the surname is the one
    // difference.
    Type("txtCodFisc", "TFNNIO90E43Z129S");
    check();
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  valid,
                  {MessageKind::Warning,
                   QStringLiteral("Attenzione: il codice fiscale non corrisponde ai dati anagrafici della scheda:\n"
                                  "Le lettere del cognome del codice (TFN) sono diverse da quelle della scheda "
                                  "(STF).")},
              }));
}

}  // namespace
}  // namespace brevano
