#include "patients/card_fixture.h"
#include "support/two_stations_cases.h"

namespace brevano::test {
namespace {

struct PatientCard {
    using Window = TfrmClienti;
    using Layout = PatientLayout;
    static constexpr const char* kArchive = "Pazienti.pro";
    static constexpr const char* kEditedControl = "txtNote";
    static constexpr const char* kEditedField = "Note";
    static TSchedaPaziente Stored(const char* name) { return RequiredRecord(name); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(PatientCard, TwoStationsTest, PatientCard);

}  // namespace
}  // namespace brevano::test
