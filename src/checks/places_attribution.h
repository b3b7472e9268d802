// The sources of the places table, as their licences ask the program to name them.
#pragma once

#include <string_view>

namespace brevano {

inline constexpr std::string_view kPlacesAttribution =
    "Elenco dei comuni e degli stati esteri: dati del Ministero dell'Interno e dell'Agenzia delle Entrate "
    "(CC BY 4.0) e dell'Istituto nazionale di statistica (CC BY 3.0), dai pacchetti belfiore-connector-embedded "
    "di Marco Ricupero (MIT) e codice-fiscale-js di Luca Vandro e altri (CC BY-SA 4.0).";

}  // namespace brevano
