#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QVector>
#include <memory>

namespace finance {

struct TLinhaRelatorioBordero {
    QString Fornecedor;
    QString Documento;
    platform::base::Currency Valor;
};

// The print of one payment batch: the company's header and each title with its current
// supplier, document and value.
struct TDadosRelatorioBordero {
    QString Empresa, Endereco, Numero, Complemento;
    QVector<TLinhaRelatorioBordero> Linhas;
};

class IConsultaRelatorioBordero {
public:
    virtual ~IConsultaRelatorioBordero() = default;
    virtual TDadosRelatorioBordero Consultar(int Codigo) = 0;
};

// Reads on a connection of its own per call (the program's definition by default).
class TConsultaRelatorioBorderoFireDAC : public IConsultaRelatorioBordero {
public:
    explicit TConsultaRelatorioBorderoFireDAC(const QString& Definicao = {});
    TDadosRelatorioBordero Consultar(int Codigo) override;

private:
    QString FDefinicao;
};

inline const QString kMsgSelecioneBorderoGravado =
    QString::fromUtf8("Selecione um borderô gravado.");
inline const QString kMsgBorderoSemTitulos =
    QString::fromUtf8("Nenhum título encontrado para este borderô.");

// EArgumentException "Selecione um borderô gravado." for a code below 1; EInvalidOpException
// "Nenhum título encontrado para este borderô." without lines.
TDadosRelatorioBordero ConsultarRelatorioBordero(IConsultaRelatorioBordero& Consulta, int Codigo);

}  // namespace finance
