/*
 * Sets up an editable two-letter combo over one shared code list, which is split from its text at
 * the first call.
 */
#include "ui/province_combo.h"

#include <QLineEdit>

#include "ui/field_behaviour.h"

namespace brevano {

const QStringList& ProvinceCodes() {
    static const QStringList kCodes = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE "
        "FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD "
        "PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA "
        "VB VC VE VI VR VT VV").split(u' ');
    return kCodes;
}

ProvinceCombo::ProvinceCombo(QWidget* parent) : QComboBox(parent) {
    // Comes first: until the combo is editable it has no line edit and takes no completer.
    setEditable(true);
    addItems(ProvinceCodes());
    // Without this, Return would add the typed text to the list.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // what is typed stays as typed; the list only offers choices
    setMaxVisibleItems(12);
    lineEdit()->setMaxLength(2);
    // Adding items to an empty combo selects the first, so without this the field would start at
    // AG.
    setCurrentIndex(-1);
    FieldBehaviour& behaviour = FieldBehaviour::Of(this);
    behaviour.SetClearsListSelectionOnFocus();
    behaviour.SetRewriteOnChange(Rewrite::TrimThenUpper);
    behaviour.SetRewriteOnExit(Rewrite::TrimThenUpper);
}

}  // namespace brevano
