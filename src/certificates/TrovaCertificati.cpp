/*
 * Adapts SearchWindow to the certificate archive: the base class gets the titles and filter
 * captions, Search turns the typed filters into lines, and OpenLine turns a chosen line back into
 * records for the card window.
 */
#include "certificates/TrovaCertificati.h"

#include "certificates/certificate_line.h"
#include "ui/window_look.h"

namespace brevano {

TfrmTrovaCertificati::TfrmTrovaCertificati(Host& host, QWidget* owner) : TfrmTrovaCertificati(host, nullptr, owner) {}

TfrmTrovaCertificati::TfrmTrovaCertificati(Host& host, CertificateCardTarget& card, QWidget* owner)
    : TfrmTrovaCertificati(host, &card, owner) {}

TfrmTrovaCertificati::TfrmTrovaCertificati(Host& host, CertificateCardTarget* card, QWidget* owner)
    : SearchWindow(host,
                   {QStringLiteral(" Trova certificati medici in archivio"),
                    QStringLiteral("Trova certificati medici in archivio"),
                    QStringLiteral("Certificati medici trovati in archivio"),
                    QStringLiteral("Riepilogo certificati medici"), false},
                   FilterCaptionsOf(kCertificateFilters), owner),
      card_(card) {
    setObjectName(QStringLiteral("frmTrovaCertificati"));
    ApplyWindowGradient(this, QColor(111, 158, 197));
}

ArchiveStatus TfrmTrovaCertificati::Search(const std::vector<std::string>& typed, std::size_t& activeFilters,
                                           LineList& lines) {
    const CertificateSearch search(typed);
    // Set before the archive is read, so the caller has the count also when the search fails.
    activeFilters = search.ActiveCount();
    return SearchCertificates(host_.ProgramFolder(), search, lines);
}

// Other modes, and a window made without an opener, load nothing. The record is found again by its
// text, so certificates with identical lines are all passed to the card in turn, and the last one
// stays.
void TfrmTrovaCertificati::OpenLine(std::string_view line, const QString& mode) {
    if (mode != QStringLiteral("certificati") || !card_) return;
    (void)ForEachRecordWithLine<CertificateLayout>(
        host_.ProgramFolder(), line, FormatCertificateLine,
        [&](const TSchedaCertificato& record, std::int32_t number) { card_->ShowCertificateRecord(record, number); });
}

}  // namespace brevano
