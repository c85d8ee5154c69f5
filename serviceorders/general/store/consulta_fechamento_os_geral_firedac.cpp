/*
 * Gathers the figures around the closing of a general order: the conditions of the order itself,
 * and what the cash, stock, finance and outgoing note tables hold for it. One select computes all
 * the conditions in a single row, which ConsultarCondicoesFechamento copies into the result;
 * LerCondicoesFechamento only adds a connection of its own. The other queries recognise the
 * order's records by the origin module together with the order number, or, for stock, by the two
 * observation texts. Nothing here writes.
 */
#include "serviceorders/general/store/consulta_fechamento_os_geral_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "serviceorders/general/store/leitura_os_geral_firedac.h"

namespace serviceorders {

using platform::db::Query;

namespace {

// Each table of lines is read through a subselect, so the order stays one row; joining items and
// services would multiply rows and inflate the sums. Each sum falls back to 0 before the addition,
// because one null would make the whole total null: items of 10 and no services give 10. A
// displacement counts as open while its KM_FIM is null or 0.
const QString kCondicoes = QStringLiteral(
    "select "
    "iif(exists(select 1 from TB_OSGERAL_ITEM I where I.ID_OSGERAL = O.ID_OSGERAL), 1, 0) "
    "as TEM_PRODUTOS, "
    "iif(exists(select 1 from TB_OSGERAL_SERVICO S where S.ID_OSGERAL = O.ID_OSGERAL), 1, 0) "
    "as TEM_SERVICOS, "
    "iif(exists(select 1 from TB_OSGERAL_OBJETO B where B.ID_OSGERAL = O.ID_OSGERAL and "
    "B.DT_ENTREGA is null), 1, 0) as OBJETO_PENDENTE, "
    "iif(O.APRAZO = 'S', 1, 0) as CONFERIR_PARCELAMENTOS, "
    "iif(exists(select 1 from TB_OSGERAL_DESLOCAMENTO D where D.ID_OSGERAL = O.ID_OSGERAL and "
    "coalesce(D.KM_FIM, 0) = 0), 1, 0) as DESLOCAMENTO_ABERTO, "
    "cast(coalesce((select sum(I.VL_TOTAL) from TB_OSGERAL_ITEM I where I.ID_OSGERAL = "
    "O.ID_OSGERAL), 0) + coalesce((select sum(S.VL_TOTAL) from TB_OSGERAL_SERVICO S where "
    "S.ID_OSGERAL = O.ID_OSGERAL), 0) as numeric(18, 4)) as TOTAL_ORDEM, "
    "cast(coalesce((select sum(H.CHR_VALOR) from TB_OSGERAL_CHEQUE H where H.ID_OSGERAL = "
    "O.ID_OSGERAL), 0) + coalesce((select sum(K.VL_PARCELA) from TB_OSGERAL_CARTAO K where "
    "K.ID_OSGERAL = O.ID_OSGERAL), 0) + coalesce((select sum(T.VALOR) from TB_OSGERAL_COBRANCA "
    "T where T.ID_OSGERAL = O.ID_OSGERAL), 0) as numeric(18, 4)) as TOTAL_PARCELAMENTOS "
    "from TB_OSGERAL O where O.ID_OSGERAL = :ORDEM");

}  // namespace

TCondicoesFechamentoOSGeral ConsultarCondicoesFechamento(platform::db::Connection& Conexao,
                                                         int Ordem) {
    Query q(Conexao);
    q.Open(kCondicoes, {Ordem});
    // An order without lines still returns a row, with zeros, so an empty result can only mean
    // that the order does not exist.
    if (q.Eof())
        throw platform::db::DbError(kOrdemNaoEncontrada);
    TCondicoesFechamentoOSGeral c;
    c.TemProdutos = q.FieldByName(QStringLiteral("TEM_PRODUTOS")).AsInteger() == 1;
    c.TemServicos = q.FieldByName(QStringLiteral("TEM_SERVICOS")).AsInteger() == 1;
    c.ObjetoPendente = q.FieldByName(QStringLiteral("OBJETO_PENDENTE")).AsInteger() == 1;
    c.ConferirParcelamentos =
        q.FieldByName(QStringLiteral("CONFERIR_PARCELAMENTOS")).AsInteger() == 1;
    c.DeslocamentoAberto = q.FieldByName(QStringLiteral("DESLOCAMENTO_ABERTO")).AsInteger() == 1;
    c.TotalOrdem = q.FieldByName(QStringLiteral("TOTAL_ORDEM")).AsCurrency();
    c.TotalParcelamentos = q.FieldByName(QStringLiteral("TOTAL_PARCELAMENTOS")).AsCurrency();
    q.Close();
    return c;
}

TCondicoesFechamentoOSGeral LerCondicoesFechamento(int Ordem, const QString& Definicao) {
    std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC(Definicao);
    // The conditions are returned by value, so they remain valid after the connection is closed.
    const TCondicoesFechamentoOSGeral c = ConsultarCondicoesFechamento(*conexao, Ordem);
    conexao->Close();
    return c;
}

// An aggregate without group by gives one row even when nothing matches, so the field is read
// without testing Eof, and coalesce turns the null sum into 0. A credit of 100 and another entry
// of 30 give 70. The order number is compared as text here.
Currency SaldoCaixaOSGeral(platform::db::Connection& Conexao, int Ordem) {
    Query q(Conexao);
    q.Open(QStringLiteral("select cast(coalesce(sum(iif(CXA_TIPO = 'C', CXA_VALOR, -CXA_VALOR)), "
                          "0) as numeric(18, 4)) as SALDO from TBCAIXA where CXA_ORIGEM_MODULO = "
                          "? and CXA_ORIGEM_MODULO_ID = ?"),
           {kOrigemOSGeral, QString::number(Ordem)});
    const Currency saldo = q.FieldByName(QStringLiteral("SALDO")).AsCurrency();
    q.Close();
    return saldo;
}

// Closes the query first so that the caller may reuse one, and leaves it open for the caller to
// read. An exit of 5 and a return of 2 give 3 for the product; a return of 5 gives 0, and the
// having clause drops the product.
void AbrirSaldoEstoqueOSGeral(platform::db::Query& Consulta, int Ordem) {
    Consulta.Close();
    Consulta.Open(
        QStringLiteral("select EST_IDPRODUTO, cast(sum(iif(EST_TIPO = 'S', EST_QUANTIDADE, "
                       "-EST_QUANTIDADE)) as numeric(18, 4)) as SALDO from TBESTOQUE where "
                       "EST_OBSERVACAO in (?, ?) group by EST_IDPRODUTO having sum(iif(EST_TIPO "
                       "= 'S', EST_QUANTIDADE, -EST_QUANTIDADE)) <> 0 order by EST_IDPRODUTO"),
        {ObservacaoSaidaOS(Ordem), ObservacaoRetornoOS(Ordem)});
}

// The three values follow the order in which :ORDEM, :MODULO and :ID first appear, and each name
// serves several branches. RDB$DATABASE is Firebird's one-row system table, so the select yields a
// single 1 or 0.
bool PossuiFinanceiroOSGeral(platform::db::Connection& Conexao, int Ordem) {
    const QString id = QString::number(Ordem);
    return Conexao
               .ExecScalar(
                   QStringLiteral(
                       "select iif(exists(select 1 from TB_OSGERAL_COBRANCA where ID_OSGERAL = "
                       ":ORDEM and ID_RECEBER > 0) or exists(select 1 from TB_OSGERAL_CARTAO "
                       "where ID_OSGERAL = :ORDEM and ID_CARTAOCONTROLE > 0) or exists(select 1 "
                       "from TB_OSGERAL_CHEQUE where ID_OSGERAL = :ORDEM and CHR_IDCHEQUEREC > 0) "
                       "or exists(select 1 from TBCONTAR where REC_ORIGEM_MODULO = :MODULO and "
                       "REC_ORIGEM_MODULO_ID = :ID) or exists(select 1 from TBCARTAOCONTROLE "
                       "where CTC_ORIGEM_MODULO = :MODULO and CTC_ORIGEM_MODULO_ID = :ID) or "
                       "exists(select 1 from TBCHEQUERECEB where CHR_ORIGEM_MODULO = :MODULO and "
                       "CHR_ORIGEM_MODULO_ID = :ID), 1, 0) from RDB$DATABASE"),
                   {Ordem, kOrigemOSGeral, id})
               .toInt() == 1;
}

// A null situation is read as 'A' and so counts as open; without the coalesce, "not in" would be
// null and the note would be skipped. With several open notes the lowest number is returned.
int NotaSaidaAbertaOSGeral(platform::db::Connection& Conexao, int Ordem) {
    return Conexao
        .ExecScalar(QStringLiteral("select first 1 NFS_IDNFSAIDA from TBNFSAIDA where "
                                   "NFS_MODULO_ORIGEM = ? and NFS_IDORIGEM = ? and "
                                   "coalesce(NFS_SITUACAO, 'A') not in ('C', 'D') order by "
                                   "NFS_IDNFSAIDA"),
                    {kOrigemOSGeral, Ordem})
        .toInt();
}

}  // namespace serviceorders
