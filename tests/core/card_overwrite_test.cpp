// Overwriting a card only while its record still holds what the window was shown: the
// comparison sees texts, never the meaningless bytes after a field's text.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/patient_archive.h"
#include "core/record_card_actions.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::WriteBytes;

// Builds a card as a window was shown it, alters its stored bytes as another station might, and
// asks OverwriteCardIfUnchanged to save a typed version over it. The file is then compared byte by
// byte with what should be there, whether the save was written, declined because a text differed,
// or failed for want of the record. Each run gets its own temporary folder, so nothing carries
// over.
TSchedaPaziente Shown() {
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, "Rossi Mario");
    card.SetText(PatientField::Note, "allergia");
    card.SetText(PatientField::File01, "referto.pdf");
    card.SetFlag(PatientField::Ricontatta, false);
    return card;
}

// Bytes of the record as stored, after another writer's change.
using Change = std::function<void(std::string&)>;

// At this offset stands the length byte of a text field; its letters start one byte later.
std::size_t FieldOffset(PatientField field) { return PatientLayout::kOffsets[static_cast<std::size_t>(field)]; }

// Copies the whole record, including the bytes after each text, so comparisons made here are
// stricter than the one under test.
std::string BytesOf(const TSchedaPaziente& record) { return std::string(record.Bytes().begin(), record.Bytes().end()); }

struct Case {
    const char* what;
    Change change;
    bool written;
};

// "allergia" has 8 letters, so offset + 1 + 8 is the first byte past it and changing that must not
// block the save. Setting the length to 4 leaves "alle", a different text although no letter
// changed.
TEST(CardOverwrite, WritesOnlyWhileTheRecordHoldsTheTextsThatWereShown) {
    const std::vector<Case> cases = {
        {"untouched", [](std::string&) {}, true},
        {"bytes after a text, left by another writer",
         [](std::string& bytes) { bytes[FieldOffset(PatientField::Note) + 1 + 8] = 'x'; }, true},
        {"a letter of a text", [](std::string& bytes) { bytes[FieldOffset(PatientField::Note) + 1] = 'A'; }, false},
        {"a text cut short", [](std::string& bytes) { bytes[FieldOffset(PatientField::Note)] = 4; }, false},
        {"an attachment slot emptied", [](std::string& bytes) { bytes[FieldOffset(PatientField::File01)] = 0; },
         false},
    };
    TSchedaPaziente typed = Shown();
    typed.SetText(PatientField::Note, "nessuna allergia");
    for (const Case& c : cases) {
        test::TempFolder folder;
        std::string stored = BytesOf(Shown());
        c.change(stored);
        // Records count from 1: with two equal copies, number 2 is the second, and the first shows
        // whether a neighbour was touched.
        WriteBytes(PatientArchivePath(folder.path()), stored + stored);

        const ArchiveResult<CardOverwrite<PatientLayout>> result =
            OverwriteCardIfUnchanged<PatientLayout>(folder.path(), 2, Shown(), typed);

        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->written, c.written) << c.what;
        // Comparing the whole file also catches a save that lands on record 1 or makes the file
        // grow.
        EXPECT_EQ(ReadBytes(PatientArchivePath(folder.path())), stored + (c.written ? BytesOf(typed) : stored)) << c.what;
        if (!c.written) {
            EXPECT_EQ(BytesOf(result->stored), stored) << c.what << ": the other station's version";
        }
    }
}

// The file holds one record and number 2 is asked for: this must be a failure, not an append and
// not a result with written false.
TEST(CardOverwrite, ARecordBeyondTheEndFailsAndWritesNothing) {
    test::TempFolder folder;
    const std::string stored = BytesOf(Shown());
    WriteBytes(PatientArchivePath(folder.path()), stored);

    const ArchiveResult<CardOverwrite<PatientLayout>> result =
        OverwriteCardIfUnchanged<PatientLayout>(folder.path(), 2, Shown(), Shown());

    ASSERT_FALSE(result);
    EXPECT_EQ(ReadBytes(PatientArchivePath(folder.path())), stored);
}

}  // namespace
}  // namespace brevano
