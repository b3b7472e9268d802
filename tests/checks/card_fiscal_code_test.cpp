// The code computed from a card's texts, and the card's particulars a code contradicts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/card_fiscal_code.h"

namespace brevano {
namespace {

// Works out the Italian tax code from a card's texts and, the other way round, lists what a given
// code contradicts on a card. The computing tests call ComputeCardCodFisc and expect a code, a
// list of problems or, for a surname of several words, candidate splits. The comparing tests go
// through Lines, which turns each disagreement into its Italian sentence, so wording and order are
// checked as well as content. Both directions look birthplaces up in KnownPlaces as they stood on
// the date of birth. The comparison is handed this fixed day as today instead of the machine's
// date.
constexpr CalendarDate kToday{2026, 12, 15};

// Fills the particulars by position. All five arguments are plain texts, so two of them swapped
// would still compile and only show up as a wrong code or message.
CardParticulars Card(const char* paziente, const char* dataNasc, const char* sesso, const char* comune,
                     const char* provincia) {
    return {paziente, dataNasc, sesso, comune, provincia};
}

// One row of a table. Each row fills either the code or the problems and leaves the other empty,
// since a card with a problem yields no code.
struct ComputeCase {
    CardParticulars card;
    std::string code;  // empty when it cannot be computed
    // Compared whole, so a missing, extra, reordered or reworded sentence fails the row.
    std::vector<std::string> problems;
};

// The code is built from three surname letters, three name letters, two year digits, a month
// letter, the day (plus 40 for a woman), the place code and a check letter. Hu Li, a woman born on
// 31/12/2001 in Cina, gives HUX and LIX, padded with X, then 01, T for December, 31 + 40 = 71 and
// Z210.
TEST(CardCodFisc, ComputesFromTheCardOrNamesWhatIsMissingOrUnknown) {
    // Stray blanks, small letters and days without a leading zero are accepted. An empty province
    // is accepted when the name points to one place, as with Roma, but Peglio fits two and needs
    // it. In the last row Atlantide draws no sentence although it is unknown in an earlier one:
    // without a valid date of birth the place is not reported.
    const ComputeCase cases[] = {
        {Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM"), "RSSMRA80A01H501U", {}},
        {Card("  rossi   mario ", " 1/1/1980", "m", "roma", ""), "RSSMRA80A01H501U", {}},
        // An apostrophe joins the words of a surname.
        {Card("D'Angelo Anna", "28/02/1962", "F", "Torino", "TO"), "DNGNNA62B68L219S", {}},
        // A place that no longer exists, on a day it did.
        {Card("Conti Francesco", "30/05/1948", "M", "Corigliano Calabro", "CS"), "CNTFNC48E30D005C", {}},
        {Card("Hu Li", "31/12/2001", "F", "Cina", "EE"), "HUXLIX01T71Z210O", {}},
        {Card("Conti Francesco", "30/05/2019", "M", "Corigliano Calabro", "CS"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Corigliano Calabro (CS) "
          "(esistente: Corigliano Calabro (CS) D005 fino al 30/03/2018)"}},
        {Card("Verdi Anna", "12/04/1915", "F", "Atlantide", "XX"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Atlantide (XX)"}},
        // A foreign town instead of its state.
        {Card("Popescu Ana", "03/07/1990", "F", "Bucarest", "EE"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Bucarest (EE)",
          "Per i nati all'estero indicare lo Stato di nascita e la provincia EE."}},
        {Card("Popescu Ana", "03/07/1990", "F", "Bucarest", " ee"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Bucarest (ee)",
          "Per i nati all'estero indicare lo Stato di nascita e la provincia EE."}},
        {Card("Popescu Ana", "03/07/1990", "F", "Romania", "EE"), "PPSNAA90L43Z129Y", {}},
        {Card("Verdi Anna", "12/04/1981", "F", "Peglio", ""),
         "",
         {"Comune di nascita da precisare con la provincia: Peglio (possibili: Peglio (CO) G415, Peglio (PU) G416)"}},
        {Card("", "", "", "", ""),
         "",
         {"Cognome e nome mancanti", "Data di nascita mancante", "Sesso mancante", "Comune di nascita mancante"}},
        {Card("Verdi", "31/02/1981", "X", "Atlantide", "EE"),
         "",
         {"Nome mancante dopo il cognome: Verdi", "Data di nascita non valida: 31/02/1981",
          "Sesso non valido (M o F): X"}},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after one fails.
    for (const ComputeCase& c : cases) {
        const CardCodeComputation computed = ComputeCardCodFisc(c.card, KnownPlaces());
        // An absent code becomes the empty string, which is how a row says that none can be
        // computed.
        EXPECT_EQ(computed.code.value_or(""), c.code) << c.card.paziente;
        EXPECT_EQ(computed.problems, c.problems) << c.card.paziente;
    }
}

// Compares the code with the card and returns one sentence per disagreement, in the order the
// comparison reports them. An empty result means that nothing on the card contradicts the code.
std::vector<std::string> Lines(const std::string& code, const CardParticulars& card) {
    std::vector<std::string> lines;
    for (const Disagreement& disagreement : CompareCodFiscWithCard(code, card, KnownPlaces(), kToday)) {
        lines.push_back(DisagreementLine(disagreement));
    }
    return lines;
}

TEST(CardCodFisc, ACodeThatBelongsToTheCardHasNothingToSay) {
    const CardParticulars card = Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM");
    EXPECT_EQ(Lines("RSSMRA80A01H501U", card), std::vector<std::string>{});
    // In an omocodia variant letters stand for digits, here L for 0, M for 1, R for 5 and U for 8.
    // UL A LM H RLM therefore reads 80 A 01 H 501, the same date and place as the plain code, and
    // only the check letter changes with it.
    EXPECT_EQ(Lines("RSSMRAULALMHRLMD", card), std::vector<std::string>{}) << "an omocodia variant";
    // Surnames of several words: any first words may be the surname.
    EXPECT_EQ(Lines("DLCGFR90R05F839T", Card("De Luca Gianfranco", "05/10/1990", "M", "Napoli", "NA")),
              std::vector<std::string>{});
    // The century comes from the card; the province may be the one of the birth.
    EXPECT_EQ(Lines("FOXDRA26C24E734T", Card("Fo Dario", "24/03/1926", "M", "Luino", "VA")),
              std::vector<std::string>{});
    // Empty particulars are skipped, so an empty card cannot contradict a code.
    EXPECT_EQ(Lines("RSSMRA80A01H501U", Card("", "", "", "", "")), std::vector<std::string>{});
}

TEST(CardCodFisc, ListsExactlyTheParticularsThatDiffer) {
    // In the code 81D12 is 12 April 1981, while the card has the two digits of the day swapped.
    // The other particulars agree, so the date is the only line.
    EXPECT_EQ(Lines("RSSMRA81D12H501H", Card("Rossi Mario", "21/04/1981", "M", "Roma", "RM")),
              std::vector<std::string>{
                  "La data di nascita del codice (12/04/1981) è diversa da quella della scheda (21/04/1981)."});
    // Day 63 means a woman born on the 23rd, so the date agrees and only the sex is reported. Luca
    // has the consonants L and C and then takes the vowel U, giving LCU against LRA; BNC fits
    // Bianchi and stays silent. The parentheses around the expected list are needed because the
    // macro would otherwise split it at its commas.
    EXPECT_EQ(Lines("BNCLRA75H63F205I", Card("Bianchi Luca", "23/06/1975", "M", "Roma", "RM")),
              (std::vector<std::string>{
                  "Il sesso del codice (F) è diverso da quello della scheda (M).",
                  "Il luogo di nascita del codice (Milano (MI) F205) è diverso da quello della scheda (Roma (RM) H501).",
                  "Le lettere del nome del codice (LRA) sono diverse da quelle della scheda (LCU).",
              }));
    // What the card leaves empty is not compared.
    EXPECT_EQ(Lines("RSSMRA80A01H501U", Card("Verdi Mario", "", "", "", "")),
              std::vector<std::string>{
                  "Le lettere del cognome del codice (RSS) sono diverse da quelle della scheda (VRD)."});
}

// Z999 has no name to show, so the sentence gives the bare code and takes the place of the usual
// comparison with Roma. The check letter fits (154 mod 26 = 24, Y), which leaves the place as the
// only thing wrong.
TEST(CardCodFisc, NamesAPlaceCodeTheTableDoesNotKnow) {
    EXPECT_EQ(Lines("RSSMRA80A01Z999Y", Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM")),
              std::vector<std::string>{
                  "Il codice del luogo di nascita (Z999) non è nell'elenco dei comuni e degli stati esteri."});
}

// Z is not a month letter, so the code cannot be read as a personal one. Its check letter is right
// all the same: Z in ninth place counts 23 where A counted 1, so 98 becomes 120, and 120 mod 26 =
// 16 is Q. One sentence replaces the separate ones for date, sex and place.
TEST(CardCodFisc, ACodeNotShapedLikeAPersonalOneIsSaidOnce) {
    const std::vector<std::string> shape = {
        "Il codice non ha la struttura di un codice fiscale personale: data, sesso e luogo di nascita non si "
        "possono leggere."};
    EXPECT_EQ(Lines("RSSMRA80Z01H501Q", Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM")), shape);
    // With nothing on the card to compare, even the wrong shape is not mentioned.
    EXPECT_EQ(Lines("RSSMRA80Z01H501Q", Card("", "", "", "", "")), std::vector<std::string>{});
}

// Birthplaces and names that once gave a wrong code without a word, or refused a right one.
TEST(CardCodFisc, ComputesTheCodeOfThePlaceOnTheBirthDateOrSaysWhy) {
    // The sentence depends on how the place lookup fails: a name outside its years is listed with
    // those years, a name found only in another province with that province, and a name fitting
    // several places with all of them. First and last days both count, as Sovizzo shows with I879
    // on 21/01/2024 and M436 the day after. In the last rows Ioana has a single consonant, so its
    // vowels follow in order: N, I, O.
    const ComputeCase cases[] = {
        // The place typed did not exist yet: never a namesake elsewhere, nor a foreign state.
        {Card("Rossi Mario", "01/06/1950", "M", "Palau", "SS"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Palau (SS) (esistente: Palau (SS) "
          "G258 dal 08/04/1959)"}},
        {Card("Rossi Mario", "01/06/1940", "M", "Valverde", "CT"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Valverde (CT) (esistente: Valverde "
          "(CT) L658 dal 06/05/1951)"}},
        {Card("Rossi Mario", "01/06/1980", "M", "Palau", ""),
         "",
         {"Comune di nascita da precisare con la provincia: Palau (possibili: Palau (SS) G258 dal 08/04/1959, Palau "
          "(EE) Z734)"}},
        {Card("Rossi Mario", "01/06/1980", "M", "Milano", "RM"),
         "",
         {"Comune di nascita non trovato nella provincia indicata alla data di nascita: Milano (RM) (con questo "
          "nome: Milano (MI) F205)"}},
        {Card("Rossi Mario", "01/06/1980", "M", "Roma", "EE"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Roma (EE)",
          "Per i nati all'estero indicare lo Stato di nascita e la provincia EE."}},
        {Card("Rossi Mario", "01/06/1980", "M", "Francia", "MI"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Francia (MI)"}},
        // A municipality of a province, before the province or the annexation.
        {Card("Rossi Maria", "08/07/1905", "F", "Bieno", "TN"), "RSSMRA05L48A863T", {}},
        {Card("Rossi Mario", "01/03/1960", "M", "Isernia", "IS"), "RSSMRA60C01E335B", {}},
        // The name in use at birth, and the province of today.
        {Card("Rossi Mario", "01/03/1920", "M", "Girgenti", "AG"), "RSSMRA20C01A089U", {}},
        {Card("Rossi Mario", "01/03/1940", "M", "Littoria", "LT"), "RSSMRA40C01E472T", {}},
        {Card("Rossi Mario", "01/03/1980", "M", "Montagna", "BZ"), "RSSMRA80C01F392E", {}},
        {Card("Rossi Mario", "01/06/1980", "M", "Samone", "TO"), "RSSMRA80H01H753A", {}},
        {Card("Rossi Mario", "01/06/1935", "M", "Samone", "AO"), "RSSMRA35H01H753T", {}},
        // A former name or province out of its years is named with them.
        {Card("Rossi Mario", "01/03/1980", "M", "Girgenti", "AG"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Girgenti (AG) (esistente: "
          "Girgenti (AG) A089 fino al 26/07/1927)"}},
        {Card("Rossi Mario", "01/03/1950", "M", "Littoria", "LT"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Littoria (LT) (esistente: "
          "Littoria (LT) E472 dal 26/10/1934 al 23/04/1945)"}},
        {Card("Rossi Mario", "01/03/2024", "M", "Montagna", "BZ"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Montagna (BZ) (esistente: "
          "Montagna (BZ) F392 dal 14/03/1948 al 13/04/2023)"}},
        {Card("Rossi Mario", "01/06/1980", "M", "Samone", "AO"),
         "",
         {"Comune di nascita non esistente con questo nome alla data di nascita: Samone (AO) (esistente: "
          "Samone (AO) H753 dal 12/01/1927 al 04/10/1945)"}},
        // The last day of a municipality merged away, and the first of the new one.
        {Card("Rossi Mario", "21/01/2024", "M", "Sovizzo", "VI"), "RSSMRA24A21I879V", {}},
        {Card("Rossi Mario", "22/01/2024", "M", "Sovizzo", "VI"), "RSSMRA24A22M436K", {}},
        // Foreign territories, and states by their common names.
        {Card("Wong Mei", "02/05/1970", "F", "Hong Kong", "EE"), "WNGMEI70E42Z221Q", {}},
        {Card("Wong Mei", "02/05/1970", "F", "Macao", "EE"), "WNGMEI70E42Z231R", {}},
        {Card("Wong Mei", "02/05/1970", "F", "Martinica", "EE"), "WNGMEI70E42Z513E", {}},
        {Card("Wong Mei", "02/05/1970", "F", "Guadalupa", "EE"), "WNGMEI70E42Z508P", {}},
        {Card("Smith John", "04/04/1975", "M", "Stati Uniti", "EE"), "SMTJHN75D04Z404C", {}},
        {Card("Smith John", "04/04/1975", "M", "USA", "EE"), "SMTJHN75D04Z404C", {}},
        {Card("Ivanov Ivan", "01/01/1960", "M", "URSS", "EE"), "VNVVNI60A01Z135J", {}},
        // Letters the code page lacks count as their base letter, as the card stores them.
        {Card("Ștefănescu Ioana", "03/05/1990", "F", "Romania", "EE"), "STFNIO90E43Z129X", {}},
        {Card("Łukasiewicz Paweł", "04/06/1985", "M", "Polonia", "EE"), "LKSPWL85H04Z127M", {}},
    };
    for (const ComputeCase& c : cases) {
        const CardCodeComputation computed = ComputeCardCodFisc(c.card, KnownPlaces());
        // Place and date label a failure here, because most rows share the same patient name.
        EXPECT_EQ(computed.code.value_or(""), c.code) << c.card.comuneNasc << " " << c.card.dataNasc;
        EXPECT_EQ(computed.problems, c.problems) << c.card.comuneNasc << " " << c.card.dataNasc;
    }
}

TEST(CardCodFisc, StatesAreKnownByTheirCommonNames) {
    const std::pair<const char*, const char*> states[] = {
        {"Stati Uniti", "Z404"}, {"USA", "Z404"},         {"Russia", "Z154"},
        {"Inghilterra", "Z114"}, {"Gran Bretagna", "Z114"}, {"Città del Vaticano", "Z106"},
        {"Jugoslavia", "Z118"},  {"Repubblica di San Marino", "Z130"},
    };
    for (const auto& [name, code] : states) {
        // The date matters for states that ended: on this day Jugoslavia is still found.
        const PlaceLookup found = KnownPlaces().FindPlace(name, "EE", {1980, 1, 1});
        // ASSERT stops the test here, because the next line reads through found.place, which needs
        // a lookup that succeeded.
        ASSERT_EQ(found.outcome, LookupOutcome::Found) << name;
        EXPECT_EQ(found.place->code, code) << name;
    }
    // A known state asked for after its end is reported as belonging to another time, not as an
    // unknown name. The same name gives Z135 for the birth of 1960 in the table above.
    EXPECT_EQ(KnownPlaces().FindPlace("URSS", "EE", {1995, 1, 1}).outcome, LookupOutcome::OtherTime);
}

// At least one word must remain for the name, so three words allow two splits. Neither is picked:
// the code stays absent, the problems stay empty, and each split carries its own finished code.
TEST(CardCodFisc, ASurnameOfSeveralWordsIsTheDoctorsChoice) {
    const CardCodeComputation computed = ComputeCardCodFisc(Card("De Luca Anna", "01/01/1980", "F", "Roma", "RM"),
                                                            KnownPlaces());
    EXPECT_FALSE(computed.code);
    EXPECT_EQ(computed.problems, std::vector<std::string>{});
    // Checked with ASSERT because the lines below index both elements.
    ASSERT_EQ(computed.splits.size(), 2u);
    EXPECT_EQ(computed.splits[0].surname, "De");
    EXPECT_EQ(computed.splits[0].name, "Luca Anna");
    // De is padded to DEX. Luca Anna has four consonants, L C N N, and with four or more the
    // first, third and fourth are taken, giving LNN.
    EXPECT_EQ(computed.splits[0].code, "DEXLNN80A41H501U");
    EXPECT_EQ(computed.splits[1].surname, "De Luca");
    EXPECT_EQ(computed.splits[1].name, "Anna");
    // Moving Luca to the surname gives DLC and leaves Anna with NNA. The check letter changes from
    // U to W along with the letters.
    EXPECT_EQ(computed.splits[1].code, "DLCNNA80A41H501W");
}

// Three situations have different sentences: both places are valid on the birth date but differ,
// the code's place did not have that code on that date, or the card's place did not exist under
// that name or province on that date.
TEST(CardCodFisc, ComparesTheCodesPlaceOnTheBirthDate) {
    // A namesake in another province, a foreign state of the same name.
    EXPECT_EQ(Lines("RSSMRA80H01H754C", Card("Rossi Mario", "01/06/1980", "M", "Samone", "TO")),
              std::vector<std::string>{"Il luogo di nascita del codice (Samone (TN) H754) è diverso da quello della "
                                       "scheda (Samone (TO) H753)."});
    // The town and the foreign state share a name, so the province shown in brackets is what tells
    // them apart in the sentence.
    EXPECT_EQ(Lines("RSSMRA80H01Z734S", Card("Rossi Mario", "01/06/1980", "M", "Palau", "SS")),
              std::vector<std::string>{"Il luogo di nascita del codice (Palau (EE) Z734) è diverso da quello della "
                                       "scheda (Palau (SS) G258)."});
    // Codes of today's places given to births before them, and of a place merged away.
    EXPECT_EQ(Lines("RSSMRA10E05M403E", Card("Rossi Mario", "05/05/2010", "M", "Corigliano-Rossano", "CS")),
              std::vector<std::string>{"Il luogo di nascita del codice (Corigliano-Rossano (CS) M403) non aveva quel "
                                       "codice alla data di nascita (05/05/2010): Corigliano-Rossano (CS) M403 dal "
                                       "31/03/2018."});
    // The card's town is out of its years too, since D005 ended on 30/03/2018, yet the expected
    // result is a single sentence, about the code's place.
    EXPECT_EQ(Lines("RSSMRA19E05D005C", Card("Rossi Mario", "05/05/2019", "M", "Corigliano Calabro", "CS")),
              std::vector<std::string>{"Il luogo di nascita del codice (Corigliano Calabro (CS) D005) non aveva quel "
                                       "codice alla data di nascita (05/05/2019): Corigliano Calabro (CS) D005 fino "
                                       "al 30/03/2018."});
    // Right codes say nothing, under the name and province of the birth or of today.
    EXPECT_EQ(Lines("RSSMRA05L48A863T", Card("Rossi Maria", "08/07/1905", "F", "Bieno", "TN")),
              std::vector<std::string>{});
    EXPECT_EQ(Lines("RSSMRA20C01A089U", Card("Rossi Mario", "01/03/1920", "M", "Girgenti", "AG")),
              std::vector<std::string>{});
    // Without a province Palau fits two places and no code can be computed from it, but a
    // comparison is content when the code's place is one of them.
    EXPECT_EQ(Lines("RSSMRA80H01G258Z", Card("Rossi Mario", "01/06/1980", "M", "Palau", "")),
              std::vector<std::string>{});
    EXPECT_EQ(Lines("RSSMRA40C01E472T", Card("Rossi Mario", "01/03/1940", "M", "Littoria", "LT")),
              std::vector<std::string>{});
    EXPECT_EQ(Lines("RSSMRA35H01H753T", Card("Rossi Mario", "01/06/1935", "M", "Samone", "AO")),
              std::vector<std::string>{});
    // A former name or province out of its years.
    EXPECT_EQ(Lines("RSSMRA80C01A089I", Card("Rossi Mario", "01/03/1980", "M", "Girgenti", "AG")),
              std::vector<std::string>{"Il luogo di nascita della scheda (Girgenti (AG)) non esisteva con questo "
                                       "nome alla data di nascita: Girgenti (AG) A089 fino al 26/07/1927."});
    // H753 is the code of Samone under either province. What is wrong is the card's province, AO,
    // which ended on 04/10/1945, so the sentence speaks of the card and not of the code.
    EXPECT_EQ(Lines("RSSMRA80H01H753A", Card("Rossi Mario", "01/06/1980", "M", "Samone", "AO")),
              std::vector<std::string>{"Il luogo di nascita della scheda (Samone (AO)) non esisteva con questo "
                                       "nome alla data di nascita: Samone (AO) H753 dal 12/01/1927 al 04/10/1945."});
    EXPECT_EQ(Lines("WNGMEI70E42Z221Q", Card("Wong Mei", "02/05/1970", "F", "Hong Kong", "EE")),
              std::vector<std::string>{});
    EXPECT_EQ(Lines("STFNIO90E43Z129X", Card("Ștefănescu Ioana", "03/05/1990", "F", "Romania", "EE")),
              std::vector<std::string>{});
    // The code belongs to the second split, De Luca and Anna. A match with one possible split is
    // enough, so the doctor's choice is not questioned.
    EXPECT_EQ(Lines("DLCNNA80A41H501W", Card("De Luca Anna", "01/01/1980", "F", "Roma", "RM")),
              std::vector<std::string>{});
    // A mistyped province.
    EXPECT_EQ(Lines("RSSMRA80H01F205N", Card("Rossi Mario", "01/06/1980", "M", "Milano", "RM")),
              std::vector<std::string>{"Il luogo di nascita della scheda (Milano (RM)) non è in quella provincia alla "
                                       "data di nascita; con questo nome: Milano (MI) F205."});
}

TEST(CardCodFisc, AnUnreadableDateOrSexIsALineOfItsOwn) {
    // Wrong separators, a year of two digits and a day missing from the calendar are all refused.
    // The first three look like the code's own 02/02/1980, but they are neither guessed at nor
    // reported as a different date.
    for (const char* date : {"02-02-1980", "02.02.1980", "02/02/80", "31/02/1980"}) {
        EXPECT_EQ(Lines("RSSMRA80B02H501Y", Card("Rossi Mario", date, "M", "Roma", "RM")),
                  std::vector<std::string>{"La data di nascita della scheda (" + std::string(date) +
                                           ") non è una data gg/mm/aaaa: non si può confrontare con quella del "
                                           "codice."});
    }
    // Only the sex is unreadable here, and the date and place, which agree with the code, add no
    // lines.
    EXPECT_EQ(Lines("RSSMRA80B02H501Y", Card("Rossi Mario", "02/02/1980", "X", "Roma", "RM")),
              std::vector<std::string>{"Il sesso della scheda (X) non è né M né F: non si può confrontare con quello "
                                       "del codice."});
}

}  // namespace
}  // namespace brevano
