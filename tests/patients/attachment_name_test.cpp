#include "patients/attachment_name.h"

#include <gtest/gtest.h>

namespace brevano {
namespace {

TEST(AttachmentName, TheArchivesFormOfTheChosenNameWithUnderscoresNeverQuestionMarks) {
    struct Case {
        std::string chosen;
        std::string name;
    };
    const Case cases[] = {
        {"ECG 2026.pdf", "ECG 2026.pdf"},
        {"  referto.pdf ", "referto.pdf"},
        {"esame_\xCE\xB1\xCE\xB2\xCE\xB3.pdf", "esame____.pdf"},
        {"\xC5\x81" "od\xC5\xBA \xC5\xBD.jpg", "Lodz \xC5\xBD.jpg"},         // Z with caron is in the code page
        {"Nicole\xCC\x81.pdf", "Nicol\xC3\xA9.pdf"},                       // composed
        {"perch\xC3\xA9?.txt", "perch\xC3\xA9?.txt"},                      // a typed mark stays
        {"a\\b:c.pdf", "a_b_c.pdf"},                                        // no folder marks
        {std::string(300, 'x'), std::string(250, 'x')},
        {std::string(260, 'x') + ".tar.gz", std::string(247, 'x') + ".gz"},
        {std::string(244, 'x') + "  .. .pdf", std::string(244, 'x') + ".pdf"},  // no blank or dot before it
        {"a." + std::string(200, 'e') + "." + std::string(200, 'f'), "a." + std::string(200, 'e') + "." + std::string(47, 'f')},
    };
    for (const Case& c : cases) EXPECT_EQ(AttachmentName(c.chosen), c.name) << c.chosen;
}

TEST(AttachmentName, OnlyAPlainNameStaysInsideTheFolder) {
    for (const char* plain : {"referto.pdf", "a..b.pdf", ".nascosto"}) EXPECT_TRUE(IsPlainFileName(plain)) << plain;
    for (const char* outside : {"", ".", "..", "...", " . ", "../x", "..\\x", "sotto/x.pdf", "C:x.pdf", "/etc/passwd"}) {
        EXPECT_FALSE(IsPlainFileName(outside)) << outside;
    }
}

}  // namespace
}  // namespace brevano
