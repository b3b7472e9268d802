// The dates of a certificate checked before saving: which date is in doubt and why.
#include "certificates/certificate_date_checks.h"

#include <gtest/gtest.h>

namespace brevano {
namespace {

constexpr CalendarDate kToday{2026, 12, 15};

TSchedaCertificato Card(const char* birth, const char* ecg, const char* issued) {
    TSchedaCertificato card;
    card.SetText(CertificateField::DataNasc, birth);
    card.SetText(CertificateField::DataECG, ecg);
    card.SetText(CertificateField::Data, issued);
    return card;
}

std::string Question(const char* which, const char* why) {
    return std::string("Attenzione: ") + which + " non è valida (" + why + "). Salvare comunque il certificato?";
}

struct DoubtCase {
    const char* birth;
    const char* ecg;
    const char* issued;
    std::vector<std::pair<CertificateField, std::string>> doubts;
};

TEST(CertificateDateChecks, EachDateInDoubtWithItsReasonInTheOrderOfTheCard) {
    using F = CertificateField;
    const DoubtCase cases[] = {
        {"03/11/2011", "10/12/2026", "15/12/2026", {}},
        {"03/11/2011", "", "15/12/2026", {}},            // the ECG date is not required
        {"03/11/2011", "15/12/2026", "15/12/2026", {}},  // today is no later than today
        {"15/12/2026", "15/12/2026", "15/12/2026", {}},  // born today
        {"31/02/2011",
         "10/12/2026",
         "15/12/2026",
         {{F::DataNasc, Question("la data di nascita", "non è una data reale")}}},
        {"3 novembre",
         "10/12/2026",
         "15/12/2026",
         {{F::DataNasc, Question("la data di nascita", "non è una data reale")}}},
        {"03/11/2011",
         "10/13/2026",
         "15/12/2026",
         {{F::DataECG, Question("la data dell'ECG", "non è una data reale")}}},
        {"03/11/2011",
         "10/12/2026",
         "29/02/2026",
         {{F::Data, Question("la data di rilascio", "non è una data reale")}}},
        {"03/11/2011", "16/12/2026", "15/12/2026", {{F::DataECG, Question("la data dell'ECG", "è successiva a oggi")}}},
        {"03/11/2011", "10/12/2026", "15/12/2027", {{F::Data, Question("la data di rilascio", "è successiva a oggi")}}},
        {"03/11/2011",
         "02/11/2011",
         "15/12/2026",
         {{F::DataECG, Question("la data dell'ECG", "è precedente alla data di nascita")}}},
        {"03/11/2011",
         "10/12/2026",
         "02/11/2011",
         {{F::Data, Question("la data di rilascio", "è precedente alla data di nascita")}}},
        // A birth date that is no date cannot be compared: only its own doubt.
        {"03/11/201x",
         "10/12/2000",
         "15/12/2026",
         {{F::DataNasc, Question("la data di nascita", "non è una data reale")}}},
        // A future date is said to be so before it is compared with the birth date.
        {"03/11/2011",
         "16/12/2026",
         "02/11/2011",
         {{F::DataECG, Question("la data dell'ECG", "è successiva a oggi")},
          {F::Data, Question("la data di rilascio", "è precedente alla data di nascita")}}},
        // A birth date after today is its own slip, not the other dates'.
        {"05/05/2030",
         "10/12/2026",
         "15/12/2026",
         {{F::DataNasc, Question("la data di nascita", "è successiva a oggi")}}},
        {"16/12/2026",
         "16/12/2026",
         "15/12/2026",
         {{F::DataNasc, Question("la data di nascita", "è successiva a oggi")},
          {F::DataECG, Question("la data dell'ECG", "è successiva a oggi")}}},
        {"x",
         "y",
         "z",
         {{F::DataNasc, Question("la data di nascita", "non è una data reale")},
          {F::DataECG, Question("la data dell'ECG", "non è una data reale")},
          {F::Data, Question("la data di rilascio", "non è una data reale")}}},
    };
    for (const DoubtCase& c : cases) {
        std::vector<std::pair<CertificateField, std::string>> doubts;
        for (const DateDoubt& doubt : CertificateDateDoubts(Card(c.birth, c.ecg, c.issued), kToday)) {
            doubts.emplace_back(doubt.field, doubt.question);
        }
        EXPECT_EQ(doubts, c.doubts) << c.birth << " " << c.ecg << " " << c.issued;
    }
}

}  // namespace
}  // namespace brevano
