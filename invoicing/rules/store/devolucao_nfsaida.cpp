/*
 * Works out what can still be returned of an origin document and which CFOP a return line takes.
 * The origin's lines are read into a list, and the quantities of the other returns that reference
 * the same key are then consumed from it, so the balance is computed on each call and not stored.
 * The customer and the supplier paths share that deduction, but only the customer path checks the
 * link to an origin line. The functions that take a connection work in the caller's transaction,
 * which must stay open from the lock to the save for the lock to protect the balance.
 */
#include "invoicing/rules/store/devolucao_nfsaida.h"

#include <map>
#include <set>

#include "framework/startup/core/app_conversions.h"
#include "framework/startup/store/dtm_conn.h"
#include "invoicing/rules/store/referencias_nfsaida.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

using platform::db::Query;

namespace {

// Brings a stored document to bare digits so that it can be compared with the digits inside an
// access key: "11.444.777/0001-61" becomes "11444777000161".
QString SemPontuacao(QString texto) {
    texto.remove(QLatin1Char('.'));
    texto.remove(QLatin1Char('/'));
    texto.remove(QLatin1Char('-'));
    return texto.trimmed();
}

// The lines that other returns of the key took, by origin line (empty ones last).
void DescontarOutrasDevolucoes(platform::db::Connection& conexao, const QString& sql,
                               const QVariantList& valores,
                               std::vector<TItemOrigemDevolucao>& itens, bool conferirVinculo,
                               const QString& mensagemSaldo) {
    // The statement must give origin line, product, unit and quantity in this order, because the
    // columns are read by position.
    Query q(conexao);
    q.Open(sql, valores);
    for (; !q.Eof(); q.Next()) {
        // A null origin line becomes 0, which stands for a return that names no line.
        const int linha = q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
        // The result is the quantity that the lines could not take. Without the link check the
        // line goes in as 0, so product and unit alone decide where the quantity is taken from.
        const Currency resta =
            ConsumirSaldoDevolucao(itens, q.Fields(1).AsInteger(), q.Fields(2).AsString(),
                                   conferirVinculo ? linha : 0, q.Fields(3).AsCurrency());
        if (conferirVinculo && linha > 0 && resta > Currency())
            throw EDevolucao(QStringLiteral("O vínculo da devolução com o item %1 da nota de "
                                            "origem está inconsistente. Confira as devoluções "
                                            "anteriores.")
                                 .arg(linha));
        // With an empty message an excess that names no line passes without an error.
        if (!mensagemSaldo.isEmpty() && resta > Currency())
            throw EDevolucao(mensagemSaldo);
    }
}

// Gives the first column of the first row, with 0 both for no row and for null, so callers treat
// an unregistered code and an empty mapping alike.
int ColunaInteira(platform::db::Connection& conexao, const QString& sql,
                  const QVariantList& valores) {
    Query q(conexao);
    q.Open(sql, valores);
    return q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
}

}  // namespace

void CarregarItensOrigemDevolucao(platform::db::Connection& conexao, const QString& chave,
                                  int serie, std::vector<TItemOrigemDevolucao>& itens, int numero) {
    // Cleared before the checks, so a refusal leaves the caller with an empty list and not with
    // the lines of an earlier origin.
    itens.clear();
    if (!ChaveAutorizadaNoSistema(conexao, chave))
        throw EDevolucao(
            QStringLiteral("Escolha uma NF-e ou NFC-e autorizada e emitida pelo sistema."));
    Query q(conexao);
    // Characters 21 and 22 of the access key hold the document model: 55 is an NF-e and is read
    // from the outgoing notes, the other branch reads the NFC-e from the coupons.
    if (chave.mid(20, 2) != QLatin1String("55")) {
        // Gives the same twelve columns as the note query below. A coupon has no freight or
        // insurance here, so zeros hold their places, and its surcharges go into the expenses
        // column. The item's own discount and its share of the coupon's are added: 1 and 0.5 give
        // 1.5. A null or 0 status is accepted too, but a protocol is required in any case. The
        // left join keeps an item whose product is no longer registered.
        q.Open(QStringLiteral(
                   "select I.CFOP, I.CFI_IDITEM, I.CFI_IDPRODUTO, P.PROD_DESCRICAO,\r\n"
                   "  P.PROD_IDUNIDADE, I.CFI_QUANTIDADE, I.CFI_VLRUNITARIO,\r\n"
                   "  coalesce(I.CFI_VLRDESCONTO, 0) + coalesce(I.CFI_VLRDESCONTO_RATEIO, 0),\r\n"
                   "  cast(0 as numeric(18, 4)), cast(0 as numeric(18, 4)),\r\n"
                   "  coalesce(I.CFI_VLRACRESCIMO, 0) + coalesce(I.CFI_VLRACRESCIMO_RATEIO, 0),\r\n"
                   "  P.CCLASSTRIB\r\n"
                   "from TBCUPOMFISCAL C\r\n"
                   "inner join TBCUPOMFISCALITEM I on I.CFI_IDCPFISCAL = C.CUF_IDCPFISCAL\r\n"
                   "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.CFI_IDPRODUTO\r\n"
                   "where C.DFE_CHAVE = :CHAVE and C.DFE_MODELO = 65 and C.CUF_CANCELADO = 'N'\r\n"
                   "  and coalesce(C.DFE_STATUS, 0) in (0, 100, 150)\r\n"
                   "  and trim(coalesce(C.DFE_PROTOCOLO, '')) <> '' and I.CFI_CANCELADO = 'N'\r\n"
                   "order by I.CFI_IDITEM"),
               {chave});
    } else {
        // The tax classification of the line wins, and the product's fills in when the line has
        // none or only blanks.
        q.Open(QStringLiteral(
                   "select I.NFSI_IDCFOP, I.NFSI_IDNFSAIDAITEM, I.NFSI_IDPRODUTO,\r\n"
                   "  P.PROD_DESCRICAO, I.NFSI_IDUNIDADE, I.NFSI_QUANTIDADE,\r\n"
                   "  I.NFSI_VLRUNITARIO, I.NFSI_VLRDESCONTO, I.NFSI_FRETE, I.NFSI_SEGURO,\r\n"
                   "  I.NFSI_DESPESAS, coalesce(nullif(trim(I.CCLASSTRIB), ''), P.CCLASSTRIB)\r\n"
                   "from TBNFSAIDA N\r\n"
                   "inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and\r\n"
                   "  I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA\r\n"
                   "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFSI_IDPRODUTO\r\n"
                   "where N.NFS_NFE_CHAVE = :CHAVE and N.NFS_IDTIPODOCUMENTO = '55' and\r\n"
                   "  N.NFS_SITUACAO = 'E'\r\n"
                   "order by I.NFSI_IDNFSAIDAITEM"),
               {chave});
    }
    // Both queries are read by position in this one loop, so a column added or moved in one must
    // be added or moved in the other.
    for (; !q.Eof(); q.Next()) {
        TItemOrigemDevolucao i;
        i.CFOP = q.Fields(0).AsInteger();
        i.Numero = q.Fields(1).AsInteger();
        i.Produto = q.Fields(2).AsInteger();
        i.Descricao = q.Fields(3).AsString();
        i.Unidade = q.Fields(4).AsString();
        i.Quantidade = q.Fields(5).AsCurrency();
        i.Unitario = q.Fields(6).AsFloat();
        i.Desconto = q.Fields(7).AsCurrency();
        i.Frete = q.Fields(8).AsCurrency();
        i.Seguro = q.Fields(9).AsCurrency();
        i.Despesas = q.Fields(10).AsCurrency();
        i.Classificacao = q.Fields(11).AsString().trimmed();
        // A line without a positive quantity has nothing to give back and would only offer an
        // empty balance.
        if (i.Quantidade > Currency())
            itens.push_back(i);
    }
    q.Close();
    // Sums the other returns of the key by origin line, product and unit, leaving out the note
    // being edited so that it does not use up its own balance. Rows that name a line must come
    // first. If an unlinked return of 1 were taken from a line of 10 first, a later one naming
    // that line with all 10 would find only 9 and be reported as inconsistent.
    DescontarOutrasDevolucoes(
        conexao,
        QStringLiteral(
            "select I.NFSI_ITEM_ORIGEM_DEV as LINHA_ORIGEM, I.NFSI_IDPRODUTO as PRODUTO,\r\n"
            "  I.NFSI_IDUNIDADE as UNIDADE, sum(I.NFSI_QUANTIDADE) as QUANTIDADE\r\n"
            "from TBNFSAIDA N\r\n"
            "inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and\r\n"
            "  I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA\r\n"
            "where exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R where R.SERIE = "
            "N.NFS_SERIE\r\n"
            "    and R.ID_NFSAIDA = N.NFS_IDNFSAIDA and R.CHAVE = :CHAVE)\r\n"
            "  and N.NFS_FINALIDADE = 'D' and N.NFS_IDTIPODOCUMENTO = '55'\r\n"
            "  and N.NFS_SITUACAO in ('A', 'E') and I.NFSI_QUANTIDADE > 0\r\n"
            "  and not (N.NFS_SERIE = :SERIE and N.NFS_IDNFSAIDA = :NUMERO)\r\n"
            "group by 1, 2, 3\r\n"
            "order by 1 nulls last"),
        {chave, serie, numero}, itens, true, QString());
}

// The row lock lasts until the caller's transaction ends, so a second return of the same key
// cannot read the balance and save in between. Take it before computing the balance that the save
// relies on.
void TravarNotaOrigem(platform::db::Connection& conexao, const QString& chave) {
    Query q(conexao);
    if (chave.mid(20, 2) == QLatin1String("55"))
        q.Open(QStringLiteral("select NFS_IDNFSAIDA from TBNFSAIDA where NFS_NFE_CHAVE = :CHAVE "
                              "and NFS_SITUACAO = 'E' with lock"),
               {chave});
    else
        q.Open(QStringLiteral("select CUF_IDCPFISCAL from TBCUPOMFISCAL where DFE_CHAVE = :CHAVE "
                              "and CUF_CANCELADO = 'N' with lock"),
               {chave});
    // No row means that the document is missing or no longer in the situation required above, for
    // instance because a coupon was cancelled after it was chosen.
    if (q.Eof())
        throw EDevolucao(QStringLiteral("A nota de origem não está mais disponível."));
}

// Looks for a configured return CFOP in the row of the origin CFOP, then in the row of the NCM,
// and hands the outcome to ResolverCFOPDevolucao, where 0 means that nothing is configured. The
// result can itself be 0, as for a destination abroad without a mapping, so callers must be ready
// for it.
int CFOPDevolucaoPorOrigem(platform::db::Connection& conexao, bool saida, int cfopOrigem,
                           const QString& ncm, const QString& ufDestino,
                           const QString& ufEmitente) {
    const QString destino = ufDestino.trimmed();
    const QString emitente = ufEmitente.trimmed();
    // Both states are needed to pick the mapping column and the destination class, so a blank one
    // is refused and not guessed.
    if (destino.isEmpty() || emitente.isEmpty())
        throw EDevolucao(QStringLiteral("Informe as UFs para selecionar o CFOP da devolucao."));
    // 0 is the same state, 1 another state and 2 abroad. "EX" is tested before the comparison with
    // the issuer's state, and both tests ignore case.
    int classe = 1;
    if (destino.compare(QLatin1String("EX"), Qt::CaseInsensitive) == 0)
        classe = 2;
    else if (destino.compare(emitente, Qt::CaseInsensitive) == 0)
        classe = 0;
    const QString coluna = ColunaCFOPOperacao(saida, emitente, destino, true);
    // The column's name comes from the fixed list of mapping columns, never from input.
    int configurado = ColunaInteira(
        conexao, QStringLiteral("select %1 from TBCFOP where CFOP_IDCFOP = :CFOP").arg(coluna),
        {cfopOrigem});
    // The NCM is asked only when the CFOP's row gave nothing, so a mapping by CFOP always wins
    // here.
    if (configurado == 0 && !ncm.trimmed().isEmpty())
        configurado = ColunaInteira(conexao,
                                    QStringLiteral("select first 1 %1 from TB_IBPT where CODIGO = "
                                                   ":NCM and TABELA = 0 and EX = ''")
                                        .arg(coluna),
                                    {framework::FormatarCodigoNCM(ncm.trimmed())});
    // Resolved before the register check below, so a mapping that does not fit the direction or
    // the destination is refused with its own message, even when its CFOP is registered.
    const int cfop = ResolverCFOPDevolucao(saida, cfopOrigem, configurado, classe);
    // Only a configured CFOP is looked up in the register; with 0 there is no mapping to verify.
    if (configurado != 0 &&
        ColunaInteira(conexao,
                      QStringLiteral("select count(*) from TBCFOP where CFOP_IDCFOP = :CFOP"),
                      {configurado}) == 0)
        throw EDevolucao(QStringLiteral("O CFOP configurado no de/para nao existe no cadastro."));
    return cfop;
}

int CFOPDevolucaoFornecedor(platform::db::Connection& conexao, const QString& chave, int produto,
                            const QString& unidade, const QString& ufDestino,
                            const QString& ufEmitente) {
    if (chave.trimmed().isEmpty())
        return 0;
    // The pairs are collected first so that the query is finished before CFOPDevolucaoPorOrigem
    // runs its own statements on the same connection.
    std::vector<std::pair<int, QString>> pares;
    {
        Query q(conexao);
        // Units are compared trimmed and in upper case, so " un" finds "UN". The entry must be
        // closed (situation F) and not cancelled.
        q.Open(QStringLiteral(
                   "select distinct I.NFEI_IDCFOP, P.PROD_CODNCM\r\n"
                   "from TBNFENTRADA E\r\n"
                   "inner join TBNFENTRADAITEM I on I.NFEI_IDNFENTRADA = E.NFE_IDNFENTRADA\r\n"
                   "left join TBPRODUTO P on P.PROD_IDPRODUTO = I.NFEI_IDPRODUTO\r\n"
                   "where E.NFE_CHAVE = :CHAVE and E.NFE_SITUACAO = 'F' and\r\n"
                   "  coalesce(E.NFE_CANCELADO, 'N') = 'N' and I.NFEI_IDPRODUTO = :PRODUTO and\r\n"
                   "  upper(trim(I.NFEI_IDUNIDADE)) = upper(trim(cast(:UNIDADE as varchar(3))))"),
               {chave, produto, unidade});
        for (; !q.Eof(); q.Next())
            pares.emplace_back(q.Fields(0).AsInteger(), q.Fields(1).AsString());
    }
    int resultado = 0;
    bool primeiro = true;
    // Several purchase CFOPs are fine as long as they lead to one return CFOP; the first
    // difference is refused, since the choice is then the user's.
    for (const auto& [cfop, ncm] : pares) {
        const int devolucao =
            CFOPDevolucaoPorOrigem(conexao, true, cfop, ncm, ufDestino, ufEmitente);
        // The flag is needed because 0 is also a possible result: a first pair giving 0 and a
        // second giving 5202 must count as different.
        if (!primeiro && devolucao != resultado)
            throw EDevolucao(QStringLiteral(
                "O produto possui CFOPs de compra distintos. Confira o CFOP da devolucao."));
        resultado = devolucao;
        primeiro = false;
    }
    return resultado;
}

// For a return it delegates to CFOPDevolucaoPorOrigem; otherwise it tries the NCM mapping, then
// the CFOP mapping, and falls back to the CFOP it was given.
QString SugerirCFOPOperacao(bool saida, const QString& ncm, const QString& cfop, bool devolucao,
                            const QString& ufDestino, const QString& ufEmitente) {
    const auto conexao = framework::CriarConexaoFireDAC();
    platform::db::TransactionOptions leitura;
    // Nothing is written here, so the lookups run in one read-only transaction, which each normal
    // way out commits.
    leitura.readOnly = true;
    conexao->StartTransaction(leitura);
    if (devolucao) {
        bool ok = false;
        const int origem = cfop.trimmed().toInt(&ok);
        // A text that is not a number goes in as CFOP 0, which leaves the NCM mapping as the
        // likely source. When no return CFOP is found the caller gets the text "0", not an empty
        // one.
        const int resultado =
            CFOPDevolucaoPorOrigem(*conexao, saida, ok ? origem : 0, ncm, ufDestino, ufEmitente);
        conexao->Commit();
        return QString::number(resultado);
    }
    QString resultado = cfop;
    const QString coluna = ColunaCFOPOperacao(saida, ufEmitente, ufDestino, false);
    const bool comNCM = !ncm.trimmed().isEmpty();
    // The column CFOP_SAI_DE is looked up by NCM only; with it the given CFOP is not mapped again.
    const bool deCFOP = coluna != QLatin1String("CFOP_SAI_DE") && CFOPTextoValido(cfop);
    // The order is the reverse of the return's: here the NCM mapping beats the one of the CFOP.
    if (comNCM) {
        Query q(*conexao);
        q.Open(QStringLiteral("select first 1 %1 from TB_IBPT where CODIGO = :NCM and TABELA = 0 "
                              "and EX = ''")
                   .arg(coluna),
               {framework::FormatarCodigoNCM(ncm.trimmed())});
        if (!q.Eof() && CFOPTextoValido(q.Fields(0).AsString())) {
            resultado = q.Fields(0).AsString().trimmed();
            conexao->Commit();
            return resultado;
        }
    }
    // With 5102 mapped to 6102 in the chosen column, the result is "6102"; an empty or invalid
    // mapping keeps the given text.
    if (deCFOP) {
        Query q(*conexao);
        q.Open(QStringLiteral("select %1 from TBCFOP where CFOP_IDCFOP = :CFOP").arg(coluna),
               {cfop.trimmed().toInt()});
        if (!q.Eof() && CFOPTextoValido(q.Fields(0).AsString()))
            resultado = q.Fields(0).AsString().trimmed();
    }
    conexao->Commit();
    return resultado;
}

void ValidarDevolucaoFornecedor(platform::db::Connection& conexao, int serie, int numero,
                                int cliente, const std::vector<TLinhaDevolucaoFornecedor>& linhas,
                                const QStringList& chavesReferenciadas) {
    // The balance is computed against a single purchase, so no key and several keys are refused
    // alike.
    if (chavesReferenciadas.size() != 1)
        throw EDevolucao(QStringLiteral("Informe uma NF-e de compra para devolver ao fornecedor."));
    const QString chave = chavesReferenciadas.first().trimmed();
    if (chave.size() != 44 || chave.mid(20, 2) != QLatin1String("55"))
        throw EDevolucao(
            QStringLiteral("A devolucao ao fornecedor exige uma chave de NF-e modelo 55."));
    QString documento;
    {
        Query c(conexao);
        c.Open(QStringLiteral("select CLI_CNPJCPF from TBCLIENTE where CLI_IDCLIENTE = :C"),
               {cliente});
        // A customer without a row gives an empty document, which the issuer check below refuses.
        documento = c.Eof() ? QString() : SemPontuacao(c.Fields(0).AsString());
    }
    int entrada = 0;
    {
        Query q(conexao);
        // Locks the purchase entry until the caller's transaction ends, so two returns cannot both
        // be checked against the same balance.
        q.Open(QStringLiteral("select NFE_IDNFENTRADA from TBNFENTRADA where NFE_CHAVE = :CHAVE "
                              "and NFE_SITUACAO = 'F' and coalesce(NFE_CANCELADO, 'N') = 'N' and "
                              "NFE_XML is not null with lock"),
               {chave});
        // Characters 7 to 20 of the key are the issuer's CNPJ and must equal the customer's
        // digits; this ties the purchase to the supplier of the return.
        if (!q.Eof() && !documento.isEmpty() && chave.mid(6, 14) == documento)
            entrada = q.Fields(0).AsInteger();
    }
    // One message covers each cause: no such entry, not closed, cancelled, without XML or from
    // another issuer.
    if (entrada == 0)
        throw EDevolucao(
            QStringLiteral("Escolha a NF-e de compra importada e fechada, emitida pelo "
                           "fornecedor selecionado."));
    std::vector<TItemOrigemDevolucao> itens;
    {
        Query q(conexao);
        q.Open(QStringLiteral("select NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO, NFEI_IDUNIDADE, "
                              "NFEI_QUANTIDADE from TBNFENTRADAITEM where NFEI_IDNFENTRADA = :E "
                              "order by NFEI_IDNFENTRADAITEM"),
               {entrada});
        for (; !q.Eof(); q.Next()) {
            // Only the number, product, unit and quantity are filled, as the list serves for the
            // balance alone.
            TItemOrigemDevolucao i;
            i.Numero = q.Fields(0).AsInteger();
            i.Produto = q.Fields(1).AsInteger();
            i.Unidade = q.Fields(2).AsString();
            i.Quantidade = q.Fields(3).AsCurrency();
            itens.push_back(i);
        }
    }
    const QString saldo =
        QStringLiteral("A quantidade devolvida ao fornecedor ultrapassa o saldo da compra.");
    // The null first column keeps the shape that the deduction reads, and the quantities are taken
    // by product and unit. An excess of earlier returns raises nothing at this point; it leaves no
    // balance, and the lines checked below are then refused.
    DescontarOutrasDevolucoes(
        conexao,
        QStringLiteral(
            "select cast(null as integer), I.NFSI_IDPRODUTO, I.NFSI_IDUNIDADE,\r\n"
            "  sum(I.NFSI_QUANTIDADE)\r\n"
            "from TBNFSAIDA N\r\n"
            "inner join TBNFSAIDAITEM I on I.NFSI_SERIE = N.NFS_SERIE and\r\n"
            "  I.NFSI_IDNFSAIDA = N.NFS_IDNFSAIDA\r\n"
            "where exists (select 1 from TBNFSAIDA_NFEREFERENCIADA R where R.SERIE = "
            "N.NFS_SERIE\r\n"
            "    and R.ID_NFSAIDA = N.NFS_IDNFSAIDA and R.CHAVE = :CHAVE)\r\n"
            "  and N.NFS_TIPO = 'S' and N.NFS_FINALIDADE = 'D' and N.NFS_SITUACAO in ('A', 'E')\r\n"
            "  and not (N.NFS_SERIE = :SERIE and N.NFS_IDNFSAIDA = :NUMERO)\r\n"
            "group by 2, 3"),
        {chave, serie, numero}, itens, false, QString());
    // The lines consume one shared list, so two lines of the same product add up. With 8 bought, a
    // line of 5 passes and a second line of 5 leaves 2 over and is refused. A quantity of 0 or
    // less is refused before it can touch the balance.
    for (const TLinhaDevolucaoFornecedor& l : linhas) {
        if (l.Quantidade <= Currency() ||
            ConsumirSaldoDevolucao(itens, l.Produto, l.Unidade, 0, l.Quantidade) > Currency())
            throw EDevolucao(saldo);
    }
}

}  // namespace invoicing
