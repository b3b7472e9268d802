/*
 * Exercises the patient and certificate archives on real files in a temporary folder: record
 * layout and numbering, partial tails, locking, scans and failures. A second opening within the
 * same process plays the other station, which works because locks belong to an opening. The larger
 * scan tests write a file of known cards, scan it, then use SavesAtOnce and BackTo to check that
 * no lock or thread is left. Tests that count or fail reads switch file_faults on just before the
 * scan and call Disarm right after it, so that later openings of the archive are not affected.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/certificate_archive.h"
#include "core/file_faults.h"
#include "core/native_file.h"
#include "core/patient_archive.h"
#include "core/read_ahead.h"
#include "core/record_file.h"
#include "station_card.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// The fields other than the name are fixed, so two cards made here with different names differ in
// that text alone and the name is enough to recognise a record when it is read back.
TSchedaPaziente Card(const std::string& name) {
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, name);
    card.SetText(PatientField::Recapito, "333 1234567");
    card.SetText(PatientField::CodFisc, "RSSMRA80A01H501U");
    card.SetFlag(PatientField::Ricontatta, false);
    return card;
}

// Opens, appends and closes on each call, so no lock outlives it and calls can follow one another.
// Yields the new record's number, counted from 1, or -1 when the append failed, a value no record
// has.
std::int32_t AppendCard(const std::filesystem::path& folder, const std::string& name) {
    auto archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so cannot stand in a
    // function that returns a number.
    EXPECT_TRUE(archive.ok());
    const ArchiveResult<std::int32_t> number = AppendPatientRecord(*archive, Card(name));
    EXPECT_TRUE(ClosePatientArchive(*archive).ok());
    return number.ok() ? *number : -1;
}

// Read access is not passive: opening a missing archive leaves an empty file behind. ReadExisting,
// tested further down, is the access that creates nothing.
TEST(PatientArchive, OpeningForReadCreatesAnEmptyFile) {
    TempFolder folder;
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    ASSERT_TRUE(archive.ok());
    EXPECT_EQ(*PatientRecordCount(*archive), 0);
    EXPECT_TRUE(ClosePatientArchive(*archive).ok());
    EXPECT_EQ(std::filesystem::file_size(folder / "Pazienti.pro"), 0u);
}

TEST(PatientArchive, FirstSaveWritesRecordOne) {
    TempFolder folder;
    EXPECT_EQ(AppendCard(folder.path(), "Rossi Mario"), 1);
    const std::string bytes = ReadBytes(folder / "Pazienti.pro");
    // One record takes 4436 bytes and the file has no header, so record n starts at offset (n - 1)
    // * 4436: record 1 at 0, record 2 at 4436, record 3 at 8872.
    ASSERT_EQ(bytes.size(), 4436u);
    // Text is stored behind a byte with its length: "Rossi Mario" has 11 characters, hence 0x0B,
    // and the prefix and the name together fill the 12 bytes compared.
    EXPECT_EQ(bytes.substr(0, 12), "\x0BRossi Mario");
}

TEST(PatientArchive, PartialTailIsNotCountedAndAppendWritesOverIt) {
    TempFolder folder;
    AppendCard(folder.path(), "Rossi Mario");
    std::string bytes = ReadBytes(folder / "Pazienti.pro");
    // The file now has 5436 bytes: one whole record and 1000 bytes that do not make a second.
    WriteBytes(folder / "Pazienti.pro", bytes + std::string(1000, 'Z'));
    {
        // The enclosing block matters: the reader's shared lock has to be gone before AppendCard
        // asks for write access, and the archive gives it up when it goes out of scope.
        auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
        ASSERT_TRUE(archive.ok());
        EXPECT_EQ(*PatientRecordCount(*archive), 1);
        EXPECT_EQ(*archive->PartialTailBytes(), 1000u);
    }
    // The new card becomes record 2, as if the tail were not there: it is written from offset
    // 4436, over the Zs.
    EXPECT_EQ(AppendCard(folder.path(), "Bianchi Anna"), 2);
    bytes = ReadBytes(folder / "Pazienti.pro");
    // Exactly 8872 bytes, so the tail was replaced and not pushed along; appending at the end of
    // the file would have given 9872 and put record 2 out of step with its offset.
    ASSERT_EQ(bytes.size(), 2u * 4436);
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    EXPECT_EQ(ReadPatientRecord(*archive, 2)->Text(PatientField::Paziente), "Bianchi Anna");
}

TEST(PatientArchive, OverwriteChangesOnlyItsRecord) {
    TempFolder folder;
    for (const char* name : {"Uno", "Due", "Tre"}) AppendCard(folder.path(), name);
    const std::string before = ReadBytes(folder / "Pazienti.pro");
    {
        auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        // The card is read and written back through the same write opening, so no other station
        // can change the record between the two steps.
        TSchedaPaziente card = *ReadPatientRecord(*archive, 2);
        card.SetText(PatientField::Note, "Allergico alla penicillina");
        ASSERT_TRUE(WritePatientRecord(*archive, 2, card).ok());
        // Writing an existing number replaces that record; the count must not grow.
        EXPECT_EQ(*PatientRecordCount(*archive), 3);
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }
    const std::string after = ReadBytes(folder / "Pazienti.pro");
    ASSERT_EQ(after.size(), before.size());
    // Records 1 and 3 must be the same byte for byte, while record 2, bytes 4436 to 8871, must
    // differ. The last check keeps the test from passing when nothing was written at all.
    EXPECT_EQ(after.substr(0, 4436), before.substr(0, 4436));
    EXPECT_EQ(after.substr(2 * 4436), before.substr(2 * 4436));
    EXPECT_NE(after.substr(4436, 4436), before.substr(4436, 4436));
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    EXPECT_EQ(ReadPatientRecord(*archive, 2)->Text(PatientField::Note), "Allergico alla penicillina");
}

TEST(PatientArchive, RecordNumbersOutsideTheFileAreRefused) {
    TempFolder folder;
    AppendCard(folder.path(), "Uno");
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
    ASSERT_TRUE(archive.ok());
    // Zero and -1 lie before the first record, and 2 is one past the end of a file with one
    // record. Writing to 2 must not act as an append, which the count after the loop confirms.
    for (const std::int32_t number : {0, -1, 2}) {
        EXPECT_EQ(ReadPatientRecord(*archive, number).failure(), ArchiveFailure::BadRecordNumber);
        EXPECT_EQ(WritePatientRecord(*archive, number, Card("X")).failure(), ArchiveFailure::BadRecordNumber);
    }
    EXPECT_EQ(*PatientRecordCount(*archive), 1);
}

// The access chosen at opening holds for the life of the archive: a reader can neither add a
// record nor replace one that exists.
TEST(PatientArchive, ReadAccessCannotWrite) {
    TempFolder folder;
    AppendCard(folder.path(), "Uno");
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    EXPECT_FALSE(AppendPatientRecord(*archive, Card("Due")).ok());
    EXPECT_FALSE(WritePatientRecord(*archive, 1, Card("Due")).ok());
}

TEST(PatientArchive, ScanVisitsEveryWholeRecordInOrder) {
    TempFolder folder;
    // More records than one read run holds, plus a partial tail.
    for (int i = 1; i <= 150; ++i) AppendCard(folder.path(), "Paziente " + std::to_string(i));
    // Four bytes after record 150, too few for a record, which the scan must pass over without a
    // visit and without an error.
    WriteBytes(folder / "Pazienti.pro", ReadBytes(folder / "Pazienti.pro") + "tail");
    std::vector<std::string> seen;
    const ArchiveStatus status = ScanPatientArchive(folder.path(), [&](std::int32_t number, const TSchedaPaziente& card) {
        // Checked before the name is stored, so the expected number is one more than the names
        // seen so far: the first visit finds 0 and expects 1.
        EXPECT_EQ(number, static_cast<std::int32_t>(seen.size()) + 1);
        seen.push_back(card.Text(PatientField::Paziente));
        return true;
    });
    ASSERT_TRUE(status.ok());
    ASSERT_EQ(seen.size(), 150u);
    EXPECT_EQ(seen.front(), "Paziente 1");
    EXPECT_EQ(seen.back(), "Paziente 150");
}

TEST(PatientArchive, ScanStopsWhenAsked) {
    TempFolder folder;
    for (int i = 1; i <= 5; ++i) AppendCard(folder.path(), "P" + std::to_string(i));
    int visits = 0;
    // The visitor's result says whether to go on. It is true for 1 and 2 and false for 3, so
    // record 3 is still visited and 4 is not. A scan stopped this way counts as a success, not a
    // failure.
    ASSERT_TRUE(ScanPatientArchive(folder.path(), [&](std::int32_t number, const TSchedaPaziente&) {
                    ++visits;
                    return number < 3;
                }).ok());
    EXPECT_EQ(visits, 3);
}

// Signed cards 1 .. count straight into the file, then a partial tail; yields the file's bytes.
std::string WriteSignedCards(const std::filesystem::path& folder, std::int32_t count) {
    std::string bytes;
    for (std::int32_t i = 0; i < count; ++i) {
        // Cards are numbered from 0 and records from 1, so record n holds StationCard(0, n - 1).
        // The visitors below rebuild the expected card from that rule.
        const TSchedaPaziente card = test::StationCard(0, i);
        bytes.append(card.Bytes().data(), card.Bytes().size());
    }
    WriteBytes(folder / "Pazienti.pro", bytes + "tail");
    // Holds the whole records without the tail, so a caller can cut record n out at (n - 1) *
    // 4436.
    return bytes;
}

// Threads of this process where the system lists them (Linux). A joined thread may linger in
// the list for a moment after the join.
std::optional<std::ptrdiff_t> RunningThreads() {
    // The directory has one entry for each thread of the process, so counting entries counts
    // threads.
    const std::filesystem::path tasks = "/proc/self/task";
    std::error_code error;
    // Without that directory there is nothing to count, and callers get an empty value instead of
    // a number.
    if (!std::filesystem::is_directory(tasks, error)) return std::nullopt;
    return std::distance(std::filesystem::directory_iterator(tasks), std::filesystem::directory_iterator());
}

// Waits for the thread count to return to the one taken before the scan, asking up to 200 times
// with 5 ms between, about a second in all. Where threads cannot be listed both sides are empty
// and compare equal, so the check passes at once and proves nothing there.
bool BackTo(std::optional<std::ptrdiff_t> threads) {
    for (int attempt = 0; attempt < 200 && RunningThreads() != threads; ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return RunningThreads() == threads;
}

// Another station saves at once: the scan left no lock behind.
bool SavesAtOnce(const std::filesystem::path& folder, std::int32_t number, const std::string& name) {
    // With a wait of zero the opening does not sit out a lock that is about to be released: if the
    // scan left one, this fails straight away.
    auto writer = PatientArchive::Open(folder, ArchiveAccess::Write, std::chrono::milliseconds(0));
    if (!writer) return false;
    const bool written = WritePatientRecord(*writer, number, Card(name)).ok();
    // The close stands first so that it runs even when the write failed; with the operands
    // swapped, a failed write would skip it.
    return ClosePatientArchive(*writer).ok() && written;
}

// Taken from the same functions and record size as the library's layout rather than written as
// numbers, so the edge cases below move along if the block or hand-off size changes.
constexpr std::int32_t kRecordsPerBlock = RecordsPerBlock(PatientLayout::kSize);
constexpr std::int32_t kRecordsPerHandOff = RecordsPerHandOff(PatientLayout::kSize);
// Several hand-offs of records to the visitor, more than the ring of runs read ahead holds,
// and a partial last one.
constexpr std::int32_t kLongArchive = 5 * kRecordsPerHandOff + 100;
// Division rounded up, so a partly filled last block counts too: kRecordsPerBlock + 1 records make
// 2 blocks, while exactly kRecordsPerBlock make 1.
constexpr std::int32_t kLongArchiveBlocks = (kLongArchive + kRecordsPerBlock - 1) / kRecordsPerBlock;

TEST(PatientArchive, ScanOfAnySizeVisitsEachRecordOnceInOrderWithItsBytes) {
    // The sizes sit on the edges: no record, one, exactly a block, exactly a hand-off, one record
    // more, and several hand-offs with a partial last one.
    for (const std::int32_t count :
         {0, 1, kRecordsPerBlock, kRecordsPerHandOff, kRecordsPerHandOff + 1, kLongArchive}) {
        TempFolder folder;
        const std::string bytes = WriteSignedCards(folder.path(), count);
        // The weight may change how the scan does its work, but not what the visitor sees, so both
        // weights must pass the same checks on the same file.
        for (const VisitWeight weight : {VisitWeight::Light, VisitWeight::Heavy}) {
            std::int32_t visited = 0;
            const auto visit = [&](std::int32_t number, const TSchedaPaziente& card) {
                EXPECT_EQ(number, visited + 1) << count << " records";
                // Widened before the multiplication, so the offset is computed in std::size_t.
                // Record 3 gives 2 * 4436 = 8872.
                const auto offset = static_cast<std::size_t>(number - 1) * 4436;
                // Compares the raw record rather than single fields, so a shift by even one byte
                // shows up.
                EXPECT_EQ(std::string_view(card.Bytes().data(), 4436), std::string_view(bytes).substr(offset, 4436))
                    << "record " << number << " of " << count;
                ++visited;
                return true;
            };
            EXPECT_TRUE(ScanPatientArchive(folder.path(), visit, weight).ok()) << count << " records";
            // The checks inside the visitor cannot notice visits that never happen; this one
            // catches a scan that ends early, and covers the empty file, where the visitor must
            // not run.
            EXPECT_EQ(visited, count);
        }
    }
}

// Besides the number of visits, this watches how much of the file was read, since a reader working
// ahead could go on to the end long after the visitor has had enough.
TEST(PatientArchive, ScanStopsWhereVisitSaysAndTheReaderStopsSoonAfter) {
    struct Case {
        std::int32_t count;
        std::int32_t stopAt;
        bool readsWholeFile;
    };
    // The cases stop at the first record, part way, inside the second hand-off and at the very
    // last record. Stopping at the last one is the only case that needs the whole file read.
    for (const Case& c :
         {Case{150, 1, false}, Case{150, 100, false}, Case{150, 150, true}, Case{kLongArchive, 1, false},
          Case{kLongArchive, kRecordsPerHandOff + kRecordsPerHandOff / 3, false},
          Case{kLongArchive, kLongArchive, true}}) {
        TempFolder folder;
        WriteSignedCards(folder.path(), c.count);
        const auto threads = RunningThreads();
        std::int32_t visited = 0;
        // Counting starts after the file is written and the threads are counted, so that the reads
        // belong to the scan alone.
        file_faults::Count();
        const ArchiveStatus status =
            ScanPatientArchive(folder.path(), [&](std::int32_t number, const TSchedaPaziente&) {
                EXPECT_EQ(number, ++visited);
                return number < c.stopAt;
            });
        // Taken before Disarm and before SavesAtOnce, which opens the archive again and could add
        // reads of its own.
        const int reads = file_faults::Reached(file_faults::Step::Read);
        file_faults::Disarm();
        const std::string where = "stop at " + std::to_string(c.stopAt) + " of " + std::to_string(c.count);
        EXPECT_TRUE(status.ok()) << where;
        EXPECT_EQ(visited, c.stopAt) << where;
        // Counts whole records only: the four bytes of tail are not expected to cost a further
        // read.
        const int blocks = (c.count + kRecordsPerBlock - 1) / kRecordsPerBlock;
        // How far the reader gets ahead before it notices the stop depends on timing, so no exact
        // count is asked for: an early stop must merely leave some block unread, and a full scan
        // must read each block.
        EXPECT_EQ(reads == blocks, c.readsWholeFile) << where << ": " << reads << " blocks read of " << blocks;
        EXPECT_TRUE(SavesAtOnce(folder.path(), 1, "Dopo")) << where;
        EXPECT_TRUE(BackTo(threads)) << where;
    }
}

// A failing read does not discard what came before it: the visitor still gets those records, in
// order, and only then does the scan return the failure.
TEST(PatientArchive, ScanVisitsTheBlocksReadBeforeAFailingReadAndReportsIt) {
    struct Case {
        std::int32_t count;
        int failingRead;
    };
    // A failing first block, one within a hand-off, the first of the second hand-off, the last.
    constexpr int kBlocksPerHandOff = kRecordsPerHandOff / kRecordsPerBlock;
    for (const Case& c : {Case{150, 1}, Case{150, 2}, Case{kLongArchive, 1}, Case{kLongArchive, 3},
                          Case{kLongArchive, kBlocksPerHandOff + 1}, Case{kLongArchive, kLongArchiveBlocks}}) {
        for (const VisitWeight weight : {VisitWeight::Light, VisitWeight::Heavy}) {
            TempFolder folder;
            WriteSignedCards(folder.path(), c.count);
            const auto threads = RunningThreads();
            std::int32_t visited = 0;
            // Armed after the cards are written, so that the number counts the reads of this scan:
            // 3 lets two blocks through and fails the third.
            file_faults::Arm(file_faults::Step::Read, c.failingRead);
            const auto visit = [&](std::int32_t number, const TSchedaPaziente& card) {
                EXPECT_EQ(number, ++visited);
                EXPECT_EQ(card, test::StationCard(0, number - 1));
                return true;
            };
            const ArchiveStatus status = ScanPatientArchive(folder.path(), visit, weight);
            // Comes before SavesAtOnce, whose own use of the file must not run with the fault
            // still armed.
            file_faults::Disarm();
            const std::string where = "read " + std::to_string(c.failingRead) + " of " + std::to_string(c.count) +
                                      " records" + (weight == VisitWeight::Heavy ? ", heavy visits" : "");
            // ASSERT, because the failure kind asked for in the next check exists only when the
            // scan did not succeed.
            ASSERT_FALSE(status.ok()) << where;
            EXPECT_EQ(status.failure(), ArchiveFailure::Read) << where;
            // The blocks before the failing one are full, so the count is exact: failing at read 1
            // gives no visit, at read 3 gives 2 * kRecordsPerBlock.
            EXPECT_EQ(visited, (c.failingRead - 1) * kRecordsPerBlock) << where;
            EXPECT_TRUE(SavesAtOnce(folder.path(), 1, "Dopo")) << where;
            EXPECT_TRUE(BackTo(threads)) << where;
        }
    }
}

// A type of its own, so that EXPECT_THROW accepts only the exception thrown by the visitor and not
// some other one raised inside the scan.
struct VisitFailed : std::exception {};

// The exception has to travel out of the scan to its caller, but only after the reading thread is
// stopped and the locks are released; otherwise later saves would find the archive busy.
TEST(PatientArchive, AnExceptionOfVisitLeavesNoLockAndNoThreadBehind) {
    struct Case {
        std::int32_t count;
        std::int32_t throwAt;
    };
    // Thrown in a short archive, at the first record while most of a long file is still unread,
    // and in the third hand-off, when reading ahead is well under way.
    for (const Case& c : {Case{150, 70}, Case{kLongArchive, 1}, Case{kLongArchive, 2 * kRecordsPerHandOff + 5}}) {
        TempFolder folder;
        WriteSignedCards(folder.path(), c.count);
        const auto threads = RunningThreads();
        const std::string where = "thrown at " + std::to_string(c.throwAt) + " of " + std::to_string(c.count);
        EXPECT_THROW((void)ScanPatientArchive(folder.path(),
                                              [&](std::int32_t number, const TSchedaPaziente&) {
                                                  if (number == c.throwAt) throw VisitFailed();
                                                  return true;
                                              }),
                     VisitFailed)
            << where;
        EXPECT_TRUE(BackTo(threads)) << where;
        // Replaces the last record under a new name, so that the scan that follows also proves
        // that the archive can be written and read to its end.
        EXPECT_TRUE(SavesAtOnce(folder.path(), c.count, "Ultima")) << where;
        std::int32_t visited = 0;
        std::string last;
        EXPECT_TRUE(ScanPatientArchive(folder.path(),
                                       [&](std::int32_t, const TSchedaPaziente& card) {
                                           ++visited;
                                           last = card.Text(PatientField::Paziente);
                                           return true;
                                       })
                        .ok())
            << where;
        EXPECT_EQ(visited, c.count) << where;
        EXPECT_EQ(last, "Ultima") << where;
    }
}

// Goes beyond a lock freed at the end: a scan of several hand-offs must give way to writers while
// it is still running.
TEST(PatientArchive, ALongScanLetsASaveInWhileItVisits) {
    TempFolder folder;
    WriteSignedCards(folder.path(), kLongArchive);
    std::int32_t visited = 0;
    ASSERT_TRUE(ScanPatientArchive(folder.path(), [&](std::int32_t number, const TSchedaPaziente&) {
                    ++visited;
                    // True for the first record of each hand-off: 1, kRecordsPerHandOff + 1, 2 *
                    // kRecordsPerHandOff + 1 and so on, so the saves are spread over the whole
                    // scan.
                    if (number % kRecordsPerHandOff == 1) {
                        // The reading thread may be copying a block; a whole-scan lock would never let go.
                        auto writer =
                            PatientArchive::Open(folder.path(), ArchiveAccess::Write, std::chrono::seconds(2));
                        EXPECT_TRUE(writer.ok()) << "during the visit of " << number;
                        // EXPECT with a separate test, since ASSERT cannot be used in a lambda
                        // that returns bool and the writer must not be touched when the opening
                        // failed.
                        if (writer) {
                            EXPECT_TRUE(WritePatientRecord(*writer, number, Card("Salvata")).ok());
                            EXPECT_TRUE(ClosePatientArchive(*writer).ok());
                        }
                    }
                    return true;
                }).ok());
    EXPECT_EQ(visited, kLongArchive);
}

// Each gathered record: its number, and whether its bytes are those the file was written with.
using Gathered = std::vector<std::pair<std::int32_t, bool>>;

// A gathering scan can split the file between two threads, so the visitor writes only to the
// Gathered it is handed and captures throwAt by value. The last function joins two parts by
// putting the later one behind the earlier, which is what keeps file order. With the default
// throwAt of 0 nothing is thrown, because record numbers start at 1.
ArchiveStatus GatherCards(const std::filesystem::path& folder, Gathered& gathered, std::int32_t throwAt = 0) {
    return PatientArchive::ScanGathering(
        folder, gathered,
        [throwAt](Gathered& into, std::int32_t number, const TSchedaPaziente& card) {
            if (number == throwAt) throw VisitFailed();
            into.emplace_back(number, card == test::StationCard(0, number - 1));
        },
        [](Gathered& into, Gathered&& later) { into.insert(into.end(), later.begin(), later.end()); });
}

// Whether gathered holds records 1 .. count, each once, in file order, with their bytes.
bool FirstRecordsInOrder(const Gathered& gathered, std::int32_t count) {
    // Has to come first: it rules out missing and surplus records and keeps the indexing below
    // within bounds.
    if (gathered.size() != static_cast<std::size_t>(count)) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        // Entry i must be record i + 1 with matching bytes, so one comparison finds a gap, a
        // repeat, a swap or a damaged card.
        if (gathered[static_cast<std::size_t>(i)] != std::pair{i + 1, true}) return false;
    }
    return true;
}

// Around the edges where a scan starts a second thread, and halves of an odd and an even number
// of blocks.
TEST(PatientArchive, AGatheringScanOfAnySizeGathersEachRecordOnceInFileOrder) {
    for (const std::int32_t count : {0, 1, kRecordsPerBlock, kRecordsPerHandOff, kRecordsPerHandOff + 1,
                                     6 * kRecordsPerBlock, kLongArchive}) {
        TempFolder folder;
        WriteSignedCards(folder.path(), count);
        const auto threads = RunningThreads();
        Gathered gathered;
        EXPECT_TRUE(GatherCards(folder.path(), gathered).ok()) << count << " records";
        EXPECT_TRUE(FirstRecordsInOrder(gathered, count)) << count << " records, " << gathered.size() << " gathered";
        EXPECT_TRUE(BackTo(threads)) << count << " records";
    }
}

// Whichever of the two halves reaches the failing read first, what is gathered is the records
// before a failure, in order, never a later half without the one before it.
TEST(PatientArchive, AGatheringScanThatFailsToReadKeepsOnlyTheRecordsBeforeTheFailure) {
    // The number counts reads of both threads together, so which block fails varies from run to
    // run. That is why the checks below describe the shape of the result instead of an exact
    // count.
    for (const int failingRead : {1, 2, 3, kLongArchiveBlocks / 2 + 1, kLongArchiveBlocks}) {
        TempFolder folder;
        WriteSignedCards(folder.path(), kLongArchive);
        const auto threads = RunningThreads();
        Gathered gathered;
        file_faults::Arm(file_faults::Step::Read, failingRead);
        const ArchiveStatus status = GatherCards(folder.path(), gathered);
        file_faults::Disarm();
        const std::string where = "read " + std::to_string(failingRead) + ", " + std::to_string(gathered.size()) +
                                  " gathered";
        ASSERT_FALSE(status.ok()) << where;
        EXPECT_EQ(status.failure(), ArchiveFailure::Read) << where;
        EXPECT_LT(gathered.size(), static_cast<std::size_t>(kLongArchive)) << where;
        // Records are kept by whole blocks. The partly filled last block could appear only if all
        // blocks before it did, and then nothing would have failed.
        EXPECT_EQ(gathered.size() % kRecordsPerBlock, 0u) << where;
        EXPECT_TRUE(FirstRecordsInOrder(gathered, static_cast<std::int32_t>(gathered.size()))) << where;
        EXPECT_TRUE(SavesAtOnce(folder.path(), 1, "Dopo")) << where;
        EXPECT_TRUE(BackTo(threads)) << where;
    }
}

TEST(PatientArchive, AnExceptionOfAGatheringVisitLeavesNoLockAndNoThreadBehind) {
    // In a short archive, in the first half and in the second half of a long one.
    for (const auto& [count, throwAt] : {std::pair{150, 70}, std::pair{kLongArchive, 5},
                                         std::pair{kLongArchive, kLongArchive - 5}}) {
        TempFolder folder;
        WriteSignedCards(folder.path(), count);
        const auto threads = RunningThreads();
        Gathered gathered;
        const std::string where = "thrown at " + std::to_string(throwAt) + " of " + std::to_string(count);
        // Only the exception is checked, not the contents of gathered, for which nothing is
        // promised here after a throw.
        EXPECT_THROW((void)GatherCards(folder.path(), gathered, throwAt), VisitFailed) << where;
        EXPECT_TRUE(BackTo(threads)) << where;
        EXPECT_TRUE(SavesAtOnce(folder.path(), count, "Ultima")) << where;
    }
}

// A scan that reads on another thread needs an opening with a lock state of its own, and one that
// cannot drift to a different file if the name is reused meanwhile.
TEST(NativeFile, ASecondOpeningHasLocksOfItsOwnAndStaysOnTheSameFile) {
    TempFolder folder;
    WriteBytes(folder / "archivio", "primo");
    std::optional<NativeFile> file = NativeFile::Open(folder / "archivio", NativeFile::Mode::OpenOrCreate);
    ASSERT_TRUE(file);
    std::optional<NativeFile> again = file->ReopenForReading();
    ASSERT_TRUE(again);
    // Both openings are in this process, yet the exclusive lock of one keeps the other out. Were
    // locks owned by the process, the second request would succeed and the tests here could not
    // imitate two stations.
    ASSERT_EQ(file->TryLock(NativeFile::LockKind::Exclusive), NativeFile::LockOutcome::Taken);
    EXPECT_EQ(again->TryLock(NativeFile::LockKind::Shared), NativeFile::LockOutcome::HeldElsewhere);
    ASSERT_TRUE(file->Unlock());
    // The same request as before now succeeds, so the refusal came from the lock and not from the
    // second opening itself.
    EXPECT_EQ(again->TryLock(NativeFile::LockKind::Shared), NativeFile::LockOutcome::Taken);

    // Another file now under the name (Windows puts none over a file held open): the second
    // opening still reads the first.
#if !defined(_WIN32)
    WriteBytes(folder / "nuovo", "altro");
    // Renaming over a name does not disturb files already open on POSIX systems: the name now
    // leads to "altro", while both openings keep the old file.
    ASSERT_TRUE(ReplaceFileByRename(folder / "nuovo", folder / "archivio"));
#endif
    // Both texts have five characters, so a read of five bytes would succeed on either file and
    // only the content tells which one was read.
    std::string bytes(5, '\0');
    ASSERT_TRUE(again->ReadAt(0, bytes));
    EXPECT_EQ(bytes, "primo");
    EXPECT_TRUE(again->Close());
    EXPECT_TRUE(file->Close());
}

TEST(PatientArchive, ExclusiveHolderMakesOthersFailAfterTheWait) {
    TempFolder folder;
    auto holder = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
    ASSERT_TRUE(holder.ok());
    using std::chrono::milliseconds;
    // A wait of 50 ms keeps the test short; the holder does not let go in that time, so both kinds
    // of access must end with Lock rather than Open.
    EXPECT_EQ(PatientArchive::Open(folder.path(), ArchiveAccess::Read, milliseconds(50)).failure(), ArchiveFailure::Lock);
    EXPECT_EQ(PatientArchive::Open(folder.path(), ArchiveAccess::Write, milliseconds(50)).failure(), ArchiveFailure::Lock);
    ASSERT_TRUE(ClosePatientArchive(*holder).ok());
    // The same request that failed above now succeeds, which shows that closing releases the lock.
    EXPECT_TRUE(PatientArchive::Open(folder.path(), ArchiveAccess::Write, milliseconds(50)).ok());
}

TEST(PatientArchive, ReadersShareButKeepWritersOut) {
    TempFolder folder;
    auto first = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    ASSERT_TRUE(first.ok());
    using std::chrono::milliseconds;
    // This second reader is a temporary and is gone at the end of the statement, so the writer on
    // the next line is kept out by the first reader alone.
    EXPECT_TRUE(PatientArchive::Open(folder.path(), ArchiveAccess::Read, milliseconds(50)).ok());
    EXPECT_EQ(PatientArchive::Open(folder.path(), ArchiveAccess::Write, milliseconds(50)).failure(), ArchiveFailure::Lock);
}

TEST(PatientArchive, AScanHoldsNoLockWhileItVisits) {
    TempFolder folder;
    for (int i = 1; i <= 150; ++i) AppendCard(folder.path(), "Paziente " + std::to_string(i));
    std::vector<std::string> seen;
    ASSERT_TRUE(ScanPatientArchive(folder.path(), [&](std::int32_t number, const TSchedaPaziente& card) {
                    seen.push_back(card.Text(PatientField::Paziente));
                    // True at records 1, 71 and 141. Each time the last record, 150, is saved
                    // anew, under a name that tells which visit saved it.
                    if (number % 70 == 1) {
                        // Another station saves at once, without waiting.
                        auto writer = PatientArchive::Open(folder.path(), ArchiveAccess::Write, std::chrono::milliseconds(0));
                        EXPECT_TRUE(writer.ok()) << "during the visit of " << number;
                        if (writer) {
                            EXPECT_TRUE(WritePatientRecord(*writer, 150, Card("Salvata " + std::to_string(number))));
                            EXPECT_TRUE(ClosePatientArchive(*writer).ok());
                        }
                    }
                    return true;
                }).ok());
    ASSERT_EQ(seen.size(), 150u);
    // Only the start of the name is checked: depending on how far blocks were copied ahead, the
    // last visit may see the save made at 1, 71 or 141.
    EXPECT_TRUE(seen.back().starts_with("Salvata")) << "a later block is copied after a save made meanwhile";
}

// Without this order a steady stream of readers, each joining the shared lock before the last one
// leaves, could keep a save waiting for as long as they come.
TEST(PatientArchive, AWaitingWriterGoesBeforeReadersThatCome) {
    TempFolder folder;
    AppendCard(folder.path(), "Rossi Mario");
    auto reader = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    ASSERT_TRUE(reader.ok());
    // The writer needs its own thread because its opening blocks while the first reader is open.
    // Its 30 seconds are far longer than the loop below should need, so it is still waiting when
    // the loop looks.
    std::thread writer([&] {
        auto archive = PatientArchive::Open(folder.path(), ArchiveAccess::Write, std::chrono::seconds(30));
        EXPECT_TRUE(archive.ok());
        if (archive) {
            EXPECT_TRUE(WritePatientRecord(*archive, 1, Card("Neri Paola")).ok());
        }
    });
    // Once the writer waits, a reader that comes is kept out instead of joining the first.
    bool keptOut = false;
    for (int attempt = 0; attempt < 3000 && !keptOut; ++attempt) {
        // Until the writer waits, this opening succeeds and is dropped at the end of the round. A
        // Lock failure is the signal: the first reader alone would not keep another reader out.
        auto late = PatientArchive::Open(folder.path(), ArchiveAccess::Read, std::chrono::milliseconds(0));
        keptOut = !late.ok() && late.failure() == ArchiveFailure::Lock;
        if (!keptOut) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(keptOut);
    // Must come before the join: the writer cannot get its lock while this reader is open, and
    // joining first would just sit out its wait.
    ASSERT_TRUE(ClosePatientArchive(*reader).ok());
    writer.join();
    // Opened after the join, when the writer's thread has ended and its archive with it, so the
    // new name must be there.
    auto after = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    ASSERT_TRUE(after.ok());
    EXPECT_EQ(ReadPatientRecord(*after, 1)->Text(PatientField::Paziente), "Neri Paola");
}

// The archive file is created on demand, but its folder is not. A scan reports the same Open
// failure as a plain opening instead of passing for a scan of nothing.
TEST(PatientArchive, MissingFolderFailsToOpen) {
    TempFolder folder;
    EXPECT_EQ(OpenPatientArchive(folder / "missing", ArchiveAccess::Read).failure(), ArchiveFailure::Open);
    EXPECT_EQ(ScanPatientArchive(folder / "missing", [](std::int32_t, const TSchedaPaziente&) { return true; }).failure(),
              ArchiveFailure::Open);
}

TEST(PatientArchive, ReadOnlyFolderCannotCreateTheArchive) {
    if (!test::kReadOnlyFolderRefusesNewFiles)
        GTEST_SKIP() << "Windows ignores the read-only attribute of folders; only the rights on a share refuse new files";
    TempFolder folder;
    // Read access has to create the missing file, so a folder that takes no new files makes even a
    // reader fail.
    EXPECT_TRUE(test::RunInReadOnlyFolder(folder.path(), [&] {
        return OpenPatientArchive(folder.path(), ArchiveAccess::Read).failure() == ArchiveFailure::Open;
    }));
}

// Read access opens the file in a way that also needs the right to write, so a write-protected
// archive is refused at opening and not at the first save. ReadExisting is the access that gets by
// without that right.
TEST(PatientArchive, ArchiveTheStationMayNotWriteCannotBeReadEither) {
    TempFolder folder;
    AppendCard(folder.path(), "Uno");  // an existing file that the station may not write
    std::filesystem::permissions(folder / "Pazienti.pro", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    EXPECT_TRUE(test::RunInReadOnlyFolder(folder.path(), [&] {
        return OpenPatientArchive(folder.path(), ArchiveAccess::Read).failure() == ArchiveFailure::Open;
    }));
}

TEST(PatientArchive, FailedAppendReportsWriteAndKeepsTheFile) {
    if (!test::kRefusalStopsOpenFiles)
        GTEST_SKIP() << "Windows has no file size limit, and wine does not enforce byte-range locks on writes: "
                        "nothing here makes a write through an open archive fail";
    TempFolder folder;
    AppendCard(folder.path(), "Uno");
    const std::string before = ReadBytes(folder / "Pazienti.pro");
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
    ASSERT_TRUE(archive.ok());
    {
        // The limit leaves room for record 1 and 100 bytes more, so the second record can be
        // written only in part. The refusal lasts for this block and is lifted before the file is
        // read again.
        test::WriteRefusal diskFull(folder / "Pazienti.pro", 4436 + 100);
        EXPECT_EQ(AppendPatientRecord(*archive, Card("Due")).failure(), ArchiveFailure::Write);
    }
    (void)ClosePatientArchive(*archive);
    const std::string after = ReadBytes(folder / "Pazienti.pro");
    // Only the first 4436 bytes are compared, because the failed append may have left up to 100
    // bytes behind them. Such a remainder is a partial tail, which is why the count below is still
    // 1.
    EXPECT_EQ(after.substr(0, 4436), before);
    auto reread = OpenPatientArchive(folder.path(), ArchiveAccess::Read);
    EXPECT_EQ(*PatientRecordCount(*reread), 1);
}

// One level below the patient archive: Append takes raw bytes and may be given several records in
// one run.
TEST(RecordFile, AppendOfSeveralRecordsGoesOverAPartialTailAtOnce) {
    TempFolder folder;
    AppendCard(folder.path(), "Uno");
    WriteBytes(folder / "Pazienti.pro", ReadBytes(folder / "Pazienti.pro") + std::string(1000, 'Z'));
    std::string run;
    for (const std::string name : {"Due", "Tre", "Quattro"}) {
        const TSchedaPaziente card = Card(name);
        run.append(card.Bytes().begin(), card.Bytes().end());
    }
    auto file = RecordFile::Open(folder / "Pazienti.pro", TSchedaPaziente::kSize, ArchiveAccess::Write);
    ASSERT_TRUE(file.ok());
    // The result is the number of the first record added, not the last: the run of three becomes
    // records 2, 3 and 4.
    EXPECT_EQ(*file->Append(run), 2);
    // One byte short of three records, 13307 instead of 13308. It must be refused as a whole,
    // since a part of it would leave the file out of step; the size check below shows that nothing
    // was added.
    EXPECT_EQ(file->Append(std::string_view(run).substr(1)).failure(), ArchiveFailure::Write) << "not whole records";
    ASSERT_TRUE(file->Close().ok());
    const std::string bytes = ReadBytes(folder / "Pazienti.pro");
    ASSERT_EQ(bytes.size(), 4u * 4436);
    EXPECT_EQ(bytes.substr(4436), run);
}

// An archive found empty while a restore exchanges the folder may be one opened in the moment
// between the old archive leaving and the restored one arriving: a save waits rather than
// write into a file the restored one replaces.
TEST(RecordFile, ASaveWaitsOutAnEmptyArchiveWhileARestoreExchangesTheFolder) {
    TempFolder folder;
    const TSchedaPaziente card = Card("Uno");
    WriteBytes(folder / "Pazienti.pro", "");
    // The journal's presence in the folder is what marks an exchange as under way, and an empty
    // archive beside it is the doubtful case.
    WriteBytes(folder / std::string(kRestoreJournalName), "Brevano ripristino 1\n");
    using std::chrono::milliseconds;
    // Reported as Lock once the 200 ms are over, the same failure as an archive held by another
    // station, so the user is told to try again shortly.
    EXPECT_EQ(RecordFile::Open(folder / "Pazienti.pro", TSchedaPaziente::kSize, ArchiveAccess::Write, milliseconds(200))
                  .failure(),
              ArchiveFailure::Lock);
    EXPECT_EQ(ReadBytes(folder / "Pazienti.pro"), "");
    EXPECT_TRUE(RecordFile::Open(folder / "Pazienti.pro", TSchedaPaziente::kSize, ArchiveAccess::Read).ok())
        << "reading takes nothing away";

    // A save into an archive that holds records goes on: the restore would have held its lock.
    const TSchedaPaziente stored = Card("Due");
    WriteBytes(folder / "Pazienti.pro", std::string(stored.Bytes().begin(), stored.Bytes().end()));
    {
        auto file = RecordFile::Open(folder / "Pazienti.pro", TSchedaPaziente::kSize, ArchiveAccess::Write,
                                     milliseconds(200));
        ASSERT_TRUE(file.ok());
        // The journal is still in the folder, yet the save goes through: only the two signs
        // together, journal and empty archive, hold it back. The stored card is record 1, so this
        // one is 2.
        EXPECT_EQ(*file->Append(card.Bytes()), 2);
    }

    // Once the exchange is over, an empty archive takes saves again.
    WriteBytes(folder / "Pazienti.pro", "");
    // The archive was emptied again just before, so removing the journal is the one difference
    // from the opening that failed at the start.
    std::filesystem::remove(folder / std::string(kRestoreJournalName));
    auto file = RecordFile::Open(folder / "Pazienti.pro", TSchedaPaziente::kSize, ArchiveAccess::Write,
                                 milliseconds(200));
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(*file->Append(card.Bytes()), 1);
}

// ReadExisting differs from Read in both directions: it does not create a missing archive, and it
// accepts a file that the station may not write.
TEST(RecordFile, ReadExistingLooksIntoAWriteProtectedFileAndCreatesNothing) {
    TempFolder folder;
    EXPECT_EQ(RecordFile::Open(folder / "Pazienti.pro", 4436, ArchiveAccess::ReadExisting).failure(),
              ArchiveFailure::Open);
    EXPECT_FALSE(std::filesystem::exists(folder / "Pazienti.pro"));

    AppendCard(folder.path(), "Uno");
    std::filesystem::permissions(folder / "Pazienti.pro", std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    EXPECT_TRUE(test::RunInReadOnlyFolder(folder.path(), [&] {
        auto file = RecordFile::Open(folder / "Pazienti.pro", 4436, ArchiveAccess::ReadExisting);
        // Results are tested before they are dereferenced, and a failed step returns false, since
        // ASSERT cannot be used in a lambda that returns bool.
        if (!file.ok() || !file->Count().ok() || *file->Count() != 1) return false;
        const TSchedaPaziente card = Card("Due");
        // The opening succeeds but saving does not: the append must fail with Write, and the close
        // must still report success.
        return file->Append(card.Bytes()).failure() == ArchiveFailure::Write && file->Close().ok();
    }));
}

TEST(CertificateArchive, StoresCardsOf1975Bytes) {
    TempFolder folder;
    TSchedaCertificato card;
    // One character more than the field keeps: 251 go in and the scan below expects 250, so
    // overlong text is cut and not refused.
    card.SetText(CertificateField::StudioDent, std::string(251, 'S'));
    // The blanks around the name are there to be lost: the scan expects "Verdi Luca" without them.
    card.SetText(CertificateField::Paziente, "  Verdi Luca  ");
    card.SetFlag(CertificateField::Completato, true);
    {
        auto archive = OpenCertificateArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        EXPECT_EQ(*AppendCertificateRecord(*archive, card), 1);
        EXPECT_EQ(*AppendCertificateRecord(*archive, card), 2);
        ASSERT_TRUE(CloseCertificateArchive(*archive).ok());
    }
    const std::string bytes = ReadBytes(folder / "Certificati.pro");
    ASSERT_EQ(bytes.size(), 2u * 1975);
    // Record 2 starts at 1975, so this looks at bytes 3947 to 3949, the last three of the file,
    // and pins down the end of the layout as well as its length.
    EXPECT_EQ(bytes.substr(1975 + 1972, 3), "\x02\x53\xEC");
    int scanned = 0;
    ASSERT_TRUE(ScanCertificateArchive(folder.path(), [&](std::int32_t, const TSchedaCertificato& read) {
                    ++scanned;
                    EXPECT_EQ(read.Text(CertificateField::StudioDent), std::string(250, 'S'));
                    EXPECT_EQ(read.Text(CertificateField::Paziente), "Verdi Luca");
                    return true;
                }).ok());
    EXPECT_EQ(scanned, 2);
}

// Waiting helps only against a lock, so that failure alone has a text advising to try again. The
// other seven share the general message about access.
TEST(ArchiveFailureMessage, OnlyALockNotHadInTimeSaysTheArchiveIsBusy) {
    using enum ArchiveFailure;
    for (const ArchiveFailure failure : {Open, BadRecordNumber, Seek, Read, Write, Sync, Close}) {
        EXPECT_EQ(ArchiveFailureMessage(failure), ArchiveAccessMessage) << static_cast<int>(failure);
    }
    // The accented letter is given as its two UTF-8 bytes, so the expected text does not depend on
    // how the source file is encoded.
    EXPECT_EQ(ArchiveFailureMessage(Lock),
              "Attenzione: l'archivio \xC3\xA8 in uso da un'altra postazione. Riprovare tra qualche istante.");
}

// Each break is a line feed followed by a carriage return, the reverse of the usual Windows order,
// and there are two in a row. Reordering them would change the message and fail here.
TEST(ArchiveAccessMessage, HasItsExactLineBreaks) {
    EXPECT_EQ(ArchiveAccessMessage,
              "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i "
              "privilegi di scrittura nella cartella di installazione del programma.");
}

}  // namespace
}  // namespace brevano
