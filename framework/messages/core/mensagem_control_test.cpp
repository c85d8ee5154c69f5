/*
 * Tests the message service through its public static calls, with a fake window layer, janelas_,
 * that records each request and gives back queued or computed answers. A test sets up the answers,
 * calls the service, then checks both the result and what the window layer was asked to show. Time
 * comes from agora_, which the tests move forward by hand, so durations and estimates are exact.
 * The last tests cover calls from a second thread and calls made while the application is
 * terminating.
 */
#include "framework/messages/core/mensagem_control.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <thread>

#include "framework/testing/servico_teste.h"
#include "platform/base/format_settings.h"

namespace framework {
namespace {

using S = TMensagemControl;

class MensagemControlTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // The history stays empty unless it is configured, and many tests count its entries, so it
        // is turned on after the base class has prepared the service.
        S::ConfigurarHistorico(200);
    }
    // Needs at least one recorded dialog. The reference points into the list, so read it before
    // another dialog is shown.
    const TPedidoDialogo& Ultimo() const { return janelas_->Dialogos.last(); }
};

// --- simple dialogs and default buttons ----------------------------------------------

TEST_F(MensagemControlTest, ConfirmationDefaultsFollowTheFlag) {
    // The flag 256 moves the default to the second button: No in a yes/no question, Cancel in an
    // OK/Cancel one. The fake answers with the default button, so the result reveals which one it
    // was.
    EXPECT_EQ(S::ShowConfirmacao("Excluir?", 256), mrNo);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmConfirmar);
    EXPECT_EQ(S::ShowConfirmacao("Excluir?", 0), mrYes);
    // An empty title falls back to the standard one for the kind of message.
    EXPECT_EQ(S::ShowConfirmacaoComTitulo("", "Excluir?", 256), mrNo);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(S::ShowOkCancelar("", "Gravar?"), mrOk);
    EXPECT_TRUE(Ultimo().OkCancelar);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(S::ShowOkCancelar("Gravar", "Gravar?", 256), mrCancel);
    EXPECT_EQ(Ultimo().Titulo, "Gravar");
}

TEST_F(MensagemControlTest, ShowErroWithAbortRaisesTheSilentAbortAfterTheDialog) {
    // The dialog comes first and EAbort follows, so the caller's work stops after the user has
    // read the message.
    EXPECT_THROW(S::ShowErro("Falhou", true), EAbort);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Não foi possível concluir"));
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmErro);
    // The user has already seen the error, so the handler swallows EAbort; the dialog count
    // staying at 1 proves it.
    S::TratarExcecao(nullptr, std::make_exception_ptr(EAbort()));
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
}

TEST_F(MensagemControlTest, AnErrorWithItsOwnTitleHasOneOkButton) {
    S::ShowErroComTitulo("Imprimir NF-e", "Falhou");
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(Ultimo().Titulo, "Imprimir NF-e");
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmErro);
    // Checked with ASSERT because the lines below dereference the structured message.
    ASSERT_TRUE(Ultimo().Estruturada);
    EXPECT_EQ(Ultimo().Estruturada->Descricao, "Falhou");
    ASSERT_EQ(Ultimo().Estruturada->Botoes.size(), 1);
    EXPECT_EQ(Ultimo().Estruturada->Botoes.first().Resultado, mrOk);
}

TEST_F(MensagemControlTest, FormattedOverloadsSubstituteBeforeShowing) {
    S::ShowAviso("Estoque", "Produto %s com %d unidades (%.2f)", {"ABC", 3, 1.5});
    EXPECT_EQ(Ultimo().Mensagem, "Produto ABC com 3 unidades (1.50)");
    // Two placeholders with one parameter fail during formatting, before a window is opened, so
    // the dialog count stays at 1.
    EXPECT_THROW(S::ShowAviso("x", "%d e %d", {1}), EArgumentException);
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
}

// One row of the flag table: the options passed in, then the expected answer, button count and
// kind.
struct TCasoCaixa {
    std::uint32_t Opcoes;
    TModalResult Resposta;  // default answer
    int Botoes;             // buttons of a structured dialog (0 = plain)
    TTipoMensagem Tipo;
};

class ShowCaixaTest : public MensagemControlTest,
                      public ::testing::WithParamInterface<TCasoCaixa> {};

TEST_P(ShowCaixaTest, MapsMessageBoxFlags) {
    const TCasoCaixa& c = GetParam();
    EXPECT_EQ(S::ShowCaixa("Texto", "Titulo", c.Opcoes), c.Resposta);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(Ultimo().Tipo, c.Tipo);
    // A plain dialog carries no structured message, so it is counted as 0 buttons.
    EXPECT_EQ(Ultimo().Estruturada ? Ultimo().Estruturada->Botoes.size() : 0, c.Botoes);
}

// Adding 256 or 512 picks the second or third button: 3 | 256 answers No and 3 | 512 answers
// Cancel. Only option 3 becomes a structured dialog with three buttons. Options 2 and 5 end as a
// plain message answered OK, and in 5 | 0x30 the 0x30 part sets the warning kind.
INSTANTIATE_TEST_SUITE_P(
    Flags, ShowCaixaTest,
    ::testing::Values(TCasoCaixa{1, mrOk, 0, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{1 | 256, mrCancel, 0, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{3, mrYes, 3, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{3 | 256, mrNo, 3, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{3 | 512, mrCancel, 3, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{4, mrYes, 0, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{4 | 256, mrNo, 0, TTipoMensagem::tmConfirmar},
                      TCasoCaixa{2, mrOk, 0, TTipoMensagem::tmInformacao},
                      TCasoCaixa{5 | 0x30, mrOk, 0, TTipoMensagem::tmAviso},
                      TCasoCaixa{0x10, mrOk, 0, TTipoMensagem::tmErro}));

TEST_F(MensagemControlTest, YesNoCancelBoxEscapeAnswersCancel) {
    // Replaces the default answer with a search for the cancel button, so mrCancel proves that the
    // button is marked and not merely the default.
    janelas_->AoExibirDialogo = [](const TPedidoDialogo& p) {
        // Esc: the button marked Cancelar.
        for (const TBotaoMensagem& b : p.Estruturada->Botoes) {
            if (b.Cancelar)
                return b.Resultado;
        }
        return mrNone;
    };
    EXPECT_EQ(S::ShowCaixa("Salvar?", "Sair", 3 | 512), mrCancel);
    const QList<TBotaoMensagem>& b = Ultimo().Estruturada->Botoes;
    EXPECT_EQ(b[0].Texto, "Sim");
    EXPECT_EQ(b[0].Atalho, 'S');
    EXPECT_EQ(b[1].Texto, QString::fromUtf8("Não"));
    EXPECT_EQ(b[1].Atalho, 'N');
    // The 512 makes the third button the default, which must take the mark away from the first.
    EXPECT_TRUE(b[2].Padrao);
    EXPECT_FALSE(b[0].Padrao);
}

TEST_F(MensagemControlTest, ShowDialogoBuildsTheFlags) {
    using B = TMsgDlgBtn;
    // The last argument names the default button, and the fake answers with it: Cancel out of
    // three, then No out of two.
    EXPECT_EQ(S::ShowDialogo("x", TMsgDlgType::mtConfirmation, {B::mbYes, B::mbNo, B::mbCancel}, 0,
                             B::mbCancel),
              mrCancel);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(S::ShowDialogo("x", TMsgDlgType::mtWarning, {B::mbYes, B::mbNo}, 0, B::mbNo), mrNo);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Atenção"));
    EXPECT_EQ(S::ShowDialogo("x", TMsgDlgType::mtError, {B::mbOK}, 0, B::mbOK), mrOk);
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmErro);
    // An Abort/Retry pair has no counterpart here: the dialog is answered with OK, although Retry
    // was asked for as default.
    EXPECT_EQ(
        S::ShowDialogo("x", TMsgDlgType::mtInformation, {B::mbAbort, B::mbRetry}, 0, B::mbRetry),
        mrOk);
    EXPECT_EQ(Ultimo().Titulo, QString::fromUtf8("Informação"));
}

// --- composed structured messages ----------------------------------------------------

TEST_F(MensagemControlTest, ShowResultadoChoosesTheKindByCounts) {
    // One error is enough for the error kind, even with successes and warnings beside it. Below,
    // no errors and no warnings give success, and a single warning gives the warning kind.
    S::ShowResultado("T", 3, 1, 1, 1, "ocorrencias");
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(Ultimo().Estruturada->Descricao, "Total: 3\r\nSucessos: 1\r\nAvisos: 1\r\nErros: 1");
    EXPECT_EQ(Ultimo().Estruturada->Detalhes, "ocorrencias");
    S::ShowResultado("T", 3, 3, 0, 0, "");
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmSucesso);
    S::ShowResultado("T", 2, 1, 1, 0, "");
    EXPECT_EQ(Ultimo().Tipo, TTipoMensagem::tmAviso);
    // The counts must add up to the total: 1 + 1 + 2 is 4, not 3.
    EXPECT_THROW(S::ShowResultado("T", 3, 1, 1, 2, ""), EArgumentException);
    // Here the sum does match, 0 - 1 + 1 = 0, so only a separate check for negative counts can
    // refuse it.
    EXPECT_THROW(S::ShowResultado("T", 0, 0, -1, 1, ""), EArgumentException);
    // Three valid calls, three dialogs: the refused ones opened nothing.
    EXPECT_EQ(janelas_->Dialogos.size(), 3);
}

TEST_F(MensagemControlTest, ComposedMessagesKeepTheirButtons) {
    EXPECT_EQ(S::EscolherAberturaDeAba("Clientes"), mrYes);
    EXPECT_EQ(Ultimo().Titulo, "Abrir aba");
    EXPECT_EQ(Ultimo().Mensagem, QString::fromUtf8("A aba “Clientes” já está aberta."));
    QStringList textos;
    // Joins text and result number so that order, wording and answer are compared at once. The 6
    // is the mrYes returned above.
    for (const TBotaoMensagem& b : Ultimo().Estruturada->Botoes) {
        textos << b.Texto + ":" + QString::number(b.Resultado);
    }
    EXPECT_EQ(textos, QStringList({"Usar aba aberta:6", "Abrir nova aba:7", "Cancelar:2"}));

    EXPECT_EQ(S::ShowTentarNovamente("Rede", "Sem conexao"), mrRetry);
    S::ShowPendencias("Conferencia", {"CFOP", "NCM"});
    EXPECT_EQ(Ultimo().Estruturada->Descricao, "2 pendencias encontradas.");
    // Every item gets a dash and its own line end, the last one included.
    EXPECT_EQ(Ultimo().Estruturada->Orientacao, "- CFOP\r\n- NCM\r\n");
    S::ShowRelatorioTexto("Log", "linha 1");
    EXPECT_EQ(Ultimo().Classe, TClasseJanela::Relatorio);
    EXPECT_EQ(Ultimo().Relatorio, "linha 1");
    EXPECT_EQ(Ultimo().Estruturada->Botoes[1].Atalho, 0x7B);
    // A limit of 0 seconds is refused. With 5 seconds, the dialog answers mrOk by itself when time
    // runs out.
    EXPECT_THROW(S::ShowAvisoTemporizado("x", "y", 0), EArgumentOutOfRangeException);
    S::ShowAvisoTemporizado("x", "y", 5);
    EXPECT_EQ(Ultimo().Estruturada->SegundosLimite, 5);
    EXPECT_EQ(Ultimo().Estruturada->ResultadoLimite, mrOk);
}

TEST_F(MensagemControlTest, ActionMustMatchAnEnabledNonCancelButton) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmAviso, "T", "D");
    m.AdicionarBotao(TBotaoMensagem::Criar("Fechar", mrOk, true, true));
    // The only button is also the cancel button, so no action may be tied to it.
    EXPECT_THROW(S::ShowMensagemComAcao(m, mrOk, [] {}), EArgumentException);
    // No button answers mrRetry either, yet the nil error is the one raised: the function is
    // checked before the buttons.
    EXPECT_THROW(S::ShowMensagemComAcao(m, mrRetry, {}), EArgumentNilException);
    int executou = 0;
    // Calls the action the way a window would on a click, while the dialog is still open.
    janelas_->AoExibirDialogo = [](const TPedidoDialogo& p) {
        p.Acao();
        return mrOk;
    };
    S::ShowAvisoComAcao("T", "D", "Fechar", "Abrir log", [&] { ++executou; });
    EXPECT_EQ(executou, 1);
    EXPECT_EQ(Ultimo().ResultadoAcao, mrRetry);
}

TEST_F(MensagemControlTest, TratarExcecaoShowsTheFailureDialog) {
    // The exception's own text goes to the details, while the description stays a general sentence
    // for the user.
    S::TratarExcecao(nullptr, std::make_exception_ptr(std::runtime_error("disco cheio")));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    const TMensagem& m = *Ultimo().Estruturada;
    EXPECT_EQ(m.Codigo, "SISTEMA.EXCECAO");
    EXPECT_EQ(m.Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(m.Titulo, QString::fromUtf8("Não foi possível concluir"));
    EXPECT_EQ(m.Descricao, "O sistema encontrou um erro.");
    EXPECT_EQ(m.Orientacao,
              QString::fromUtf8("Confira o resultado da operação antes de tentar novamente."));
    EXPECT_EQ(m.Detalhes, "disco cheio");
    EXPECT_TRUE(m.PermitirCopiar);
    ASSERT_EQ(S::Historico().size(), 1);
    // The code is part of the recorded text, so a history entry can be matched to the failure.
    EXPECT_TRUE(S::Historico()[0].Texto.contains("Referencia: SISTEMA.EXCECAO"));
    // An exception without text still shows the dialog, only with empty details.
    S::TratarExcecao(nullptr, std::make_exception_ptr(std::runtime_error("")));
    EXPECT_TRUE(Ultimo().Estruturada->Detalhes.isEmpty());
}

TEST_F(MensagemControlTest, CriticalConfirmation) {
    // The first call gets no queued answer and ends on the default, the way back, so a dangerous
    // action is not confirmed by a stray Enter.
    TConfirmacaoCritica c =
        TConfirmacaoCritica::Criar("Excluir nota", "A nota sera excluida.", "Excluir");
    c.PalavraConfirmacao = "EXCLUIR";
    c.ExigirJustificativa = true;
    QString justificativa = "antiga";

    // "Voltar": false, no prompt.
    EXPECT_FALSE(S::ShowConfirmacaoCritica(c, justificativa));
    EXPECT_TRUE(janelas_->Entradas.isEmpty());
    const TMensagem& m = *Ultimo().Estruturada;
    EXPECT_EQ(m.Orientacao, "Confira os dados antes de confirmar esta acao.");
    EXPECT_TRUE(m.Botoes[0].Destrutivo);
    EXPECT_EQ(m.Botoes[1].Texto, "Voltar");

    // Queued answers are used in order: the word in lower case is refused, the exact one accepted,
    // then "curta" is refused with 5 characters and the 17 of "motivo suficiente" are accepted.
    janelas_->ResponderDialogo(mrYes);
    janelas_->DigitarEntrada("excluir");
    janelas_->DigitarEntrada("EXCLUIR");
    janelas_->DigitarEntrada("curta");
    janelas_->DigitarEntrada("motivo suficiente");
    EXPECT_TRUE(S::ShowConfirmacaoCritica(c, justificativa));
    EXPECT_EQ(justificativa, "motivo suficiente");
    // A refused text is asked again in the same window, so four typed texts make only two inputs.
    ASSERT_EQ(janelas_->Entradas.size(), 2);
    EXPECT_EQ(janelas_->Entradas[0].Configuracao.Instrucao,
              "Digite exatamente EXCLUIR para confirmar.");
    // The caller's previous text is offered as the starting value, which also shows that the
    // first, refused confirmation left it alone.
    EXPECT_EQ(janelas_->Entradas[1].Configuracao.ValorInicial, "antiga");
    EXPECT_EQ(janelas_->ErrosEntrada,
              QStringList({"O texto nao corresponde a confirmacao solicitada.",
                           "Informe entre 10 e 4096 caracteres."}));
    // A button label made only of a blank is not accepted.
    EXPECT_THROW(
        S::ShowConfirmacaoCritica(TConfirmacaoCritica::Criar("a", "b", " "), justificativa),
        EArgumentException);
}

// --- inputs and the callback guard ---------------------------------------------------

TEST_F(MensagemControlTest, InputsConvertTheirResults) {
    // The settings are shared by the whole program, so a copy is kept and put back at the end;
    // otherwise the decimal comma would leak into other tests.
    platform::base::TFormatSettings anterior = platform::base::FormatSettings();
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    int inteiro = 5;
    // "4,2" is a number but not an integer and is refused; " 42 " passes because the blanks around
    // it are ignored.
    janelas_->DigitarEntrada("4,2");
    janelas_->DigitarEntrada(" 42 ");
    EXPECT_TRUE(S::SolicitarInteiro("Qtd", "Informe", inteiro, 0, 100));
    EXPECT_EQ(inteiro, 42);
    EXPECT_EQ(janelas_->Entradas.last().Configuracao.ValorInicial, "5");
    platform::base::Currency valor = platform::base::Currency::FromInt(10);
    janelas_->DigitarEntrada("12,34");
    EXPECT_TRUE(S::SolicitarValor("Valor", "Informe", valor, platform::base::Currency(),
                                  platform::base::Currency::FromInt(100)));
    // Currency is held in ten-thousandths, so 12,34 becomes 123400.
    EXPECT_EQ(valor.Raw(), 123400);
    EXPECT_EQ(janelas_->Entradas.last().Configuracao.ValorInicial, "10,00");
    int indice = -1;
    // Index -1 means that nothing is selected and gives an error; the second try selects "B" at
    // index 1.
    janelas_->DigitarEntrada("", -1);
    janelas_->DigitarEntrada("B", 1);
    EXPECT_TRUE(S::SelecionarOpcao("Escolha", "Opcoes", {"A", "B"}, indice));
    EXPECT_EQ(indice, 1);
    QString texto = "inicial";
    // Cancelling returns false and must leave the caller's variable unchanged.
    janelas_->CancelarEntrada();
    EXPECT_FALSE(S::SolicitarTexto("Nome", "Informe", texto, true));
    EXPECT_EQ(texto, "inicial");
    EXPECT_EQ(janelas_->ErrosEntrada,
              QStringList({"Informe um numero inteiro.", "Selecione uma opcao."}));
    EXPECT_TRUE(S::Historico().isEmpty());  // inputs are not recorded
    platform::base::FormatSettings() = anterior;
}

TEST_F(MensagemControlTest, ValidationThatCallsTheServiceGetsTheGuardError) {
    TEntradaMensagem e = TEntradaMensagem::Criar(TTipoEntrada::teTexto, "T", "I");
    // The validator runs with the guard set, so its call into the service raises. The error
    // appears as an input error instead of leaving SolicitarEntrada.
    e.ValidarTexto = [](const QString&) {
        S::ShowAviso("x", "y");
        return QString();
    };
    QString valor;
    int indice = -1;
    janelas_->DigitarEntrada("abc");
    EXPECT_FALSE(S::SolicitarEntrada(e, valor, indice));
    EXPECT_EQ(janelas_->ErrosEntrada,
              QStringList({"Callbacks de mensagens nao podem chamar a API de mensagens."}));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // The guard is cleared afterwards.
    S::ShowAviso("x", "y");
    EXPECT_EQ(janelas_->Dialogos.size(), 1);
}

// --- history and preferences ---------------------------------------------------------

TEST_F(MensagemControlTest, HistoryRecordsAnswersTextsAndDurations) {
    janelas_->AoExibirDialogo = [this](const TPedidoDialogo& p) {
        // Moves the clock while the dialog is open; those 2500 ms are the duration expected in the
        // entry.
        agora_ += 2500;
        return ResultadoPadrao(p);
    };
    S::ShowConfirmacao("Gravar?", 256);
    janelas_->AoExibirDialogo = {};
    // The 3000 ms are the time on screen, not a measured duration: notifications are recorded with
    // answer 0 and duration 0.
    S::Notificar(TTipoMensagem::tmSucesso, "Arquivo gerado", "ok", 3000);
    const QList<TRegistroMensagem> h = S::Historico();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0].Texto, QString::fromUtf8("Confirmação\r\nGravar?"));
    EXPECT_EQ(h[0].Resposta, mrNo);
    EXPECT_EQ(h[0].DuracaoMs, 2500u);
    EXPECT_EQ(h[1].Resposta, 0);
    EXPECT_EQ(h[1].DuracaoMs, 0u);
    S::ShowHistorico();
    EXPECT_EQ(S::Historico().size(), 2);  // the listing itself is not recorded
    // The answer is listed by its number; 7 is the mrNo recorded above.
    EXPECT_TRUE(Ultimo().Mensagem.contains("Resposta 7 - duracao 2500 ms"));
    EXPECT_EQ(Ultimo().Titulo, "Historico de mensagens");
    S::LimparHistorico();
    S::ShowHistorico();
    EXPECT_EQ(Ultimo().Mensagem, "Nenhuma mensagem registrada.");
    // A size of 0 turns recording off, while 10001 is refused as out of range.
    S::ConfigurarHistorico(0);
    S::ShowAviso("a", "b");
    EXPECT_TRUE(S::Historico().isEmpty());
    EXPECT_THROW(S::ConfigurarHistorico(10001), EArgumentOutOfRangeException);
}

TEST_F(MensagemControlTest, HistoryIsEmptyWithoutConfiguration) {
    // Discards the history set up in SetUp; messages can still be shown afterwards, but leave no
    // entry.
    S::Encerrar();
    S::ShowAviso("a", "b");
    EXPECT_TRUE(S::Historico().isEmpty());
}

TEST_F(MensagemControlTest, DoNotShowAgainSuppressesUntilPreferencesAreCleared) {
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmInformacao, "Dica", "Use F12");
    m.ChavePreferencia = "x";
    janelas_->ResponderDialogo(mrOk, false);  // answered without ticking: stored false
    EXPECT_EQ(S::ShowMensagem(m), mrOk);
    janelas_->ResponderDialogo(mrOk, true);
    EXPECT_EQ(S::ShowMensagem(m), mrOk);
    EXPECT_EQ(janelas_->Dialogos.size(), 2);
    // The suppressed call still returns mrOk, so callers need no special case for it.
    EXPECT_EQ(S::ShowMensagem(m), mrOk);  // suppressed: no window, no entry
    EXPECT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(S::Historico().size(), 2);
    S::LimparPreferencias();
    S::ShowMensagem(m);
    EXPECT_EQ(janelas_->Dialogos.size(), 3);

    QMap<QString, bool> gravadas;
    // With both hooks set, the choice is written to and read from the caller's own map.
    S::SetAoGravarPreferencia([&](const QString& k, bool v) { gravadas[k] = v; });
    S::SetAoConsultarPreferencia([&](const QString& k) { return gravadas.value(k); });
    janelas_->ResponderDialogo(mrOk, true);
    S::ShowMensagem(m);
    EXPECT_TRUE(gravadas.value("x"));
    S::ShowMensagem(m);
    // Three dialogs came before; the ticked one is the fourth, and the last call is suppressed
    // through the hook.
    EXPECT_EQ(janelas_->Dialogos.size(), 4);
}

TEST_F(MensagemControlTest, FailingHooksLoseOnlyTheEntry) {
    // This hook runs for an entry that is already stored: its failure is swallowed and the entry
    // stays.
    S::SetAoRegistrarHistorico([](const TRegistroMensagem&) { throw std::runtime_error("log"); });
    S::ShowAviso("a", "b");
    EXPECT_EQ(S::Historico().size(), 1);
    // This one prepares the text to be stored, so when it fails the entry is lost and the count
    // stays at 1. The dialog itself is still shown.
    S::SetAoPrepararDiagnostico([](const QString&) -> QString { throw std::runtime_error("x"); });
    S::ShowAviso("a", "b");
    EXPECT_EQ(S::Historico().size(), 1);
    // A failing context hook drops only its own part; the operator still appears.
    S::SetAoObterContexto([]() -> QString { throw std::runtime_error("ctx"); });
    S::SetOperador("ANA");
    S::ShowAviso("a", "b");
    EXPECT_EQ(Ultimo().Contexto, "Operador ANA");
    S::SetAoObterContexto([] { return QString("Loja 1"); });
    S::ShowAviso("a", "b");
    EXPECT_EQ(Ultimo().Contexto, QString::fromUtf8("Loja 1  ·  Operador ANA"));
}

TEST_F(MensagemControlTest, SupportCopyPutsTheHeaderFirstAndRedacts) {
    S::SetAoObterCabecalhoDiagnostico([] { return QString("CAB"); });
    S::SetAoPrepararDiagnostico(
        [](const QString& t) { return QString(t).replace("segredo", "***"); });
    TMensagem m = TMensagem::Criar(TTipoMensagem::tmErro, "T", "o segredo");
    janelas_->AoExibirDialogo = [](const TPedidoDialogo& p) {
        // Triggers the copy function that the window receives with the request. The result has
        // header, title and description separated by blank lines, with the sensitive word
        // replaced.
        p.AoCopiar();
        return mrOk;
    };
    S::ShowMensagem(m);
    ASSERT_EQ(janelas_->Copias.size(), 1);
    EXPECT_EQ(janelas_->Copias[0], "CAB\r\n\r\nT\r\n\r\no ***");
}

// --- waits ---------------------------------------------------------------------------

TEST_F(MensagemControlTest, NestedWaitsShowTheNewestAndReturnToThePrevious) {
    // The second wait covers the first. Updating the covered one must not reach the screen, but
    // its new values must show once the newer wait is finished.
    const TIdEspera a = S::IniciarEspera("Lendo A", 1, 10, true);
    const TIdEspera b = S::IniciarEsperaCancelavel("Lendo B", 0, 0, false);
    // Identifiers are never 0 and count up within the program's life.
    EXPECT_NE(a, 0u);
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Mensagem, "Lendo B");
    EXPECT_TRUE(janelas_->EsperasExibidas.last().Cancelavel);
    S::AtualizarEspera(a, "Lendo A2", 2, 10);  // not the shown one: no display
    EXPECT_EQ(janelas_->EsperasExibidas.last().Mensagem, "Lendo B");
    S::ConcluirEspera(b);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Mensagem, "Lendo A2");
    EXPECT_EQ(janelas_->EsperasExibidas.last().Progresso, 2);
    EXPECT_TRUE(janelas_->EsperaVisivel);
    S::ConcluirEspera(a);
    EXPECT_FALSE(janelas_->EsperaVisivel);
    S::ConcluirEspera(99);  // unknown identifiers are ignored
    EXPECT_FALSE(S::CancelamentoSolicitado(99));
}

TEST_F(MensagemControlTest, CancellableWaitReportsTimesAndCancel) {
    const TIdEspera id = S::IniciarEsperaCancelavel("Enviando", 0, 100, true);
    // After 30 s with 25 of 100 done, the estimate is 30 * 75 / 25 = 90 s.
    agora_ += 30000;
    S::AtualizarEspera(id, "Enviando", 25, 100);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Estado, "Decorrido 30s - restante estimado 90s");
    // Calls the function that the window gets for its cancel button; the wait is marked and
    // redrawn, but goes on running.
    janelas_->EsperasExibidas.last().AoCancelar();
    EXPECT_TRUE(S::CancelamentoSolicitado(id));
    EXPECT_TRUE(janelas_->EsperasExibidas.last().Cancelamento);
    const TIdEspera fixa = S::IniciarEspera("Sem cancelar", 0, 0, true);
    // Started without the cancel option, so the request is ignored.
    S::SolicitarCancelamento(fixa);
    EXPECT_FALSE(S::CancelamentoSolicitado(fixa));
    // The estimate uses the overall progress, 1 of 3, not the step's 2 of 5. No time has passed,
    // so it is 0 * 2 / 1 = 0 s.
    S::AtualizarProgressoEtapa(fixa, "Assinatura", "Assinando", 2, 5, 1, 3);
    EXPECT_EQ(janelas_->EsperasExibidas.last().ProgressoEtapa, 2);
    EXPECT_EQ(janelas_->EsperasExibidas.last().TotalEtapa, 5);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Estado,
              "Assinatura\r\nDecorrido 0s - restante estimado 0s");
    try {
        S::AtualizarProgressoEtapa(fixa, "x", "y", 0, 0, 1, 1);
        FAIL();
    } catch (const EArgumentException& e) {
        EXPECT_STREQ(e.what(), "Informe os totais positivos da etapa e geral.");
    }
}

TEST_F(MensagemControlTest, ModalDialogHidesTheWaitAndBringsItBack) {
    S::IniciarEspera("Processando", 0, 0, true);
    // Starts as true, so the test passes only if the handler really ran and found the wait hidden.
    bool visivelDuranteDialogo = true;
    janelas_->AoExibirDialogo = [&](const TPedidoDialogo&) {
        visivelDuranteDialogo = janelas_->EsperaVisivel;
        return mrOk;
    };
    S::ShowAviso("Atencao", "Estoque baixo");
    EXPECT_FALSE(visivelDuranteDialogo);
    EXPECT_TRUE(janelas_->EsperaVisivel);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Mensagem, "Processando");
}

TEST_F(MensagemControlTest, OlderWaitAndIdentifiedWaitsExcludeEachOther) {
    // The older wait has no identifier and is not in the list, so starting an identified one over
    // it raises until it is closed.
    S::ShowAguardar("Legado");
    EXPECT_TRUE(janelas_->EsperaVisivel);
    try {
        S::IniciarEspera("Nova", 0, 0, true);
        FAIL();
    } catch (const EInvalidOpException& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QString::fromUtf8(
                      "Finalize a espera legada antes de iniciar uma espera por operação."));
    }
    S::FecharAguardar();
    EXPECT_FALSE(janelas_->EsperaVisivel);
    const TIdEspera id = S::IniciarEspera("Nova", 0, 0, true);
    // Taken before the older calls: with an identified wait running they must neither draw nor
    // close anything.
    const int exibicoes = janelas_->EsperasExibidas.size();
    S::ShowAguardar("Legado");
    S::FecharAguardar();
    EXPECT_EQ(janelas_->EsperasExibidas.size(), exibicoes);
    EXPECT_TRUE(janelas_->EsperaVisivel);
    S::ConcluirEspera(id);
}

TEST_F(MensagemControlTest, AWaitWhoseOwnerIsGoneFollowsTheCurrentOwner) {
    auto* dono = new QObject;
    // The owner is read from the window layer when the wait starts and kept with it.
    janelas_->Dono = dono;
    const TIdEspera id = S::IniciarEspera("Lendo", 0, 0, false);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Dono.data(), dono);
    // The stored owner is a guarded pointer: it turns null when the object is deleted, so the next
    // update passes null and not a dangling address.
    delete dono;
    S::AtualizarEspera(id, "Lendo mais", 0, 0);
    EXPECT_EQ(janelas_->EsperasExibidas.last().Dono.data(), nullptr);
    EXPECT_EQ(S::Esperas().first().Dono.data(), nullptr);
    S::ConcluirEspera(id);
}

// --- cross-thread hand-over and termination ------------------------------------------

TEST_F(MensagemControlTest, WorkerThreadCallsRunOnTheMainThreadAndWait) {
    // The hand-over needs the application object, as the calls are run by its main thread.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QThread* principal = QCoreApplication::instance()->thread();
    QThread* onde = nullptr;
    janelas_->AoExibirDialogo = [&](const TPedidoDialogo& p) {
        onde = QThread::currentThread();
        return ResultadoPadrao(p);
    };
    // Atomic because the main thread reads it while the worker runs. The plain variables beside it
    // are read only after join().
    std::atomic<bool> feito{false};
    TModalResult resposta = 0;
    bool lancou = false;
    std::thread t([&] {
        resposta = S::ShowConfirmacao("Continuar?", 256);
        try {
            // The counts are wrong, 2 successes for a total of 1, so it is refused without opening
            // a dialog.
            S::ShowResultado("T", 1, 2, 0, 0, "");  // raised in this thread
        } catch (const EArgumentException&) {
            lancou = true;
        }
        try {
            // Raised inside the part that runs on the main thread and carried back to the waiting
            // caller.
            S::Notificar(TTipoMensagem::tmConfirmar, "x", "y", 0);  // raised on the main thread
        } catch (const EArgumentException&) {
            lancou = lancou && true;
        }
        feito = true;
        // An empty event that wakes the main loop. It is posted after feito is set; without it,
        // WaitForMoreEvents could block for good.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    // The main thread has to process events here, or the worker's calls would wait forever.
    while (!feito) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    t.join();
    EXPECT_EQ(resposta, mrNo);
    EXPECT_EQ(onde, principal);
    EXPECT_TRUE(lancou);
    // Only the confirmation was shown, so only it is recorded.
    EXPECT_EQ(S::Historico().size(), 1);
}

TEST_F(MensagemControlTest, CallsWhileTerminatingReturnNeutralResults) {
    DefinirAplicacaoTerminando(true);
    // Both start with values that no dropped call returns, so the zeros below must come from the
    // calls.
    TModalResult resposta = -1;
    TIdEspera espera = 99;
    std::thread t([&] {
        resposta = S::ShowConfirmacao("Sair?");
        espera = S::IniciarEspera("x", 0, 0, true);
    });
    t.join();  // no pumping needed: the calls are dropped
    EXPECT_EQ(resposta, 0);
    EXPECT_EQ(espera, 0u);
    EXPECT_EQ(S::ShowConfirmacao("Sair?"), 0);  // the main thread's part does nothing too
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

}  // namespace
}  // namespace framework
