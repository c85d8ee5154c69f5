#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace analytics {

struct TPeriodoApuracaoPisCofins {
    QDate Inicio;
    QDate Fim;
    bool TotalPorDia = false;
    bool Monofasicos = false;
};

// One product of a day (or, per day, one day's CSTs and rates); the figures are floating point
// as the procedures give them, unrounded.
struct TItemApuracaoPisCofins {
    QDate Data;
    int Codigo = 0;
    QString Descricao;
    double Quantidade = 0, Total = 0, BasePis = 0, AliquotaPis = 0, Pis = 0, BaseCofins = 0,
           AliquotaCofins = 0, Cofins = 0;
};

struct TDadosApuracaoPisCofins {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemApuracaoPisCofins> Itens;
};

inline const QString kMsgSemPisCofins =
    QString::fromUtf8("Nenhum movimento de PIS/Cofins encontrado no período informado.");

// "MONOFÁSICOS" or "TRIBUTADOS", ", PERÍODO DE dd/mm/yyyy A dd/mm/yyyy".
QString TituloApuracaoPisCofins(const TPeriodoApuracaoPisCofins& Periodo);

}  // namespace analytics
