// The certificate line of the list windows and the matching rule of the six filters.
#include "certificates/certificate_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/text_codec.h"

namespace brevano {
namespace {

using enum CertificateField;

TSchedaCertificato Record(std::string_view name, std::string_view born, std::string_view ecg, std::string_view issued,
                          std::string_view doctor) {
    TSchedaCertificato record;
    record.SetText(Paziente, name);
    record.SetText(DataNasc, born);
    record.SetText(DataECG, ecg);
    record.SetText(Data, issued);
    record.SetText(Medico, doctor);
    return record;
}

TEST(CertificateLine, ColumnsHaveFixedWidthsAndTheDoctorIsWhole) {
    const struct {
        TSchedaCertificato record;
        std::string line;
    } cases[] = {
        {Record("Bianchi Giulia", "03/11/2011", "10/12/2026", "15/12/2026", "Dott. Mario Rossi"),
         "Bianchi Giulia            Data nascita: 03/11/2011  Data emissione: 15/12/2026  Data ECG: "
         "10/12/2026  Medico: Dott. Mario Rossi"},
        // 35 characters: the first 24, then the fixed text directly.
        {Record("Abcdefghij Klmnopqrst Uvwxyzabcd EFGH", "1/2/1990", "", "2/2/2026", "Dr. Ana"),
         "Abcdefghij Klmnopqrst Uv  Data nascita: 1/2/1990    Data emissione: 2/2/2026    Data ECG: "
         "            Medico: Dr. Ana"},
        // Line breaks become blanks, also in the doctor's name.
        {Record("Rossi\r\nMario", "1/2/1990", "", "2/2/2026", "Dott.\nAna\rBassi"),
         "Rossi Mario               Data nascita: 1/2/1990    Data emissione: 2/2/2026    Data ECG: "
         "            Medico: Dott. Ana Bassi"},
        // Accented letters count as one character each.
        {Record("Nicolò Forlì", "", "", "", ""),
         "Nicolò Forlì              Data nascita:             Data emissione:             Data ECG: "
         "            Medico: "},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatCertificateLine(c.record), c.line);
}

// The lists write each line in place, in the room its fields can take at most: the same line,
// even when every field is full of letters that take three bytes each.
TEST(CertificateLine, WrittenIntoAListItIsTheSameLine) {
    const std::string euros(400, '\x80');
    TSchedaCertificato full;
    for (const CertificateField field : {Paziente, DataNasc, DataECG, Data, Medico}) {
        full.SetText(field, Windows1252ToUtf8(euros));
    }
    const TSchedaCertificato records[] = {
        full,
        Record("Rossi\r\nMario", "1/2/1990", "", "2/2/2026", "Dott.\nAna\rBassi"),
        Record("Nicolò Forlì", "", "", "", ""),
        TSchedaCertificato{},
    };
    LineList lines;
    for (const TSchedaCertificato& record : records) AddCertificateLine(record, lines);
    ASSERT_EQ(lines.size(), std::size(records));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], FormatCertificateLine(records[i])) << i;
    EXPECT_NE(lines[0].find("\xE2\x82\xAC\xE2\x82\xAC"), std::string_view::npos) << "the fields were filled";
}

TEST(CertificateLine, IsOneHundredTenCharactersBeforeTheDoctor) {
    const std::string line = FormatCertificateLine(Record("", "", "", "", "Dott.ssa Elena Neri Bassi"));
    EXPECT_EQ(line.size(), 110u + 25u);
    EXPECT_EQ(line.substr(110), "Dott.ssa Elena Neri Bassi");
}

TEST(CertificateSearch, EveryFilterInUseMustBeHeldByItsField) {
    TSchedaCertificato record = Record("ROSSI Mario", "01/02/1980", "05/12/2026", "15/12/2026", "Dott. Neri");
    record.SetText(LuogoNasc, "Città di Castello PG");
    record.SetText(Residenza, "Via Roma 3 - CAP 00100 - Roma RM");
    const struct {
        std::array<std::string, 6> typed;
        std::size_t active;
        bool matches;
    } cases[] = {
        {{"", "", "", "", "", ""}, 0, true},
        {{"rossi", "", "", "", "", ""}, 1, true},
        {{"mario", "", "", "", "", "neri"}, 2, true},
        {{"mario", "", "", "", "", "bianchi"}, 2, false},
        {{"", "città", "", "", "", ""}, 1, true},
        {{"", "CITTÀ", "", "", "", ""}, 1, false},  // accented letters must match exactly
        {{"", "", "01/02", "", "", ""}, 1, true},
        {{"", "", "", "roma rm", "", ""}, 1, true},
        {{"", "", "", "", "15/12/2026", ""}, 1, true},
        {{"", "", "", "", "05/12/2026", ""}, 1, false},  // the ECG date is not the date of issue
        {{"rossi ", "", "", "", "", ""}, 1, true},
        {{"mario ", "", "", "", "", ""}, 1, false},  // blanks typed count
        {{"   ", "\t", "", "", "", ""}, 0, true},    // only blanks: not in use
    };
    for (const auto& c : cases) {
        const CertificateSearch search(c.typed);
        EXPECT_EQ(search.ActiveCount(), c.active) << c.typed[0] << c.typed[1];
        EXPECT_EQ(search.Matches(record), c.matches) << c.typed[0] << "|" << c.typed[1] << "|" << c.typed[4];
    }
}

}  // namespace
}  // namespace brevano
