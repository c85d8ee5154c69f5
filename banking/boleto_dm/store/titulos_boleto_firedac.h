#pragma once

#include <QDate>

#include "framework/startup/store/dtm_conn.h"

namespace banking {

// The customers offered by the slip emission, by name, on a query of their own.
framework::TConsultaComConexao AbrirClientesBoleto();

// The open receivables of the slip emission (the receivables view), by code. TipoData picks
// the period's column: 0 registration, 1 issue, 2 due date (anything else raises "Selecione o
// tipo de data."). The period applies only when both dates are given and takes the whole end
// day; a Cliente above 0 keeps that customer's titles.
framework::TConsultaComConexao AbrirTitulosEmAberto(int TipoData, int Cliente, const QDate& Inicio,
                                                    const QDate& Fim);

}  // namespace banking
