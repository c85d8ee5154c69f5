#pragma once

#include "platform/db/memory_table.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace finance {

// Which date the card-control list's period applies to.
enum class TDataFiltroControleCartao { dfTransacao, dfVencimento, dfLiquidacao };

// The filter of the card-control list. An NSU that is not blank replaces every other
// condition.
struct TFiltroControleCartao {
    TDataFiltroControleCartao CampoData = TDataFiltroControleCartao::dfTransacao;
    QDate Inicio;      // invalid: none
    QDate Fim;         // invalid: none; the whole day is included
    QString Situacao;  // "A", "L", "C" or empty (all)
    QString Tipo;      // "D", "C" or empty (all)
    QString Cartao;    // card description or empty (all)
    QString NSU;
};

inline const QString kMsgPeriodoInvertidoCartao =
    QString::fromUtf8("A data final deve ser maior ou igual à data inicial.");

// EArgumentException kMsgPeriodoInvertidoCartao when, without an NSU, the start is after the
// end.
void ValidarFiltroControleCartao(const TFiltroControleCartao& Filtro);

// The rows of VWVENDACARTAO for the filter, every value bound: an NSU of at most 30 characters
// alone (a longer one finds nothing), else situation, card type, the period over the chosen
// date (from the start day to before the day after the end) and the card.
void ConsultarControleCartao(platform::db::MemoryTable& Destino,
                             const TFiltroControleCartao& Filtro, const QString& Definicao = {});

// The descriptions of every card, by description (the list's card filter).
QStringList ListarDescricoesCartoes(const QString& Definicao = {});

}  // namespace finance
