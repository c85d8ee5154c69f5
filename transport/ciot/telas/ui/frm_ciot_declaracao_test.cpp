// Declaring from the CIOT operation tab and opening it from a manifest, offscreen at 1366x768
// over the composition root's repositories on a real database, a scripted channel and an
// evidence store in a temporary folder: the user's No, a rejection, an uncertain outcome and a
// confirmation in the embedded tab; and from the MDF-e the rights, the modal tab, a confirmed
// operation, a pending attempt settled or left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "framework/forms/ui/campo_senha.h"
#include "testsupport/janela_modal.h"
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"
#include "transport/ciot/telas/ui/testing/telas_ciot_teste.h"

namespace transport {
namespace {

using namespace teste;
using CIOTDeclaracaoTest = TelasCIOTTeste;

const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("transport_tests"));

const QString kPerguntaEnvio =
    QString::fromUtf8("Confirmação: Confirma o envio desta operação para a ANTT em homologação?");

TEST_F(CIOTDeclaracaoTest, NaoRecusaEIncertoNaAbaEmbutida) {
    TfrmCIOTCadastro& j = Abrir(Completo());
    ASSERT_TRUE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsDeclaracao)));
    Pagamento(j);

    // No: the draft is stored (the flow saves before asking); only the message line says so.
    j.btDeclararANTT->click();
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio}));
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, 256);
    const qint64 id = j.Operacao();
    ASSERT_GT(id, 0);
    EXPECT_EQ(Situacao(id), "RASCUNHO");
    EXPECT_EQ(j.lblMensagem->text(), QString::fromUtf8("Rascunho salvo. Envio não confirmado."));
    EXPECT_EQ(canal->log, QStringList({"preparar"}));
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 1);

    // A rejection at the stored revision: the buttons stay for another try.
    exibidor->Dialogos.clear();
    canal->resposta = Rejeita;
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio, "CIOT: Recusado pela operadora."}));
    EXPECT_EQ(j.lblMensagem->text(), "Recusado pela operadora.");
    EXPECT_EQ(j.Operacao(), id);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 1);
    EXPECT_TRUE(j.btDeclararANTT->isEnabled());
    EXPECT_TRUE(j.btConfirma->isEnabled());
    EXPECT_EQ(j.OperacaoConfirmada(), 0);

    // No answer: uncertain, nothing can be sent again from here.
    exibidor->Dialogos.clear();
    canal->resposta = nullptr;
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    ASSERT_EQ(exibidor->Dialogos.size(), 2) << Mensagens().join('\n').toStdString();
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "CIOT");
    EXPECT_FALSE(j.lblMensagem->text().isEmpty());
    EXPECT_FALSE(j.btDeclararANTT->isEnabled());
    EXPECT_FALSE(j.btDeclararPamcard->isEnabled());
    EXPECT_FALSE(j.btConfirma->isEnabled());
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);
    EXPECT_EQ(j.OperacaoConfirmada(), 0);
}

TEST_F(CIOTDeclaracaoTest, ConfirmadaNaAbaEmbutidaMostraOAvisoEOHistorico) {
    TfrmCIOTCadastro& j = Abrir(Completo());
    Pagamento(j);
    canal->resposta = Confirma;
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio, "Aviso ao transportador: " + kAviso}));
    const qint64 id = j.Operacao();
    ASSERT_GT(id, 0);
    EXPECT_EQ(j.OperacaoConfirmada(), id);
    EXPECT_EQ(Situacao(id), "CONFIRMADO");
    EXPECT_TRUE(j.SomenteLeitura());
    EXPECT_FALSE(j.btConfirma->isEnabled());
    EXPECT_FALSE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsDeclaracao)));
    // The sensitive payment editors are emptied once the declaration is confirmed.
    for (QLineEdit* e : {static_cast<QLineEdit*>(j.edChavePix), j.edBanco, j.edAgencia,
                         static_cast<QLineEdit*>(j.edConta), static_cast<QLineEdit*>(j.edPamConta),
                         j.edIdentificadorPix, j.edCodigoPagamento})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_FALSE(j.lblMensagem->text().isEmpty());
    EXPECT_EQ(j.pgCIOT->currentWidget(), j.tbsHistorico);
    EXPECT_EQ(j.lbResumoHistorico->text(),
              QString::fromUtf8("CIOT 123456789012    Dígito verificador 1234   |   CONFIRMADO   "
                                "|   ANTT / Homologação"));
    EXPECT_TRUE(j.btImprimirAviso->isEnabled());
}

// What the panels hold goes into the three channels' complement records, each field by its
// rule; a change of the payment means unchecks "Conferi os dados do pagamento".
TEST_F(CIOTDeclaracaoTest, ComplementosDosTresCanaisLidosDosPaineis) {
    dependencias.TiposCarga = {QString::fromUtf8("1 - Granel sólido"), "5 - Carga geral"};
    dependencias.EmbalagensEFrete = {"Caixa", "Saco"};
    TfrmCIOTCadastro& j = Abrir(Completo());
    j.pgCIOT->setCurrentWidget(j.tbsDeclaracao);
    QApplication::processEvents();
    const auto digitar = [](QLineEdit* e, const char* texto) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(texto));
    };
    digitar(j.edReferencia, "123456789012");
    digitar(j.edDestinatario, "529.982.247-25");
    digitar(j.edCodigoPagamento, " PG1 ");
    digitar(j.edBanco, "001 ");
    digitar(j.edAgencia, "1234");
    digitar(j.edConta, "12345-6");
    j.edTipoCarga->setCurrentIndex(1);
    j.ckAltoDesempenho->setChecked(true);  // hidden for "FRACIONADA": not taken
    j.ckConferiPagamento->setChecked(true);
    digitar(j.edPamReferencia, "REF10");
    digitar(j.edPamUnidade, "11.222.333/0001-81");
    digitar(j.edPamCategoria, "07");
    j.edPamTipoCarga->setCurrentIndex(0);
    digitar(j.edPamItemFrete, "12");
    digitar(j.edPamDDD, "1x");
    digitar(j.edPamTelefone, "33334444");
    digitar(j.edPamCodigoPagamento, "2");
    digitar(j.edPamCEP, "01310-100");
    j.ckPamRetornoVazio->setChecked(true);

    TDadosDeclaracaoCIOT d = j.LerDeclaracao();
    EXPECT_EQ(d.CanalExibido, "ANTT");
    struct Campo {
        const char* nome;
        QVariant lido, esperado;
    };
    const Campo campos[] = {
        {"ANTT.Identificador", d.ANTT.Identificador, "123456789012"},
        {"ANTT.Destinatario", d.ANTT.Destinatario, "52998224725"},
        {"ANTT.CodigoPagamento", d.ANTT.CodigoPagamento, "PG1"},
        {"ANTT.Banco", d.ANTT.Banco, "001"},
        {"ANTT.Agencia", d.ANTT.Agencia, "1234"},
        {"ANTT.Conta", d.ANTT.Conta, "12345-6"},
        {"ANTT.ChavePix", d.ANTT.ChavePix, ""},
        {"ANTT.TipoCarga", d.ANTT.TipoCarga, "5"},
        {"ANTT.AltoDesempenho", d.ANTT.AltoDesempenho, false},
        {"ANTT.ConfirmouPagamento", d.ANTT.ConfirmouPagamento, true},
        {"EFrete.DocumentoViagem", d.EFrete.DocumentoViagem, "123456789012"},
        {"EFrete.ReferenciaPagamento", d.EFrete.ReferenciaPagamento, "PG1"},
        {"EFrete.Embalagem", d.EFrete.Embalagem, ""},
        {"EFrete.Conta", d.EFrete.Conta, "12345-6"},
        {"EFrete.Matriz", d.EFrete.Matriz, ""},
        {"Pamcard.Referencia", d.Pamcard.Referencia, "REF10"},
        {"Pamcard.Unidade", d.Pamcard.Unidade, "11222333000181"},
        {"Pamcard.CategoriaVeiculo", d.Pamcard.CategoriaVeiculo, "07"},
        {"Pamcard.TipoCarga", d.Pamcard.TipoCarga, "1"},
        {"Pamcard.TipoItemFrete", d.Pamcard.TipoItemFrete, 12},
        {"Pamcard.DDD", d.Pamcard.DDD, 0},  // not a number
        {"Pamcard.Telefone", d.Pamcard.Telefone, 33334444},
        {"Pamcard.MeioPagamento", d.Pamcard.MeioPagamento, 2},
        {"Pamcard.CEP", d.Pamcard.CEP, "01310100"},
        {"Pamcard.RetornoVazio", d.Pamcard.RetornoVazio, true},
        {"PagamentoEFreteConferido", d.PagamentoEFreteConferido, true},
        {"PagamentoPamcardConferido", d.PagamentoPamcardConferido, false},
    };
    for (const Campo& c : campos)
        EXPECT_EQ(c.lido.toString(), c.esperado.toString()) << c.nome;

    // Pix: the check box unchecked again; the key read, the bank no longer for ANTT (still for
    // eFrete, which always takes it).
    j.pgCIOT->setCurrentWidget(j.tbsFrete);
    j.edMeioPagamento->setFocus();
    j.edMeioPagamento->lineEdit()->selectAll();
    QTest::keyClicks(j.edMeioPagamento->lineEdit(), "Pix");
    EXPECT_FALSE(j.ckConferiPagamento->isChecked());
    j.pgCIOT->setCurrentWidget(j.tbsDeclaracao);
    QApplication::processEvents();
    EXPECT_TRUE(j.edChavePix->isVisible());
    EXPECT_FALSE(j.edBanco->isVisible());
    digitar(j.edChavePix, "chave@pix.com");
    digitar(j.edIdentificadorPix, "ID1");
    d = j.LerDeclaracao();
    EXPECT_EQ(d.ANTT.ChavePix, "chave@pix.com");
    EXPECT_EQ(d.ANTT.IdentificadorPix, "ID1");
    EXPECT_TRUE(d.ANTT.Banco.isEmpty());
    EXPECT_EQ(d.EFrete.Banco, "001");
    EXPECT_FALSE(d.ANTT.ConfirmouPagamento);
    // "Lotação": the two boxes shown and taken.
    j.pgCIOT->setCurrentWidget(j.tbsIdentificacao);
    j.edModalidade->setCurrentIndex(0);
    j.pgCIOT->setCurrentWidget(j.tbsDeclaracao);
    QApplication::processEvents();
    EXPECT_TRUE(j.ckAltoDesempenho->isVisible());
    EXPECT_TRUE(j.LerDeclaracao().ANTT.AltoDesempenho);
}

TEST_F(CIOTDeclaracaoTest, DoMDFeDireitos) {
    Entrar(usuarios.nenhum);
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    framework::EncerrarUsuarioSessao();
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Sem permissão para preparar uma operação de transporte."));
    // A new draft needs the insert right.
    Entrar(usuarios.altera);
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Seu perfil não permite gravar esta operação de transporte."));
    // Not an open road manifest: the repository's own refusal.
    conexao->ExecSQL("update TBMDFE set ID_MODALIDADE = 1 where ID_MDFE = 2");
    Entrar(usuarios.completo);
    EXPECT_EQ(Recusa(2), QString::fromUtf8(
                             "Salve um MDF-e rodoviário em aberto antes de preparar a operação."));
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

TEST_F(CIOTDeclaracaoTest, DoMDFeRascunhoGravadoSoNaoVinculaEConfirmadoDevolveOId) {
    // A new draft from the manifest, shown as a modal dialog and saved: nothing to link.
    bool modal = false;
    testsupport::QuandoModal<TfrmCIOTCadastro>([&](TfrmCIOTCadastro& j) {
        modal = j.isModal();
        EXPECT_EQ(j.OrigemDosDados->text().isEmpty(), false);
        EXPECT_EQ(j.edPlaca->text(), "ABC1D23");
        j.Abrir(Completo(1));
        QTest::keyClick(&j, Qt::Key_F12);
    });
    EXPECT_EQ(DoMDFe(1), 0);
    EXPECT_TRUE(modal);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO where MDFE_ORIGEM = 1"), 1);
    const qint64 id = Contar("select ID_OPERACAO from TBCIOT_OPERACAO");
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << Mensagens().join('\n').toStdString();

    // Cancelled: 0 as well.
    testsupport::QuandoModal<TfrmCIOTCadastro>([](TfrmCIOTCadastro& j) { j.btCancela->click(); });
    EXPECT_EQ(DoMDFe(1), 0);

    // The stored draft reopened and declared inside the dialog: it closes and the id returns.
    canal->resposta = Confirma;
    testsupport::QuandoModal<TfrmCIOTCadastro>([&](TfrmCIOTCadastro& j) {
        EXPECT_EQ(j.Operacao(), id);
        Pagamento(j);
        exibidor->ResponderDialogo(framework::mrYes);
        j.btDeclararANTT->click();
        // Left open by a fault: close it so that the test goes on.
        if (j.isVisible())
            j.reject();
    });
    EXPECT_EQ(DoMDFe(1), id);
    EXPECT_EQ(Situacao(id), "CONFIRMADO");
    EXPECT_EQ(Mensagens(), QStringList({kPerguntaEnvio, "Aviso ao transportador: " + kAviso}));

    // Confirmed: its id at once, no dialog; only for the edit right.
    exibidor->Dialogos.clear();
    EXPECT_EQ(DoMDFe(1), id);
    Entrar(usuarios.inclui);
    EXPECT_EQ(Recusa(1),
              QString::fromUtf8("Sem permissão para vincular a operação de transporte."));
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

TEST_F(CIOTDeclaracaoTest, DoMDFeTentativaPendente) {
    // An attempt left without an answer, from the embedded tab.
    TfrmCIOTCadastro& j = Abrir(Completo(2));
    Pagamento(j);
    exibidor->ResponderDialogo(framework::mrYes);
    j.btDeclararANTT->click();
    const qint64 id = j.Operacao();
    ASSERT_GT(id, 0);
    ASSERT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);
    tela.reset();
    exibidor->Dialogos.clear();
    canal->log.clear();

    Entrar(usuarios.inclui);
    EXPECT_EQ(Recusa(2), QString::fromUtf8(
                             "Sem permissão para consultar o retorno da operação de transporte."));
    Entrar(usuarios.completo);
    // No (the default): 0, nothing opened, nothing asked of the operator.
    EXPECT_EQ(DoMDFe(2), 0);
    EXPECT_EQ(Mensagens(),
              QStringList({QString::fromUtf8("Confirmação: Há uma tentativa pendente para este "
                                             "MDF-e. Consultar o retorno agora?")}));
    EXPECT_EQ(exibidor->Dialogos[0].BotaoDefault, 256);
    EXPECT_TRUE(canal->log.isEmpty());

    // Yes with the operator unreachable: the outcome's message, 0, still pending.
    exibidor->Dialogos.clear();
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_EQ(DoMDFe(2), 0);
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(exibidor->Dialogos[1].Titulo, "CIOT");
    EXPECT_EQ(canal->log, QStringList({"consultar"}));
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 1);

    // Yes with the operator's confirmation: the notice and the id.
    exibidor->Dialogos.clear();
    canal->consulta = Confirma;
    exibidor->ResponderDialogo(framework::mrYes);
    EXPECT_EQ(DoMDFe(2), id);
    EXPECT_EQ(Situacao(id), "CONFIRMADO");
    ASSERT_EQ(exibidor->Dialogos.size(), 2);
    EXPECT_EQ(Mensagens()[1], "Aviso ao transportador: " + kAviso);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_RESERVA"), 0);
}

}  // namespace
}  // namespace transport
