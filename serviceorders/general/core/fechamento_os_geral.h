#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QString>

namespace serviceorders {

using platform::base::Currency;

// What the closing of one order needs besides the order itself.
struct TParametrosFechamentoOSGeral {
    int Ordem = 0;
    int Natureza = 0;
    QString Usuario;       // login name
    QString NomeCompleto;  // full name
    QString Terminal;
    QString TipoJuro;
    QString TipoTaxaJuro;
    QString TipoDesconto;
    Currency Juro;
    Currency Desconto;
    bool DispensaEntregaObjeto = false;
};

// The closing conditions of one stored order.
struct TCondicoesFechamentoOSGeral {
    bool TemProdutos = false;
    bool TemServicos = false;
    bool ObjetoPendente = false;
    bool ConferirParcelamentos = false;  // paid on credit
    bool DeslocamentoAberto = false;
    Currency TotalOrdem;
    Currency TotalParcelamentos;
};

// The commit of a closing was requested but its answer was lost.
class EFechamentoOSGeralIndeterminado : public platform::base::EErro {
public:
    using EErro::EErro;
};

class IFechamentoOSGeral {
public:
    virtual ~IFechamentoOSGeral() = default;
    virtual void Fechar(const TParametrosFechamentoOSGeral& Parametros) = 0;
};

namespace mensagens_fechamento_os_geral {
inline const QString kSemPermissao =
    QStringLiteral("O operador não tem permissão para fechar ordens de serviço.");
inline const QString kSelecioneOrdem = QStringLiteral("Selecione a ordem de serviço.");
inline const QString kSelecioneNatureza = QStringLiteral("Selecione a natureza do lançamento.");
inline const QString kSemItens = QStringLiteral("Informe pelo menos 1 produto ou serviço.");
inline const QString kObjetoPendente =
    QStringLiteral("Localizado objeto que ainda não foi entregue.");
inline const QString kPagamentosNaoConferem =
    QStringLiteral("Atenção, valor dos pagamentos não confere com o total da ordem.");
inline const QString kDeslocamentoAberto =
    QStringLiteral("Favor informar km final do deslocamento do veículo para fechamento.");
}  // namespace mensagens_fechamento_os_geral

// The first failed condition raises its message (platform::base::EErro): no product nor
// service, an object not delivered (unless dispensed), payments on credit that do not add up
// to the order's total, a travel leg without its final kilometres.
void ConferirCondicoesFechamento(const TCondicoesFechamentoOSGeral& Condicoes,
                                 bool DispensaEntregaObjeto);

// The close right, an order and a nature chosen (framework::EArgumentException), then Fechar.
void FecharOSGeral(IFechamentoOSGeral& Fechamento, const TParametrosFechamentoOSGeral& Parametros,
                   bool Permitido);

// A history that fits its column: the prefix whole, the name cut to what is left of Limite.
QString HistoricoCabendo(const QString& Prefixo, const QString& Nome, int Limite);

}  // namespace serviceorders
