/*
 * Gives window tests a complete session to run in. SetUp builds the database, the dialog recorder,
 * the session user and the rows, in that order. Titulo then saves titles through the real
 * repository, and UltimoDialogo reads back what the user would have seen. Several of these pieces
 * are process-wide (the message display, the key variable, the session user, the supervisor's
 * answer), so TearDown resets them for the next test.
 */
#pragma once
// The receivable title tab's fixture shared by its own tests and those of the finance screens
// (test support, header only): a real database with a cashier without any right on the
// receivables in session, two customers (one restricted) and the nature "VENDAS".

#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace finance::teste {

// The parse result is dereferenced without a check, so the text must be a valid amount such as
// "120.5".
inline platform::base::Currency M(const char* t) {
    return *platform::base::Currency::Parse(QString::fromLatin1(t));
}

class ContaRAbaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets cannot exist without a QApplication. The skip leaves banco null, which TearDown
        // relies on.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // Set for the whole process, hence the qunsetenv in TearDown.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        // A cashier without any right on the receivables.
        const int usuario = banco->InserirUsuario("CAIXA2", "x", "U");
        // The session user must be created before UsuarioSessao() can take a layout path. The path
        // lies in the temporary folder, so no layout file outside it is involved.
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
        // Nature 30 is the one Titulo gives to each title.
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, 'VENDAS', 'C', 'R')");
    }
    // gtest calls TearDown even after a skipped SetUp; with no database there is nothing to undo.
    void TearDown() override {
        if (!banco)
            return;
        // The answer is static: one left by a test would also serve the next one.
        TfrmContaRCadastroAba::DefinirConfirmacaoSupervisor({});
        // A failure to end the session is swallowed so that the resets below still run.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Saves a title of 80.00 and returns its code. A situation other than "A" is written straight
    // to the table after the save, so Titulo(1, "D2", "L") is first included and then turned into
    // "L".
    qint64 Titulo(int cliente, const char* documento, const char* situacao = "A") {
        TTituloReceber t = CriarTituloReceber(
            30, framework::TConfiguracaoInicialTitulo::Criar("P", "D", "V", "VENDA", M("1"), {}),
            QDateTime::currentDateTime());
        // Cuts the time to the full hour: 14:37 becomes 14:00.
        t.Cadastro = QDateTime(t.Cadastro.date(), QTime(t.Cadastro.time().hour(), 0));
        t.Cliente = cliente;
        t.Documento = QString::fromLatin1(documento);
        t.Valor = M("80");
        TRepositorioTitulosReceber repo("TESTE");
        QString m;
        // Not a fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(repo.Gravar(framework::TAcaoCadastroSimples::csIncluir, {}, t, m),
                  framework::TConfirmacaoCadastro::ccConfirmada)
            << m.toStdString();
        if (QLatin1String(situacao) != QLatin1String("A"))
            banco->Exec("update TBCONTAR set REC_SITUACAO = ? where REC_IDRECEBER = ?",
                        {QString::fromLatin1(situacao), qlonglong(t.Codigo)});
        return t.Codigo;
    }
    // An empty text when no dialog was shown, since last() must not be called on an empty list.
    QString UltimoDialogo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }

    // Declared first and so destroyed last: the folder outlives the database and the recorder.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

}  // namespace finance::teste
