#pragma once

#include <QString>

namespace banking {

// The bank-slip data module of backoffice (component name "Boleto"), created after the
// login, second of the three session modules. Creating it has no effect; its bank-slip
// component and configuration come with the bank-slip screens.
class TBoleto {
public:
    static inline const QString kNomeComponente = QStringLiteral("Boleto");
    TBoleto() = default;
    TBoleto(const TBoleto&) = delete;
    TBoleto& operator=(const TBoleto&) = delete;
};

}  // namespace banking
