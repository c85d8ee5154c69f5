#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QString>

namespace transport {

// What earlier authorised or closed manifests (and the carriers' vehicles) say of a plate: the
// UF and the tare of the newest such manifest with both, the UF of the carrier's vehicle of that
// plate replacing it. True when a UF was found. The plate is compared as it is given with each
// stored plate trimmed, without "-" and in upper case.
bool DadosVeiculoMDFe(const QString& Placa, QString& UF, platform::base::Currency& Tara,
                      const QString& Definicao = framework::kDefinicaoConexao);
// The driver's name in the newest authorised or closed manifest that names it; empty without.
QString NomeCondutorMDFe(const QString& CPF,
                         const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace transport
