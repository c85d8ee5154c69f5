// The finance screens' receivable title opened for editing on its own (as the receipt and the
// bank-slip screens open it): saved with the edit right alone, the duplicate number question,
// the supervisor for a restricted customer, a title changed elsewhere, and a missing cheque.
#include "finance/telas/ui/financeiro_recebimento.h"

#include "finance/receivables/testing/conta_r_aba_teste.h"
#include "platform/db/errors.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace finance {
namespace {

class RecebimentoTituloTest : public teste::ContaRAbaTeste {};

TEST_F(RecebimentoTituloTest, SavingOnItsOwnWithTheEditRightAlone) {
    Titulo(1, "OUTRO");
    const qint64 codigo = Titulo(1, "D1");
    TFinanceiroRecebimento financeiro;
    std::unique_ptr<framework::TfrmBasicaCadastroAba> edicao(
        financeiro.AbrirTitulo(nullptr, codigo));
    auto* aba = dynamic_cast<TfrmContaRCadastroAba*>(edicao.get());
    ASSERT_NE(aba, nullptr);

    // Unchanged number: no duplicate question, saved for a user without receivables rights.
    aba->REC_HISTORICO->setText("CORRIGIDO");
    const int antes = exibidor->Dialogos.size();
    ASSERT_TRUE(financeiro.SalvarEdicao(aba)) << UltimoDialogo().toStdString();
    EXPECT_EQ(exibidor->Dialogos.size(), antes);
    EXPECT_EQ(banco
                  ->Scalar("select REC_HISTORICO || '/' || REC_USUARIO_ALTERACAO from TBCONTAR "
                           "where REC_IDRECEBER = ?",
                           {qlonglong(codigo)})
                  .toString(),
              "CORRIGIDO/NOME CAIXA2");

    // The number of another title: asked, "No" keeps it unsaved.
    aba->AbrirEdicao(codigo);
    aba->REC_NUMDOCUMENTO->setText("OUTRO");
    exibidor->ResponderDialogo(framework::mrNo);
    EXPECT_FALSE(aba->SalvarEdicao());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Número do documento"));
    EXPECT_EQ(UltimoDialogo(),
              QString::fromUtf8("O documento já está cadastrado. Deseja continuar?"));
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_TRUE(aba->SalvarEdicao()) << UltimoDialogo().toStdString();

    // A restricted customer: the supervisor is asked on every save.
    aba->AbrirEdicao(codigo);
    aba->Rascunho.SetValue("REC_IDCLIENTE", 2);
    int perguntas = 0;
    TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor([&perguntas] {
        ++perguntas;
        return false;
    });
    EXPECT_FALSE(aba->SalvarEdicao());
    EXPECT_EQ(perguntas, 1);
    EXPECT_TRUE(
        UltimoDialogo().contains(QString::fromUtf8("Autorização de supervisor não confirmada.")))
        << UltimoDialogo().toStdString();
    TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor([&perguntas] {
        ++perguntas;
        return true;
    });
    EXPECT_TRUE(aba->SalvarEdicao()) << UltimoDialogo().toStdString();
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(banco
                  ->Scalar("select REC_IDCLIENTE from TBCONTAR where REC_IDRECEBER = ?",
                           {qlonglong(codigo)})
                  .toInt(),
              2);

    // The title changed elsewhere meanwhile: refused with the writer's text.
    aba->AbrirEdicao(codigo);
    banco->Exec("update TBCONTAR set REC_VALOR = 1 where REC_IDRECEBER = ?", {qlonglong(codigo)});
    TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor([] { return true; });
    EXPECT_FALSE(aba->SalvarEdicao());
    EXPECT_TRUE(UltimoDialogo().contains(mensagens_titulo::kTituloAlterado))
        << UltimoDialogo().toStdString();

    // The receipt's cheque opens the cheque editor: a cheque that is not there says so.
    try {
        delete financeiro.AbrirCheque(nullptr, 999);
        ADD_FAILURE() << "a missing cheque was opened";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Cheque recebido não localizado."));
    }
}

}  // namespace
}  // namespace finance
