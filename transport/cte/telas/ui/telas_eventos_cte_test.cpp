// The cancellation, correction-letter and e-mail tabs and the DACTE's paper dialog, offscreen at
// 1366x768 over a fresh database: their fields and texts, the rules of their inputs, and what
// their confirm actions do with the answers of the message service.
#include "transport/cte/telas/ui/telas_eventos_cte.h"

#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/testing/ambiente_emissao_cte_teste.h"
#include "transport/cte/emission/store/testing/autoridade_cte_fake.h"
#include "transport/cte/tables/store/gravacao_evento_cte.h"
#include "transport/testing/erro_transporte_teste.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace transport {
namespace {

using teste::Erro;

// Fixture of the tabs' tests. The message service is scripted: an answer is queued with
// ResponderDialogo before the call that opens the question, and janelas_->Dialogos keeps what was
// shown, so later checks in a test read last() instead of a fixed index.
class TelasEventosCTeTest : public teste::AmbienteEmissaoCTe {
protected:
    void SetUp() override {
        // Qt cannot construct a widget before the application object exists, so this precedes the
        // base set-up and the test bodies, which build their tabs as local variables.
        platform::report::testing::EnsureApplication();
        AmbienteEmissaoCTe::SetUp();
    }
    template <class T>
    void Mostrar(T& w) {
        // The tabs live on the stack; with this attribute on, closing one would delete an object
        // that the scope destroys again.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.resize(1366, 768);
        w.show();
        // Lets the pending show, layout and focus events run, since the tests read geometry and
        // hasFocus() right afterwards.
        QCoreApplication::processEvents();
    }
    // Every button of the tab lies inside the window.
    template <class T>
    void BotoesVisiveis(T& w) {
        for (QPushButton* b : w.template findChildren<QPushButton*>()) {
            if (!b->isVisible())
                continue;
            // A button's position is relative to its parent, which may be a nested group, so it is
            // mapped to the window first. contains() then demands the whole rectangle, not just a
            // corner.
            const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
            EXPECT_TRUE(w.rect().contains(r))
                << b->text().toStdString() << " " << r.x() << "," << r.y() << " " << r.width()
                << "x" << r.height() << " in " << w.width() << "x" << w.height();
        }
    }
    // An authorised CT-e row without the authority (number 1).
    void Autorizada(int n) {
        banco.InserirCTe(n, 1);
        // The parameters bind in order to the key, the XML and the id; the protocol is a literal
        // in the SQL. Each row prepared here gets the same key, whatever n is.
        banco.Exec(
            "update TB_CTE set ID_STATUS = 'E', AUT_CHAVE = ?, AUT_PROTOCOLO = "
            "'135270000000001', AUT_XML = ? where ID_CTE = ?",
            {kChave, QByteArray("<cteProc/>"), n});
    }
    // The cancellation tab on the authorised CT-e 1.
    void Cancelamento(TfrmCTeCancelamento& aba) {
        // The protocol repeats the literal that Autorizada writes to AUT_PROTOCOLO, so the tab and
        // the row agree.
        aba.CTe = kCTe1;
        aba.FProtocolo = "135270000000001";
    }
    const QString kChave = "35270111222333000181570010000000011000000010";
    // Must stay declared after kChave: members are initialised in declaration order and this one
    // copies the key.
    const TDocumentoEventoCTe kCTe1{1, 1, kChave, "<cteProc/>"};
};

TEST_F(TelasEventosCTeTest, TheCancellationTabChecksAsksAndRecords) {
    Autorizada(1);
    TfrmCTeCancelamento aba;
    Cancelamento(aba);
    aba.PrepararCampos();
    Mostrar(aba);
    BotoesVisiveis(aba);
    EXPECT_EQ(aba.windowTitle(), "Cancelar CT-e");
    // The number is padded to nine digits and the series to three, so 1 and 1 read 000000001 and
    // 001.
    EXPECT_EQ(aba.edNumero->text(), "000000001");
    EXPECT_EQ(aba.edSerie->text(), "001");
    EXPECT_EQ(aba.edChave->text(), kChave);
    EXPECT_EQ(aba.btConfirma->text(), "Cancelar CT-e");
    EXPECT_EQ(aba.btCancela->text(), "Voltar");
    EXPECT_TRUE(aba.mmJustificativa->hasFocus());
    // The memo: upper case, one line, at most 250 characters.
    QTest::keyClicks(aba.mmJustificativa, "erro");
    // The inserted line break becomes a space and the letters are raised, so pasted text follows
    // the same rules as typed text: ERRO plus the second line gives ERRO NA EMISSAO.
    aba.mmJustificativa->insertPlainText("\nna emissao");
    EXPECT_EQ(aba.mmJustificativa->toPlainText(), "ERRO NA EMISSAO");
    // Replacing the whole text is also limited: of 300 letters the first 250 remain, in upper
    // case.
    aba.mmJustificativa->setPlainText(QString(300, 'a'));
    EXPECT_EQ(aba.mmJustificativa->toPlainText(), QString(250, 'A'));
    // Too short: refused, the memo focused, nothing asked.
    aba.mmJustificativa->setPlainText("CURTA");
    // Takes the focus away from the memo, so that the check below proves that Confirmar put it
    // back. CURTA has 5 characters against the minimum of 15.
    aba.btCancela->setFocus();
    EXPECT_EQ(Erro([&] { aba.Confirmar(); }),
              "A justificativa deve possuir no mínimo 15 caracteres.");
    EXPECT_TRUE(aba.mmJustificativa->hasFocus());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // "No": nothing sent.
    aba.mmJustificativa->setPlainText("CT-E EMITIDO EM DUPLICIDADE");
    int transmitidos = 0;
    // The transmitter below captures this by reference, so changing it later changes the next
    // answer without installing another function.
    int status = 573;
    // Stands in for the authority: it copies the request's number, series and justification into
    // the event and reports the current status without throwing. Turning a refusal into an error
    // is therefore left to Confirmar.
    aba.Transmitir = [&](const TSolicitacaoCancelamentoCTe& s, TDadosEventoCTe& e) {
        ++transmitidos;
        e.Numero = s.Numero;
        e.Serie = s.Serie;
        e.Tipo = "CANC";
        e.Descricao = "Cancelamento";
        e.Sequencia = 1;
        e.Status = status;
        e.Motivo = status == 573 ? "Rejeicao: Duplicidade de evento" : "Evento registrado";
        e.Protocolo = "135270000000099";
        e.DataEvento = e.DataProtocolo = QDateTime::currentDateTime();
        e.Observacao = s.Justificativa;
    };
    janelas_->ResponderDialogo(framework::mrNo);
    EXPECT_FALSE(aba.Confirmar());
    EXPECT_EQ(transmitidos, 0);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Cancelamento");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              "Deseja realmente cancelar o Conhecimento Escolhido ?");
    EXPECT_EQ(janelas_->Dialogos[0].BotaoDefault, 256) << "No by default";
    // Refused: the button stays enabled.
    janelas_->ResponderDialogo(framework::mrYes);
    // The status the transmitter filled in appears in the error text. The button must survive a
    // refusal so that the user can try again.
    EXPECT_TRUE(Erro([&] { aba.Confirmar(); }).contains("Código: 573"));
    EXPECT_TRUE(aba.btConfirma->isEnabled());
    // Registered: "C", the information, the button disabled.
    status = 135;
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_TRUE(aba.Confirmar());
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    // The row moves from E, set by Autorizada, to C.
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "C");
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, "Cancelamento efetuado com sucesso!");

    // Recorded meanwhile by another workstation: pending, the button disabled.
    TfrmCTeCancelamento outra;
    // This second tab is neither prepared nor shown; Confirmar works from the document, the
    // protocol and the memo alone. The copied transmitter shares the same status variable, still
    // 135.
    Cancelamento(outra);
    outra.Transmitir = aba.Transmitir;
    outra.mmJustificativa->setPlainText("CT-E EMITIDO EM DUPLICIDADE");
    janelas_->ResponderDialogo(framework::mrYes);
    EXPECT_THROW(outra.Confirmar(), ECancelamentoCTePendenteConferencia);
    EXPECT_FALSE(outra.btConfirma->isEnabled());
    // One row in all: neither the 573 refusal nor the second tab's attempt adds a cancellation
    // event.
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_EVENTO where TIPO = 'CANC'").toInt(), 1);
}

TEST_F(TelasEventosCTeTest, TheCorrectionLetterTabComposesItsList) {
    Autorizada(1);
    TDadosEventoCTe anterior;
    anterior.Numero = 1;
    anterior.Serie = 1;
    anterior.Tipo = "CCE";
    anterior.Descricao = "Carta de Correção";
    anterior.Sequencia = 1;
    anterior.Status = 135;
    anterior.Observacao = "OBSERVACAO ANTERIOR";
    // Has to be stored before PrepararCampos, which takes from this letter both the next sequence,
    // 1 + 1 = 2, and the text of the observations.
    GravarEventoCTe(anterior);
    TfrmCTeCartaCorrecao aba;
    aba.CTe = kCTe1;
    aba.PrepararCampos();
    Mostrar(aba);
    BotoesVisiveis(aba);
    EXPECT_EQ(aba.windowTitle(), "Carta de correção");
    EXPECT_EQ(aba.btConfirma->text(), "Enviar");
    EXPECT_EQ(aba.edSequencia->value(), 2);
    EXPECT_EQ(aba.mmObservacoes->toPlainText(), "OBSERVACAO ANTERIOR");
    EXPECT_EQ(aba.edDataHora->displayFormat(), "dd/MM/yyyy HH:mm:ss");
    EXPECT_LE(qAbs(aba.edDataHora->dateTime().secsTo(QDateTime::currentDateTime())), 60);
    // The fields as "NNN | group | field".
    ASSERT_EQ(aba.cbCampo->count(), static_cast<int>(aba.CamposMOC().size()));
    // The two fields are found by group and name, so the test does not depend on their position in
    // the list. A field not found stays -1 and stops the test at the assertions below, before it
    // could be used as an index.
    int obs = -1, nome = -1;
    for (int i = 0; i < aba.cbCampo->count(); ++i) {
        // Combo entry i and CamposMOC()[i] are the same field; that shared order is what lets a
        // selected index identify the field to correct.
        const TCampoCartaCorrecaoCTe& c = aba.CamposMOC()[static_cast<std::size_t>(i)];
        EXPECT_EQ(aba.cbCampo->itemText(i), c.DescricaoCompleta());
        if (c.Grupo == "compl" && c.Campo == "xObs")
            obs = i;
        if (c.Grupo == "rem" && c.Campo == "xNome")
            nome = i;
    }
    ASSERT_GE(obs, 0);
    ASSERT_GE(nome, 0);
    EXPECT_TRUE(aba.cbCampo->itemText(0).startsWith("001 | "));
    // Adding: a field and a content are required; the same field twice stays twice.
    EXPECT_EQ(Erro([&] { aba.btAdicionarClick(); }), "Informe o campo que deve ser corrigido.");
    EXPECT_TRUE(aba.cbCampo->hasFocus());
    aba.cbCampo->setCurrentIndex(nome);
    EXPECT_EQ(Erro([&] { aba.btAdicionarClick(); }), "Informe o conteúdo da correção.");
    EXPECT_TRUE(aba.mmConteudo->hasFocus());
    aba.mmConteudo->setPlainText(QString(250, 'N'));
    aba.btAdicionarClick();
    EXPECT_TRUE(aba.mmConteudo->toPlainText().isEmpty());
    aba.mmConteudo->setPlainText("OUTRO NOME");
    // The combo is not set again: adding clears the content but keeps the field selected, so this
    // second correction falls on the same field.
    aba.btAdicionarClick();
    aba.cbCampo->setCurrentIndex(obs);
    aba.mmConteudo->setPlainText("NOVA OBSERVACAO");
    aba.btAdicionarClick();
    ASSERT_EQ(aba.grdCorrecoes->rowCount(), 3);
    EXPECT_EQ(aba.grdCorrecoes->item(0, 1)->text(), "rem");
    // The content entered had 250 letters, of which the row holds 200.
    EXPECT_EQ(aba.grdCorrecoes->item(0, 4)->text(), QString(200, 'N'));
    EXPECT_EQ(aba.grdCorrecoes->item(1, 4)->text(), "OUTRO NOME");
    // Removing asks; "No" keeps the row.
    janelas_->ResponderDialogo(framework::mrNo);
    aba.ExcluirCorrecao(0);
    EXPECT_EQ(aba.grdCorrecoes->rowCount(), 3);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, "Confirma exclusão deste Registro ?");
    janelas_->ResponderDialogo(framework::mrYes);
    aba.ExcluirCorrecao(0);
    ASSERT_EQ(aba.grdCorrecoes->rowCount(), 2);
    // Once row 0 is removed the old row 1 takes its place, in the item list as well as in the
    // grid; rows are counted from zero in both.
    EXPECT_EQ(aba.ItensCorrecao().Item(0).Conteudo, "OUTRO NOME");
    // "No" to the send: nothing happens.
    janelas_->ResponderDialogo(framework::mrNo);
    EXPECT_FALSE(aba.Confirmar());
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, "Confirma o envio da Carta de Correção?");
}

TEST_F(TelasEventosCTeTest, AnEmptyLetterIsRefusedAndTheEmailTabKeepsItsChoices) {
    TfrmCTeCartaCorrecao carta;
    // The empty list is refused before anything else is needed: this tab has no document, no
    // prepared fields and no queued answer.
    EXPECT_EQ(Erro([&] { carta.Confirmar(); }), "Informe os campos a serem corrigidos.");

    // One option on and the other off, so that the two check boxes show they read their own
    // setting and not a common default.
    framework::ConfigINI().EnvioCTe().SetAnexarPDF(true);
    framework::ConfigINI().EnvioCTe().SetConfirmarLeitura(false);
    TfrmCTeEnviarEmail aba;
    // Set before any send, because the module is created on first use and the factory would come
    // too late afterwards.
    aba.CriarModulo = [this] { return NovoModulo(); };
    aba.PrepararEnvio("<cteProc/>", cte::TModeloCTe::moCTe);
    Mostrar(aba);
    BotoesVisiveis(aba);
    EXPECT_EQ(aba.windowTitle(), "Enviar CT-e por e-mail");
    EXPECT_EQ(aba.btConfirma->text(), "Enviar");
    EXPECT_TRUE(aba.chkAnexarPDF->isChecked());
    EXPECT_FALSE(aba.chkConfirmarLeitura->isChecked());
    EXPECT_TRUE(aba.edDestinatario->hasFocus());
    QTest::keyClicks(aba.edDestinatario, "Cliente@Destino.COM");
    EXPECT_EQ(aba.edDestinatario->text(), "cliente@destino.com");
    // Blanks alone count as no recipient.
    aba.edDestinatario->setText("   ");
    EXPECT_EQ(Erro([&] { aba.Enviar(); }), "Destinatário da mensagem não informado.");
    // Without an SMTP server: refused, the choices kept anyway once the addresses passed.
    aba.edDestinatario->setText("cliente@destino.com");
    // Reverses the stored false; the last check of the test finds it saved as true even though
    // both sends below fail.
    aba.chkConfirmarLeitura->setChecked(true);
    GravarConfiguracao();
    EXPECT_EQ(Erro([&] { aba.Enviar(); }),
              "Configurações para o envio de e-mail ainda não foram feitas, verifique.");
    // A send that fails is shown and gives false.
    GravarConfiguracao({{"SMTP_SERVIDOR", "127.0.0.1"}, {"SMTP_PORTA", "1"}});
    // With a server and a port recorded the configuration check passes, and the failure is now
    // that of the bare cteProc element given to PrepararEnvio.
    EXPECT_EQ(Erro([&] { aba.Enviar(); }), "Não foi possível carregar o XML do CT-e.");
    EXPECT_TRUE(framework::ConfigINI().EnvioCTe().ConfirmarLeitura());
}

TEST_F(TelasEventosCTeTest, ThePaperDialogOpensOnTheConfiguredOrientation) {
    TdCTe modulo(teste::kChaveSenhasCTe);
    // Starting values that neither choice of the dialog produces, so any write to the module
    // during a cancelled dialog would show.
    modulo.FxCTeDACTeRL1().TamanhoPapel = cte::TTamanhoPapel::tpA4_2vias;
    modulo.FxCTeDACTeRL1().Logo = "antes";
    struct Caso {
        const char* orientacao;  // nullptr: no configuration row
        bool a4;
    };
    // The case without a row must come first, since each later case leaves its row in the
    // database. No row and R open on A4, P on A5.
    for (const Caso& c : {Caso{nullptr, true}, Caso{"R", true}, Caso{"P", false}}) {
        SCOPED_TRACE(c.orientacao ? c.orientacao : "sem linha");
        if (c.orientacao)
            GravarConfiguracao({{"DANFE_ORIENTACAO", c.orientacao}});
        // Cancelled: the message, nothing of the module changed.
        EXPECT_EQ(Erro([&] {
                      TfrmCTeTipoImpressaoDACTe::EscolherFormatoImpressaoDACTe(
                          modulo, [&](TfrmCTeTipoImpressaoDACTe& d) {
                              // Atual() points to the dialog only while it is being shown; after
                              // the call it is null again, even though cancelling leaves by an
                              // exception.
                              EXPECT_EQ(TfrmCTeTipoImpressaoDACTe::Atual(), &d);
                              EXPECT_EQ(d.windowTitle(), "Tipo de impressão do CT-e");
                              EXPECT_EQ(d.rbA4->isChecked(), c.a4);
                              EXPECT_EQ(d.rbA5->isChecked(), !c.a4);
                              d.show();
                              QTest::mouseClick(d.btCancela, Qt::LeftButton);
                              // This function replaces exec, so the dialog's result code has to be
                              // handed back for the caller to tell a confirmation from a
                              // cancellation.
                              return d.result();
                          });
                  }),
                  "Cancelado pelo usuário!");
        EXPECT_EQ(TfrmCTeTipoImpressaoDACTe::Atual(), nullptr);
        EXPECT_EQ(modulo.FxCTeDACTeRL1().TamanhoPapel, cte::TTamanhoPapel::tpA4_2vias);
        EXPECT_EQ(modulo.FxCTeDACTeRL1().Logo, "antes");
    }
    // Confirmed with the other choice: the paper and the company's logo.
    for (const bool a4 : {true, false}) {
        // The configuration still says P from the last case, so the dialog opens on A5; the first
        // pass switches to A4, which shows that the marked button decides the paper and not the
        // stored orientation.
        TfrmCTeTipoImpressaoDACTe::EscolherFormatoImpressaoDACTe(
            modulo, [&](TfrmCTeTipoImpressaoDACTe& d) {
                d.show();
                (a4 ? d.rbA4 : d.rbA5)->setChecked(true);
                QTest::mouseClick(d.btConfirma, Qt::LeftButton);
                return d.result();
            });
        EXPECT_EQ(modulo.FxCTeDACTeRL1().TamanhoPapel,
                  a4 ? cte::TTamanhoPapel::tpA4 : cte::TTamanhoPapel::tpA5);
        EXPECT_NE(modulo.FxCTeDACTeRL1().Logo, "antes");
    }
}

}  // namespace
}  // namespace transport
