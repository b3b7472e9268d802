/*
 * Turns a navigation command into a step, counting records from 1 to count; a card without a
 * position goes to record 1 on Previous and Next alike.
 */
#include "core/card_navigation.h"

namespace brevano {

NavigationStep PlanNavigation(CardMove move, std::int32_t count, std::optional<std::int32_t> position) {
    using Kind = NavigationStep::Kind;
    // Comes first so that First and Last below have a record to show.
    if (count <= 0) return {Kind::EmptyArchive, 0, move == CardMove::Next};
    const auto show = [](std::int32_t record) { return NavigationStep{Kind::ShowRecord, record, false}; };
    switch (move) {
        case CardMove::First: return show(1);
        case CardMove::Last: return show(count);
        case CardMove::Previous:
            if (!position) return show(1);
            // At either end the default step, Stay, leaves the card alone.
            return *position > 1 ? show(*position - 1) : NavigationStep{};
        case CardMove::Next:
            if (!position) return show(1);
            return *position < count ? show(*position + 1) : NavigationStep{};
    }
    return {};
}

}  // namespace brevano
