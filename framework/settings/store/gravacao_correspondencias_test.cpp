/*
 * Runs the cached-updates save against a test database. SetUp leaves one row, (1, VAREJO), loaded
 * in tabela_; a test edits that cache, calls Gravar and then checks the database, the marks, the
 * change log and the transaction state.
 */
#include "framework/settings/store/gravacao_correspondencias.h"

#include "framework/testing/banco_suite_teste.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

#include <memory>

namespace framework {
namespace {

// Cached rows of a real table written as the settings centre writes its correspondences.
class GravacaoCorrespondenciasTest : public teste::TesteComBanco<testsupport::BancoTeste> {
protected:
    void SetUp() override {
        conexao_ = std::make_unique<platform::db::Connection>(banco_->Params());
        conexao_->Open();
        conexao_->ExecSQL("delete from TB_CLIENTE_GRUPO");
        conexao_->ExecSQL("insert into TB_CLIENTE_GRUPO (ID, DESCRICAO) values (1, 'VAREJO')");
        tabela_.Load(*conexao_, "select ID, DESCRICAO from TB_CLIENTE_GRUPO order by ID");
    }
    // Reads through a second connection, so that the answer does not come from within conexao_'s
    // own transaction.
    QString Descricao(int id) {
        platform::db::Connection outra(banco_->Params());
        return outra.ExecScalar("select DESCRICAO from TB_CLIENTE_GRUPO where ID = :ID", {id})
            .toString();
    }
    void Gravar() {
        // Marks are appended, so marcas_ keeps the order of the calls as well as their values.
        GravarCorrespondenciasCache(*conexao_, tabela_, [this](bool m) { marcas_.append(m); });
    }

    std::unique_ptr<platform::db::Connection> conexao_;
    platform::db::CachedTable tabela_{"TB_CLIENTE_GRUPO", {"ID"}};
    QList<bool> marcas_;
};

TEST_F(GravacaoCorrespondenciasTest, WritesInOneTransactionMarksWhileCommittingAndEmptiesTheLog) {
    tabela_.SetValue(0, "DESCRICAO", "ATACADO");
    const int nova = tabela_.AppendRow();
    tabela_.SetValue(nova, "ID", 2);
    tabela_.SetValue(nova, "DESCRICAO", "SERVICOS");
    Gravar();
    EXPECT_EQ(Descricao(1), "ATACADO");
    EXPECT_EQ(Descricao(2), "SERVICOS");
    // True came before the commit and false after it; a lone true would mean that the commit had
    // not returned normally.
    EXPECT_EQ(marcas_, QList<bool>({true, false}));
    EXPECT_FALSE(tabela_.HasChanges());
    EXPECT_FALSE(conexao_->InTransaction());
}

TEST_F(GravacaoCorrespondenciasTest, AnyErrorRollsBackKeepsTheEditsAndNeverMarks) {
    tabela_.SetValue(0, "DESCRICAO", "ATACADO");
    const int nova = tabela_.AppendRow();
    tabela_.SetValue(nova, "ID", 2);  // DESCRICAO is required
    try {
        Gravar();
        FAIL() << "no exception";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8("Não foi possível gravar as correspondências."));
    }
    // The edit of row 1 was valid on its own, yet it is undone with the failed insert because both
    // share one transaction.
    EXPECT_EQ(Descricao(1), "VAREJO");
    // The failure came before the commit, so the outcome was never in doubt.
    EXPECT_TRUE(marcas_.isEmpty());
    EXPECT_TRUE(tabela_.HasChanges());
    EXPECT_FALSE(conexao_->InTransaction());
}

}  // namespace
}  // namespace framework
