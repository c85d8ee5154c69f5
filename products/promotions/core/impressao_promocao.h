#pragma once

#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <QVector>

namespace products {

// One product line of a printed promotion.
struct TItemImpressaoPromocao {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency PrecoPromocional;
    platform::base::Currency PrecoNormal;
};

// What the promotion printout shows: the promotion, the company's name and address and the
// product lines.
struct TDadosImpressaoPromocao {
    int Codigo = 0;
    QString Descricao;
    QDateTime Validade;  // invalid: no validity stored
    QString EmpresaNome;
    QString EmpresaEndereco;
    QString EmpresaNumero;
    QString EmpresaComplemento;
    QVector<TItemImpressaoPromocao> Itens;
};

class IConsultaImpressaoPromocao {
public:
    virtual ~IConsultaImpressaoPromocao() = default;
    // The promotion with its lines; code 0 when it does not exist.
    virtual TDadosImpressaoPromocao Consultar(int Codigo) = 0;
};

inline const QString kSelecionePromocaoGravada =
    QString::fromUtf8("Selecione uma promoção gravada.");
inline const QString kPromocaoNaoEncontrada = QString::fromUtf8("Promoção não encontrada.");

// The print data of a saved promotion: EArgumentException for a code below 1,
// EInvalidOpException when the promotion is not found.
TDadosImpressaoPromocao ConsultarImpressaoPromocao(IConsultaImpressaoPromocao& Consulta,
                                                   int Codigo);

}  // namespace products
