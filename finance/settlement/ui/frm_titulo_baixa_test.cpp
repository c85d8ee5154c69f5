// The settlement window offscreen on a real database: captions by mode, the proposed amounts
// and their recalculation, the focus on the first invalid item, the remainder question per
// user, and the confirmation disabled for good after an unknown outcome.
#include "finance/settlement/ui/frm_titulo_baixa.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace finance {
namespace {

using platform::base::Currency;

// The parsed result is dereferenced at once, so the text has to be a valid amount written with a
// decimal point; "150.1234" keeps its four decimals.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Plays a database link that breaks during the settlement: Liquidar counts the call and throws
// EBaixaIndeterminada, so the window cannot tell whether anything was written. The count lives
// outside, by reference, because the window receives the repository as a unique_ptr from a factory
// and the test still reads the count afterwards.
class RepositorioPerdido : public IRepositorioBaixaTitulos {
public:
    explicit RepositorioPerdido(int& chamadas) : chamadas_(chamadas) {}
    void Liquidar(const TBaixaTitulos&) override {
        ++chamadas_;
        // The detail is appended after the fixed message, which is why the test compares only the
        // start of the dialog text.
        throw EBaixaIndeterminada(kMsgBaixaIndeterminada + "link lost");
    }

private:
    int& chamadas_;
};

// Each test gets its own database with two open titles, a recording message displayer and a
// logged-in user chosen through Entrar. The displayer, the repository factory and the key variable
// are process-wide, so TearDown has to put them back for the tests that follow.
class TituloBaixaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns before banco exists, yet GoogleTest still calls TearDown, hence the
        // null check there.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, 'RECEBIMENTOS', 'C', 'R')");
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (40, 'FORNECEDORES', 'D', 'F')");
        // The two open titles add up to 100 + 50 = 150, the principal that Receber hands to the
        // window, with no interest or discount of their own.
        for (auto [codigo, valor] : {std::pair{101, "100"}, std::pair{102, "50"}})
            banco->Exec(
                "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
                "REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, "
                "REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
                "REC_VALOR_RESTANTE, REC_VALOR_AMORTIZADO) values (?, 1, 30, 'A', 'D', "
                "'2027-01-01', '2027-02-01', ?, 'P', 'D', 0, 'P', 0, 0, 0)",
                {codigo, QVariant::fromValue(M(valor))});
    }
    // Logs in a fresh user with the two rights under test: whether the remainder is asked about,
    // and whether interest and discount may be changed. The counter makes the names CAIXA1, CAIXA2
    // and so on, so one test can log in more than once on the same database. The options are
    // written before the session starts.
    void Entrar(bool pergunta, bool alteraJuros) {
        const int usuario =
            banco->InserirUsuario(QStringLiteral("CAIXA%1").arg(++usuarios), "x", "U");
        banco->Exec(
            "update TBUSUARIO set USU_NOME = 'NOME CAIXA', USU_CONTARBAIXALANCADIFERENCA = ?, "
            "USU_ALT_DESCEJUROS_BAIXATITULO = ?, USU_TPJURO = 'P', USU_TPTAXAJURO = 'M', "
            "USU_VLRJURO = 2 where USU_IDUSUARIO = ?",
            {QString::fromLatin1(pergunta ? "S" : "N"),
             QString::fromLatin1(alteraJuros ? "S" : "N"), usuario});
        framework::CriarUsuarioSessao();
        // The layout file goes to the temporary folder before the session starts, so a run does
        // not touch a real user's layout.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
    }
    void TearDown() override {
        if (!banco)
            return;
        TfrmTituloBaixa::DefinirRepositorio({});
        try {
            // An exception here is swallowed so that the displayer and the key variable are still
            // reset. The remainder test has already ended its session when this call comes.
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Fills the window as a caller would and only then calls Exibir, which works from these
    // fields. The interest is what the total has above the principal: "150.1234" gives 0.1234 and
    // "150" gives zero.
    void Receber(TfrmTituloBaixa& aba, const char* total) {
        aba.FTipo = "RECEBER";
        aba.FRegistros = "101,102";
        aba.FIdCLiente = 1;
        aba.FIDNatLancamento = 30;
        aba.FValorPrincipal = M("150");
        aba.FValorTotal = M(total);
        aba.FValorJuros = M(total) - M("150");
        aba.FDataVencimento = QDateTime(QDate(2027, 2, 1), QTime(0, 0));
        aba.Exibir();
    }
    // Gives an empty text when no dialog was shown, so it can also be used in failure messages.
    QString Ultimo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    QTemporaryDir pasta;
    int usuarios = 0;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    // Shared with TMensagemControl, which shows through it; the tests queue answers here and read
    // the recorded dialogs back.
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(TituloBaixaTest, CaptionsAmountsAndRecalculation) {
    Entrar(false, true);
    // No nature is given, so the field stays open for a choice; the receipt further down brings
    // nature 30 and finds it locked.
    TfrmTituloBaixa pagar;
    pagar.FTipo = "PAGAR";
    pagar.FValorPrincipal = M("80");
    pagar.FValorTotal = M("80");
    pagar.Exibir();
    EXPECT_EQ(pagar.lbDescTela->text(), QString::fromUtf8("Baixa de Títulos"));
    EXPECT_EQ(pagar.lbPagamento->text(), "Pagamento :");
    EXPECT_EQ(pagar.lbBanco->text(), "Banco Pagamento :");
    EXPECT_EQ(pagar.rdgCaixaBanco->title(), "Pagar com :");
    EXPECT_EQ(pagar.edNatLancamento->count(), 2) << "the debit natures";
    EXPECT_TRUE(pagar.edNatLancamento->isEnabled()) << "no nature given";

    TfrmTituloBaixa aba;
    Receber(aba, "150.1234");
    EXPECT_EQ(aba.lbPagamento->text(), "Recebimento :");
    EXPECT_EQ(aba.lbBanco->text(), "Banco Recebimento :");
    EXPECT_EQ(aba.rdgCaixaBanco->title(), "Receber para :");
    EXPECT_FALSE(aba.edNatLancamento->isEnabled());
    EXPECT_FALSE(aba.edBanco->isEnabled()) << "cash first";
    // The field holds the amount apart from its text: reading "150,12" back would lose 0.0034 and
    // leave a false difference.
    EXPECT_EQ(aba.edVlrPago->Valor(), M("150.1234")) << "the exact amount";
    EXPECT_EQ(aba.edVlrPago->text(), "150,12") << "shown with two decimals";
    EXPECT_EQ(aba.edtDiferenca->Valor(), Currency());
    EXPECT_EQ(aba.edtPagamento->Data(), QDate::currentDate());
    aba.rdgCaixaBanco->Botao("1")->click();
    EXPECT_TRUE(aba.edBanco->isEnabled());

    // Discount: total and difference follow; paid less: the remainder due date a month ahead.
    aba.edVlrDesconto->setText("10");
    // QLineEdit emits textEdited only for typing, not for setText, so the test emits it to start
    // the recalculation.
    emit aba.edVlrDesconto->textEdited("10");
    // 150.1234 - 10 = 140.1234. The paid amount stays at 150.1234, so the difference is +10;
    // nothing remains open and the new due date stays locked.
    EXPECT_EQ(aba.edVlrTotal->Valor(), M("140.1234"));
    EXPECT_EQ(aba.edtDiferenca->Valor(), M("10"));
    EXPECT_FALSE(aba.edtVencimento->isEnabled());
    aba.edVlrPago->setText("100");
    emit aba.edVlrPago->textEdited("100");
    // 100 - 140.1234 = -40.1234: a negative difference is a remainder, which opens the due date.
    EXPECT_EQ(aba.edtDiferenca->Valor(), M("-40.1234"));
    EXPECT_TRUE(aba.edtVencimento->isEnabled());
    EXPECT_EQ(aba.edtVencimento->Data(), QDate::currentDate().addMonths(1));
}

TEST_F(TituloBaixaTest, InvalidItemsAndTheFocus) {
    Entrar(false, false);
    TfrmTituloBaixa aba;
    Receber(aba, "150");
    EXPECT_FALSE(aba.edVlrJuro->isEnabled()) << "a user who may not change them";
    aba.show();
    // A widget gets the keyboard focus only in the active window, so without this the hasFocus
    // checks would fail.
    QApplication::setActiveWindow(&aba);
    aba.Confirmar();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Baixa de títulos"));
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Informe o histórico."));
    EXPECT_TRUE(aba.edHistorico->hasFocus());
    // With the paid amount emptied as well, both messages come in one dialog, parted by CR LF, and
    // the focus goes to the item named first.
    aba.edVlrPago->setText("");
    emit aba.edVlrPago->textEdited("");
    aba.Confirmar();
    EXPECT_EQ(Ultimo(), QString::fromUtf8("Informe o valor pago.\r\nInforme o histórico."));
    EXPECT_TRUE(aba.edVlrPago->hasFocus());
    // No title reached 'L', so the validation stopped before the settlement was written.
    EXPECT_EQ(banco->Scalar("select count(*) from TBCONTAR where REC_SITUACAO = 'L'").toInt(), 0);
}

TEST_F(TituloBaixaTest, TheRemainderQuestionPerUser) {
    // One user setting, the answer to the remainder question and the number of new titles
    // expected. The answer is queued only when the question is due, so in the second case it plays
    // no part.
    struct Caso {
        bool pergunta;
        framework::TModalResult resposta;
        int novos;
    };
    // Asked and answered "No", no title is created for the remainder; not asked, one is created
    // without a word.
    for (const Caso& c : {Caso{true, framework::mrNo, 0}, Caso{false, framework::mrNo, 1}}) {
        SCOPED_TRACE(c.pergunta);
        // Undoes the previous pass: cash entries and remainder titles go, and the two titles are
        // open again with nothing remaining, so the sums below belong to this pass alone.
        banco->Exec("delete from TBCAIXA");
        banco->Exec("update TBCONTAR set REC_SITUACAO = 'A', REC_VALOR_RESTANTE = 0");
        banco->Exec("delete from TBCONTAR where REC_ORIGEM_MODULO = 'BAIXA'");
        Entrar(c.pergunta, false);
        TfrmTituloBaixa aba;
        int confirmados = 0;
        aba.FAoConfirmar = [&confirmados](TfrmTituloBaixa*) { ++confirmados; };
        Receber(aba, "150");
        aba.edHistorico->setText("PARCIAL");
        aba.edVlrPago->setText("120");
        emit aba.edVlrPago->textEdited("120");
        // The dialog list keeps growing over both passes, so this pass is measured from its length
        // here.
        const int antes = exibidor->Dialogos.size();
        // Answers are queued before Confirmar, in the order the questions appear: the settlement
        // first, then the remainder.
        exibidor->ResponderDialogo(framework::mrYes);  // the settlement
        if (c.pergunta)
            exibidor->ResponderDialogo(c.resposta);  // the remainder
        aba.Confirmar();
        ASSERT_EQ(confirmados, 1) << Ultimo().toStdString();
        EXPECT_EQ(exibidor->Dialogos[antes].Mensagem,
                  kMsgConfirmarBaixa.arg(framework::UsuarioSessao().Nome()));
        EXPECT_EQ(exibidor->Dialogos.size() - antes, c.pergunta ? 2 : 1);
        EXPECT_EQ(banco->Scalar("select count(*) from TBCONTAR where REC_ORIGEM_MODULO = 'BAIXA'")
                      .toInt(),
                  c.novos);
        // 150 due less 120 paid leaves 30, spread over titles 101 and 102.
        EXPECT_EQ(banco
                      ->Scalar("select sum(REC_VALOR_RESTANTE) from TBCONTAR where "
                               "REC_IDRECEBER in (101, 102)")
                      .value<Currency>(),
                  M("30"))
            << "the titles keep the apportioned remainder either way";
        framework::EncerrarUsuarioSessao();
    }
}

TEST_F(TituloBaixaTest, AnUnknownOutcomeDisablesTheConfirmationForGood) {
    Entrar(false, false);
    int chamadas = 0;
    // The factory has to be in place before Confirmar; it refers to the local counter, and
    // TearDown removes it.
    TfrmTituloBaixa::DefinirRepositorio(
        [&chamadas] { return std::make_unique<RepositorioPerdido>(chamadas); });
    TfrmTituloBaixa aba;
    Receber(aba, "150");
    aba.edHistorico->setText("TOTAL");
    exibidor->ResponderDialogo(framework::mrYes);
    aba.Confirmar();
    EXPECT_EQ(chamadas, 1);
    EXPECT_TRUE(aba.FBaixaIndeterminada);
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    EXPECT_TRUE(Ultimo().startsWith(kMsgBaixaIndeterminada)) << Ultimo().toStdString();
    // A "Yes" is waiting and Confirmar is called directly, past the disabled button. A second
    // question would therefore lead to a second call; the count staying at 1 shows that Confirmar
    // itself refuses.
    exibidor->ResponderDialogo(framework::mrYes);
    aba.Confirmar();
    EXPECT_EQ(chamadas, 1) << "nothing more is sent";
}

}  // namespace
}  // namespace finance
