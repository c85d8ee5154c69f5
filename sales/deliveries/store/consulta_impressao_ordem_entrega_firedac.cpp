/*
 * Gathers the data for one printed delivery order in memory, with no connection left open
 * afterwards. Three selects run in turn on one connection, for the order, its documents and the
 * company, and Ler turns each result into a list of column names and rows of values in the same
 * column order. They share a read-only snapshot transaction, so a change committed by another user
 * between two selects cannot give a print that mixes old and new data. A failure rolls back,
 * closes the connection and reaches the caller unchanged.
 */
#include "sales/deliveries/store/consulta_impressao_ordem_entrega_firedac.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "sales/deliveries/store/ordem_entrega_firedac.h"

namespace sales {

namespace {

// Replaces campos but appends to linhas, so a caller that reuses linhas must clear it first. The
// names are taken even when there are no rows, and q is left closed, ready for the next Open.
void Ler(platform::db::Query& q, QStringList& campos, QVector<QVector<QVariant>>& linhas) {
    campos.clear();
    for (int c = 0; c < q.FieldCount(); ++c)
        campos << q.Fields(c).Name();
    while (!q.Eof()) {
        QVector<QVariant> linha;
        for (int c = 0; c < q.FieldCount(); ++c) {
            QVariant v = q.Fields(c).Value();
            // Fixed-width texts without their padding.
            if (v.typeId() == QMetaType::QString)
                v = v.toString().trimmed();
            linha << v;
        }
        linhas << linha;
        q.Next();
    }
    q.Close();
}

}  // namespace

TDadosImpressaoOrdemEntrega CarregarImpressaoOrdemEntrega(TOrigemEntrega Origem, qint64 Codigo,
                                                          const QString& Definicao) {
    const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(Origem);
    const QString tipo = Origem == TOrigemEntrega::oePedido ? QStringLiteral("PEDIDO")
                                                            : QStringLiteral("CONDICIONAL");
    TDadosImpressaoOrdemEntrega d;
    auto conexao = framework::CriarConexaoTransacional(Definicao);
    platform::db::TransactionOptions o = conexao->DefaultTransactionOptions();
    o.isolation = platform::db::Isolation::Snapshot;
    o.readOnly = true;
    conexao->StartTransaction(o);
    try {
        // Declared inside the try so that it is destroyed before either path closes the
        // connection.
        platform::db::Query q(*conexao);
        QVector<QVector<QVariant>> linhas;
        // The customer is an inner join, so an order without its customer row counts as not found.
        // The users are left joins because an order not yet cancelled has no cancelling user.
        q.Open(
            QStringLiteral(
                "select O.*, C.CLI_RAZAOSOCIAL, C.CLI_CNPJCPF, C.CLI_ENDERECO, "
                "C.CLI_ENDNUMERO, C.CLI_ENDBAIRRO, C.CLI_ENDCIDADE, C.CLI_ENDUF, C.CLI_ENDCEP,\r\n"
                "  (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
                "O.ID_CLIENTE and F.CLIF_TIPO = 'R') as CLI_FONEFIXO,\r\n"
                "  (select first 1 F.CLIF_FONE from TBCLIFONE F where F.CLIF_IDCLIENTE = "
                "O.ID_CLIENTE and F.CLIF_TIPO = 'L') as CLI_FONEMOVEL,\r\n"
                "  UE.USU_APELIDO as USUARIO_EMISSAO, UN.USU_APELIDO as USUARIO_ENTREGA,\r\n"
                "  UC.USU_APELIDO as USUARIO_CANCELAMENTO,\r\n"
                "  case O.ID_STATUS when 'A' then 'ABERTA' when 'F' then 'FECHADA' when 'C' "
                "then 'CANCELADA' end as STATUS\r\n"
                "from TB_ORDEMENTREGA O\r\n"
                "join TBCLIENTE C on C.CLI_IDCLIENTE = O.ID_CLIENTE\r\n"
                "left join TBUSUARIO UE on UE.USU_IDUSUARIO = O.USER_EMISSAO\r\n"
                "left join TBUSUARIO UN on UN.USU_IDUSUARIO = O.USER_ENTREGA\r\n"
                "left join TBUSUARIO UC on UC.USU_IDUSUARIO = O.USER_CANCELAMENTO\r\n"
                "where O.ID_TB_ORDEMENTREGA = ?"),
            {Codigo});
        Ler(q, d.CamposOrdem, linhas);
        if (linhas.isEmpty())
            throw platform::db::DbError(mensagens_ordem_entrega::kOrdemNaoLocalizadaImpressao);
        d.Ordem = linhas.first();
        // The parameter in the select list comes first, so tipo is bound before Codigo. The cast
        // gives it a type, and 11 is the length of CONDICIONAL, the longer of the two words.
        q.Open(QStringLiteral("select ID_TB_ORDEMENTREGA, cast(? as varchar(11)) as TIPO, %1 as "
                              "NUMERO, cast(null as integer) as SERIE from %2 where "
                              "ID_TB_ORDEMENTREGA = ? order by %3")
                   .arg(t.Documento, t.Tabela, t.Chave),
               {tipo, Codigo});
        Ler(q, d.CamposDocumentos, d.Documentos);
        // Still holds the order row; without this, first() below would return it as the company.
        linhas.clear();
        q.Open(
            QStringLiteral("select EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_ENDERECO, EMP_NUMERO, "
                           "EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_FONE from TBEMPRESA where "
                           "EMP_IDEMPRESA = 1"));
        Ler(q, d.CamposEmpresa, linhas);
        // Without a company row the values are empty but as many as the columns, so an index found
        // in CamposEmpresa stays valid in Empresa.
        d.Empresa = linhas.isEmpty() ? QVector<QVariant>(d.CamposEmpresa.size()) : linhas.first();
        conexao->Commit();
    } catch (...) {
        try {
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The read's failure is what is reported.
        }
        conexao->Close();
        // Rethrows the read's exception, since one caught in the inner try has already been dealt
        // with.
        throw;
    }
    conexao->Close();
    return d;
}

}  // namespace sales
