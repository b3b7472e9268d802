// The JSON Lines reader of brevano-archive's append over any input, for both archives, with
// and without --cut. A line it takes is a card the card window would save; a card it takes
// without --cut needs nothing cut or changed and is the same card with --cut; and the dump of
// a card it takes is taken again as the very same bytes.
#include <stdio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/card_save_rules.h"
#include "core/certificate_record.h"
#include "core/patient_record.h"
#include "fuzz/fuzz_check.h"
#include "line_reader.h"
#include "record_json.h"
#include "record_line.h"

namespace brevano::tool {
namespace {

// Small, so that inputs the fuzzer makes also reach the refusal of long lines.
constexpr std::size_t kMaxLine = 1024;

template <typename Layout>
void CheckTaken(const CheckedRecord<Layout>& checked) {
    const FixedRecord<Layout>& record = checked.record;
    FUZZ_CHECK(FirstMissingField(record) == nullptr);
    FUZZ_CHECK(record.Flag(CardSaveRules<Layout>::kFlag).has_value());
    for (std::size_t i = 0; i < Layout::kFields.size(); ++i) {
        const auto length = static_cast<unsigned char>(record.FieldBytes(static_cast<typename Layout::Field>(i))[0]);
        FUZZ_CHECK(length <= Layout::kFields[i].capacity);
    }
}

template <typename Layout>
void CheckLine(std::string_view line) {
    const RecordLine<Layout> strict = RecordFromJsonLine<Layout>(line, ValueFit::Refuse);
    const RecordLine<Layout> cut = RecordFromJsonLine<Layout>(line, ValueFit::Cut);
    if (const auto* taken = std::get_if<CheckedRecord<Layout>>(&cut)) CheckTaken(*taken);
    const auto* taken = std::get_if<CheckedRecord<Layout>>(&strict);
    if (!taken) {
        FUZZ_CHECK(!std::get<std::string>(strict).empty());
        return;
    }
    CheckTaken(*taken);
    FUZZ_CHECK(taken->cutValues == 0 && taken->changedValues == 0);
    const auto* sameCut = std::get_if<CheckedRecord<Layout>>(&cut);
    FUZZ_CHECK(sameCut && sameCut->record == taken->record);

    const std::string dumped = RecordToJson(1, taken->record).dump();
    const RecordLine<Layout> again = RecordFromJsonLine<Layout>(dumped, ValueFit::Refuse);
    const auto* retaken = std::get_if<CheckedRecord<Layout>>(&again);
    FUZZ_CHECK(retaken && retaken->record == taken->record);
}

}  // namespace
}  // namespace brevano::tool

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano::tool;
    if (size == 0) return 0;  // fmemopen wants some bytes
    const std::unique_ptr<FILE, decltype(&fclose)> in(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"), &fclose);
    FUZZ_CHECK(in != nullptr);
    LineReader lines(in.get(), kMaxLine);
    std::string line;
    for (LineReader::Outcome outcome = lines.Next(line); outcome != LineReader::Outcome::End;
         outcome = lines.Next(line)) {
        FUZZ_CHECK(outcome != LineReader::Outcome::ReadError);
        if (outcome == LineReader::Outcome::TooLong) continue;
        FUZZ_CHECK(line.size() <= kMaxLine && line.find('\n') == std::string::npos);
        CheckLine<brevano::PatientLayout>(line);
        CheckLine<brevano::CertificateLayout>(line);
    }
    return 0;
}
