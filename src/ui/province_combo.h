// The province field: a combo edit offering the 112 province codes, accepting typed text of
// at most two characters, trimmed and upper-cased while typing and on leaving.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace brevano {

const QStringList& ProvinceCodes();

class ProvinceCombo final : public QComboBox {
    Q_OBJECT
public:
    explicit ProvinceCombo(QWidget* parent = nullptr);
};

}  // namespace brevano
