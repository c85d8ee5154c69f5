#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

namespace platform::db {
class MemoryTable;
class Query;
}  // namespace platform::db

namespace banking {

class TFxBoleto;
class TFxBoletoFCClass;
class TFxTitulo;

// The value of a field of a record by its name (a configuration row, a receivable).
using TCamposRegistro = std::function<QVariant(const QString& campo)>;
TCamposRegistro CamposDe(const platform::db::Query& consulta);
TCamposRegistro CamposDe(const platform::db::MemoryTable& tabela);

inline const QString kConfiraEmpresaBoleto =
    QStringLiteral("Confira o cadastro da empresa e a configuração de boleto.");
// What follows it, naming what is missing.
inline const QString kFaltaEmpresaBoleto =
    QStringLiteral("Falta o cadastro da empresa (dados da empresa).");
inline const QString kFaltaConfiguracaoBoleto =
    QStringLiteral("A configuração de boleto ainda não foi salva em \"Configuração do Boleto\".");
inline const QString kFaltaCamposBoleto = QStringLiteral("Falta na configuração de boleto: %1.");

// Fills the component from the company row (TBEMPRESA 1) and the configuration row: the
// print component attached, the CNAB layout, the bank layout by its collection type's name,
// the folders as stored, the beneficiary (trimmed; branch, account and document through their
// setters) and the logo folder under the program's folder. A missing row
// (EInvalidOpException) or an unknown bank name (EFxBoleto) is refused before the component
// changes.
void ConfigurarBoleto(TFxBoleto& boleto, TFxBoletoFCClass& impressao, bool temConfig,
                      const TCamposRegistro& Config, const QString& pastaPrograma,
                      const QString& definicao = framework::kDefinicaoConexao);

// The interest of a slip: the configured percentage of the amount, charged per month after
// the due date (cjValorMensal from the due date); none keeps cjIsento and no date.
void AplicarJurosTitulo(TFxTitulo& titulo, platform::base::Currency percentualJuros,
                        platform::base::Currency valor);

// Appends the receivable as a slip title for printing (never for a remittance: its
// occurrence is toRemessaBaixar). A nosso número too long raises and leaves the title in the
// list.
TFxTitulo& AdicionarTituloEmissao(TFxBoleto& boleto, const TCamposRegistro& Dados,
                                  const TCamposRegistro& Config, platform::base::Currency Valor,
                                  bool EmLote);

}  // namespace banking
