// What the two card windows (patients and certificates) do alike with their archive: read the
// card's number from its position label, report an unreachable archive, move through it, save.
#pragma once

#include <QLabel>
#include <cstdint>
#include <optional>

#include "core/archive_result.h"
#include "core/card_messages.h"
#include "core/record_card_actions.h"
#include "ui/host.h"
#include "ui/qt_text.h"

namespace brevano {

// The card's record number; nothing for a card not yet stored.
inline std::optional<std::int32_t> CardPosition(const QLabel& lblPosizione) {
    bool isNumber = false;
    const int n = TrimBlanks(lblPosizione.text()).toInt(&isNumber);
    if (!isNumber || n < 1) return std::nullopt;
    return n;
}

inline void ShowArchiveFailure(Host& host, QWidget* window, ArchiveFailure failure) {
    host.ShowError(window, ToQString(ArchiveFailureMessage(failure)));
}

// Stays, says the archive is empty (emptying the position when the plan says so), or hands the
// record and its number to show.
template <typename Layout, typename ShowRecord>
void NavigateCardWindow(Host& host, QWidget* window, QLabel& lblPosizione, CardMove move, ShowRecord show) {
    const ArchiveResult<CardNavigation<Layout>> result =
        NavigateArchive<Layout>(host.ProgramFolder(), move, CardPosition(lblPosizione));
    if (!result) return ShowArchiveFailure(host, window, result.failure());
    switch (result->step.kind) {
        case NavigationStep::Kind::Stay: return;
        case NavigationStep::Kind::EmptyArchive:
            if (result->step.emptiesPosition) lblPosizione.clear();
            return host.ShowInformation(window, ToQString(card_messages::kEmptyArchive));
        case NavigationStep::Kind::ShowRecord: return show(result->record, result->step.record);
    }
}

namespace card_window_detail {

// Overwrites record `position`, asking first when another station saved it after it was shown
// here (as `shown`). The question waits on a person, so it is asked with the archive closed; a
// Yes overwrites the version it asked about and no other, asking again should yet another
// station save meanwhile. false, after its message, when nothing was written.
template <typename Layout>
bool OverwriteAfterAsking(Host& host, QWidget* window, std::int32_t position, FixedRecord<Layout> shown,
                          const FixedRecord<Layout>& card) {
    for (;;) {
        const ArchiveResult<CardOverwrite<Layout>> overwrite =
            OverwriteCardIfUnchanged<Layout>(host.ProgramFolder(), position, shown, card);
        if (!overwrite) {
            ShowArchiveFailure(host, window, overwrite.failure());
            return false;
        }
        if (overwrite->written) return true;
        if (!host.AskYesNo(window, ToQString(card_messages::kChangedElsewhere))) {
            host.ShowInformation(window, ToQString(card_messages::kOtherVersionKept));
            return false;
        }
        shown = overwrite->stored;
    }
}

}  // namespace card_window_detail

// Stores the card over record `position` (shown as `shown`), or as a new record when it has
// none; then hands what was stored and its number to show, and says so.
template <typename Layout, typename ShowRecord>
void SaveCardWindow(Host& host, QWidget* window, std::optional<std::int32_t> position,
                    const FixedRecord<Layout>& shown, const FixedRecord<Layout>& card, ShowRecord show) {
    if (!position) {
        const ArchiveResult<std::int32_t> appended = AppendCard<Layout>(host.ProgramFolder(), card);
        if (!appended) return ShowArchiveFailure(host, window, appended.failure());
        show(card, *appended);  // what was stored: trimmed, cut, letters the code page lacks replaced
        return host.ShowInformation(window, ToQString(card_messages::kInserted));
    }
    if (!card_window_detail::OverwriteAfterAsking<Layout>(host, window, *position, shown, card)) return;
    show(card, *position);
    host.ShowInformation(window, ToQString(card_messages::kUpdated));
}

}  // namespace brevano
