/*
 * Guards the closing of an order in two separate steps. FecharOSGeral checks the right and the
 * chosen identifiers before handing over to the interface, while ConferirCondicoesFechamento
 * judges the stored order's state. FecharOSGeral does not call the latter, and both stop at the
 * first failure.
 */
#include "serviceorders/general/core/fechamento_os_geral.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <algorithm>

namespace serviceorders {

namespace msg = mensagens_fechamento_os_geral;

void ConferirCondicoesFechamento(const TCondicoesFechamentoOSGeral& Condicoes,
                                 bool DispensaEntregaObjeto) {
    if (!Condicoes.TemProdutos && !Condicoes.TemServicos)
        throw platform::base::EErro(msg::kSemItens);
    if (Condicoes.ObjetoPendente && !DispensaEntregaObjeto)
        throw platform::base::EErro(msg::kObjetoPendente);
    if (Condicoes.ConferirParcelamentos && Condicoes.TotalParcelamentos != Condicoes.TotalOrdem)
        throw platform::base::EErro(msg::kPagamentosNaoConferem);
    if (Condicoes.DeslocamentoAberto)
        throw platform::base::EErro(msg::kDeslocamentoAberto);
}

void FecharOSGeral(IFechamentoOSGeral& Fechamento, const TParametrosFechamentoOSGeral& Parametros,
                   bool Permitido) {
    if (!Permitido)
        throw framework::EArgumentException(msg::kSemPermissao);
    if (Parametros.Ordem <= 0)
        throw framework::EArgumentException(msg::kSelecioneOrdem);
    if (Parametros.Natureza <= 0)
        throw framework::EArgumentException(msg::kSelecioneNatureza);
    Fechamento.Fechar(Parametros);
}

// The clamp to 0 matters because QString::left returns the whole string for a negative count. With
// Limite 10 and a prefix of 8, two characters of the name remain.
QString HistoricoCabendo(const QString& Prefixo, const QString& Nome, int Limite) {
    return Prefixo + Nome.left(std::max<qsizetype>(0, Limite - Prefixo.size()));
}

}  // namespace serviceorders
