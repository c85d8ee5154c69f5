// The receivable title's tab offscreen on a real database: the field rules, the duplicate
// question, the supervisor for a restricted customer, the read-only settled title, the save
// on its own with the edit right alone and the refresh failures.
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"

#include "finance/receivables/store/titulos_receber.h"
#include "finance/telas/ui/financeiro_recebimento.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace finance {
namespace {

using platform::base::Currency;

Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

class ContaRAbaTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        // A cashier without any right on the receivables.
        const int usuario = banco->InserirUsuario("CAIXA2", "x", "U");
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        for (auto [codigo, situacao] : {std::pair{1, "L"}, std::pair{2, "S"}})
            banco->Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
                "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, "
                "?, '', 'F', '9', 'SC', 'S', ?, 'N', 'N', 'S')",
                {codigo, QStringLiteral("CLIENTE %1").arg(codigo), QString::fromLatin1(situacao)});
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, 'VENDAS', 'C', 'R')");
    }
    void TearDown() override {
        if (!banco)
            return;
        TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor({});
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    qint64 Titulo(int cliente, const char* documento, const char* situacao = "A") {
        TTituloReceber t = CriarTituloReceber(
            30, framework::TConfiguracaoInicialTitulo::Criar("P", "D", "V", "VENDA", M("1"), {}),
            QDateTime::currentDateTime());
        t.Cadastro = QDateTime(t.Cadastro.date(), QTime(t.Cadastro.time().hour(), 0));
        t.Cliente = cliente;
        t.Documento = QString::fromLatin1(documento);
        t.Valor = M("80");
        TRepositorioTitulosReceber repo("TESTE");
        QString m;
        EXPECT_EQ(repo.Gravar(framework::TAcaoCadastroSimples::csIncluir, {}, t, m),
                  framework::TConfirmacaoCadastro::ccConfirmada)
            << m.toStdString();
        if (QLatin1String(situacao) != QLatin1String("A"))
            banco->Exec("update TBCONTAR set REC_SITUACAO = ? where REC_IDRECEBER = ?",
                        {QString::fromLatin1(situacao), qlonglong(t.Codigo)});
        return t.Codigo;
    }
    QString UltimoDialogo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }

    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(ContaRAbaTest, FieldRulesOfTheTab) {
    TfrmContaRCadastroAba aba;
    aba.AbrirEdicao(Titulo(1, "D1"));
    EXPECT_EQ(aba.lbDescTela->text(), QString::fromUtf8("Lançamento de Conta a Receber"));
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentText(), "VENDAS");
    EXPECT_EQ(aba.REC_VLRJURO->property("formato").toString(), ",#0.00%");
    EXPECT_EQ(aba.REC_VLRDESCONTO->property("formato").toString(), ",#0.00");
    aba.REC_TPJURO->Botao("V")->click();
    EXPECT_EQ(aba.REC_VLRJURO->property("formato").toString(), ",#0.00");
    aba.REC_TPDESCONTO->Botao("P")->click();
    EXPECT_EQ(aba.REC_VLRDESCONTO->property("formato").toString(), ",#0.00%");

    // 31/01 gives the last day of February.
    aba.REC_DTEMISSAO->DefinirData(QDate(2027, 1, 31));
    EXPECT_EQ(aba.REC_DTVENCIMENTO->Data(), QDate(2027, 2, 28));
    EXPECT_EQ(aba.REC_DTVENCIMENTOPropertiesValidate(QDate(2027, 1, 30)),
              kMsgVencimentoMenorEmissao);
    EXPECT_EQ(aba.REC_DTVENCIMENTOPropertiesValidate(QDate()), QString());
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate(2027, 3, 1)),
              kMsgVencimentoDescontoForaJanela);
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate(2027, 1, 30)),
              kMsgVencimentoDescontoForaJanela);
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate(2027, 1, 31)), QString())
        << "the issue day itself is accepted";
    EXPECT_EQ(aba.REC_DTVENCDESCONTOPropertiesValidate(QDate()), QString());

    // A settled title: read-only, no save.
    TfrmContaRCadastroAba liquidado;
    liquidado.AbrirEdicao(Titulo(1, "D2", "L"));
    EXPECT_FALSE(liquidado.tbsDados->isEnabled());
    EXPECT_FALSE(liquidado.btConfirma->isEnabled());
    EXPECT_THROW(liquidado.AbrirEdicao(9999), platform::db::DbError);
}

// The editors write into the one-row draft; a refused date never reaches it, and Esc empties a
// pick list.
TEST_F(ContaRAbaTest, TheDraftHoldsWhatTheEditorsAccept) {
    TfrmContaRCadastroAba aba;
    aba.AbrirEdicao(Titulo(1, "D1"));
    ASSERT_EQ(aba.Rascunho.RecordCount(), 1);
    EXPECT_EQ(aba.LerRascunho().Documento, "D1");
    EXPECT_EQ(aba.Rascunho.Value("calc_VlrTotal").value<Currency>(), M("80"));

    aba.REC_NUMDOCUMENTO->setText("D9");
    aba.REC_VALOR->DefinirValor(M("120.5"));
    aba.REC_DTEMISSAO->DefinirData(QDate(2027, 1, 31));
    EXPECT_EQ(aba.Rascunho.Value("REC_NUMDOCUMENTO").toString(), "D9");
    EXPECT_EQ(aba.Rascunho.Value("REC_VALOR").value<Currency>(), M("120.5"));
    EXPECT_EQ(aba.Rascunho.Value("REC_DTVENCIMENTO").toDate(), QDate(2027, 2, 28));
    EXPECT_EQ(aba.calc_VlrTotal->text(), M("120.5").ToString(2)) << "recalculated at once";

    // A due date before the issue: kept out of the draft, refused when the editor is left.
    aba.show();
    aba.REC_DTVENCIMENTO->setFocus();
    const int antes = exibidor->Dialogos.size();
    aba.REC_DTVENCIMENTO->DefinirData(QDate(2027, 1, 10));
    EXPECT_EQ(aba.Rascunho.Value("REC_DTVENCIMENTO").toDate(), QDate(2027, 2, 28));
    emit aba.REC_DTVENCIMENTO->editingFinished();
    ASSERT_EQ(exibidor->Dialogos.size(), antes + 1);
    EXPECT_TRUE(UltimoDialogo().contains(kMsgVencimentoMenorEmissao))
        << UltimoDialogo().toStdString();
    EXPECT_EQ(aba.REC_DTVENCIMENTO->Data(), QDate(2027, 2, 28)) << "the draft's date again";
    EXPECT_EQ(aba.LerRascunho().Vencimento.date(), QDate(2027, 2, 28));
    // An accepted date, and an empty discount date, pass without a word.
    aba.REC_DTVENCIMENTO->DefinirData(QDate(2027, 3, 15));
    emit aba.REC_DTVENCIMENTO->editingFinished();
    aba.REC_DTVENCDESCONTO->Limpar();
    emit aba.REC_DTVENCDESCONTO->editingFinished();
    EXPECT_EQ(exibidor->Dialogos.size(), antes + 1);
    EXPECT_EQ(aba.LerRascunho().Vencimento.date(), QDate(2027, 3, 15));
    EXPECT_FALSE(aba.LerRascunho().VencimentoDesconto.isValid());

    // Esc on a pick list empties it (and the draft's field).
    ASSERT_EQ(aba.LerRascunho().Natureza, 30);
    QTest::keyClick(aba.REC_IDNATLANCAMENTO, Qt::Key_Escape);
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentIndex(), 0);
    EXPECT_TRUE(aba.Rascunho.Value("REC_IDNATLANCAMENTO").isNull());
    EXPECT_EQ(aba.LerRascunho().Natureza, 0);
    // A refresh of the lists keeps the draft's choices.
    aba.REC_IDNATLANCAMENTO->setCurrentIndex(aba.REC_IDNATLANCAMENTO->findText("VENDAS"));
    aba.AtualizarAoAtivarAba();
    EXPECT_EQ(aba.LerRascunho().Natureza, 30);
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentText(), "VENDAS");
}

TEST_F(ContaRAbaTest, SavingOnItsOwnWithTheEditRightAlone) {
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

TEST_F(ContaRAbaTest, RefreshFailuresAreShownInTheTab) {
    TfrmContaRCadastroAba aba;
    aba.AbrirEdicao(Titulo(1, "D1"));
    const auto definicao =
        platform::db::ConnectionDefinitions::Global().Params(framework::kDefinicaoConexao);
    platform::db::ConnectionDefinitions::Global().SetParams(
        framework::kDefinicaoConexao, {{"Database", pasta.filePath("nao-existe.fdb")}});
    aba.SeletorCliente->Lista.Close();
    aba.AtualizarAoAtivarAba();
    platform::db::ConnectionDefinitions::Global().Add(framework::kDefinicaoConexao, definicao);
    EXPECT_TRUE(aba.lblMensagem->text().startsWith(
        QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ")))
        << aba.lblMensagem->text().toStdString();
    EXPECT_EQ(aba.REC_IDNATLANCAMENTO->currentText(), "VENDAS") << "the choice stays";
}

}  // namespace
}  // namespace finance
