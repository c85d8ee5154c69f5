/*
 * Checks a quotation draft and hands it to the repository only when the check finds no problem, so
 * a refused draft never reaches storage.
 */
#include "purchasing/quotations/core/rascunho_cotacao.h"

#include "framework/messages/core/tipos_mensagem.h"

#include <QSet>

namespace purchasing {

using platform::base::Currency;
namespace msg = mensagens_cotacao;

QString ValidarRascunhoCotacao(const TRascunhoCotacao& Rascunho) {
    QString problemas;
    const auto acrescentar = [&problemas](const QString& linha) {
        // The line break goes before the text, so the result can be appended directly to a heading
        // such as kConfira.
        problemas += QStringLiteral("\r\n") + linha;
    };
    if (!Rascunho.Cadastro.isValid())
        acrescentar(msg::kDataCadastro);
    if (Rascunho.Descricao.trimmed().isEmpty())
        acrescentar(msg::kDescricao);
    if (Rascunho.Itens.isEmpty())
        acrescentar(msg::kItens);
    QSet<int> vistos;
    for (int n = 0; n < Rascunho.Itens.size(); ++n) {
        const TItemRascunhoCotacao& i = Rascunho.Itens[n];
        // An item gets one line however many of these fields are wrong; n + 1 gives the position
        // counted from 1.
        if (i.Produto <= 0 || i.Unidade.trimmed().isEmpty() || i.Quantidade <= Currency() ||
            i.Embalagem <= Currency())
            acrescentar(msg::kItemIncompleto.arg(n + 1));
        // Only the later occurrence is reported: products 10, 10, 12 give a line for item 2 alone.
        // Product 0 is left out because the check above has already reported it.
        if (i.Produto > 0 && vistos.contains(i.Produto))
            acrescentar(msg::kItemRepetido.arg(n + 1));
        vistos.insert(i.Produto);
    }
    return problemas;
}

int GravarCotacao(IRepositorioCotacao& Repositorio, const TRascunhoCotacao& Original,
                  const TRascunhoCotacao& Rascunho) {
    const QString problemas = ValidarRascunhoCotacao(Rascunho);
    if (!problemas.isEmpty())
        throw framework::EArgumentException(msg::kConfira + problemas);
    return Repositorio.Gravar(Original, Rascunho);
}

}  // namespace purchasing
