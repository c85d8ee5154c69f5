/*
 * Keeps the scale keyboard in TBPRODUTO itself: a product's key is the number in
 * PROD_TECLABALANCA, and 0 stands for no key. The three writers pass their statements as a lambda
 * to EmTransacao, which opens a connection for that one call, so the updates of a call take effect
 * together or not at all. The reader bypasses that path and returns its open query along with the
 * connection it runs on. Nothing is cached between calls.
 */
#include "products/product/store/teclado_balanca.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QVector>
#include <functional>

namespace products {

using platform::db::Connection;
using platform::db::Query;

namespace {

// The work in one transaction of a transactional connection: committed, or rolled back and
// the error passed on.
void EmTransacao(const QString& Definicao, const std::function<void(Connection&)>& Trabalho) {
    std::unique_ptr<Connection> conexao = framework::CriarConexaoTransacional(Definicao);
    try {
        conexao->StartTransaction();
        Trabalho(*conexao);
        conexao->Commit();
    } catch (...) {
        try {
            // StartTransaction may have thrown before a transaction existed, and a failed Commit
            // lands here too; the test keeps Rollback for one that is still open.
            if (conexao->InTransaction())
                conexao->Rollback();
        } catch (...) {
            // The work's own error is the one to report.
        }
        throw;
    }
}

}  // namespace

framework::TConsultaComConexao ConsultarProdutosBalanca(const QString& Definicao) {
    framework::TConsultaComConexao consulta(framework::CriarConexaoFireDAC(Definicao));
    // The code breaks ties between equal descriptions. NumerarTeclasBalanca sorts the same way, so
    // right after it this list reads in key order.
    consulta->Open(QStringLiteral(
        "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_TECLABALANCA from TBPRODUTO where "
        "PROD_BALANCA = 'S' order by PROD_DESCRICAO, PROD_IDPRODUTO"));
    return consulta;
}

void DefinirTeclaBalanca(int Tecla, int Produto, const QString& Definicao) {
    EmTransacao(Definicao, [&](Connection& c) {
        // Must run before the binding below: the other way round it would wipe the key just given.
        c.ExecSQL(
            QStringLiteral("update TBPRODUTO set PROD_TECLABALANCA = 0 where PROD_TECLABALANCA "
                           "= :TECLA"),
            {Tecla});
        if (Produto > 0) {
            const int linhas = c.ExecSQL(QStringLiteral("update TBPRODUTO set PROD_TECLABALANCA "
                                                        "= :TECLA where PROD_IDPRODUTO = "
                                                        ":PRODUTO and PROD_BALANCA = 'S'"),
                                         {Tecla, Produto});
            // Zero rows means the code is unknown or not a scale product. Throwing, rather than
            // returning, is what makes EmTransacao undo the freeing above.
            if (linhas != 1)
                throw platform::db::DbError(kProdutoForaDaBalanca);
        }
    });
}

void LimparTeclasBalanca(const QString& Definicao) {
    EmTransacao(Definicao, [](Connection& c) {
        c.ExecSQL(
            QStringLiteral("update TBPRODUTO set PROD_TECLABALANCA = 0 where PROD_BALANCA = 'S'"));
    });
}

void NumerarTeclasBalanca(const QString& Definicao) {
    EmTransacao(Definicao, [](Connection& c) {
        QVector<int> produtos;
        Query q(c);
        q.Open(QStringLiteral("select first %1 PROD_IDPRODUTO from TBPRODUTO where PROD_BALANCA "
                              "= 'S' order by PROD_DESCRICAO, PROD_IDPRODUTO")
                   .arg(kTeclasBalanca));
        while (!q.Eof()) {
            produtos.append(q.Fields(0).AsInteger());
            q.Next();
        }
        q.Close();
        // Clears products beyond the 64th as well, which the loop below does not reach.
        c.ExecSQL(
            QStringLiteral("update TBPRODUTO set PROD_TECLABALANCA = 0 where PROD_BALANCA = 'S'"));
        Query tecla(c);
        tecla.SetSQL(QStringLiteral(
            "update TBPRODUTO set PROD_TECLABALANCA = :TECLA where PROD_IDPRODUTO = :PRODUTO"));
        tecla.Prepare();
        for (int i = 0; i < produtos.size(); ++i) {
            // Keys start at 1 because 0 means none.
            tecla.ParamByName(QStringLiteral("TECLA")).SetValue(i + 1);
            tecla.ParamByName(QStringLiteral("PRODUTO")).SetValue(produtos[i]);
            tecla.ExecSQL();
        }
    });
}

}  // namespace products
