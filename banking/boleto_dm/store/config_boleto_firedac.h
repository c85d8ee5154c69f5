#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include "framework/startup/store/dtm_conn.h"

namespace platform::db {
class MemoryTable;
}

namespace banking {

// The nineteen data columns of TB_CONFIG_BOLETO in the order every read, insert, guard and
// list of values read at opening uses.
inline const QString kColunasConfigBoleto = QStringLiteral(
    "ID_BANCO, AGENCIA, AGENCIA_DIGITO, CONTA, CONTA_DIGITO, CODIGO_CEDENTE, CONVENIO, "
    "PERCENTUAL_MULTA, PERCENTUAL_JUROS, CARTEIRA, LOCAL_DE_PAGAMENTO, MENSAGEM, INSTRUCAO1, "
    "INSTRUCAO2, DIR_ARQ_RETORNO, DIR_ARQ_REMESSA, MODALIDADE, LAYOUT_CNAB, ESPECIE");

inline const QString kConfigBoletoAlterada =
    QStringLiteral("A configuração foi alterada em outra sessão. Abra a configuração novamente.");
// The row held by another session (a remittance being registered, another save).
inline const QString kConfigBoletoEmUso = QStringLiteral(
    "A configuração de boleto está em uso em outra estação. Aguarde e grave novamente.");

QStringList ColunasConfigBoleto();

// The configuration row (ID 1) open on a connection of its own, which goes with the query;
// empty when the row does not exist yet.
framework::TConsultaComConexao AbrirConfiguracaoBoleto(
    const QString& definicao = framework::kDefinicaoConexao);

// Writes the row from the current record of Dados (the nineteen columns as fields of the same
// names): an insert of ID 1, or an update guarded by the values read when editing began
// (ValoresOriginais, in column order) that must touch exactly one row. One "nowait"
// transaction on a connection of its own; any failure rolls back and goes on unchanged, a
// guard that finds the row changed raises kConfigBoletoAlterada.
void GravarConfiguracaoBoleto(const platform::db::MemoryTable& Dados, bool Inclusao,
                              const QVariantList& ValoresOriginais,
                              const QString& definicao = framework::kDefinicaoConexao);

}  // namespace banking
