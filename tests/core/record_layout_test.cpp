// The stored bytes of both cards, checked against the published layouts written out here
// offset by offset, independently of the field tables in the code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/certificate_record.h"
#include "core/patient_record.h"

namespace brevano {
namespace {

// A field is stored as one length byte at offset, followed by up to capacity bytes of text. The
// next field therefore starts at offset + 1 + capacity: DataNasc at 51 with 30 bytes puts
// ComuneNasc at 82.
struct PublishedField {
    const char* name;
    std::size_t offset;
    std::size_t capacity;
};

// Entries must stand in the order of the record's Field enum, since the checks cast a position in
// this list to a Field.
const std::vector<PublishedField> kPublishedPatient = {
    {"Paziente", 0, 50},      {"DataNasc", 51, 30},      {"ComuneNasc", 82, 50},    {"ProvNasc", 133, 2},
    {"Sesso", 136, 1},        {"Recapito", 138, 50},     {"IndirizzoRes", 189, 50}, {"ProvRes", 240, 2},
    {"ComuneRes", 243, 50},   {"CapRes", 294, 5},        {"Professione", 300, 50},  {"ASL", 351, 50},
    {"TelCasa", 402, 30},     {"TelUff", 433, 30},       {"TelCel", 464, 30},       {"Fax", 495, 30},
    {"Email", 526, 50},       {"CodFisc", 577, 16},      {"Tessera", 594, 50},      {"Gruppo", 645, 10},
    {"PartitaIva", 656, 11},  {"Vaccinazioni", 668, 250}, {"Patologie", 919, 250},  {"Allergie", 1170, 250},
    {"Farmaci", 1421, 250},   {"Interventi", 1672, 250}, {"Protesi", 1923, 250},    {"Handicap", 2174, 250},
    {"Questioni", 2425, 250}, {"Note", 2676, 250},       {"Ricontatta", 2927, 2},   {"File01", 2930, 250},
    {"File02", 3181, 250},    {"File03", 3432, 250},     {"Desc01", 3683, 250},     {"Desc02", 3934, 250},
    {"Desc03", 4185, 250},
};

const std::vector<PublishedField> kPublishedCertificate = {
    {"StudioDent", 0, 250},   {"IndirizzoDent", 251, 250}, {"CapDent", 502, 5},      {"CittaDent", 508, 120},
    {"ProvDent", 629, 2},     {"TelDent", 632, 250},       {"IvaDent", 883, 11},     {"CodFiscDent", 895, 16},
    {"Libero", 912, 250},     {"Medico", 1163, 50},        {"Codice", 1214, 50},     {"Paziente", 1265, 50},
    {"LuogoNasc", 1316, 250}, {"DataNasc", 1567, 10},      {"Residenza", 1578, 250}, {"DataECG", 1829, 10},
    {"Luogo", 1840, 120},     {"Data", 1961, 10},          {"Completato", 1972, 2},
};

// A distinct text for every field, as long as the field allows.
std::string SampleText(std::size_t index, std::size_t capacity) {
    // A field shorter than the prefix cuts it, so Sesso with its one byte gets F. Otherwise
    // letters shifted by the index fill the rest: index 9 with capacity 5 gives F9-mn.
    std::string text = "F" + std::to_string(index) + "-";
    while (text.size() < capacity) text += static_cast<char>('a' + (text.size() + index) % 26);
    return text.substr(0, capacity);
}

// Builds the expected image by hand beside a record written through SetText, then compares both as
// whole blocks, so a field that spills into its neighbour shows as well as a wrong offset.
template <typename Record>
void ExpectGoldenBytes(const std::vector<PublishedField>& published, std::size_t recordSize) {
    // Must hold before the loop, which casts each position to a Field.
    ASSERT_EQ(Record::kFieldCount, published.size());
    ASSERT_EQ(Record::kSize, recordSize);
    Record record;
    std::string expected(recordSize, '\0');
    for (std::size_t i = 0; i < published.size(); ++i) {
        const auto field = static_cast<typename Record::Field>(i);
        ASSERT_EQ(Record::Definition(field).name, published[i].name);
        const std::string text = SampleText(i, published[i].capacity);
        record.SetText(field, text);
        // Capacities reach 250, which still fits the single length byte as 0xFA. The samples fill
        // their fields and the fields adjoin, so no zero of the initial image remains.
        expected[published[i].offset] = static_cast<char>(text.size());
        expected.replace(published[i].offset + 1, text.size(), text);
    }
    const auto bytes = record.Bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
}

// Fills every byte after each field's text with garbage and checks each field reads back.
template <typename Record>
void ExpectGarbageIgnored(const std::vector<PublishedField>& published, std::size_t recordSize) {
    // The filler is not zero, so a reader that runs past the length picks up visible characters.
    std::string raw(recordSize, '\xA7');
    for (const PublishedField& field : published) {
        const std::string text = std::string("\xE0z").substr(0, field.capacity);
        raw[field.offset] = static_cast<char>(text.size());
        raw.replace(field.offset + 1, text.size(), text);
    }
    Record record;
    // The image goes straight into the record's bytes instead of through SetText, so recordSize
    // must not exceed the record's own size.
    std::copy(raw.begin(), raw.end(), record.Bytes().begin());
    for (std::size_t i = 0; i < published.size(); ++i) {
        // Text returns UTF-8: the stored byte E0 comes back as C3 A0. A one-byte field had room
        // for that letter alone, without the z.
        const std::string expected = published[i].capacity == 1 ? "\xC3\xA0" : "\xC3\xA0z";
        EXPECT_EQ(record.Text(static_cast<typename Record::Field>(i)), expected) << published[i].name;
    }
}

// 4436 is where the last field ends: Desc03 at 4185, plus its length byte and 250 bytes of text.
TEST(PatientRecord, WrittenBytesFollowThePublishedLayout) {
    ExpectGoldenBytes<TSchedaPaziente>(kPublishedPatient, 4436);
}

TEST(CertificateRecord, WrittenBytesFollowThePublishedLayout) {
    ExpectGoldenBytes<TSchedaCertificato>(kPublishedCertificate, 1975);
}

TEST(PatientRecord, BytesAfterEachLengthAreIgnored) { ExpectGarbageIgnored<TSchedaPaziente>(kPublishedPatient, 4436); }

TEST(CertificateRecord, BytesAfterEachLengthAreIgnored) {
    ExpectGarbageIgnored<TSchedaCertificato>(kPublishedCertificate, 1975);
}

TEST(PatientRecord, RecontactFlagHasItsExactBytes) {
    TSchedaPaziente card;
    card.SetFlag(PatientField::Ricontatta, true);
    // Ricontatta's length byte is at 2927. The value is length 2, then S and an i with grave
    // accent in Windows-1252.
    EXPECT_EQ(std::string(card.Bytes().data() + 2927, 3), "\x02\x53\xEC");
    EXPECT_EQ(card.Flag(PatientField::Ricontatta), true);
    card.SetFlag(PatientField::Ricontatta, false);
    EXPECT_EQ(std::string(card.Bytes().data() + 2927, 3), "\x02\x4E\x6F");
    EXPECT_EQ(card.Flag(PatientField::Ricontatta), false);
}

TEST(CertificateRecord, CompletedFlagReadsThreeWays) {
    TSchedaCertificato card;
    card.SetFlag(CertificateField::Completato, true);
    EXPECT_EQ(std::string(card.Bytes().data() + 1972, 3), "\x02\x53\xEC");
    EXPECT_EQ(card.Flag(CertificateField::Completato), true);
    // Unaccented Si fits the field but differs from the bytes SetFlag stores, so it reads as no
    // value, not as false. An empty field reads the same way.
    card.SetText(CertificateField::Completato, "Si");
    EXPECT_EQ(card.Flag(CertificateField::Completato), std::nullopt);
    card.SetText(CertificateField::Completato, "");
    EXPECT_EQ(card.Flag(CertificateField::Completato), std::nullopt);
}

TEST(CertificateRecord, DateOfIssueKeepsItsFirstTenCharacters) {
    TSchedaCertificato card;
    // Data holds 10 bytes, exactly the length of 15/12/2026, so the blank and the weekday are cut
    // off.
    card.SetText(CertificateField::Data, "15/12/2026 (lunedi)");
    EXPECT_EQ(card.Text(CertificateField::Data), "15/12/2026");
}

}  // namespace
}  // namespace brevano
