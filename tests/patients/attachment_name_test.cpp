/*
 * Pins down, on strings alone and without touching a disk, how the name of a chosen file becomes
 * the name an attachment is stored under. A chosen name is first brought into the archive's form,
 * and a numbered variant is sought when that form is taken. Both steps keep to 250 bytes of
 * Windows-1252, so an accented letter counts once although UTF-8 spends two bytes on it.
 * Comparison by key and the test for a plain name stand apart from these steps.
 */
#include "patients/attachment_name.h"

#include <gtest/gtest.h>

#include <set>

#include "core/text_codec.h"

namespace brevano {
namespace {

TEST(AttachmentName, TheArchivesFormOfTheChosenNameWithUnderscoresNeverQuestionMarks) {
    struct Case {
        std::string chosen;
        std::string name;
    };
    // A name that is too long loses the end of its stem and keeps its last extension: 247 + 3 for
    // ".gz" makes 250. A 201-byte ending is not kept as an extension but cut like the rest: 2 +
    // 200 + 1 + 47 = 250.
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

TEST(AttachmentName, AFreeNameIsTheFirstNumberedFormNotTakenWithinTheSlot) {
    struct Case {
        std::string name;
        std::set<std::string> taken;
        std::string free;
    };
    const std::string stem248(248, 'r');
    // Numbering starts at 2 even when nothing is taken, so a caller asks only once the plain name
    // is known to be in use. A leading dot starts a stem, not an extension. With two accented
    // letters, 240 + 2 + 4 + 4 bytes still make 250 and nothing is cut.
    const Case cases[] = {
        {"referto.pdf", {"referto.pdf"}, "referto (2).pdf"},
        {"referto.pdf", {"referto.pdf", "referto (2).pdf", "referto (3).pdf"}, "referto (4).pdf"},
        {"referto.pdf", {"referto.pdf", "referto (3).pdf"}, "referto (2).pdf"},
        {"ECG 2026.tar.gz", {}, "ECG 2026.tar (2).gz"},
        {"senza_estensione", {}, "senza_estensione (2)"},
        {".profilo", {}, ".profilo (2)"},
        {"perch\xC3\xA9.txt", {}, "perch\xC3\xA9 (2).txt"},
        // The stem gives way to the number; the extension stays.
        {std::string(246, 'r') + ".pdf", {}, std::string(242, 'r') + " (2).pdf"},
        {std::string(246, 'r') + ".pdf", {std::string(242, 'r') + " (2).pdf"}, std::string(242, 'r') + " (3).pdf"},
        {std::string(250, 'r'), {}, std::string(246, 'r') + " (2)"},
        // An accented letter is one byte of the slot.
        {std::string(240, 'r') + "\xC3\xA8\xC3\xA8.pdf", {}, std::string(240, 'r') + "\xC3\xA8\xC3\xA8 (2).pdf"},
        {std::string(245, 'r') + "\xC3\xA8.pdf", {}, std::string(242, 'r') + " (2).pdf"},
    };
    for (const Case& c : cases) {
        const std::string free =
            FreeAttachmentName(c.name, [&](const std::string& candidate) { return c.taken.contains(candidate); });
        EXPECT_EQ(free, c.free) << c.name;
        EXPECT_LE(Utf8ToWindows1252(free).size(), 250u) << c.name;
    }
    // The room for the number grows with its digits: " (100)" takes six bytes, so the stem shrinks
    // to 240 where " (2)" left it 242.
    std::string longFree =
        FreeAttachmentName(std::string(246, 'r') + ".pdf", [](const std::string& candidate) {
            return candidate.find("(100)") == std::string::npos;
        });
    EXPECT_EQ(longFree, std::string(240, 'r') + " (100).pdf");
}

TEST(AttachmentName, NamesCompareWithoutRegardToTheCaseOfTheirLetters) {
    EXPECT_EQ(AttachmentKey(" Referto.PDF "), AttachmentKey("referto.pdf"));
    EXPECT_NE(AttachmentKey("referto (2).pdf"), AttachmentKey("referto.pdf"));
}

TEST(AttachmentName, OnlyAPlainNameStaysInsideTheFolder) {
    for (const char* plain : {"referto.pdf", "a..b.pdf", ".nascosto"}) EXPECT_TRUE(IsPlainFileName(plain)) << plain;
    // Both slashes and the colon are refused on every platform, and so are names made only of dots
    // and blanks; dots inside a name, as in "a..b.pdf", do no harm.
    for (const char* outside : {"", ".", "..", "...", " . ", "../x", "..\\x", "sotto/x.pdf", "C:x.pdf", "/etc/passwd"}) {
        EXPECT_FALSE(IsPlainFileName(outside)) << outside;
    }
}

}  // namespace
}  // namespace brevano
