// A station in the several-stations and crash tests: appends or rewrites signed cards, or
// scans checking that every card it sees is whole.
//   archive_worker append FOLDER STATION COUNT
//   archive_worker scan FOLDER ROUNDS
//   archive_worker scan-until FOLDER STARTED STOP     scans until the file STOP exists; makes the
//                                                     file STARTED once its first scan is under way
//   archive_worker rewrite FOLDER STATION FIRST RECORDS COUNT
//                                 writes cards STATION-0 .. STATION-(COUNT-1) in turn over
//                                 records FIRST .. FIRST+RECORDS-1; COUNT 0 goes on until killed
//   archive_worker append-acked FOLDER STATION ACKS   appends until killed
//   archive_worker rewrite-acked FOLDER STATION FIRST RECORDS ACKS
// The acked forms write "number station index held" to the file ACKS after each action that
// reported success, as a person sees the success message only after the save; held is the
// steady clock (nanoseconds, the same for every process) read while the archive was held.
//   archive_worker save FOLDER ARCHIVE NUMBER FIELD TEXT
//                                 shows record NUMBER of ARCHIVE ("Pazienti.pro" or
//                                 "Certificati.pro"), sets the field named FIELD to TEXT and
//                                 saves it as a card window does
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "core/program_arguments.h"
#include "core/record_card_actions.h"
#include "core/utf8_path.h"
#include "station_card.h"

using namespace brevano;

namespace {

// Exit statuses: 2 + the failure of the first action that failed.
int FailureStatus(ArchiveFailure failure) { return 2 + static_cast<int>(failure); }
constexpr int kTornCard = 20;
constexpr int kUsage = 1;
constexpr int kChangedMeanwhile = 21;  // a save found the record changed since it was shown

class Acks {
public:
    explicit Acks(const std::string& path) : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "ab")) {}
    ~Acks() {
        if (file_) std::fclose(file_);
    }
    Acks(const Acks&) = delete;
    Acks& operator=(const Acks&) = delete;

    // One line, handed to the system at once: a kill loses at most the line being written.
    void Say(std::int32_t number, int station, int index, std::int64_t heldAt) const {
        if (!file_) return;
        std::fprintf(file_, "%d %d %d %lld\n", static_cast<int>(number), station, index, static_cast<long long>(heldAt));
        std::fflush(file_);
    }

private:
    std::FILE* file_;
};

void Touch(const std::string& path) {
    if (std::FILE* file = std::fopen(path.c_str(), "ab")) std::fclose(file);
}

ArchiveResult<std::int32_t> Save(const std::filesystem::path& folder, std::optional<std::int32_t> number,
                                 const TSchedaPaziente& card, std::int64_t& heldAt) {
    auto archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    if (!archive) return archive.failure();
    const ArchiveResult<std::int32_t> saved =
        number ? (WritePatientRecord(*archive, *number, card) ? ArchiveResult<std::int32_t>(*number)
                                                              : ArchiveResult<std::int32_t>(ArchiveFailure::Write))
               : AppendPatientRecord(*archive, card);
    heldAt = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                 .count();
    const ArchiveStatus closed = ClosePatientArchive(*archive);
    if (!saved) return saved;
    if (!closed) return closed.failure();
    return saved;
}

int Append(const std::filesystem::path& folder, int station, int count, const Acks& acks) {
    for (int i = 0; count == 0 || i < count; ++i) {
        std::int64_t heldAt = 0;
        const ArchiveResult<std::int32_t> saved = Save(folder, std::nullopt, test::StationCard(station, i), heldAt);
        if (!saved) return FailureStatus(saved.failure());
        acks.Say(*saved, station, i, heldAt);
    }
    return 0;
}

int Rewrite(const std::filesystem::path& folder, int station, int first, int records, int count, const Acks& acks) {
    for (int i = 0; count == 0 || i < count; ++i) {
        const std::int32_t number = first + i % records;
        std::int64_t heldAt = 0;
        const ArchiveResult<std::int32_t> saved = Save(folder, number, test::StationCard(station, i), heldAt);
        if (!saved) return FailureStatus(saved.failure());
        acks.Say(number, station, i, heldAt);
    }
    return 0;
}

// Scans rounds times, or until stop exists when rounds is 0.
int Scan(const std::filesystem::path& folder, int rounds, const std::string& started, const std::string& stop) {
    const auto goOn = [&](int round) { return rounds == 0 ? !std::filesystem::exists(PathFromUtf8(stop)) : round < rounds; };
    for (int round = 0; goOn(round); ++round) {
        bool whole = true;
        const ArchiveStatus status = ScanPatientArchive(folder, [&](std::int32_t number, const TSchedaPaziente& card) {
            if (round == 0 && number == 1 && !started.empty()) Touch(started);
            whole = test::IsWholeStationCard(card);
            return whole;
        });
        if (!status) return FailureStatus(status.failure());
        if (!whole) return kTornCard;
    }
    return 0;
}

template <typename Layout>
int Save(const std::filesystem::path& folder, std::int32_t number, const std::string& fieldName,
         const std::string& text) {
    const auto field = FieldByName<Layout>(fieldName);
    if (!field) return kUsage;
    auto archive = RecordArchive<Layout>::Open(folder, ArchiveAccess::Read);
    if (!archive) return FailureStatus(archive.failure());
    const auto shown = archive->Read(number);
    if (!shown) return FailureStatus(shown.failure());
    if (const ArchiveStatus closed = archive->Close(); !closed) return FailureStatus(closed.failure());
    FixedRecord<Layout> card = *shown;
    card.SetText(*field, text);
    const auto overwrite = OverwriteCardIfUnchanged<Layout>(folder, number, *shown, card);
    if (!overwrite) return FailureStatus(overwrite.failure());
    return overwrite->written ? 0 : kChangedMeanwhile;
}

int SaveIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    const std::string& archive = arguments[3];
    const std::int32_t number = std::stoi(arguments[4]);
    if (archive == PatientLayout::kFileName) return Save<PatientLayout>(folder, number, arguments[5], arguments[6]);
    if (archive == CertificateLayout::kFileName)
        return Save<CertificateLayout>(folder, number, arguments[5], arguments[6]);
    return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> a = ProgramArguments(argc, argv);
    if (a.size() < 4) return kUsage;
    const std::string& mode = a[1];
    const std::filesystem::path folder = PathFromUtf8(a[2]);
    const auto number = [&](std::size_t i) { return std::stoi(a[i]); };
    if (mode == "append" && a.size() == 5) return Append(folder, number(3), number(4), Acks(""));
    if (mode == "append-acked" && a.size() == 5) return Append(folder, number(3), 0, Acks(a[4]));
    if (mode == "rewrite" && a.size() == 7) return Rewrite(folder, number(3), number(4), number(5), number(6), Acks(""));
    if (mode == "rewrite-acked" && a.size() == 7)
        return Rewrite(folder, number(3), number(4), number(5), 0, Acks(a[6]));
    if (mode == "save" && a.size() == 7) return SaveIn(folder, a);
    if (mode == "scan" && a.size() == 4) return Scan(folder, number(3), "", "");
    if (mode == "scan-until" && a.size() == 5) return Scan(folder, 0, a[3], a[4]);
    return kUsage;
}
