#pragma once

#include "platform/base/currency.h"
#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace finance {

enum class TSituacaoFiltroCheques { sfTodas, sfAbertas, sfLiquidadas, sfVencidas };
// Which date the period applies to (the positions of the list's "Datas :" choice).
enum class TDataFiltroCheques { dfCadastro, dfEmissao, dfVencimento };

// The filter of the received-cheque list.
struct TFiltroChequesRecebidos {
    TSituacaoFiltroCheques Situacao = TSituacaoFiltroCheques::sfTodas;
    TDataFiltroCheques CampoData = TDataFiltroCheques::dfCadastro;
    QDate Inicio;     // invalid: none
    QDate Fim;        // invalid: none; the whole day is included
    QDate Hoje;       // "Vencidas": open cheques good for this day or earlier
    int Cliente = 0;  // below 1: any
    QString Numero;
};

inline const QString kMsgPeriodoInvertidoCheques =
    QString::fromUtf8("A data inicial deve ser menor ou igual à data final.");
inline const QString kMsgCondicaoBuscaCheques =
    QString::fromUtf8("Informe ao menos uma condição de busca.");

// EArgumentException for a start after the end, or for "Todas" without a complete period, a
// customer or a number.
void ValidarFiltroCheques(const TFiltroChequesRecebidos& Filtro);

// The rows of VWCHQRECEBIDO for the filter, every value bound, with the calculated amounts: a
// number of at most 6 characters must match exactly (a longer one finds nothing).
void ConsultarChequesRecebidos(platform::db::MemoryTable& Destino,
                               const TFiltroChequesRecebidos& Filtro,
                               const QString& Definicao = {});

// What the settlement of the selected cheques receives: the open ones' codes in selection
// order and their sums as the list shows them (two decimals).
struct TSelecaoCheques {
    QVector<qint64> Codigos;
    platform::base::Currency Valor, Juros, Descontos, Total;
};
TSelecaoCheques SomarSelecaoCheques(const platform::db::MemoryTable& Lista,
                                    const QVector<int>& Posicoes);

}  // namespace finance
