/*
 * Checks a VAT number by its last digit and, separately, names an issuing office from a
 * three-character code. The two functions do not call each other: a number can pass the check with
 * an office code the table lacks, and a city can be found for a number that fails it. A caller who
 * needs both has to ask both. The office table is constant and built at compile time, so there is
 * no state to set up.
 */
#include "checks/partita_iva.h"

#include <algorithm>
#include <array>

#include "checks/codice_fiscale.h"

namespace brevano {
namespace {

// Both views point at string literals, so they stay valid for the whole run.
struct Office {
    std::string_view code;
    std::string_view city;
};

// Codes 120 and 121 name the same offices as 101 and 102.
constexpr std::array<Office, 104> kOffices = {{
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
}};

// Right for '0' to '9' only; IsValidPartitaIva tests the whole number before it calls this.
int DigitValue(char c) { return c - '0'; }

}  // namespace

bool IsValidPartitaIva(std::string_view number) {
    // The length test also ensures that back() below has a character to read.
    if (number.size() != kPartitaIvaLength || !IsAllDigits(number)) return false;
    int sum = 0;
    // Stops before the last digit, which is compared and not summed.
    for (std::size_t i = 0; i + 1 < number.size(); ++i) {
        // A doubled 8 is 16 and counts 1 + 6 = 7; a doubled 4 is 8 and counts 0 + 8.
        const int digit = DigitValue(number[i]);
        // Index 0 is position 1: odd positions add the digit, even ones the digits of its double.
        sum += i % 2 == 0 ? digit : digit * 2 / 10 + digit * 2 % 10;
    }
    // 12345678903 sums to 25 from the odd positions and 22 from the even ones, 47 in all, so the
    // last digit must be 3. The outer % 10 turns the 10 of a sum ending in 0 into the digit 0.
    return DigitValue(number.back()) == (10 - sum % 10) % 10;
}

std::string_view UfficioIvaCity(std::string_view code) {
    // Compares the whole text, so a code without its leading zeros, such as "15" for "015", is not
    // found.
    const auto office = std::ranges::find(kOffices, code, &Office::code);
    return office == kOffices.end() ? std::string_view() : office->city;
}

}  // namespace brevano
