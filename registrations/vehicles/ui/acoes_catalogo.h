#pragma once

#include <QString>

class QWidget;

namespace framework {
class TfraAcoesSeletor;
}

namespace registrations {

// The search, edit and add buttons of a vehicle catalogue field, their hints naming the
// catalogue ("marca", "modelo", "cor").
framework::TfraAcoesSeletor* NovasAcoesCatalogo(QWidget* Pai, const QString& Nome,
                                                const QString& Catalogo);

}  // namespace registrations
