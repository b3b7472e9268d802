// The sources of the places table, as their licences ask the program to name them.
#pragma once

#include <string_view>

namespace brevano {

inline constexpr std::string_view kPlacesAttribution =
    "Elenco dei comuni e degli stati esteri: dati del Ministero dell'Interno e dell'Agenzia delle Entrate "
    "(licenza CC BY 4.0) e dell'Istituto nazionale di statistica (licenza CC BY 3.0), tratti dal pacchetto "
    "belfiore-connector-embedded di Marco Ricupero (licenza MIT) e dagli elenchi del pacchetto codice-fiscale-js "
    "di Luca Vandro e collaboratori (licenza CC BY-SA 4.0).";

}  // namespace brevano
