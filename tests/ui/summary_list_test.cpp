#include "ui/summary_list.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QStyledItemDelegate>

namespace brevano {
namespace {

std::vector<std::string> Texts(const LineList& lines) { return {lines.begin(), lines.end()}; }

// The sorted order: bytes compared with only a to z folded to capitals, a line before its
// longer copies, lines equal when folded in the order given; differences at any position,
// also far beyond the first few characters every line shares.
TEST(SummaryLines, ASortedListOrdersByTextWithOnlyAToZFoldedAndEqualLinesAsGiven) {
    const std::string shared(40, 'X');
    SummaryLines model;
    model.Reset(
        {
            "ROSSI MARIO",
            "rossi",
            "Rossi mario",                // equal to the first when folded: after it, as given
            "ROSSI_MARIO",                // '_' comes after the capitals
            "ROSSI \xC3\x80",             // bytes of accented letters after every ASCII byte
            "ROSSI [",                    // '[' between the capitals and '_'
            shared + "B",
            shared + "a",
            shared,
            "",
            "rossi",
        },
        true);

    EXPECT_EQ(Texts(model.Lines()), (std::vector<std::string>{
                                 "",
                                 "rossi",
                                 "rossi",
                                 "ROSSI MARIO",
                                 "Rossi mario",
                                 "ROSSI [",
                                 "ROSSI \xC3\x80",
                                 "ROSSI_MARIO",
                                 shared,
                                 shared + "a",
                                 shared + "B",
                             }));
}

// Only a to z fold: the characters next to them keep their places.
TEST(SummaryLines, TheCharactersBesideTheLettersDoNotFold) {
    SummaryLines model;
    model.Reset({"{", "`", "z", "@", "[", "A", "a", "Z"}, true);
    EXPECT_EQ(Texts(model.Lines()), (std::vector<std::string>{"@", "A", "a", "z", "Z", "[", "`", "{"}));
}

TEST(SummaryLines, AnUnsortedListKeepsTheOrderGiven) {
    SummaryLines model;
    model.Reset({"b", "A", "a"}, false);
    EXPECT_EQ(Texts(model.Lines()), (std::vector<std::string>{"b", "A", "a"}));
}

// Lines scroll sideways: an item is as wide as the longest line in characters, however many
// bytes its letters take.
TEST(SummaryLines, ItemsAreAsWideAsTheLongestLineInCharacters) {
    const int advance = QFontMetrics(SummaryLineFont()).horizontalAdvance(u'M');
    std::string letters;
    for (int i = 0; i < 300; ++i) letters += "\xC3\xA0";  // à: 600 bytes, 300 characters
    SummaryLines model;
    const auto itemWidth = [&] { return model.data(model.index(0), Qt::SizeHintRole).toSize().width(); };

    model.Reset({std::string(400, 'a'), letters, "b"}, true);
    EXPECT_EQ(itemWidth(), 400 * advance + 8);
    model.Reset({"b", letters + std::string(100, 'x')}, false);
    EXPECT_EQ(itemWidth(), 400 * advance + 8);
}

// A list paints its lines as the style's own item painting does, pixel for pixel: plain and
// accented letters, the euro sign, a blank line, a selected line with its colours, and a line
// with a character the list's font lacks, left to the style to find another font for.
TEST(SummaryList, PaintsItsLinesAsTheStyleDoes) {
    SummaryList list;
    list.resize(500, 200);
    list.SetLines({"ROSSI MARIO            Data nascita: 01/02/1970", "Citt\xC3\xA0 d'Is\xC3\xA8 \xE2\x82\xAC 12,50",
                   "", "selezionata", "\xE4\xB8\xAD \xE6\x96\x87"},
                  false);
    list.Select(3);
    list.show();
    const QImage painted = list.grab().toImage();
    list.setItemDelegate(new QStyledItemDelegate(&list));
    const QImage byStyle = list.grab().toImage();
    ASSERT_EQ(painted.size(), byStyle.size());
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) differing += painted.pixel(x, y) != byStyle.pixel(x, y);
    }
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace brevano
