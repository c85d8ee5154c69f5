// The CIOT selector offscreen over the composition root's loader on a real database: its size,
// captions and columns, the two views and their buttons, the search with its wildcards, the
// question before an operation that is not this manifest's, and what the dialog returns.
#include "transport/ciot/telas/ui/frm_ciot_seletor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"
#include "testsupport/janela_modal.h"
#include "testsupport/qt/ambiente_qt.h"
#include "transport/ciot/telas/ui/testing/tela_banco_ciot_teste.h"

namespace transport {
namespace {

// Registered during static initialization, before the tests run; GoogleTest takes ownership of the
// environment, so the pointer is never deleted here.
const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("transport_tests"));

// Has to match the text in Confirmar character for character; the literals are split at other
// places, but they join into the same string.
const QString kPergunta = QString::fromUtf8(
    "Confirme que o código representa a mesma operação, com partes, veículos, "
    "rota, período e frete compatíveis.");

// Fixture with three available operations (10 to 12) and three linked ones (20 to 22), inserted
// anew by SetUp. Tests either drive a dialog opened by Abrir without blocking or call the modal
// Selecionar themselves. The messages shown on the way are read from exibidor.
class CIOTSeletorTest : public teste::TelaBancoCIOTTeste {
public:
    void SetUp() override {
        TelaBancoCIOTTeste::SetUp();
        // The configuration row may already exist, so it is inserted or updated; either way it
        // ends with 'H', the same value given to the TBCIOT_CONFIG row below.
        if (conexao->ExecScalar("select count(*) from TB_NFELETRONICA_CFG").toInt() == 0) {
            conexao->ExecSQL(
                "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE) values "
                "(1, 'H')");
        } else {
            conexao->ExecSQL("update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = 'H'");
        }
        conexao->ExecSQL(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values "
            "(1, 1, 'ANTT', 'H', 'S')");
        // Both manifests share series 1 and plate ABC1234, so only their number tells them apart
        // in the linked view.
        Manifesto(1);
        Manifesto(2);
        // Available: two of the manifest's tractor, one of another plate.
        Operacao(10, "000000000010");
        Operacao(11, "000000001234");
        // The different plate keeps this one out of a search for ABC1234, while a blank plate
        // brings it in.
        Operacao(12, "000000005678", "CONFIRMADO", "XYZ9876");
        // Linked: to this manifest, to manifest 2, and a cancelled one linked to manifest 2.
        Operacao(20, "000000000020");
        Operacao(21, "000000000021");
        Operacao(22, "000000000022", "CANCELADO");
        Linha(1, "000000000020", 20);
        Linha(2, "000000000021", 21);
        Linha(2, "000000000022", 22);
    }
    void TearDown() override {
        // The dialog is destroyed before the base fixture tears down its own state.
        seletor.reset();
        TelaBancoCIOTTeste::TearDown();
    }
    void Manifesto(int numero) {
        conexao->ExecSQL(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
            "VEICULO_PLACA) values (?, 1, '2027-01-01 08:00', 'A', 0, 'ABC1234')",
            {numero});
    }
    void Operacao(qint64 id, const char* ciot, const char* situacao = "CONFIRMADO",
                  const char* placa = "ABC1234") {
        // Every operation gets origin manifest 1, even those linked to manifest 2. The MDF-e
        // number expected in the linked view therefore has to come from the TBMDFE_CIOT link, not
        // from the origin.
        conexao->ExecSQL(
            "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, "
            "MDFE_ORIGEM, SERIE_ORIGEM, CIOT, DOC_GERADOR) values (?, 1, 'LOTACAO', ?, 1, 1, ?, "
            "'12345678000195')",
            {id, QString::fromLatin1(situacao), QString::fromLatin1(ciot)});
        conexao->ExecSQL(
            "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA) values (?, "
            "1, 'TRACAO', ?)",
            {id, QString::fromLatin1(placa)});
    }
    void Linha(int numero, const char* ciot, qint64 operacao) {
        conexao->ExecSQL(
            "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, ID_OPERACAO_CIOT) values (?, "
            "1, ?, '12345678000195', ?)",
            {numero, QString::fromLatin1(ciot), operacao});
    }
    // The dialog as Selecionar prepares it, shown (not modally) so that keys reach it.
    TfrmCIOTSeletor& Abrir(const QString& placa = QStringLiteral(" abc1234 "), int numero = 1) {
        // The dialog is the owner's child: it goes before its owner does, or the owner's
        // destruction would delete it under the pointer that still holds it.
        seletor.reset();
        dono = std::make_unique<QWidget>();
        dono->resize(1366, 768);
        dono->show();
        seletor = std::make_unique<TfrmCIOTSeletor>(dono.get());
        seletor->Preparar(numero, 1, placa, ComporConsultaVinculosCIOT());
        // Must follow Preparar, which stores the loader and the keys this call passes on.
        seletor->Carregar(false);
        seletor->show();
        // Key events and focus changes depend on an active window, so the dialog is activated and
        // pending events are processed before a test types anything.
        QApplication::setActiveWindow(seletor.get());
        QApplication::processEvents();
        // The reference is valid only until the next Abrir or seletor.reset(), since both destroy
        // this dialog.
        return *seletor;
    }
    // Reads column 0, the CIOT column, from the grid's model, so the result reflects the current
    // view and search rather than everything loaded.
    QStringList Codigos() const {
        QStringList c;
        auto* m = seletor->grdLista->Modelo();
        for (int i = 0; i < m->rowCount(); ++i)
            c.append(m->data(m->index(i, 0)).toString());
        return c;
    }
    void Buscar(const QString& texto) {
        seletor->edBusca->setFocus();
        // Selecting everything makes the typed text replace the previous search instead of
        // extending it. An empty text has no keys to send, so Backspace deletes the selection.
        seletor->edBusca->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(seletor->edBusca, Qt::Key_Backspace);
        else
            QTest::keyClicks(seletor->edBusca, texto);
    }
    // Moves the grid to the row of the code.
    void Linha(const QString& ciot) {
        auto* m = seletor->grdLista->Modelo();
        for (int i = 0; i < m->rowCount(); ++i) {
            if (m->data(m->index(i, 0)).toString() == ciot) {
                seletor->grdLista->Visao()->setCurrentIndex(m->index(i, 0));
                return;
            }
        }
        // A non-fatal failure: the test is marked as failed but carries on with whatever row was
        // current.
        ADD_FAILURE() << "row not found: " << ciot.toStdString();
    }
    // Lists questions and warnings together in the order they were recorded, so a comparison also
    // catches an unexpected extra message.
    QStringList Mensagens() const {
        QStringList t;
        for (const auto& d : exibidor->Dialogos)
            t.append(d.Mensagem);
        return t;
    }

    // Members are destroyed in reverse order, so declaring dono before seletor makes the child
    // dialog go before its owner here too.
    std::unique_ptr<QWidget> dono;
    std::unique_ptr<TfrmCIOTSeletor> seletor;
};

TEST_F(CIOTSeletorTest, TamanhoLegendasColunasEVisoes) {
    TfrmCIOTSeletor& s = Abrir();
    EXPECT_EQ(s.windowTitle(), "Selecionar CIOT integrado");
    EXPECT_EQ(s.lbDescTela->text(), "Selecionar CIOT integrado");
    EXPECT_EQ(s.size(), QSize(720, 420));
    EXPECT_EQ(s.btConfirma->text(), "Vincular");
    EXPECT_EQ(s.btDisponiveis->text(), QString::fromUtf8("Disponíveis"));
    EXPECT_EQ(s.btVinculados->text(), QString::fromUtf8("Já vinculados"));
    EXPECT_EQ(s.edBusca->placeholderText(), "Buscar pelo CIOT");
    EXPECT_EQ(s.edBusca->maxLength(), 12);
    QStringList titulos;
    auto* m = s.grdLista->Modelo();
    for (int c = 0; c < m->columnCount(); ++c)
        titulos.append(m->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(titulos,
              QStringList({"CIOT", "Modalidade", QString::fromUtf8("Situação CIOT"), "MDF-e",
                           QString::fromUtf8("Série"), QString::fromUtf8("Situação MDF-e"),
                           QString::fromUtf8("Vínculo")}));
    // Every button inside the dialog.
    const QRect area(QPoint(0, 0), s.size());
    for (QPushButton* b : {s.btDisponiveis, s.btVinculados, s.btConfirma, s.btCancela}) {
        EXPECT_TRUE(b->isVisible());
        // The button's corner is mapped to dialog coordinates first, because its own position is
        // relative to its direct parent.
        EXPECT_TRUE(area.contains(QRect(b->mapTo(&s, QPoint(0, 0)), b->size())))
            << b->text().toStdString();
    }

    // The available view: the manifest's plate (typed in lower case with spaces).
    EXPECT_EQ(s.Placa(), "ABC1234");
    EXPECT_FALSE(s.Vinculados());
    // Operation 12 belongs to plate XYZ9876 and is left out, and so are the three linked
    // operations.
    EXPECT_EQ(Codigos(), QStringList({"000000000010", "000000001234"}));
    EXPECT_FALSE(s.btDisponiveis->isEnabled());
    EXPECT_TRUE(s.btVinculados->isEnabled());
    EXPECT_TRUE(s.btConfirma->isEnabled());

    // The linked view: one row per link, "ESTE MDF-e" on this manifest's.
    QTest::mouseClick(s.btVinculados, Qt::LeftButton);
    EXPECT_TRUE(s.Vinculados());
    EXPECT_EQ(Codigos(), QStringList({"000000000020", "000000000021", "000000000022"}));
    // Column 6 is the link column. Operation 20 is linked to manifest 1, the one being edited,
    // while operation 21 belongs to manifest 2 and shows an empty cell, the null that Confirmar
    // tests.
    EXPECT_EQ(m->data(m->index(0, 6)).toString(), "ESTE MDF-e");
    EXPECT_EQ(m->data(m->index(1, 6)).toString(), "");
    // Column 3 is the MDF-e number: operation 22 is linked to manifest 2, and being cancelled does
    // not hide it from this view.
    EXPECT_EQ(m->data(m->index(2, 3)).toString(), "2");
    EXPECT_TRUE(s.btDisponiveis->isEnabled());
    EXPECT_FALSE(s.btVinculados->isEnabled());
    QTest::mouseClick(s.btDisponiveis, Qt::LeftButton);
    EXPECT_FALSE(s.Vinculados());
    EXPECT_EQ(Codigos().size(), 2);
}

// QQQ0000 matches no vehicle and gives an empty list. Two spaces trim down to an empty plate,
// which lifts the plate restriction.
TEST_F(CIOTSeletorTest, ListaVaziaDesabilitaVincularEPlacaVaziaListaTodas) {
    TfrmCIOTSeletor& s = Abrir(QStringLiteral("QQQ0000"));
    EXPECT_TRUE(Codigos().isEmpty());
    EXPECT_FALSE(s.btConfirma->isEnabled());
    QTest::keyClick(&s, Qt::Key_F12);  // nothing to link: nothing happens
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());

    // This second call destroys the dialog behind s, so the checks that follow go through seletor.
    Abrir(QStringLiteral("  "));
    EXPECT_EQ(Codigos(), QStringList({"000000000010", "000000001234", "000000005678"}));
    EXPECT_TRUE(seletor->btConfirma->isEnabled());
}

// An empty plate starts from all three available codes, so each search has rows to exclude. Typing
// goes key by key, and each change runs Filtrar again.
TEST_F(CIOTSeletorTest, BuscaContemOCodigoComCuringas) {
    TfrmCIOTSeletor& s = Abrir(QString());
    struct Caso {
        const char* busca;
        QStringList esperado;
    };
    // A search matches anywhere in the code once its outer spaces are dropped: "  0010 " finds
    // 000000000010. "0_0" finds all three through their runs of zeros, which it could not do if
    // the underscore were taken literally.
    const Caso casos[] = {
        {"1234", {"000000001234"}},
        {"  0010 ", {"000000000010"}},
        {"%", {"000000000010", "000000001234", "000000005678"}},
        {"0%34", {"000000001234"}},  // "%" within the text spans any run
        {"5_78", {"000000005678"}},  // "_" stands for one character
        {"1_34", {"000000001234"}},
        {"0_0", {"000000000010", "000000001234", "000000005678"}},
        {"9999", {}},
        {"", {"000000000010", "000000001234", "000000005678"}},
    };
    for (const Caso& c : casos) {
        Buscar(QString::fromLatin1(c.busca));
        EXPECT_EQ(Codigos(), c.esperado) << c.busca;
        // The button has to follow the filtered rows, not the loaded ones: "9999" leaves three
        // rows loaded but none visible, so it must be disabled.
        EXPECT_EQ(s.btConfirma->isEnabled(), !c.esperado.isEmpty()) << c.busca;
    }
    // The search stays on when the view changes.
    Buscar(QStringLiteral("21"));
    QTest::mouseClick(s.btVinculados, Qt::LeftButton);
    // None of the available codes contains 21, so this row can appear only if the new view was
    // loaded and the kept search was applied to it.
    EXPECT_EQ(Codigos(), QStringList({"000000000021"}));
    // Text that would end a string literal is only text here (the apostrophe is refused as
    // typed; set directly it matches nothing).
    s.edBusca->setText(QStringLiteral("' or 1=1 --"));
    // The text has 11 characters and fits the limit of 12, so it reaches the filter without being
    // cut.
    EXPECT_TRUE(Codigos().isEmpty());
    EXPECT_FALSE(s.btConfirma->isEnabled());
}

// Covers an available operation through both outcomes of the question, first by key and then by
// button; both routes lead to Confirmar.
TEST_F(CIOTSeletorTest, ConfirmacaoPorVisaoEVinculo) {
    TfrmCIOTSeletor& s = Abrir();
    // An available operation asks first; the default answer (No) keeps the dialog open.
    Linha(QStringLiteral("000000001234"));
    QTest::keyClick(&s, Qt::Key_F12);
    EXPECT_EQ(Mensagens(), QStringList({kPergunta}));
    EXPECT_EQ(exibidor->Dialogos.last().BotaoDefault, 256);
    // Rejected is also 0, so the result alone could not tell an open dialog from a cancelled one;
    // the visibility check does.
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.result(), 0);
    exibidor->ResponderDialogo(framework::mrYes);
    QTest::mouseClick(s.btConfirma, Qt::LeftButton);
    EXPECT_EQ(s.result(), int(QDialog::Accepted));
    // The last field is false although the question was asked, because the row came from the
    // available view.
    EXPECT_EQ(s.Selecionado(), (TVinculoCIOT{11, "000000001234", "12345678000195", false}));
}

// Goes through the three kinds of linked row: this manifest's own, another manifest's, and one
// that is not confirmed.
TEST_F(CIOTSeletorTest, VinculadoAEsteMDFeSemPerguntaEAOutroComPergunta) {
    struct Caso {
        const char* ciot;
        bool pergunta;
        bool aceito;
        TVinculoCIOT esperado;
        QString aviso;
    };
    // Operation 22 is also linked to manifest 2, yet it expects the warning and no question,
    // because Confirmar checks the status before the link. Its expected selection is the default
    // value, since nothing is stored on a refusal.
    const Caso casos[] = {
        {"000000000020", false, true, {20, "000000000020", "12345678000195", false}, {}},
        {"000000000021", true, true, {21, "000000000021", "12345678000195", true}, {}},
        {"000000000022",
         false,
         false,
         {},
         QString::fromUtf8("A operação selecionada não está confirmada.")},
    };
    for (const Caso& c : casos) {
        exibidor->Dialogos.clear();
        TfrmCIOTSeletor& s = Abrir();
        QTest::mouseClick(s.btVinculados, Qt::LeftButton);
        Linha(QString::fromLatin1(c.ciot));
        // Prepared in every case, though only operation 21 asks a question.
        exibidor->ResponderDialogo(framework::mrYes);
        // A double click on the row links as "Vincular" does.
        emit s.grdLista->duploClique();
        EXPECT_EQ(s.result() == QDialog::Accepted, c.aceito) << c.ciot;
        QStringList esperadas;
        if (c.pergunta)
            esperadas.append(kPergunta);
        if (!c.aviso.isEmpty())
            esperadas.append(c.aviso);
        EXPECT_EQ(Mensagens(), esperadas) << c.ciot;
        if (!c.aviso.isEmpty()) {
            EXPECT_EQ(exibidor->Dialogos.last().Titulo, "CIOT");
        }
        EXPECT_EQ(s.Selecionado(), c.esperado) << c.ciot;
        seletor.reset();
        // A fresh recorder for each case, so an answer left unused by one case cannot reach the
        // next. It has to be registered as well, because the messages go to the one that
        // TMensagemControl holds.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
}

TEST_F(CIOTSeletorTest, SelecionarDevolveOVinculoOuNada) {
    dono = std::make_unique<QWidget>();
    dono->resize(1366, 768);
    dono->show();
    // Starts with values in every field, so the comparison after cancelling proves that Selecionar
    // cleared them.
    TVinculoCIOT vinculo{99, "X", "Y", true};
    // Cancelled: false and the link cleared.
    testsupport::QuandoModal<TfrmCIOTSeletor>([](TfrmCIOTSeletor& s) {
        EXPECT_EQ(s.windowTitle(), "Selecionar CIOT integrado");
        EXPECT_FALSE(s.Vinculados());
        QTest::keyClick(&s, Qt::Key_Escape);
    });
    // Blocks until the dialog closes, which is why the steps to run inside it are registered
    // beforehand.
    EXPECT_FALSE(TfrmCIOTSeletor::Selecionar(dono.get(), 1, 1, "abc1234",
                                             ComporConsultaVinculosCIOT(), vinculo));
    EXPECT_EQ(vinculo, TVinculoCIOT{});

    // This manifest's own link from the linked view: no question.
    testsupport::QuandoModal<TfrmCIOTSeletor>([](TfrmCIOTSeletor& s) {
        QTest::mouseClick(s.btVinculados, Qt::LeftButton);
        // No row is chosen explicitly: the load leaves the first one current, which is operation
        // 20, this manifest's own link.
        QTest::keyClick(&s, Qt::Key_F12);
    });
    EXPECT_TRUE(TfrmCIOTSeletor::Selecionar(dono.get(), 1, 1, "abc1234",
                                            ComporConsultaVinculosCIOT(), vinculo));
    EXPECT_EQ(vinculo, (TVinculoCIOT{20, "000000000020", "12345678000195", false}));
    // Covers both calls: neither cancelling nor linking this manifest's own operation shows a
    // message.
    EXPECT_TRUE(exibidor->Dialogos.isEmpty());
}

}  // namespace
}  // namespace transport
