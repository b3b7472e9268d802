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

namespace brevano::test {
namespace {

using PatientTwoStations = TwoStationsTest<PatientCard>;

// The attachment slots are part of the record: the attach window writes them into the card's
// hidden labels, and they reach the archive with the card's save.
TEST_F(PatientTwoStations, AnAttachmentSlotSavedElsewhereIsAskedAboutAndNoKeepsIt) {
    LayArchive();
    Click("cmdPrimo");
    Find<QLabel>(window, "lblFile01").setText(QStringLiteral("referto_A.pdf"));
    ASSERT_EQ(SaveAtOtherStation(folder.path(), PatientCard::kArchive, 1, "File01", "referto_B.pdf"), 0);
    const std::string afterB = ReadBytes(ArchivePath());

    Save({QMessageBox::No});
    EXPECT_EQ(host.messages, Asked());
    EXPECT_EQ(ReadBytes(ArchivePath()), afterB);
    EXPECT_EQ(Find<QLabel>(window, "lblFile01").text(), "referto_A.pdf");

    Save({QMessageBox::Yes});
    auto archive = RecordArchive<PatientLayout>::Open(folder.path(), ArchiveAccess::Read);
    ASSERT_TRUE(archive);
    const ArchiveResult<TSchedaPaziente> stored = archive->Read(1);
    ASSERT_TRUE(archive->Close());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Text(PatientField::File01), "referto_A.pdf");
}

}  // namespace
}  // namespace brevano::test
