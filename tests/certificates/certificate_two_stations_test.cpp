/*
 * Runs the shared two-station cases on the certificate window: the struct below hands them its
 * window and layout types, archive name, edited control and field, and a sample record by name.
 */
#include "certificates/certificate_fixture.h"
#include "support/two_stations_cases.h"

namespace brevano::test {
namespace {

struct CertificateCard {
    using Window = TfrmCertificati;
    using Layout = CertificateLayout;
    static constexpr const char* kArchive = "Certificati.pro";
    static constexpr const char* kEditedControl = "txtResidenza";
    static constexpr const char* kEditedField = "Residenza";
    static TSchedaCertificato Stored(const char* name) { return SampleRecord(QString::fromUtf8(name)); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(CertificateCard, TwoStationsTest, CertificateCard);

}  // namespace
}  // namespace brevano::test
