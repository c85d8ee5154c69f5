#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

namespace purchasing {

// The filter of the entry search: the quick text, the emission period and, when above 0,
// the number and the supplier.
struct TFiltroBuscaNFEntrada {
    QString TextoRapido;
    QDate Inicio, Fim;
    int Numero = 0;
    int Fornecedor = 0;
};

// One entry found; the money columns stay null where the entry holds none.
struct TRegistroBuscaNFEntrada {
    int Id = 0;
    int Numero = 0;
    QString TipoDocumento, Cancelado;
    int Fornecedor = 0;
    QString RazaoSocial, Documento;
    QDateTime Emissao;
    QVariant Frete, Produto, Seguro, Despesa, ICMSST, Desconto, NotaFiscal;
};

class IConsultaBuscaNFEntrada {
public:
    virtual ~IConsultaBuscaNFEntrada() = default;
    virtual QVector<TRegistroBuscaNFEntrada> Buscar(const TFiltroBuscaNFEntrada& Filtro) = 0;
};

// The quick text as a whole number, or -1.
qint64 CodigoRapidoBusca(const QString& Texto);
// The first and the last day of the date's month.
TFiltroBuscaNFEntrada FiltroBuscaMesAtual(const QDate& Hoje);
// The filter panel's "Aplicar": the refusal (period, then supplier code) or empty, with the
// supplier code read into `Fornecedor` (0 for an empty text).
QString ValidarFiltroBuscaNFEntrada(const QDate& Inicio, const QDate& Fim,
                                    const QString& TextoFornecedor, int& Fornecedor);

}  // namespace purchasing
