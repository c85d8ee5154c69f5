#pragma once

#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace platform::db {
class Connection;
}

namespace finance {

// The filter of the receivables list as the panel holds it.
struct TFiltroTitulosReceber {
    int Situacao = 0;  // 0 "Todas", 1 "Abertas", 2 "Liquidadas", 3 "Vencidas", 4 "Canceladas"
    int TipoData = 0;  // 0 cadastro, 1 emissão, 2 vencimento, 3 pagamento
    QDate Inicio;
    QDate Fim;
    int Cliente = 0;
    QString ClienteTexto;  // the customer as the filter shows it, for the description
    int Natureza = 0;
    int TipoDocumento = 0;
    QString Documento;
};

inline const QString kMsgPeriodoInvalidoReceber =
    QString::fromUtf8("Informe as duas datas em ordem crescente ou deixe ambas em branco.");

// The condition over VWCONTAR, its named values (no typed text reaches the statement) and the
// description the list shows above the grid. "Vencidas" counts the titles due today; the
// period only with both dates, both days included. EArgumentException
// kMsgPeriodoInvalidoReceber for one date alone or the start after the end.
QString MontarCondicaoTitulosReceber(const TFiltroTitulosReceber& Filtro, const QDate& Hoje,
                                     QVariantMap& Parametros, QString& Descricao);

// The calculated columns of the list for every row (added when missing): calc_VlrJuros,
// calc_VlrDescontos, calc_VlrTotal (empty for a cancelled title) and calc_Parcela ("01/03").
void CalcularListaTitulosReceber(platform::db::MemoryTable& Lista);

// The customers of the list's "Cliente" filter, by name: CLI_IDCLIENTE, CLI_RAZAOSOCIAL,
// SITUACAO ("ATIVO", "INATIVO", "NEGATIVADO"), CLI_CNPJCPF and ENDERECO (street, number,
// district, city and state as one line).
void CarregarClientesFiltroReceber(platform::db::Connection& Conexao,
                                   platform::db::MemoryTable& Destino);

}  // namespace finance
