/*
 * Reads the free serial numbers and the free firearms of a product from the database. Each public
 * call opens a new read-only connection, runs one select, copies the rows into a vector of plain
 * structs and commits before returning, so the result does not depend on the connection. The two
 * query objects keep just the name of the connection definition, and no state passes from one call
 * to the next.
 */
#include "invoicing/notes/store/series_item_nfsaida.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"

namespace invoicing {

namespace {

// The connection comes back with its read-only transaction already started, so the caller has to
// finish it with Commit.
std::unique_ptr<platform::db::Connection> ConexaoLeitura(const QString& definicao) {
    auto conexao = framework::CriarConexaoFireDAC(definicao);
    platform::db::TransactionOptions leitura;
    leitura.readOnly = true;
    conexao->StartTransaction(leitura);
    return conexao;
}

}  // namespace

TConsultaNumerosSerieFireDAC::TConsultaNumerosSerieFireDAC(const QString& definicaoConexao)
    : FDefinicaoConexao(definicaoConexao) {}

std::vector<TNumeroSerieDisponivel> TConsultaNumerosSerieFireDAC::ListarDisponiveis(
    int CodigoProduto) {
    auto conexao = ConexaoLeitura(FDefinicaoConexao);
    std::vector<TNumeroSerieDisponivel> lista;
    {
        // The inner block destroys the query before the commit below, while its connection and
        // transaction are still there.
        platform::db::Query q(*conexao);
        q.Open(QStringLiteral("select S.NUMERO_SERIE, N.NFE_NUMERO, N.NFE_DTEMISSAO\r\n"
                              "from TBPRODUTO_NUMSERIE S\r\n"
                              "join TBNFENTRADA N on N.NFE_IDNFENTRADA = S.ID_NFCOMPRA\r\n"
                              "where N.NFE_CANCELADO = 'N'\r\n"
                              "and S.ID_PRODUTO = :PRODUTO\r\n"
                              "and S.ID_NFVENDA is null\r\n"
                              "order by S.NUMERO_SERIE"),
               {CodigoProduto});
        for (; !q.Eof(); q.Next())
            lista.push_back(
                {q.Fields(0).AsString(), q.Fields(1).AsInteger(), q.Fields(2).AsDateTime()});
    }
    conexao->Commit();
    return lista;
}

TConsultaSerieArmamentoFireDAC::TConsultaSerieArmamentoFireDAC(const QString& definicaoConexao)
    : FDefinicaoConexao(definicaoConexao) {}

std::vector<TSerieArmamento> TConsultaSerieArmamentoFireDAC::Buscar(int IdProduto,
                                                                    const QString& NumeroSerie) {
    // Checked before a connection is opened, so a wrong product costs no database access.
    if (IdProduto < 1)
        throw framework::EArgumentOutOfRangeException(
            QString::fromUtf8("Informe o produto para consultar os números de série."));
    const QString termo = NumeroSerie.trimmed();
    QString sql = QStringLiteral(
        "select TPARMA, NSERIE, CANO, DESCRICAO\r\n"
        "from TBPRODUTO_NUMSERIE_ARMA\r\n"
        "where ID_PRODUTO = :PRODUTO\r\n"
        "and (NFS_IDNFSAIDA is null or NFS_IDNFSAIDA = 0)");
    QVariantList valores{IdProduto};
    // A blank text adds no condition and lists all the free firearms of the product. The value is
    // appended after the product, in the same order as the parameters in the SQL.
    if (!termo.isEmpty()) {
        sql += QStringLiteral("\r\nand NSERIE like :SERIE");
        valores << termo;
    }
    auto conexao = ConexaoLeitura(FDefinicaoConexao);
    std::vector<TSerieArmamento> lista;
    {
        platform::db::Query q(*conexao);
        q.Open(sql, valores);
        for (; !q.Eof(); q.Next()) {
            bool ok = false;
            // The type is stored as text, so ' 1 ' becomes 1, while an empty or non-numeric value
            // falls back to 0.
            const int tipo = q.Fields(0).AsString().trimmed().toInt(&ok);
            lista.push_back({ok ? tipo : 0, q.Fields(1).AsString(), q.Fields(2).AsString(),
                             q.Fields(3).AsString()});
        }
    }
    conexao->Commit();
    return lista;
}

}  // namespace invoicing
