// Which record the four navigation commands show, from the record count and the card's
// position; the archive is not touched here.
#pragma once

#include <cstdint>
#include <optional>

namespace brevano {

enum class CardMove { First, Previous, Next, Last };

struct NavigationStep {
    enum class Kind {
        Stay,          // nothing happens, no message
        ShowRecord,    // show record number `record`
        EmptyArchive,  // the archive holds no card: say so
    };
    Kind kind = Kind::Stay;
    std::int32_t record = 0;
    bool emptiesPosition = false;  // with EmptyArchive: the position label is emptied too
};

// position is absent for a card not (yet) in the archive.
NavigationStep PlanNavigation(CardMove move, std::int32_t count, std::optional<std::int32_t> position);

}  // namespace brevano
