/*
 * Decides inside the save's transaction whether a sales return may be stored, by throwing
 * EDevolucao when it may not. The header and the referenced key first settle whether the check
 * applies; then the origin is locked, its balances are loaded into memory and each line draws its
 * quantity from them. The lock must come before the load, or another return could use up the same
 * balance in between. The item cursor is put back on its row on success and on refusal alike.
 */
#include "invoicing/notes/store/devolucao_venda.h"

#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/devolucao_nfsaida.h"

namespace invoicing {

using platform::db::MemoryTable;

namespace {

QString Texto(const MemoryTable& t, const char* campo) {
    return CampoTexto(t, QString::fromLatin1(campo));
}

// The key of the current referenced-NF-e row (the first when the cursor is on none).
QString ChaveReferenciada(MemoryTable& referencias) {
    if (referencias.IsEmpty())
        return QString();
    if (referencias.RecNo() < 0)
        referencias.First();
    return Texto(referencias, "CHAVE").trimmed();
}

}  // namespace

void ValidarDevolucaoVenda(platform::db::Connection& conexao, int serie,
                           TRascunhoNFSaidaFireDAC& original, TRascunhoNFSaidaFireDAC& atual) {
    MemoryTable& cabecalho = atual.FCabecalho;
    if (cabecalho.IsEmpty() || Texto(cabecalho, "NFS_TIPO").trimmed() != QLatin1String("E") ||
        Texto(cabecalho, "NFS_FINALIDADE").trimmed() != QLatin1String("D"))
        return;
    const QString chave =
        ChaveReferenciada(atual.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas));
    if (chave.isEmpty())
        return;
    const QString chaveOriginal =
        ChaveReferenciada(original.ObterDetalhe(TDetalheNFSaida::dnNotasReferenciadas));
    // A note that had no origin key when loaded may still take one; only replacing an existing key
    // is refused. Letter case does not count as a change.
    if (!chaveOriginal.isEmpty() && chaveOriginal.compare(chave, Qt::CaseInsensitive) != 0)
        throw EDevolucao(
            QString::fromUtf8("A nota de origem de uma devolução gravada não pode ser trocada."));

    TravarNotaOrigem(conexao, chave);
    // Tells the loader whose stored lines to leave out of the quantities already returned; 0 means
    // the note is not stored yet, so nothing is left out.
    const int numeroOriginal =
        original.FCabecalho.IsEmpty() ? 0 : CampoInteiro(original.FCabecalho, "NFS_IDNFSAIDA", 0);
    std::vector<TItemOrigemDevolucao> origem;
    CarregarItensOrigemDevolucao(conexao, chave, serie, origem, numeroOriginal);

    MemoryTable& itens = atual.FItens;
    const MemoryTable& antes = original.FItens;
    // Negative when no row is current, in which case there is nothing to go back to.
    const int posicao = itens.RecNo();
    try {
        for (bool ha = itens.First(); ha; ha = itens.Next()) {
            const int produto = CampoInteiro(itens, "NFSI_IDPRODUTO", 0);
            const QString unidade = Texto(itens, "NFSI_IDUNIDADE");
            // A null origin reads as 0 here, so the test below asks the field itself.
            const int linhaOrigem = CampoInteiro(itens, "NFSI_ITEM_ORIGEM_DEV", 0);
            if (itens.Value(QStringLiteral("NFSI_ITEM_ORIGEM_DEV")).isNull()) {
                // A line without origin may only be one stored so, unchanged in product and unit.
                const int linha = CampoInteiro(itens, "NFSI_IDNFSAIDAITEM", 0);
                // Without the column in the stored draft the line counts as not found, and is
                // refused.
                const int p = antes.FieldIndex(QStringLiteral("NFSI_IDNFSAIDAITEM")) < 0
                                  ? -1
                                  : antes.Find({QStringLiteral("NFSI_IDNFSAIDAITEM")}, {linha});
                // The stored line must itself lack an origin, so clearing the origin of a stored
                // line does not get past this test. Units compare trimmed and without case: "un "
                // equals "UN".
                const bool guardada =
                    p >= 0 &&
                    antes.ValueAt(p, antes.FieldIndex(QStringLiteral("NFSI_ITEM_ORIGEM_DEV")))
                        .isNull() &&
                    antes.ValueAt(p, antes.FieldIndex(QStringLiteral("NFSI_IDPRODUTO"))).toInt() ==
                        produto &&
                    antes.ValueAt(p, antes.FieldIndex(QStringLiteral("NFSI_IDUNIDADE")))
                            .toString()
                            .trimmed()
                            .compare(unidade.trimmed(), Qt::CaseInsensitive) == 0;
                if (!guardada)
                    throw EDevolucao(QString::fromUtf8(
                        "Inclua produtos da devolução pela seleção da nota de origem."));
            }
            const Currency quantidade = CampoMoeda(itens, QStringLiteral("NFSI_QUANTIDADE"));
            // The call lowers the balances in origem and returns the part that did not fit, so
            // later lines see what earlier ones took. With 6 left, a line of 6 returns 0 and
            // passes; a further line of 1 returns 1 and is refused. Zero and negative quantities
            // are refused before anything is consumed.
            if (quantidade <= Currency() ||
                ConsumirSaldoDevolucao(origem, produto, unidade, linhaOrigem, quantidade) >
                    Currency())
                throw EDevolucao(QString::fromUtf8("A quantidade do produto %1 (%2) está fora do "
                                                   "saldo da nota de origem. Confira os itens "
                                                   "antes de gravar.")
                                     .arg(produto)
                                     .arg(unidade.trimmed()));
        }
    } catch (...) {
        if (posicao >= 0)
            itens.MoveTo(posicao);
        throw;
    }
    if (posicao >= 0)
        itens.MoveTo(posicao);
}

}  // namespace invoicing
