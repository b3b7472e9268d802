// What the two card windows (patients and certificates) do alike with their archive: read the
// card's number from its position label, report an unreachable archive, move through it.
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

}  // namespace brevano
