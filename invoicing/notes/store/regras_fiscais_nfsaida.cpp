/*
 * Decides whether an outgoing note may be saved or sent, and whether a billing may be cancelled,
 * by throwing on the first broken rule. ValidarRegrasFiscaisNFSaida is the entry for a note: it
 * walks the lines in memory, applies the rules that need no query, then goes on to the remittance
 * balance or the supplier return. The balance check locks the billing row first and then compares
 * three lists of quantities: billed, delivered by other remittances, and in this note. The
 * cancellation check stands apart and opens a connection of its own.
 */
#include "invoicing/notes/store/regras_fiscais_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/devolucao_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace invoicing {

using platform::db::MemoryTable;
using platform::db::Query;

namespace {

// Spliced into both the balance query and the cancellation query, so the two agree on which stored
// lines are remittances. CFOPRemessaEntregaFutura decides the same for lines in memory and has to
// match this list.
const char* const kCFOPsRemessa = "5116, 5117, 6116, 6117";

QString Texto(const MemoryTable& t, const char* campo) {
    return CampoTexto(t, QString::fromLatin1(campo)).trimmed();
}

// Reads by position, so each query must select product, unit and quantity in that order. Rows are
// appended without clearing the list, and the query is closed so that the caller can open it again
// with other SQL.
void LerQuantidades(Query& q, std::vector<TQuantidadeEntregaFutura>& quantidades) {
    for (; !q.Eof(); q.Next())
        quantidades.push_back({q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger(),
                               q.Fields(1).AsString(), q.Fields(2).AsCurrency()});
    q.Close();
}

// Walks the table from its first row and puts the cursor back where it was.
template <typename F>
void Percorrer(MemoryTable& t, F&& passo) {
    // A negative RecNo means there is no current row to go back to, in which case the cursor is
    // left where the walk ends.
    const int posicao = t.RecNo();
    try {
        for (bool ha = t.First(); ha; ha = t.Next())
            passo();
    } catch (...) {
        // A step may throw, as the ICMS check does, so the cursor is put back before the exception
        // goes on.
        if (posicao >= 0)
            t.MoveTo(posicao);
        throw;
    }
    if (posicao >= 0)
        t.MoveTo(posicao);
}

// Takes the key of the current row and not of every row. With no current row it moves to the first
// one and, unlike Percorrer, leaves the cursor there.
QString ChaveAtual(MemoryTable& referencias) {
    if (referencias.IsEmpty())
        return QString();
    if (referencias.RecNo() < 0)
        referencias.First();
    return Texto(referencias, "CHAVE");
}

}  // namespace

Currency SomarQuantidadeEntregaFutura(const std::vector<TQuantidadeEntregaFutura>& quantidades,
                                      int produto, const QString& unidade) {
    // A product without entries sums to zero, so any positive quantity of something that was not
    // billed exceeds the balance.
    Currency soma;
    for (const TQuantidadeEntregaFutura& q : quantidades)
        if (q.Produto == produto &&
            q.Unidade.trimmed().compare(unidade.trimmed(), Qt::CaseInsensitive) == 0)
            soma = soma + q.Quantidade;
    return soma;
}

void ConferirSaldoEntregaFutura(const std::vector<TQuantidadeEntregaFutura>& faturadas,
                                const std::vector<TQuantidadeEntregaFutura>& outras,
                                const std::vector<TQuantidadeEntregaFutura>& desta,
                                QString& mensagem) {
    mensagem.clear();
    // Reached when the billing exists but has no lines: the query that finds it only rules out
    // lines with a wrong CFOP.
    if (faturadas.empty()) {
        mensagem = QStringLiteral("A origem deve ser uma NF-e autorizada de simples faturamento.");
        return;
    }
    for (const TQuantidadeEntregaFutura& q : desta) {
        // The whole note's sum for the product is compared, not the single line, so splitting a
        // quantity gains nothing: with 10 billed and 6 delivered elsewhere, lines of 2 and 3 give
        // 6 + 5 = 11 and the first one is refused. Zero and negative quantities are refused with
        // the same message; a negative line would otherwise lower the sum and make room for
        // another.
        if (q.Quantidade <= Currency() ||
            SomarQuantidadeEntregaFutura(outras, q.Produto, q.Unidade) +
                    SomarQuantidadeEntregaFutura(desta, q.Produto, q.Unidade) >
                SomarQuantidadeEntregaFutura(faturadas, q.Produto, q.Unidade)) {
            mensagem = QStringLiteral(
                           "O produto %1 (%2) ultrapassa o saldo da nota de simples "
                           "faturamento.")
                           .arg(q.Produto)
                           .arg(q.Unidade.trimmed());
            return;
        }
    }
}

void LerQuantidadesEntregaFutura(MemoryTable& dados, const QString& campoProduto,
                                 const QString& campoUnidade,
                                 std::vector<TQuantidadeEntregaFutura>& quantidades,
                                 const QString& campoQuantidade) {
    quantidades.clear();
    Percorrer(dados, [&] {
        quantidades.push_back({CampoInteiro(dados, campoProduto, 0),
                               CampoTexto(dados, campoUnidade),
                               CampoMoeda(dados, campoQuantidade)});
    });
}

void ValidarRemessaEntregaFutura(platform::db::Connection& conexao, MemoryTable& cabecalho,
                                 MemoryTable& itens, MemoryTable& referencias) {
    const QString chave = ChaveAtual(referencias);
    int serieFaturamento = 0, numeroFaturamento = 0;
    bool achou = false;
    {
        // The lock lasts until the caller's transaction ends, so no other save can work out a
        // balance from the same billing before this one is finished. A line without CFOP counts as
        // 0 and therefore disqualifies the billing, like any other CFOP outside 5922 and 6922.
        Query q(conexao);
        q.Open(
            QStringLiteral(
                "select N.NFS_SERIE, N.NFS_IDNFSAIDA from TBNFSAIDA N\r\n"
                "where N.NFS_NFE_CHAVE = :CHAVE and N.NFS_SITUACAO = 'E'\r\n"
                "  and N.NFS_IDCLIENTE = :CLIENTE and N.NFS_TIPO = 'S'\r\n"
                "  and N.NFS_FINALIDADE = 'N' and coalesce(trim(N.NFS_NFE_PROTOCOLO), '') <> ''\r\n"
                "  and not exists (select 1 from TBNFSAIDAITEM I where I.NFSI_SERIE = "
                "N.NFS_SERIE\r\n"
                "    and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA\r\n"
                "    and coalesce(I.NFSI_IDCFOP, 0) not in (5922, 6922))\r\n"
                "with lock"),
            {chave, cabecalho.Value(QStringLiteral("NFS_IDCLIENTE"))});
        if (!q.Eof()) {
            achou = true;
            serieFaturamento = q.Fields(0).AsInteger();
            numeroFaturamento = q.Fields(1).AsInteger();
        }
        q.Close();
    }
    // The empty key is tested on its own, so a note without a reference is refused whatever the
    // query returned.
    if (chave.isEmpty() || !achou)
        throw framework::EArgumentException(
            QStringLiteral("Escolha o simples faturamento autorizado do mesmo cliente."));
    std::vector<TQuantidadeEntregaFutura> faturadas, outras, desta;
    {
        Query q(conexao);
        q.Open(QStringLiteral("select NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE from "
                              "TBNFSAIDAITEM where NFSI_SERIE = :S and NFSI_IDNFSAIDA = :N"),
               {serieFaturamento, numeroFaturamento});
        LerQuantidades(q, faturadas);
        // Open remittances use up the balance as emitted ones do. The note being checked is left
        // out by series and number, since its lines come from memory below and would otherwise
        // count twice when a stored note is saved again.
        q.Open(QStringLiteral("select I.NFSI_IDPRODUTO, I.NFSI_IDUNIDADE, I.NFSI_QUANTIDADE\r\n"
                              "from TBNFSAIDA N\r\n"
                              "inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE\r\n"
                              "  and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA\r\n"
                              "where N.NFS_SITUACAO in ('A', 'E') and N.NFS_TIPO = 'S'\r\n"
                              "  and N.NFS_FINALIDADE = 'N'\r\n"
                              "  and (N.NFS_SERIE <> :SERIE or N.NFS_IDNFSAIDA <> :NUMERO)\r\n"
                              "  and I.NFSI_IDCFOP in (%1)\r\n"
                              "  and exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R\r\n"
                              "    where R.SERIE = N.NFS_SERIE and R.ID_NFSAIDA = "
                              "N.NFS_IDNFSAIDA and R.CHAVE = :CHAVE)")
                   .arg(QLatin1String(kCFOPsRemessa)),
               {CampoInteiro(cabecalho, QStringLiteral("NFS_SERIE"), 0),
                CampoInteiro(cabecalho, QStringLiteral("NFS_IDNFSAIDA"), 0), chave});
        LerQuantidades(q, outras);
    }
    // This note's quantities come from the memory table, because the database may still hold the
    // lines as they were before the edit.
    LerQuantidadesEntregaFutura(itens, QStringLiteral("NFSI_IDPRODUTO"),
                                QStringLiteral("NFSI_IDUNIDADE"), desta,
                                QStringLiteral("NFSI_QUANTIDADE"));
    QString mensagem;
    ConferirSaldoEntregaFutura(faturadas, outras, desta, mensagem);
    if (!mensagem.isEmpty())
        throw framework::EArgumentException(mensagem);
}

void ValidarRegrasFiscaisNFSaida(platform::db::Connection& conexao, MemoryTable& cabecalho,
                                 MemoryTable& itens, bool geraCobranca, MemoryTable& referencias) {
    std::vector<int> cfops;
    bool remessa = false;
    Percorrer(itens, [&] {
        const int cfop = CampoInteiro(itens, QStringLiteral("NFSI_IDCFOP"), 0);
        cfops.push_back(cfop);
        // Either value is enough to refuse the line, the note's own ICMS or the ST one.
        if (CFOPSimplesFaturamento(cfop) &&
            (CampoMoeda(itens, QStringLiteral("NFSI_VLRICMS")) != Currency() ||
             CampoMoeda(itens, QStringLiteral("NFSI_ST_VLRICMS")) != Currency()))
            throw framework::EArgumentException(QStringLiteral(
                "Simples faturamento nao destaca ICMS. Confira a tributacao dos itens."));
        remessa = remessa || CFOPRemessaEntregaFutura(cfop);
    });
    const QString tipo = Texto(cabecalho, "NFS_TIPO");
    const QString finalidade = Texto(cabecalho, "NFS_FINALIDADE");
    // A charge shows up in two ways, through the caller's geraCobranca or the header's own flag,
    // and either one counts.
    const QString mensagem = ValidarEntregaFutura(
        tipo, finalidade, cfops,
        geraCobranca || Texto(cabecalho, "NFS_GERA_FINANCEIRO") == QLatin1String("S"),
        referencias.RecordCount());
    if (!mensagem.isEmpty())
        throw framework::EArgumentException(mensagem);
    // Runs after the rules that need no query, so a note they refuse never locks the billing.
    if (remessa)
        ValidarRemessaEntregaFutura(conexao, cabecalho, itens, referencias);
    if (tipo == QLatin1String("S") && finalidade == QLatin1String("D")) {
        std::vector<TLinhaDevolucaoFornecedor> linhas;
        Percorrer(itens, [&] {
            linhas.push_back({CampoInteiro(itens, QStringLiteral("NFSI_IDPRODUTO"), 0),
                              CampoTexto(itens, QStringLiteral("NFSI_IDUNIDADE")),
                              CampoMoeda(itens, QStringLiteral("NFSI_QUANTIDADE"))});
        });
        // A return passes on the keys of all its references, where the remittance check uses a
        // single one.
        QStringList chaves;
        Percorrer(referencias, [&] { chaves << Texto(referencias, "CHAVE"); });
        ValidarDevolucaoFornecedor(conexao, CampoInteiro(cabecalho, QStringLiteral("NFS_SERIE"), 0),
                                   CampoInteiro(cabecalho, QStringLiteral("NFS_IDNFSAIDA"), 0),
                                   CampoInteiro(cabecalho, QStringLiteral("NFS_IDCLIENTE"), 0),
                                   linhas, chaves);
    }
}

void ValidarCancelamentoFaturamento(const TIdentidadeNFSaida& nota, const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    Query q(*conexao);
    // One matching row is enough. The join goes through the billing's key, so a billing with a
    // null key matches nothing and is not held back.
    q.Open(QStringLiteral("select first 1 1\r\n"
                          "from TBNFSAIDA F\r\n"
                          "inner join TBNFSAIDA_NFEREFERENCIADA R on R.CHAVE = F.NFS_NFE_CHAVE\r\n"
                          "inner join TBNFSAIDA N on N.NFS_SERIE = R.SERIE and N.NFS_IDNFSAIDA = "
                          "R.ID_NFSAIDA\r\n"
                          "where F.NFS_SERIE = :SERIE and F.NFS_IDNFSAIDA = :NUMERO\r\n"
                          "  and N.NFS_SITUACAO in ('A', 'E') and N.NFS_TIPO = 'S'\r\n"
                          "  and N.NFS_FINALIDADE = 'N'\r\n"
                          "  and exists (select 1 from TBNFSAIDAITEM I where I.NFSI_SERIE = "
                          "N.NFS_SERIE\r\n"
                          "    and I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA and I.NFSI_IDCFOP in (%1))")
               .arg(QLatin1String(kCFOPsRemessa)),
           {nota.Serie, nota.Numero});
    // The answer is kept before the query and the connection are closed, so both are closed by the
    // time the refusal is thrown.
    const bool existe = !q.Eof();
    q.Close();
    conexao->Close();
    if (existe)
        throw framework::EArgumentException(QStringLiteral(
            "Existe remessa aberta ou emitida para este faturamento. Confira antes de cancelar."));
}

}  // namespace invoicing
