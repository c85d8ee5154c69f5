#pragma once

#include <QString>

namespace invoicing {

// The NF-e emission data module of backoffice (component name "NFEletronica"), created
// after the login, first of the three session modules. Creating it has no effect; the main
// window configures it later, once its emission components exist.
class TNFEletronica {
public:
    static inline const QString kNomeComponente = QStringLiteral("NFEletronica");
    TNFEletronica();
    ~TNFEletronica();
    TNFEletronica(const TNFEletronica&) = delete;
    TNFEletronica& operator=(const TNFEletronica&) = delete;
};

}  // namespace invoicing
