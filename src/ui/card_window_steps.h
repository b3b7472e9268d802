// What the two card windows (patients and certificates) do alike with their archive: read the
// card's number from its position label, report an unreachable archive, move through it, save,
// and ask before a step drops what was typed.
#pragma once

#include <QLabel>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/archive_result.h"
#include "core/card_save_rules.h"
#include "core/card_messages.h"
#include "core/record_card_actions.h"
#include "ui/card_edits.h"
#include "ui/host.h"
#include "ui/qt_text.h"

namespace brevano {

// Whether a step may replace the card.
enum class CardLeave {
    Stay,           // the person cancelled, or the save they asked for was refused
    Go,             // nothing was typed, or the person drops it
    GoAfterSaving,  // the edits were saved first: what was read before may be stale
};

// Asks before a step would drop the card's edits; save() stores the card as its command does
// and says whether it did.
template <typename Save>
CardLeave AskBeforeLeaving(Host& host, QWidget* window, const CardEdits& edits, Save save) {
    if (!edits.Modified()) return CardLeave::Go;
    switch (host.AskSaveChanges(window, ToQString(card_messages::kSaveChanges))) {
        case SaveAnswer::Save: return save() ? CardLeave::GoAfterSaving : CardLeave::Stay;
        case SaveAnswer::Discard: return CardLeave::Go;
        case SaveAnswer::Cancel: return CardLeave::Stay;
    }
    return CardLeave::Stay;
}

// The card's record number; nothing for a card not yet stored.
// Asks each doubt in turn, defaulting to No; on a No the cursor goes back to the field in
// doubt and the save stops.
template <typename Field, typename FocusField>
bool ConfirmDoubts(Host& host, QWidget* window, const std::vector<ValueDoubt<Field>>& doubts, FocusField focus) {
    for (const ValueDoubt<Field>& doubt : doubts) {
        if (!host.AskYesNo(window, ToQString(doubt.question), QuestionDefault::No)) {
            focus(doubt.field);
            return false;
        }
    }
    return true;
}

inline std::optional<std::int32_t> CardPosition(const QLabel& lblPosizione) {
    bool isNumber = false;
    const int n = TrimBlanks(lblPosizione.text()).toInt(&isNumber);
    if (!isNumber || n < 1) return std::nullopt;
    return n;
}

inline void ShowArchiveFailure(Host& host, QWidget* window, ArchiveFailure failure) {
    host.ShowError(window, ToQString(ArchiveFailureMessage(failure)));
}

// Hands the record numbered n, once the card may be left, to show; a record read before the
// card was saved is read again, for the save may have written that very record.
template <typename Layout>
void ShowOnceLeft(Host& host, QWidget* window, CardLeave leave, const FixedRecord<Layout>& record, std::int32_t n,
                  const std::function<void(const FixedRecord<Layout>&, int)>& show) {
    switch (leave) {
        case CardLeave::Stay: return;
        case CardLeave::Go: return show(record, n);
        case CardLeave::GoAfterSaving: {
            const ArchiveResult<FixedRecord<Layout>> again = ReadCard<Layout>(host.ProgramFolder(), n);
            if (!again) return ShowArchiveFailure(host, window, again.failure());
            return show(*again, n);
        }
    }
}

// Stays, says the archive is empty (emptying the position when the plan says so), or, once
// mayLeave() lets the card go, hands the record and its number to show.
template <typename Layout, typename MayLeave>
void NavigateCardWindow(Host& host, QWidget* window, QLabel& lblPosizione, CardMove move, MayLeave mayLeave,
                        const std::function<void(const FixedRecord<Layout>&, int)>& show) {
    const ArchiveResult<CardNavigation<Layout>> result =
        NavigateArchive<Layout>(host.ProgramFolder(), move, CardPosition(lblPosizione));
    if (!result) return ShowArchiveFailure(host, window, result.failure());
    switch (result->step.kind) {
        case NavigationStep::Kind::Stay: return;
        case NavigationStep::Kind::EmptyArchive:
            if (result->step.emptiesPosition) lblPosizione.clear();
            return host.ShowInformation(window, ToQString(card_messages::kEmptyArchive));
        case NavigationStep::Kind::ShowRecord:
            return ShowOnceLeft<Layout>(host, window, mayLeave(), result->record, result->step.record, show);
    }
}

// What a list window hands to a card window: let through once the card may be left. A list may
// hand over several records for one choice; the question comes with the first, and its answer
// holds for the rest.
template <typename Layout>
class LeavingForList {
public:
    LeavingForList(Host& host, QWidget* window, std::function<CardLeave()> mayLeave,
                   std::function<void(const FixedRecord<Layout>&, int)> show)
        : host_(host), window_(window), mayLeave_(std::move(mayLeave)), show_(std::move(show)) {}

    void Hand(const FixedRecord<Layout>& record, int n) {
        if (!leave_) leave_ = mayLeave_();
        // After a save, only the first record is read again: the rest come from the same reading.
        const CardLeave leave = *leave_;
        if (leave == CardLeave::GoAfterSaving) leave_ = CardLeave::Go;
        ShowOnceLeft<Layout>(host_, window_, leave, record, n, show_);
    }

private:
    Host& host_;
    QWidget* window_;
    std::function<CardLeave()> mayLeave_;
    std::function<void(const FixedRecord<Layout>&, int)> show_;
    std::optional<CardLeave> leave_;
};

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
        if (!host.AskYesNo(window, ToQString(card_messages::kChangedElsewhere), QuestionDefault::No)) {
            host.ShowInformation(window, ToQString(card_messages::kOtherVersionKept));
            return false;
        }
        shown = overwrite->stored;
    }
}

}  // namespace card_window_detail

// Stores the card over record `position` (shown as `shown`), or as a new record when it has
// none; then hands what was stored and its number to show, and says so. false, after its
// message, when nothing was stored.
template <typename Layout, typename ShowRecord>
bool SaveCardWindow(Host& host, QWidget* window, std::optional<std::int32_t> position,
                    const FixedRecord<Layout>& shown, const FixedRecord<Layout>& card, ShowRecord show) {
    if (!position) {
        const ArchiveResult<std::int32_t> appended = AppendCard<Layout>(host.ProgramFolder(), card);
        if (!appended) {
            ShowArchiveFailure(host, window, appended.failure());
            return false;
        }
        show(card, *appended);  // what was stored: trimmed, cut, letters the code page lacks replaced
        host.ShowInformation(window, ToQString(card_messages::kInserted));
        return true;
    }
    if (!card_window_detail::OverwriteAfterAsking<Layout>(host, window, *position, shown, card)) return false;
    show(card, *position);
    host.ShowInformation(window, ToQString(card_messages::kUpdated));
    return true;
}

}  // namespace brevano
