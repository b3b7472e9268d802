/*
 * Builds a sample program folder and reads folders back as maps from relative name to contents, so
 * that two folders compare with ==. FillProgramFolder writes data next to files that are not data,
 * and DataTreeOf drops the latter again by name, which gives the tree expected of a restore into
 * an empty folder. The two go together: a new top-level data item in the filler also needs its
 * name in the filter.
 */
#include "backup_fixture.h"

#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "core/station_card.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano::test {

Tree TreeOf(const std::filesystem::path& folder) {
    Tree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = PathToUtf8(entry.path().lexically_relative(folder).generic_u8string());
        if (entry.is_directory()) {
            // The slash keeps an empty folder apart from an empty file, as "Paziente_2/" and
            // "Documenti_Allegati/vuoto.txt" both map to "".
            tree[name + "/"] = "";
        } else {
            tree[name] = ReadBytes(entry.path());
        }
    }
    return tree;
}

Tree DataTreeOf(const std::filesystem::path& programFolder) {
    Tree tree;
    for (const auto& [name, bytes] : TreeOf(programFolder)) {
        // Without a slash find gives npos and substr the whole name, so a file such as Talmiro.ini
        // is its own top.
        const std::string top = name.substr(0, name.find('/'));
        const bool data = top == "Pazienti.pro" || top == "Certificati.pro" || top == "Talmiro.ini" ||
                          top == "unins000.dll" || top == "Documenti_Allegati" || top == "Paziente_1" ||
                          top == "Paziente_2";
        // The top name alone would let Documenti_Allegati/ecg.pdf.tmp-99-3-0 through.
        if (data && name.find(".tmp-") == std::string::npos) tree[name] = bytes;
    }
    return tree;
}

std::string SampleBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        // Bits 16 to 23 are used because the lowest bits of such a generator repeat after a short
        // cycle. The unsigned arithmetic wraps, so a seed gives the same bytes on every run.
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

void FillProgramFolder(const std::filesystem::path& folder, int variant) {
    {
        auto patients = OpenPatientArchive(folder, ArchiveAccess::Write);
        for (int i = 0; i < 3 + variant; ++i) (void)AppendPatientRecord(*patients, StationCard(variant, i));
        (void)ClosePatientArchive(*patients);
    }
    {
        auto certificates = OpenCertificateArchive(folder, ArchiveAccess::Write);
        TSchedaCertificato card;
        card.SetText(CertificateField::Paziente, "Rossi Mario " + std::to_string(variant));
        card.SetFlag(CertificateField::Completato, true);
        (void)AppendCertificateRecord(*certificates, card);
        (void)CloseCertificateArchive(*certificates);
    }
    WriteBytes(folder / "Talmiro.ini", "[Modulo Privacy]\r\nStudio Medico=Studio " + std::to_string(variant) + "\r\n");
    WriteBytes(folder / "unins000.dll", "[Accesso]\r\nValore=hash" + std::to_string(variant) + "\r\n");
    std::filesystem::create_directories(folder / "Documenti_Allegati");
    WriteBytes(folder / "Documenti_Allegati" / "ecg.pdf", SampleBytes(70000 + variant, 1 + variant));
    // The literal is split before the d, which is a hex digit and would otherwise be taken into
    // the \xB3 escape.
    WriteBytes(folder / "Documenti_Allegati" / PathFromUtf8("referto \xC5\x81\xC3\xB3" "d\xC5\xBA.txt"), "referto");
    WriteBytes(folder / "Documenti_Allegati" / "vuoto.txt", "");
    std::filesystem::create_directories(folder / "Paziente_1" / "Esami 2026");
    WriteBytes(folder / "Paziente_1" / "Esami 2026" / "rx.jpg", SampleBytes(5000, 7 + variant));
    std::filesystem::create_directories(folder / "Paziente_2");
    // Not data: the program, the guide, an export, temporaries of unfinished replacements.
    WriteBytes(folder / "brevano", "program");
    WriteBytes(folder / "Guida.pdf", "guide");
    WriteBytes(folder / "Pazienti.xls", "export");
    WriteBytes(folder / "Pazienti.pro.tmp-12-0-1", "half a card");
    WriteBytes(folder / "Documenti_Allegati" / "ecg.pdf.tmp-99-3-0", "half a scan");
}

}  // namespace brevano::test
