#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace analytics {

struct TPeriodoApuracaoICMS {
    QDate Inicio;
    QDate Fim;
};

// One CFOP of the entries ("E") or exits ("S"), floating point and unrounded as read.
struct TItemApuracaoICMS {
    QString Tipo;
    QString Descricao;  // "ENTRADAS" or "SAÍDAS"
    QString GrupoCFOP;  // the CFOP's first digit
    QString CFOP;
    double Contabil = 0, BaseICMS = 0, Imposto = 0, Isentas = 0, Outras = 0;
};

struct TDadosApuracaoICMS {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemApuracaoICMS> Itens;
};

inline const QString kMsgSemICMS =
    QString::fromUtf8("Nenhum movimento de ICMS encontrado no período informado.");

// The five sums of one CFOP group of a kind and its caption.
struct TSubtotalICMS {
    QString Rotulo;
    double Contabil = 0, BaseICMS = 0, Imposto = 0, Isentas = 0, Outras = 0;
};

// The sub-totals of a kind: for entries "1.000 DO ESTADO", "2.000 DE OUTROS ESTADOS" and
// "3.000 DO EXTERIOR" (groups 1, 2, 3), for exits "5.000 PARA O ESTADO", "6.000 PARA OUTROS
// ESTADOS" and "7.000 PARA O EXTERIOR" (groups 5, 6, 7); a group without lines is zero.
QVector<TSubtotalICMS> SubtotaisICMS(const QVector<TItemApuracaoICMS>& Itens, const QString& Tipo);

}  // namespace analytics
