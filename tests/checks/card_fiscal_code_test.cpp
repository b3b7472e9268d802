// The code computed from a card's texts, and the card's particulars a code contradicts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/card_fiscal_code.h"

namespace brevano {
namespace {

constexpr CalendarDate kToday{2026, 12, 15};

CardParticulars Card(const char* paziente, const char* dataNasc, const char* sesso, const char* comune,
                     const char* provincia) {
    return {paziente, dataNasc, sesso, comune, provincia};
}

struct ComputeCase {
    CardParticulars card;
    std::string code;  // empty when it cannot be computed
    std::vector<std::string> problems;
};

TEST(CardCodFisc, ComputesFromTheCardOrNamesWhatIsMissingOrUnknown) {
    const ComputeCase cases[] = {
        {Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM"), "RSSMRA80A01H501U", {}},
        {Card("  rossi   mario ", " 1/1/1980", "m", "roma", ""), "RSSMRA80A01H501U", {}},
        // The surname is the first word, the name the rest.
        {Card("D'Angelo Anna Maria", "28/02/1962", "F", "Torino", "TO"), "DNGNMR62B68L219H", {}},
        // A place that no longer exists, on a day it did.
        {Card("Conti Francesco", "30/05/1948", "M", "Corigliano Calabro", "CS"), "CNTFNC48E30D005C", {}},
        {Card("Hu Li", "31/12/2001", "F", "Cina", "EE"), "HUXLIX01T71Z210O", {}},
        {Card("Conti Francesco", "30/05/2019", "M", "Corigliano Calabro", "CS"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Corigliano Calabro (CS)"}},
        {Card("Verdi Anna", "12/04/1915", "F", "Castelnuovo", "XX"),
         "",
         {"Comune di nascita non trovato alla data di nascita: Castelnuovo (XX)"}},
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
         {"Comune di nascita da precisare con la provincia: Peglio"}},
        {Card("", "", "", "", ""),
         "",
         {"Cognome e nome mancanti", "Data di nascita mancante", "Sesso mancante", "Comune di nascita mancante"}},
        {Card("Verdi", "31/02/1981", "X", "Atlantide", "EE"),
         "",
         {"Nome mancante dopo il cognome: Verdi", "Data di nascita non valida: 31/02/1981",
          "Sesso non valido (M o F): X"}},
    };
    for (const ComputeCase& c : cases) {
        const CardCodeComputation computed = ComputeCardCodFisc(c.card, KnownPlaces());
        EXPECT_EQ(computed.code.value_or(""), c.code) << c.card.paziente;
        EXPECT_EQ(computed.problems, c.problems) << c.card.paziente;
    }
}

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
    EXPECT_EQ(Lines("RSSMRAULALMHRLMD", card), std::vector<std::string>{}) << "an omocodia variant";
    // Two-word surnames: any first words may be the surname.
    EXPECT_EQ(Lines("DLCGFR90R05F839T", Card("De Luca Gianfranco", "05/10/1990", "M", "Napoli", "NA")),
              std::vector<std::string>{});
    // The century comes from the card; the province may be the one of the birth.
    EXPECT_EQ(Lines("FOXDRA26C24E734T", Card("Fo Dario", "24/03/1926", "M", "Luino", "VA")),
              std::vector<std::string>{});
    EXPECT_EQ(Lines("RSSMRA80A01H501U", Card("", "", "", "", "")), std::vector<std::string>{});
}

TEST(CardCodFisc, ListsExactlyTheParticularsThatDiffer) {
    EXPECT_EQ(Lines("RSSMRA81D12H501H", Card("Rossi Mario", "21/04/1981", "M", "Roma", "RM")),
              std::vector<std::string>{
                  "La data di nascita del codice (12/04/1981) è diversa da quella della scheda (21/04/1981)."});
    EXPECT_EQ(Lines("BNCLRA75H63F205I", Card("Bianchi Luca", "23/06/1975", "M", "Roma", "RM")),
              (std::vector<std::string>{
                  "Il sesso del codice (F) è diverso da quello della scheda (M).",
                  "Il luogo di nascita del codice (Milano, MI) è diverso da quello della scheda (Roma, RM).",
                  "Le lettere del nome del codice (LRA) sono diverse da quelle della scheda (LCU).",
              }));
    // What the card leaves empty is not compared.
    EXPECT_EQ(Lines("RSSMRA80A01H501U", Card("Verdi Mario", "", "", "", "")),
              std::vector<std::string>{
                  "Le lettere del cognome del codice (RSS) sono diverse da quelle della scheda (VRD)."});
}

TEST(CardCodFisc, NamesAPlaceCodeTheTableDoesNotKnow) {
    EXPECT_EQ(Lines("RSSMRA80A01Z999Y", Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM")),
              std::vector<std::string>{
                  "Il luogo di nascita del codice (codice Z999 non in elenco) è diverso da quello della scheda "
                  "(Roma, RM)."});
}

TEST(CardCodFisc, ACodeNotShapedLikeAPersonalOneIsSaidOnce) {
    const std::vector<std::string> shape = {
        "Il codice non ha la struttura di un codice fiscale personale: data, sesso e luogo di nascita non si "
        "possono leggere."};
    EXPECT_EQ(Lines("RSSMRA80Z01H501Q", Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM")), shape);
    EXPECT_EQ(Lines("RSSMRA80Z01H501Q", Card("", "", "", "", "")), std::vector<std::string>{});
}

}  // namespace
}  // namespace brevano
