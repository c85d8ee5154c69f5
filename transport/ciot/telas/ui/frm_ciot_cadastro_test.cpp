// The CIOT operation tab offscreen at 1366x768 over the composition root's services on a real
// database: its pages and captions, a draft shown and read back as typed, installments, saving
// with the draft rules, the configuration choice, the read-only states and the lookup buttons.
#include "transport/ciot/telas/ui/frm_ciot_cadastro.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "dfe/report/core/testing/saida_gravada.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection.h"
#include "platform/ui/combo_colunas.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "testsupport/banco_teste.h"
#include "testsupport/qt/ambiente_qt.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/operacao/store/repositorio_ciot.h"
#include "transport/ciot/operacao/store/testing/relay_ciot_teste.h"
#include "transport/ciot/telas/ui/testing/tela_banco_ciot_teste.h"

namespace transport {
namespace {

// These tests drive the CIOT operation form as a user would, with key clicks, page changes and
// button clicks, then check the widgets, the draft read back, the rows in the database and the
// dialogs recorded. Most run on a fixture that fills the tables, composes the services once and
// opens the form inside a host window; a test that needs a substitute service composes first and
// swaps it in before opening. The last test stands apart from the fixture, because it needs a
// database server whose TCP link can be cut in the middle of a save.
const auto* const kAmbiente =
    ::testing::AddGlobalTestEnvironment(new testsupport::AmbienteQt("transport_tests"));

// The parse result is dereferenced unchecked, so the text must be a valid amount, written with a
// decimal point: "1234.5678", where the form is typed with "1234,5678".
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// The stored operation's answers, with a pending attempt when asked.
class OperacoesComPendencia : public IConsultaOperacaoCIOT {
public:
    // Wraps the composed service, so the other answers still come from the database and just the
    // pending attempt is made up.
    explicit OperacoesComPendencia(std::shared_ptr<IConsultaOperacaoCIOT> o) : real(std::move(o)) {}
    TRascunhoCIOT Buscar(std::int64_t id) override { return real->Buscar(id); }
    TRascunhoCIOT PrepararDoMDFe(int n, int s) override { return real->PrepararDoMDFe(n, s); }
    // Ignores the id: every operation has a pending attempt while this wrapper is in place.
    bool TemTentativaPendente(std::int64_t) override { return true; }
    QList<TManifestoVinculadoCIOT> ManifestosVinculados(std::int64_t id) override {
        return real->ManifestosVinculados(id);
    }
    // Public so that a test can take the wrapped service back out and open the same operation
    // again without the pending attempt.
    std::shared_ptr<IConsultaOperacaoCIOT> real;
};

// Stands in for the registry lookups: answers are built from the question, and the questions are
// kept so a test can prove how often, and with what values, the form asked.
class DadosTransporteFixos : public IConsultaDadosTransporteCIOT {
public:
    TContatoFavorecidoCIOT BuscarContatoFavorecido(const QString& d) override {
        contatos.append(d);
        // This document plays the failing lookup. It is recorded before the throw, so the failed
        // attempt also counts in the list.
        if (d == "99999999999")
            throw std::runtime_error("fora do ar");
        // The document is put into the name, so a check on the name shows which favoured party the
        // contact on screen belongs to.
        return {"Favorecido " + d, "Rua A", "10", "Centro", "01310100", "11", "33334444"};
    }
    QStringList contatos;
    // Document and plate are kept joined as "document|plate", which lets one string comparison
    // check both as the form normalized them.
    QString BuscarRNTRCContratado(const QString& d, const QString& p) override {
        pedidos.append(d + "|" + p);
        return resposta;
    }
    // Set by the test before the lookup; left alone, the answer is an empty string.
    QString resposta;
    QStringList pedidos;
};

// The documents' print output of the tests, which also keeps whether each print asked for the
// print dialog.
class SaidaComDialogo : public dfe::testing::SaidaGravada {
public:
    // One entry per print, in print order, holding the first report's dialog flag.
    QList<bool> dialogos;
    void Imprimir(const std::vector<const platform::report::PreparedReport*>& job,
                  const dfe::TRLReport& primeiro, const dfe::TFxDFeReport& config) override {
        // Recorded here and then passed on, so the base class still keeps the job itself in its
        // own list.
        dialogos << primeiro.PrintDialog;
        SaidaGravada::Imprimir(job, primeiro, config);
    }
};

// Common ground of the form tests: seeds the tables, opens the form and types into it. Rows must
// be inserted before Abrir, unless the test is about refreshing what is already on screen.
class CIOTCadastroTest : public teste::TelaBancoCIOTTeste {
public:
    void SetUp() override {
        // The base goes first because the connection used just below is its own.
        TelaBancoCIOTTeste::SetUp();
        // Municipalities already in the database are removed, so the tests know the exact contents
        // of the list.
        conexao->ExecSQL("delete from TBCIDADE");
        Cidade(3550308, "SAO PAULO", "SP");
        Cidade(4106902, "CURITIBA", "PR");
        Cidade(3304557, "RIO DE JANEIRO", "RJ");
    }
    void TearDown() override {
        // The form is destroyed before the base fixture is torn down, so it does not outlive the
        // database set up for it.
        tela.reset();
        TelaBancoCIOTTeste::TearDown();
    }
    void Cidade(int ibge, const char* nome, const char* uf) {
        conexao->ExecSQL(
            "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (?, ?, ?)",
            {ibge, QString::fromUtf8(nome), QString::fromUtf8(uf)});
    }
    // The account name carries the id, which makes each caption predictable: id 2 on PAMCARD is
    // listed as "PAMCARD / H / Conta 2". All rows belong to company 1 and environment H.
    void Config(qint64 id, const char* canal, const char* ativa = "S") {
        conexao->ExecSQL(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "REF_CREDENCIAL, ATIVA) values (?, 1, ?, 'H', ?, 'SERIE1', ?)",
            {id, canal, QStringLiteral("Conta %1").arg(id), ativa});
    }
    // Opens a draft in a new form and may be called several times in one test. Each call sets
    // janela again, so a reference to the form must be taken after the last call that matters.
    void Abrir(const TRascunhoCIOT& r, int usuario = 1, bool incluir = true, bool editar = true) {
        // Composes just when no writing service is there yet. A test that composed earlier and
        // replaced a service therefore keeps its replacement.
        if (!dependencias.Gravacao) {
            TAcessoCanalCIOT acesso;
            ComporCIOT(dependencias, &acesso);
        }
        // Embedded, as in the main window, in a 1366x768 window.
        janela = teste::EmbutirCadastroCIOT(tela);
        // The address is collected instead of opened, so no browser starts and the test can check
        // what would have been opened.
        janela->AbrirEndereco = [this](const QString& e) { enderecos.append(e); };
        janela->AbrirOperacao(r, dependencias, usuario, incluir, editar);
        tela->show();
        // Qt reports a focus widget just for the active window, and the focus checks depend on it.
        // Draining the events lets the showing and activation take effect first.
        QApplication::setActiveWindow(tela.get());
        QApplication::processEvents();
    }
    // Replaces the whole content of a field: everything is selected, so the first key overwrites
    // the old value. Nothing is confirmed with Enter and the focus stays in the field.
    static void Digitar(QWidget* w, const QString& texto) {
        w->setFocus();
        if (auto* ed = qobject_cast<QLineEdit*>(w)) {
            ed->selectAll();
            ed->setCursorPosition(0);
            ed->selectAll();
        }
        // A spin box selects its own number here, because it is not a QLineEdit and the branch
        // above skips it.
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            s->selectAll();
        QTest::keyClicks(w, texto);
    }
    // Switches the page directly, without clicking the tab, and lets the pending events run so
    // that the new page's fields are visible before keys are sent to them.
    void Pagina(QWidget* p) {
        janela->pgCIOT->setCurrentWidget(p);
        QApplication::processEvents();
    }
    // Types a cell of a grid as a user: the cursor to the cell, F2, the text, and Enter when
    // asked (otherwise the editor stays open, as when "Salvar" is clicked with it).
    static void Celula(TGradeFichaCIOT* g, int linha, int coluna, const QString& texto,
                       bool confirmar = true) {
        g->setFocus();
        g->setCurrentCell(linha, coluna);
        QTest::keyClick(g, Qt::Key_F2);
        QWidget* editor = g->EditorAberto();
        // An ASSERT in a helper leaves just the helper. The calling test goes on, with this
        // failure already recorded.
        ASSERT_NE(editor, nullptr);
        // The editor depends on the column, text or number. In both cases the old cell value is
        // selected so that typing replaces it.
        if (auto* e = qobject_cast<QLineEdit*>(editor))
            e->selectAll();
        if (auto* s = qobject_cast<QAbstractSpinBox*>(editor))
            s->selectAll();
        QTest::keyClicks(editor, texto);
        if (confirmar)
            QTest::keyClick(editor, Qt::Key_Return);
    }
    // Text of each dialog shown so far, in order. A structured message gives its description, a
    // plain one its message. The list is not emptied between steps, so the checks count from the
    // start of the test.
    QStringList Avisos() const {
        QStringList t;
        for (const auto& d : exibidor->Dialogos)
            t.append(d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
        return t;
    }
    // Returns the first value of a query as a number, which serves for counts and also for a
    // single column such as REVISAO.
    qint64 Contar(const char* sql) { return conexao->ExecScalar(sql).toLongLong(); }

    // Kept between openings, so a service swapped by the test stays in force until the test
    // changes it again.
    TDependenciasCIOT dependencias;
    std::unique_ptr<QWidget> tela;
    // Not owned: it points to the form embedded in tela and is valid just as long as that one is.
    TfrmCIOTCadastro* janela = nullptr;
    QStringList enderecos;
};

TEST_F(CIOTCadastroTest, PaginasLegendasEFocoNoPrimeiroCampo) {
    Config(1, "ANTT");
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    EXPECT_EQ(j.lbDescTela->text(), QString::fromUtf8("Operação de transporte (CIOT)"));
    // A new operation has no code yet, so the code label stays hidden.
    EXPECT_FALSE(j.lbCodigo->isVisible());
    QStringList paginas;
    // The tab widget also holds pages that are hidden at this point, such as installments,
    // declaration and history. Counting just the visible ones gives what the user sees.
    for (int i = 0; i < j.pgCIOT->count(); ++i) {
        if (j.pgCIOT->isTabVisible(i))
            paginas.append(j.pgCIOT->tabText(i));
    }
    EXPECT_EQ(paginas,
              QStringList({QString::fromUtf8("Identificação"), "Rota e carga", "Frete e pagamento",
                           "Motoristas e documentos", "Implementos"}));
    EXPECT_EQ(QApplication::focusWidget(), j.edConfiguracao);
    EXPECT_EQ(j.OrigemDosDados->text(), QString::fromUtf8("Operação avulsa"));
    EXPECT_EQ(j.edModalidade->count(), 3);
    EXPECT_EQ(j.edModalidade->itemText(2), "TAC agregado");
    EXPECT_EQ(j.edContratante->maxLength(), 14);
    EXPECT_EQ(j.edRNTRC->maxLength(), 8);
    EXPECT_EQ(j.edPlaca->maxLength(), 7);
    EXPECT_EQ(j.edContrato->maxLength(), 80);
    EXPECT_EQ(j.edMeioPagamento->lineEdit()->maxLength(), 24);
    // The mask takes eight digits, shows the hyphen by itself and marks the empty places with an
    // underscore.
    EXPECT_EQ(j.edCEPOrigem->inputMask(), "99999-999;_");
    EXPECT_EQ(j.btBuscarRNTRC->toolTip(),
              QString::fromUtf8("Buscar RNTRC pelo contratado e pela placa da tração"));
    EXPECT_EQ(j.size(), QSize(1366, 768));
    // This local name hides the fixture's host window: here it is the form's own area, from 0,0 to
    // 1366x768.
    const QRect tela(QPoint(0, 0), j.size());
    for (QWidget* p :
         {j.tbsIdentificacao, j.tbsRota, j.tbsFrete, j.tbsMotoristas, j.tbsImplementos}) {
        // A button on a page that is not current counts as invisible, so each page has to be
        // brought to the front before its buttons are checked.
        Pagina(p);
        for (QPushButton* b : p->findChildren<QPushButton*>()) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_TRUE(b->isVisible());
            // The button's corner is converted to the form's coordinates and the whole rectangle
            // must fit, so a button cut by the right or bottom edge fails too.
            EXPECT_TRUE(tela.contains(QRect(b->mapTo(&j, QPoint(0, 0)), b->size())));
        }
    }
    for (QPushButton* b : {j.btConfirma, j.btCancela}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(tela.contains(QRect(b->mapTo(&j, QPoint(0, 0)), b->size())));
    }
    EXPECT_EQ(j.btConfirma->text(), "Salvar");
    EXPECT_EQ(j.btCancela->text(), "Cancelar");
}

TEST_F(CIOTCadastroTest, RascunhoDigitadoLidoDeVoltaPelasRegras) {
    Config(1, "ANTT");
    Config(2, "PAMCARD");
    TRascunhoCIOT r;
    r.NumeroOrigem = 77;
    r.SerieOrigem = 1;
    r.ProdutoPredominanteOrigem = QStringLiteral("MILHO");
    r.Configuracao = 2;
    r.MunicipioOrigem = 3550308;
    // No municipality was seeded with this code, so the form has to cope with a draft that points
    // outside its list.
    r.MunicipioDestino = 9999999;
    r.MeioPagamento = QStringLiteral("CONTA POUPANCA");
    // Both implements come from the fleet, with ids 900 and 901. One is left alone and the other
    // gets a new plate further down, to compare what happens to the id.
    r.Implementos = {{900, "ABC1D23", "SP", "", "", 2}, {901, "XYZ9K88", "PR", "", "", 3}};
    Abrir(r);
    TfrmCIOTCadastro& j = *janela;
    EXPECT_EQ(j.OrigemDosDados->text(),
              QString::fromUtf8("MDF-e 77 / série 1. Confira os dados sugeridos."));
    EXPECT_EQ(j.edConfiguracao->currentText(), "PAMCARD / H / Conta 2");
    EXPECT_EQ(j.edMeioPagamento->currentText(), QString::fromUtf8("Conta poupança"));
    EXPECT_EQ(j.edMunicipioOrigem->currentText(), "SAO PAULO / SP");
    // An unknown code stays visible.
    EXPECT_EQ(j.edMunicipioDestino->currentText(), "IBGE 9999999");
    // The unknown code is added to the form's own municipality set, which is what lets the combo
    // show it and keep it when the draft is read.
    EXPECT_TRUE(j.Municipios.Locate({"IBGE"}, {9999999}));

    Digitar(j.edContratante, "11222333000181");
    // Nothing is selected yet, so one Down picks the first modality, read back below as
    // kModalidadeLotacaoCIOT.
    QTest::keyClick(j.edModalidade, Qt::Key_Down);
    j.edContratantesAdicionais->setFocus();
    QTest::keyClicks(j.edContratantesAdicionais, "987.654.321-00");
    // Enter twice leaves an empty line between the two documents. Reading must drop it, and strip
    // the punctuation of the first: "987.654.321-00" becomes "98765432100".
    QTest::keyClick(j.edContratantesAdicionais, Qt::Key_Return);
    QTest::keyClick(j.edContratantesAdicionais, Qt::Key_Return);
    QTest::keyClicks(j.edContratantesAdicionais, "11222333000181");
    Pagina(j.tbsRota);
    EXPECT_TRUE(j.lblProdutoPredominanteOrigem->isVisible());
    EXPECT_EQ(j.lblProdutoPredominanteOrigem->text(), "Produto predominante no MDF-e: MILHO");
    Digitar(j.edPlaca, "abc1d23");
    EXPECT_EQ(j.edPlaca->text(), "ABC1D23");
    // One postal code is typed with its hyphen and the other without. Both must be read as eight
    // plain digits.
    Digitar(j.edCEPOrigem, "12345-678");
    Digitar(j.edCEPDestino, "01310100");
    Digitar(j.edLatitudeOrigem, "-23,55");
    // Typing part of a name picks the municipality from the list.
    j.edMunicipioDestino->setFocus();
    j.edMunicipioDestino->lineEdit()->selectAll();
    QTest::keyClicks(j.edMunicipioDestino, "CURITIBA / PR");
    // Leaving the field with Tab settles the typed name as a choice, which is read back as code
    // 4106902.
    QTest::keyClick(j.edMunicipioDestino, Qt::Key_Tab);
    Pagina(j.tbsFrete);
    j.edMeioPagamento->setFocus();
    j.edMeioPagamento->lineEdit()->selectAll();
    // Typed without the accent and in lower case, it must still be recognized as the listed "Conta
    // poupança" and read back as the code "CONTA POUPANCA".
    QTest::keyClicks(j.edMeioPagamento, "conta poupanca");
    Digitar(j.edFrete, "1234,5678");
    Pagina(j.tbsImplementos);
    // Changes the plate of the second implement, written with a hyphen and in lower case, to be
    // read as "XYZ9K87".
    Celula(j.grdImplementos, 1, 0, "xyz-9k87");
    // The plate cell still being typed when the draft is read.
    Pagina(j.tbsMotoristas);
    QTest::keyClick(j.grdMotoristas, Qt::Key_Insert);
    Celula(j.grdMotoristas, 0, 0, "123.456.789-09");
    // Not confirmed on purpose: the name's editor is still open when the draft is read, so
    // LerRascunho has to take in the text being typed.
    Celula(j.grdMotoristas, 0, 1, " Ana Lima ", false);

    const TRascunhoCIOT lido = j.LerRascunho();
    EXPECT_EQ(lido.Configuracao, 2);
    EXPECT_EQ(lido.Modalidade, kModalidadeLotacaoCIOT);
    EXPECT_EQ(lido.DocumentoContratante, "11222333000181");
    EXPECT_EQ(lido.ContratantesAdicionais, QStringList({"98765432100", "11222333000181"}));
    EXPECT_EQ(lido.Placa, "ABC1D23");
    EXPECT_EQ(lido.CEPOrigem, "12345678");
    EXPECT_EQ(lido.CEPDestino, "01310100");
    // The first member tells a filled coordinate from an empty one, so that zero could also be a
    // real angle.
    EXPECT_EQ(lido.CoordenadasOrigem.Latitude, (TAnguloCIOT{true, -23.55}));
    EXPECT_EQ(lido.MunicipioOrigem, 3550308);
    EXPECT_EQ(lido.MunicipioDestino, 4106902);
    EXPECT_EQ(lido.MeioPagamento, "CONTA POUPANCA");
    EXPECT_EQ(lido.Frete, Valor("1234.5678"));
    // The form's typing is upper case; the name's blanks are trimmed.
    EXPECT_EQ(lido.Motoristas, QList<TMotoristaCIOT>({{"12345678909", "ANA LIMA", ""}}));
    ASSERT_EQ(lido.Implementos.size(), 2);
    EXPECT_EQ(lido.Implementos[0].IdFrota, 900);
    // A retyped plate no longer refers to fleet vehicle 901, so the id falls to 0, while the state
    // and the 3 axles of the row stay. The untouched row above keeps its id 900.
    EXPECT_EQ(lido.Implementos[1], (TImplementoCIOT{0, "XYZ9K87", "PR", "", "", 3}));
    // These values have no field to type into. They must pass through the form from the draft it
    // was opened with, or saving would lose the link to the MDF-e.
    EXPECT_EQ(lido.NumeroOrigem, 77);
    EXPECT_EQ(lido.ProdutoPredominanteOrigem, "MILHO");
    EXPECT_EQ(lido.Situacao, r.Situacao);
}

// The list under a municipality while it is typed: the names containing the text anywhere,
// accents and case aside, in the list's order; a name chosen there with the keys is the one
// read back.
TEST_F(CIOTCadastroTest, MunicipioDigitadoListaOsNomesQueContemOTexto) {
    // Replaces the fixture's unaccented cities with accented ones. "São" appears at the start of
    // two names and in the middle of a third, and "Santos" must match none of the searches.
    conexao->ExecSQL("delete from TBCIDADE");
    Cidade(3200904, "Barra de São Francisco", "ES");
    Cidade(3528502, "Mairiporã", "SP");
    Cidade(3548500, "Santos", "SP");
    Cidade(3549904, "São José dos Campos", "SP");
    Cidade(3550308, "São Paulo", "SP");
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    Pagina(j.tbsRota);
    // The names the list under the municipality shows for the text typed into it (none when
    // it is closed).
    const auto mostrados = [](platform::ui::TComboColunas* lista, const QString& texto) {
        lista->setFocus();
        lista->lineEdit()->selectAll();
        // Clears what the previous search left, so each call starts from an empty field.
        QTest::keyClick(lista, Qt::Key_Delete);
        QTest::keyClicks(lista, texto);
        QStringList nomes;
        // The list is found as the application's active popup. When nothing matches there is none,
        // and the result is an empty list.
        auto* popup = qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
        if (popup && popup->isVisible())
            for (int i = 0; i < popup->model()->rowCount(); ++i)
                nomes << popup->model()->index(i, 0).data().toString();
        return nomes;
    };
    const QStringList sao = {QString::fromUtf8("Barra de São Francisco / ES"),
                             QString::fromUtf8("São José dos Campos / SP"),
                             QString::fromUtf8("São Paulo / SP")};
    for (auto* lista : {j.edMunicipioOrigem, j.edMunicipioDestino}) {
        EXPECT_EQ(mostrados(lista, "sao"), sao);
        EXPECT_EQ(mostrados(lista, QString::fromUtf8("SÃO")), sao);
        // Matches the end of "Mairiporã", which proves that the search is neither limited to the
        // beginning of the name nor sensitive to the accent.
        EXPECT_EQ(mostrados(lista, "PORA"), QStringList{QString::fromUtf8("Mairiporã / SP")});
        EXPECT_EQ(mostrados(lista, "sao paulo"), QStringList{QString::fromUtf8("São Paulo / SP")});
        EXPECT_EQ(mostrados(lista, "recife"), QStringList());
        // A name in no entry stays as typed (in the form's capitals).
        EXPECT_EQ(lista->currentText(), "RECIFE");
    }
    // Down to the second name shown, Enter chooses it.
    EXPECT_EQ(mostrados(j.edMunicipioOrigem, "sao"), sao);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // The list opens without a current row: the first Down goes to "Barra de São Francisco", the
    // second to "São José dos Campos".
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(j.edMunicipioOrigem->currentText(), QString::fromUtf8("São José dos Campos / SP"));
    EXPECT_EQ(mostrados(j.edMunicipioDestino, "pora"),
              QStringList{QString::fromUtf8("Mairiporã / SP")});
    // The single name shown needs just one Down. The popup is asked for again because this list
    // belongs to the other municipality field.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    const TRascunhoCIOT lido = j.LerRascunho();
    EXPECT_EQ(lido.MunicipioOrigem, 3549904);
    EXPECT_EQ(lido.MunicipioDestino, 3528502);
}

TEST_F(CIOTCadastroTest, ParcelasSomadasAposCadaPostagemEExclusao) {
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    Pagina(j.tbsFrete);
    // Typed before the installments are turned on, to check at the end that the single amount was
    // not lost.
    Digitar(j.edValorPagamento, "5000");
    EXPECT_FALSE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsParcelas)));
    j.ckPagamentoAPrazo->setFocus();
    QTest::keyClick(j.ckPagamentoAPrazo, Qt::Key_Space);
    EXPECT_TRUE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsParcelas)));
    EXPECT_EQ(j.lbValorPagamento->text(), "Total das parcelas");
    EXPECT_TRUE(j.edTotalParcelas->isVisible());
    EXPECT_FALSE(j.edValorPagamento->isVisible());
    EXPECT_TRUE(j.edTotalParcelas->isReadOnly());
    Pagina(j.tbsParcelas);
    for (const char* valor : {"100,10", "200,2", "0,0003"}) {
        QTest::keyClick(j.grdParcelas, Qt::Key_Insert);
        // Insert puts the new row at the end, so the amount goes to column 1 of the last row.
        Celula(j.grdParcelas, j.grdParcelas->rowCount() - 1, 1, valor);
    }
    // 100.10 + 200.20 + 0.0003 = 300.3003: the total keeps all four decimal places, with no
    // rounding to cents.
    EXPECT_DOUBLE_EQ(j.edTotalParcelas->value(), 300.3003);
    EXPECT_EQ(j.LerRascunho().ValorPagamento, Valor("300.3003"));
    j.grdParcelas->setCurrentCell(0, 1);
    // Ctrl+Delete removes the current row, the first one, so the total becomes 300.3003 - 100.10 =
    // 200.2003.
    QTest::keyClick(j.grdParcelas, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(j.grdParcelas->rowCount(), 2);
    EXPECT_DOUBLE_EQ(j.edTotalParcelas->value(), 200.2003);
    EXPECT_EQ(j.LerRascunho().ValorPagamento, Valor("200.2003"));
    QTest::keyClick(j.ckPagamentoAPrazo, Qt::Key_Space);
    EXPECT_EQ(j.lbValorPagamento->text(), "Valor do pagamento");
    // Back to a single payment, the draft takes the 5000 typed at the start and no longer the
    // installments' sum, although two rows remain in the grid.
    EXPECT_EQ(j.LerRascunho().ValorPagamento, Valor("5000"));
}

TEST_F(CIOTCadastroTest, GravacaoRecusadaPelasRegrasEDuasGravacoesSeguidas) {
    Config(1, "ANTT");
    // With two active channels none is preselected, which makes the missing configuration one of
    // the refusals. A single one would be chosen by the form itself.
    Config(2, "PAMCARD");
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    EXPECT_EQ(j.edConfiguracao->currentIndex(), -1);
    EXPECT_TRUE(j.lblMensagem->text().isEmpty());
    // F12 runs the save action given here. The cancel action is left empty because this test does
    // not use it.
    j.ConfigurarAcoes([&j] { j.PersistirRascunho(); }, {});
    // Leaves the first page, so the return to it after the refusal can be noticed.
    Pagina(j.tbsRota);
    QTest::keyClick(&j, Qt::Key_F12);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, QString::fromUtf8("Validação do cadastro"));
    EXPECT_TRUE(Avisos()[0].contains(QString::fromUtf8("Selecione a configuração do canal.")));
    EXPECT_TRUE(Avisos()[0].contains(QString::fromUtf8("Selecione a modalidade.")));
    // The refusal takes the user to the page and field of the first problem, not merely to a
    // message.
    EXPECT_EQ(j.pgCIOT->currentWidget(), j.tbsIdentificacao);
    EXPECT_EQ(QApplication::focusWidget(), j.edConfiguracao);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 0);

    j.edConfiguracao->setCurrentIndex(0);
    j.edModalidade->setCurrentIndex(0);
    // When the save fails, the dialogs' texts are printed with the failure, since they say which
    // rule refused it.
    ASSERT_TRUE(j.PersistirRascunho()) << qPrintable(Avisos().join("\n"));
    const std::int64_t id = j.Operacao();
    EXPECT_GT(id, 0);
    Digitar(j.edContrato, "CT-2");
    ASSERT_TRUE(j.PersistirRascunho()) << qPrintable(Avisos().join("\n"));
    // The second save must update the same row. The form has to remember the id it got from the
    // first one, or a second operation would appear.
    EXPECT_EQ(j.Operacao(), id);
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 1);
    EXPECT_EQ(Contar("select REVISAO from TBCIOT_OPERACAO"), 3);
    // The form's revision has to follow the stored one after each save: both are 3 here, after two
    // saves.
    EXPECT_EQ(j.LerRascunho().Revisao, 3);
}

TEST_F(CIOTCadastroTest, UsuarioSemCodigoNaoGrava) {
    Config(1, "ANTT");
    Abrir({}, 0);
    TfrmCIOTCadastro& j = *janela;
    // The only active channel is selected without the user's help.
    EXPECT_EQ(j.edConfiguracao->currentText(), "ANTT / H / Conta 1");
    // Channel and modality are now both filled, so the refusal that follows comes from the user
    // code 0 and not from the draft rules.
    j.edModalidade->setCurrentIndex(1);
    EXPECT_FALSE(j.PersistirRascunho());
    EXPECT_EQ(Avisos(), QStringList({"Sem permissão para gravar a operação de transporte."}));
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 0);
    // A refusal that stored nothing leaves the button enabled, so the user can try again.
    EXPECT_TRUE(j.btConfirma->isEnabled());
}

TEST_F(CIOTCadastroTest, EscolhaDaConfiguracaoEAtualizarCanais) {
    // Opened before any channel exists, to get the message about the missing configuration.
    Abrir({});
    EXPECT_EQ(janela->lblMensagem->text(),
              QString::fromUtf8("Nenhum canal ativo. Abra Central de Configurações → CIOT."));
    Config(1, "ANTT");
    Config(2, "EFRETE", "N");
    TRascunhoCIOT inativo;
    inativo.Configuracao = 2;
    Abrir(inativo);
    // Channel 1 is active and would be the only choice, yet it must not silently replace the
    // inactive one that the draft names.
    EXPECT_EQ(janela->edConfiguracao->currentIndex(), -1);
    EXPECT_EQ(janela->lblMensagem->text(), kMensagemCanalInativoCIOT);
    Config(3, "PAMCARD");
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    int mudancas = 0;
    j.AoMudarConfiguracao = [&mudancas] { ++mudancas; };
    j.edConfiguracao->setCurrentIndex(j.edConfiguracao->findText("PAMCARD / H / Conta 3"));
    // The selection just made has already called the handler, so the counter restarts and measures
    // the refresh alone.
    mudancas = 0;
    conexao->ExecSQL("update TBCIOT_CONFIG set ATIVA = 'S' where ID_CONFIG = 2");
    j.btAtualizarCanais->click();
    EXPECT_EQ(j.edConfiguracao->count(), 3);
    EXPECT_EQ(j.edConfiguracao->currentText(), "PAMCARD / H / Conta 3");
    // Refreshing reloads the list and restores the selection, but the handler must run once, not
    // for each step in between.
    EXPECT_EQ(mudancas, 1);
    j.edConfiguracao->setCurrentIndex(-1);
    // Clears the message, so the text checked below can come just from the second refresh.
    j.ExibirMensagem({});
    j.btAtualizarCanais->click();
    // A refresh must not choose a channel by itself when the user had none selected.
    EXPECT_EQ(j.edConfiguracao->currentIndex(), -1);
    EXPECT_EQ(j.lblMensagem->text(), "Canais atualizados. Confira a configuração da operação.");
}

TEST_F(CIOTCadastroTest, OperacaoConfirmadaOuComRetornoPendenteAbreSomenteLeitura) {
    Config(1, "ANTT");
    conexao->ExecSQL(
        "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO) values (5, 1, "
        "'LOTACAO', 'CONFIRMADO')");
    // Built by hand with the same id as the stored row; the form is opened with full rights, so
    // the read-only state must come from the operation and not from the user.
    TRascunhoCIOT confirmado;
    confirmado.Id = 5;
    confirmado.Configuracao = 1;
    confirmado.Situacao = kSituacaoConfirmadoCIOT;
    TAcessoCanalCIOT acesso;
    ComporCIOT(dependencias, &acesso);
    // Wrapped after composing, because composing again would put the plain service back.
    dependencias.Operacoes = std::make_shared<OperacoesComPendencia>(dependencias.Operacoes);
    // Used for both openings. It reads janela on each call, since the second opening changes it.
    auto estados = [this] {
        TfrmCIOTCadastro& j = *janela;
        EXPECT_TRUE(j.SomenteLeitura());
        EXPECT_FALSE(j.btConfirma->isEnabled());
        EXPECT_FALSE(j.btDeclararANTT->isEnabled());
        EXPECT_FALSE(j.btDeclararPamcard->isEnabled());
        EXPECT_FALSE(j.pnIdentificacao->isEnabled());
        EXPECT_FALSE(j.pnFrete->isEnabled());
        EXPECT_EQ(j.btCancela->text(), "Voltar");
        j.pgCIOT->setCurrentWidget(j.tbsImplementos);
        // The grid is tried as well: Insert, which adds a row in an editable form, must do nothing
        // here.
        QTest::keyClick(j.grdImplementos, Qt::Key_Insert);
        EXPECT_EQ(j.grdImplementos->rowCount(), 0);
    };
    Abrir(confirmado);
    EXPECT_EQ(janela->pgCIOT->currentWidget(), janela->tbsHistorico);
    estados();
    // Both reasons to block apply now, and the pending return takes precedence over the situation
    // in the message.
    EXPECT_EQ(janela->lblMensagem->text(),
              QString::fromUtf8("Retorno pendente. Volte à lista e use Consultar retorno."));
    // Puts the composed service back, so the second opening is blocked by the confirmed situation
    // alone.
    dependencias.Operacoes = static_cast<OperacoesComPendencia&>(*dependencias.Operacoes).real;
    Abrir(confirmado);
    estados();
    EXPECT_EQ(janela->lblMensagem->text(), QString::fromUtf8("Situação da operação: CONFIRMADO"));
}

TEST_F(CIOTCadastroTest, BuscaDoRNTRCECalculadoraANTT) {
    TAcessoCanalCIOT acesso;
    ComporCIOT(dependencias, &acesso);
    auto dados = std::make_shared<DadosTransporteFixos>();
    dados->resposta = "87654321";
    dependencias.DadosTransporte = dados;
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    // Without document and plate the form warns and asks nothing. The list of requests checked
    // below holds just the later one.
    j.btBuscarRNTRC->click();
    EXPECT_EQ(Avisos(), QStringList({QString::fromUtf8(
                            "Informe o CPF ou CNPJ do contratado e a placa da tração para "
                            "consultar o RNTRC.")}));
    Digitar(j.edContratado, "12345678909");
    Digitar(j.edPlaca, "abc1d23");
    j.btBuscarRNTRC->click();
    EXPECT_EQ(j.edRNTRC->text(), "87654321");
    EXPECT_EQ(j.lblMensagem->text(),
              QString::fromUtf8("Confira o RNTRC sugerido pelo cadastro da transportadora."));
    // The plate typed in lower case reaches the lookup in capitals.
    EXPECT_EQ(dados->pedidos, QStringList({"12345678909|ABC1D23"}));

    // The setting outlives the form, so its value is kept here and restored at the end. The checks
    // in between are EXPECTs, which let the test run on to that restore even when one fails.
    const QString anterior = framework::ConfigINI().ReadString("CIOT", "CalculadoraFreteANTT", "");
    framework::ConfigINI().WriteString("CIOT", "CalculadoraFreteANTT", "");
    Pagina(j.tbsFrete);
    j.btCalculadoraFrete->click();
    EXPECT_EQ(j.lblMensagem->text(),
              QString::fromUtf8("Confira a distância e os eixos da operação para preencher a "
                                "calculadora ANTT."));
    EXPECT_TRUE(enderecos.isEmpty());
    Pagina(j.tbsRota);
    Digitar(j.edDistancia, "412,356");
    // Three axles here plus the implement's two, typed in column 1 of its grid, give the 5 in the
    // message. The distance 412,356 is shown there as 412,36.
    j.edEixos->setValue(3);
    Pagina(j.tbsImplementos);
    QTest::keyClick(j.grdImplementos, Qt::Key_Insert);
    Celula(j.grdImplementos, 0, 1, "2");
    // An address that points to a local file must not be opened, even though route and axles are
    // now complete.
    framework::ConfigINI().WriteString("CIOT", "CalculadoraFreteANTT", "file:///etc/passwd");
    j.btCalculadoraFrete->click();
    EXPECT_TRUE(enderecos.isEmpty());
    framework::ConfigINI().WriteString("CIOT", "CalculadoraFreteANTT",
                                       "https://calculadora.example.gov.br/frete");
    j.btCalculadoraFrete->click();
    EXPECT_EQ(j.lblMensagem->text(),
              QString::fromUtf8("Rota cadastrada com 412,36 km e 5 eixos. Confira os parâmetros "
                                "na calculadora ANTT."));
    EXPECT_EQ(enderecos, QStringList({"https://calculadora.example.gov.br/frete"}));
    framework::ConfigINI().WriteString("CIOT", "CalculadoraFreteANTT", anterior);
}

TEST_F(CIOTCadastroTest, HistoricoComEventosManifestosEAvisoAoTransportador) {
    Config(1, "ANTT");
    conexao->ExecSQL(
        "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, CIOT, "
        "VERIFICADOR) values (7, 1, 'LOTACAO', 'CONFIRMADO', '123456789012', '4')");
    conexao->ExecSQL(
        "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, ACAO, ESTADO, CRIADO_EM, "
        "PROTOCOLO, CODIGO_RETORNO, MENSAGEM_RETORNO) values (1, 7, 1, 'DECLARAR', 'REJEITADO', "
        "'2027-01-01 09:00', null, '99', 'Placa sem RNTRC.')");
    // The return text has three lines: the answer, a heading, and the notice itself. It goes in as
    // a parameter, which keeps the line breaks and the accents as they are.
    conexao->ExecSQL(
        "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ID_CONFIG, ACAO, ESTADO, CRIADO_EM, "
        "PROTOCOLO, CODIGO_RETORNO, MENSAGEM_RETORNO) values (2, 7, 1, 'DECLARAR', "
        "'CONFIRMADO', '2027-01-01 10:00', 'PROT-55', '0', ?)",
        {QStringLiteral("Declarada.\r\nAviso ao transportador\r\nPague o vale-pedágio.")});
    // Read through the service rather than built by hand, so the draft carries the CIOT and check
    // digit that the summary needs.
    TRascunhoCIOT r = [this] {
        TAcessoCanalCIOT acesso;
        ComporCIOT(dependencias, &acesso);
        return dependencias.Operacoes->Buscar(7);
    }();
    Abrir(r);
    TfrmCIOTCadastro& j = *janela;
    SaidaComDialogo saida;
    ASSERT_TRUE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsHistorico)));
    const QString resumo = QString::fromUtf8(
        "CIOT 123456789012    Dígito verificador 4   |   CONFIRMADO   |   ANTT / Homologação");
    EXPECT_EQ(j.lbResumoHistorico->text(), resumo);
    Pagina(j.tbsHistorico);
    // Newest first: the confirmed declaration with its notice.
    EXPECT_EQ(j.Eventos.Value("ESTADO").toString(), "CONFIRMADO");
    EXPECT_TRUE(j.edMensagemRetorno->toPlainText().startsWith("Declarada."));
    ASSERT_TRUE(j.btImprimirAviso->isEnabled());
    // Printed through the documents' print output: the print dialog, then the printer.
    j.btImprimirAviso->setFocus();
    QTest::keyClick(j.btImprimirAviso, Qt::Key_Space);
    ASSERT_EQ(saida.trabalhos.size(), 1u);
    EXPECT_FALSE(saida.trabalhos[0].previa);
    EXPECT_EQ(saida.dialogos, QList<bool>{true});
    ASSERT_EQ(saida.trabalhos[0].relatorios.size(), 1u);
    const platform::report::PreparedReport& aviso = saida.trabalhos[0].relatorios[0];
    EXPECT_EQ(aviso.Name(), "Aviso ao transportador");
    ASSERT_EQ(aviso.PageCount(), 1);
    // The notice is made of the heading, the summary line, the event's protocol and just the text
    // after the heading in the return. "Declarada." stays out.
    EXPECT_EQ(aviso.PageText(0), QString::fromUtf8("Aviso ao transportador\n\n") + resumo +
                                     QString::fromUtf8("\nProtocolo PROT-55\n\nPague o "
                                                       "vale-pedágio."));
    // With the preview asked for, the notice opens in it, titled, and can be saved as PDF.
    j.ImpressaoAviso().MostraPreview = true;
    j.btImprimirAviso->click();
    ASSERT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_TRUE(saida.trabalhos[1].previa);
    EXPECT_EQ(saida.trabalhos[1].titulo, "Aviso ao transportador");
    EXPECT_TRUE(saida.trabalhos[1].comFiltro);
    EXPECT_TRUE(Avisos().isEmpty());
    // Without a print output the user is told, in the output's words.
    dfe::TSaidaRelatorios::Instalar(nullptr);
    j.btImprimirAviso->click();
    dfe::TSaidaRelatorios::Instalar(&saida);
    EXPECT_EQ(saida.trabalhos.size(), 2u);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, "Imprimir aviso");
    EXPECT_EQ(Avisos(), QStringList{QString::fromUtf8(
                            "Impressão indisponível: nenhuma impressora foi preparada.")});
    j.grdEventos->Visao()->setFocus();
    QTest::keyClick(j.grdEventos->Visao(), Qt::Key_Down);
    // One row down is the older, rejected event. Its message has no notice heading, so there is
    // nothing to print and the button is disabled.
    EXPECT_EQ(j.Eventos.Value("ESTADO").toString(), "REJEITADO");
    EXPECT_EQ(j.edMensagemRetorno->toPlainText(), "Placa sem RNTRC.");
    EXPECT_FALSE(j.btImprimirAviso->isEnabled());
}

TEST_F(CIOTCadastroTest, PaginaDeDeclaracaoSegueOCanalEscolhido) {
    Config(1, "ANTT");
    Config(2, "EFRETE");
    TAcessoCanalCIOT acesso;
    ComporCIOT(dependencias, &acesso);
    // These lists are filled before opening because the form loads its combos from them. The cargo
    // type is declared by the code before the dash: "5 - Carga geral" gives "5".
    dependencias.TiposCarga = {QString::fromUtf8("1 - Granel sólido"), "5 - Carga geral"};
    dependencias.EmbalagensEFrete = {"Caixa", "Saco"};
    TRascunhoCIOT r;
    r.ReferenciaPagamento = "PAG-1";
    Abrir(r);
    TfrmCIOTCadastro& j = *janela;
    const int pagina = j.pgCIOT->indexOf(j.tbsDeclaracao);
    // Two channels and no choice yet, so there is no channel to build the declaration page for.
    EXPECT_FALSE(j.pgCIOT->isTabVisible(pagina));
    EXPECT_EQ(j.edTipoCarga->count(), 2);
    j.edModalidade->setCurrentIndex(0);
    j.edConfiguracao->setCurrentIndex(j.edConfiguracao->findText("EFRETE / H / Conta 2"));
    ASSERT_TRUE(j.pgCIOT->isTabVisible(pagina));
    EXPECT_EQ(j.pgCIOT->tabText(pagina), QString::fromUtf8("Declaração eFrete"));
    Pagina(j.tbsDeclaracao);
    EXPECT_EQ(j.lbReferencia->text(), "Documento da viagem");
    EXPECT_EQ(j.edReferencia->maxLength(), 30);
    EXPECT_EQ(j.lblCodigoPagamento->text(), QString::fromUtf8("Referência do pagamento"));
    EXPECT_TRUE(j.edEmbalagem->isVisible());
    EXPECT_TRUE(j.edDataLiberacao->isVisible());
    EXPECT_TRUE(j.edBanco->isVisible());
    // Under eFrete, choosing Pix does not bring up the key field and the bank stays. The same
    // payment means shows the opposite once the channel is ANTT.
    j.edMeioPagamento->setEditText("Pix");
    EXPECT_FALSE(j.edChavePix->isVisible());
    EXPECT_TRUE(j.edBanco->isVisible());
    Digitar(j.edReferencia, "DV-77");
    // Replaces the "PAG-1" that came with the draft. The blanks around the new reference are
    // trimmed on reading.
    Digitar(j.edCodigoPagamento, " REF-9 ");
    Digitar(j.edDestinatario, "123.456.789-09");
    j.edEmbalagem->setCurrentIndex(1);
    j.edDataLiberacao->DefinirDataHora(QDateTime(QDate(2027, 1, 5), QTime(8, 0)));
    j.edTipoCarga->setCurrentIndex(1);
    TRascunhoCIOT lido = j.LerRascunho();
    EXPECT_EQ(lido.DocumentoViagemEFrete, "DV-77");
    EXPECT_EQ(lido.ReferenciaPagamento, "REF-9");
    EXPECT_EQ(lido.DocumentoDestinatario, "12345678909");
    // The declaration is read separately from the draft but from the same fields, so both must
    // carry the same travel document.
    const TDadosDeclaracaoCIOT d = j.LerDeclaracao();
    EXPECT_EQ(d.CanalExibido, "EFRETE");
    EXPECT_EQ(d.EFrete.DocumentoViagem, "DV-77");
    EXPECT_EQ(d.EFrete.Embalagem, "Saco");
    EXPECT_EQ(d.EFrete.TipoCarga, "5");
    EXPECT_GT(d.EFrete.DataLiberacao, 0);
    // Another channel clears what belonged to eFrete.
    j.edConfiguracao->setCurrentIndex(j.edConfiguracao->findText("ANTT / H / Conta 1"));
    EXPECT_EQ(j.pgCIOT->tabText(pagina), QString::fromUtf8("Declaração ANTT"));
    EXPECT_EQ(j.lbReferencia->text(),
              QString::fromUtf8("Identificador oficial da ANTT (12 dígitos)"));
    // The reference field is shared by the channels under different labels. If it kept "DV-77",
    // that text would pass for the ANTT identifier.
    EXPECT_TRUE(j.edReferencia->text().isEmpty());
    EXPECT_TRUE(j.edCodigoPagamento->text().isEmpty());
    EXPECT_EQ(j.edEmbalagem->currentIndex(), -1);
    EXPECT_TRUE(j.edDataLiberacao->Vazio());
    EXPECT_FALSE(j.edEmbalagem->isVisible());
    EXPECT_TRUE(j.edChavePix->isVisible());
    EXPECT_FALSE(j.edBanco->isVisible());
    lido = j.LerRascunho();
    EXPECT_TRUE(lido.DocumentoViagemEFrete.isEmpty());
    // "TAC agregado" is never declared from here.
    j.edModalidade->setCurrentIndex(2);
    EXPECT_FALSE(j.pgCIOT->isTabVisible(pagina));
}

TEST_F(CIOTCadastroTest, DeclaracaoRecusadaPelasRegrasDeixaORascunhoGravado) {
    Config(1, "ANTT");
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    // The single channel is already selected, so choosing the modality is enough to show the
    // declaration page.
    j.edModalidade->setCurrentIndex(0);
    ASSERT_TRUE(j.pgCIOT->isTabVisible(j.pgCIOT->indexOf(j.tbsDeclaracao)));
    // The caption names the environment of the chosen channel, H in this configuration.
    EXPECT_EQ(j.btDeclararANTT->text(), QString::fromUtf8("Declarar em homologação"));
    Pagina(j.tbsDeclaracao);
    j.btDeclararANTT->click();
    // Saved first, then refused by the channel's rules: nothing was sent.
    EXPECT_GT(j.Operacao(), 0) << qPrintable(Avisos().join("\n"));
    EXPECT_EQ(Contar("select count(*) from TBCIOT_OPERACAO"), 1);
    // No event means that no attempt was recorded: the rules refused the declaration before that
    // step.
    EXPECT_EQ(Contar("select count(*) from TBCIOT_EVENTO"), 0);
    ASSERT_EQ(exibidor->Dialogos.size(), 1);
    EXPECT_EQ(exibidor->Dialogos[0].Titulo, QString::fromUtf8("Validação do cadastro"));
    EXPECT_EQ(j.OperacaoConfirmada(), 0);
    // The buttons come back after the refusal, so the user can correct the draft and declare
    // again.
    EXPECT_TRUE(j.btDeclararANTT->isEnabled());
    EXPECT_TRUE(j.btConfirma->isEnabled());
}

TEST_F(CIOTCadastroTest, ContatoDoFavorecidoNaPaginaPamcard) {
    Config(2, "PAMCARD");
    TAcessoCanalCIOT acesso;
    ComporCIOT(dependencias, &acesso);
    auto dados = std::make_shared<DadosTransporteFixos>();
    dependencias.DadosTransporte = dados;
    Abrir({});
    TfrmCIOTCadastro& j = *janela;
    j.edModalidade->setCurrentIndex(0);
    ASSERT_EQ(j.CanalDeclaracao(), "PAMCARD");
    Pagina(j.tbsFrete);
    Digitar(j.edFavorecido, "12345678909");
    // Entering the declaration page is what starts the lookup; typing the favoured party on the
    // other page does not wait for it.
    Pagina(j.tbsDeclaracao);
    EXPECT_TRUE(j.CamposPamcard->isVisible());
    EXPECT_EQ(j.edPamNome->text(), "Favorecido 12345678909");
    EXPECT_EQ(j.edPamTelefone->text(), "33334444");
    // Back without a change keeps what was typed.
    Digitar(j.edPamNome, "NOME DIGITADO");
    Digitar(j.edPamBanco, "001");
    Pagina(j.tbsFrete);
    Pagina(j.tbsDeclaracao);
    EXPECT_EQ(j.edPamNome->text(), "NOME DIGITADO");
    // Still one request after two visits: the lookup is repeated when the document changes, not
    // each time the page opens, so typed corrections survive.
    EXPECT_EQ(dados->contatos, QStringList({"12345678909"}));
    // Another favoured party: the previous one's contact and bank go.
    Pagina(j.tbsFrete);
    Digitar(j.edFavorecido, "98765432100");
    Pagina(j.tbsDeclaracao);
    EXPECT_EQ(j.edPamNome->text(), "Favorecido 98765432100");
    // The bank was typed by hand for the earlier party. Keeping it would pair the new name with
    // someone else's account.
    EXPECT_TRUE(j.edPamBanco->text().isEmpty());
    Pagina(j.tbsFrete);
    Digitar(j.edFavorecido, "99999999999");
    Pagina(j.tbsDeclaracao);
    EXPECT_EQ(j.lblMensagem->text(), QString::fromUtf8("Não foi possível consultar o cadastro. "
                                                       "Confira os dados do favorecido na ficha."));
    // The failed lookup also clears the contact of the party before, and leaves the fields for the
    // user to fill in.
    EXPECT_TRUE(j.edPamNome->text().isEmpty());
}

TEST(CIOTCadastroServidorTest, GravacaoIndeterminadaBloqueiaSalvarEDeclarar) {
    // Skipped rather than failed where there is no server, because the cut needs a real network
    // link.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    // Without the fixture the test installs its own recorder of dialogs, and removes it at the end
    // because the setting is global.
    framework::TMensagemControl::DefinirExibidor(exibidor);
    teste_operacao::TRelayCIOT corte(
        {"insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) "
         "values (1, 1, 'ANTT', 'H', 'S')"},
        QStringLiteral("CIOTCadastroRelay"));
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, corte.banco.Params());
    testsupport::RelayTcp& relay = corte.relay;
    TDependenciasCIOT d;
    TAcessoCanalCIOT acesso;
    ComporCIOT(d, &acesso);
    // Just the writing service uses the relay's connection, so the cut falls on the save and not
    // on the form's other queries.
    d.Gravacao = std::make_shared<TRepositorioCIOT>(QStringLiteral("CIOTCadastroRelay"));
    {
        // The inner block destroys the form while the dialog recorder, the relay and the services
        // are still alive.
        TfrmCIOTCadastro j;
        j.AbrirOperacao({}, d, 1, true, true);
        j.edModalidade->setCurrentIndex(0);
        // Called right before the commit: the relay is armed there, so the link drops when the
        // commit is sent and its answer is lost.
        DefinirAntesDeConfirmarGravacaoCIOT([&relay] { relay.Armar(); });
        EXPECT_FALSE(j.PersistirRascunho());
        // The hook is global and holds a reference to this test's relay, so it must be cleared
        // before the relay goes away.
        DefinirAntesDeConfirmarGravacaoCIOT({});
        EXPECT_TRUE(relay.Cortou());
        // The save may or may not have reached the database. Saving and both declarations are
        // blocked, because repeating them could store or declare the operation twice.
        EXPECT_FALSE(j.btConfirma->isEnabled());
        EXPECT_FALSE(j.btDeclararANTT->isEnabled());
        EXPECT_FALSE(j.btDeclararPamcard->isEnabled());
        ASSERT_EQ(exibidor->Dialogos.size(), 1);
        EXPECT_EQ(exibidor->Dialogos[0].Estruturada->Descricao,
                  QString::fromUtf8("Não foi possível confirmar a gravação. Confira a operação "
                                    "na manutenção antes de repetir."));
        // The form does not take an id it could not confirm, so it still counts as a new
        // operation.
        EXPECT_EQ(j.Operacao(), 0);
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace transport
