#pragma once

#include <QDate>
#include <QString>

#include "platform/base/currency.h"

namespace banking {

// One selected receivable handed to the remittance registration, with the payer's data that
// the remittance keeps a copy of.
struct TTituloNovaRemessa {
    qint64 Codigo = 0;  // the receivable's code (REC_IDRECEBER)
    QDate Vencimento;
    platform::base::Currency Valor;
    QString Cliente;    // payer's name
    QString Documento;  // CPF or CNPJ
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString UnidadeFederativa;
    QString CEP;
};

// The date by which the titles available for a remittance are filtered.
enum class TDataFiltroRemessa { dfCadastro, dfEmissao, dfVencimento };

// The date compared with the period: the registration moment without its time, so that the
// period's end day counts whole.
QString ExpressaoDataFiltroRemessa(TDataFiltroRemessa TipoData);

}  // namespace banking
