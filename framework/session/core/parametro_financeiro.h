#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace framework {

// The user's defaults for settling titles in the finance module.
struct TParametroFinanceiro {
    int Natureza = 0;
    QString JuroTipo;
    QString JuroTipoTaxa;
    platform::base::Currency JuroValor;
    QString DescTipo;
    platform::base::Currency DescValor;
    QString Historico;
    bool Fixa = false;
    platform::base::Currency VlrMaxDesconto;
};

}  // namespace framework
