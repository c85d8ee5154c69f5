#pragma once

#include "platform/base/erro.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace analytics {

// A period of the sales performance windows with nothing sold in it.
class EDesempenhoVendas : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kNenhumItemDesempenho =
    QString::fromUtf8("Nenhum item encontrado no período informado.");

// The month names of the month boxes, "Janeiro" to "Dezembro".
QStringList MesesDesempenho();

// The range of the month boxes: from the first moment of the start month to the end of the
// last day of the end month (an end before the start is kept as it is: nothing is in it).
struct TPeriodoDesempenho {
    QDateTime DataInicial;
    QDateTime DataFinal;
};
TPeriodoDesempenho PeriodoDesempenho(int MesInicial, int AnoInicial, int MesFinal, int AnoFinal);

// The first day of the month of a reference "yyyy/mm" (the year its first four characters,
// the month its sixth and seventh); invalid when the text is not one.
QDate MesDaReferencia(const QString& Referencia);
// The reference of a month: the year zero-padded to four digits, "/", the month to two.
QString ReferenciaDoMes(int Ano, int Mes);

// The charts' titles; a line break is "\n".
// "Vendas diárias período de dd/mm/yyyy à dd/mm/yyyy" and the product on the next line.
QString TituloVendasDiariasProduto(const QDate& Inicio, const QDate& Fim, const QString& Descricao);
// "Vendas por hora período de dd/mm/yyyy à dd/mm/yyyy" and the product on the next line.
QString TituloVendasHoraProduto(const QDate& Inicio, const QDate& Fim, const QString& Descricao);
// "Venda para o dia: dd/mm/yyyy" and the product on the next line.
QString TituloVendaDoDia(const QDate& Dia, const QString& Descricao);
// The title and, on the next line, "Período: dd/mm/yyyy à dd/mm/yyyy".
QString TituloComPeriodo(const QString& Titulo, const QDate& Inicio, const QDate& Fim);
// "Acumulado de Vendas por dia: <month name> de yyyy" (the month name in small letters).
QString TituloAcumuladoDoMes(const QDate& PrimeiroDia);
// "Acumulado de Vendas por hora: dd/mm/yyyy".
QString TituloAcumuladoDoDia(const QDate& Dia);

}  // namespace analytics
