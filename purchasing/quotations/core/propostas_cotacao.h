#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace purchasing {

// A supplier taking part in a quotation, with the terms it offers.
struct TFornecedorCotacao {
    int Codigo = 0;
    bool Preferencial = false;  // wins every product it priced
    QString PrazoEntrega;
    QString PrazoPagamento;
    QString Observacao;
};

// The price a supplier typed for a product (0 while not typed).
struct TPrecoCotacao {
    int Fornecedor = 0;
    int Produto = 0;
    platform::base::Currency Valor;
    bool Preferencial = false;
};

struct TPropostasCotacao {
    int Codigo = 0;  // quotation
    QList<TFornecedorCotacao> Fornecedores;
    QList<TPrecoCotacao> Precos;
};

// The commit of a proposals save failed: whether the prices were stored is unknown.
class EGravacaoPropostasIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

// Stores the suppliers and prices of one quotation in one transaction; Original (as loaded)
// tells which suppliers were removed.
class IRepositorioPropostas {
public:
    virtual ~IRepositorioPropostas() = default;
    virtual void Gravar(const TPropostasCotacao& Original, const TPropostasCotacao& Propostas) = 0;
};

// EArgumentException "Informe ao menos um fornecedor para continuar." without any supplier
// (nothing read or written), else the repository's Gravar.
void GravarPropostas(IRepositorioPropostas& Repositorio, const TPropostasCotacao& Original,
                     const TPropostasCotacao& Propostas);

// What a quotation asks of a product, as the screens and prints show it: the quantity
// (",#.####"), a blank and the unit, then a blank and the package only when it is above 1
// (the unit trimmed when no package follows).
QString TextoPedidoCotacao(double Quantidade, const QString& Unidade, double Embalagem);

// A number as the mask ",#.####" writes it: "." between thousands, "," before up to four
// decimals, no decimals when whole.
QString FormatarQuantidadeCotacao(double Valor);

// A quantity read from a table cell: money values (Currency) and plain numbers alike.
double NumeroCotacao(const QVariant& Valor);

namespace mensagens_propostas {
inline const QString kSemFornecedor =
    QStringLiteral("Informe ao menos um fornecedor para continuar.");
inline const QString kFornecedorRemovido =
    QString::fromUtf8("O fornecedor foi removido em outra sessão. Reabra a digitação.");
inline const QString kItemAlterado =
    QString::fromUtf8("O item cotado foi alterado em outra sessão. Reabra a digitação.");
inline const QString kGravacaoIndeterminada =
    QString::fromUtf8("Confira os preços da cotação antes de repetir a gravação.\r\n");
}  // namespace mensagens_propostas

}  // namespace purchasing
