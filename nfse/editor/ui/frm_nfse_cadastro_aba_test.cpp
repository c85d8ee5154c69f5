// The RPS edit tab offscreen at 1366x768 on Firebird with a real session: the pages by service
// code and data, the own debits by CST, the service lines, the preview steps, the recipient,
// the unit and document commands and the save outcomes.
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"

#include "framework/testing/servico_teste.h"
#include "nfse/editor/store/regras_cadastro_rps.h"
#include "nfse/rps/store/testing/banco_rps_relay_teste.h"
#include "nfse/rps/store/testing/banco_rps_teste.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace nfse {
namespace {

namespace msg = mensagens_cadastro_rps;
namespace t = textos_cadastro_rps;
using Conj = TConjuntoRPS;
using platform::db::CachedTable;

// SetUpTestSuite registers the shared database under this name and Abrir creates its sessions from
// it, so the two must keep using the same constant.
const QString kDefinicao = QStringLiteral("CadastroRPSTeste");

// Titles with accents go through fromUtf8, so that "Serviços" in the source compares equal to the
// text held by the widget. Titles in plain ASCII are passed as bare literals.
QString U(const char* texto) {
    return QString::fromUtf8(texto);
}

// One Firebird database serves the whole suite, while each test opens its own tab and session.
// Rows that a test commits stay there for the tests after it unless it deletes them. The inherited
// janelas_ records the dialogs shown and hands out the answers queued by ResponderDialogo.
class FrmNFSeCadastroAbaTest : public framework::ServicoMensagensTest {
protected:
    // The order matters: the database must exist before its Params are registered, and the
    // registration must be in place before Abrir asks for a session.
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoRPS>();
        testsupport::RegistrarDefinicao(kDefinicao, banco_->Params());
        // Customer 5 is the one that Preenchida and the save test pick in the combo by its id.
        banco_->Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_INSCESTRG, "
            "CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCEP, CLI_EMAIL, CLI_ENDCIDADE, "
            "CLI_ENDUF, CLI_SITUACAO) values (5, 'CLIENTE CURITIBA', '11222333000181', 'ISENTO', "
            "'RUA XV', '10', 'CENTRO', '80000000', 'c@c.com', 'CURITIBA', 'PR', 'L')");
        // The two services differ in both price and classification (150 with 200001, 80 with
        // 410001), so a test can tell which line a total or a classification came from.
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_TIPOITEM, CCLASSTRIB) values (1, 'CONSULTORIA', 150, '09', '200001')");
        banco_->Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
            "PROD_TIPOITEM, CCLASSTRIB) values (2, 'SUPORTE', 80, '09', '410001')");
        // The lease, real-estate and condominium codes of the IBS/CBS operations, which the
        // seeded national list does not carry yet.
        for (const char* codigo : {"990301", "990401", "990501"})
            banco_->Exec(
                "insert into TB_NFSE_CTRIBNAC (CODIGO, DESCRICAO) values (:C, 'OPERACAO RTC')",
                {QString::fromLatin1(codigo)});
    }
    // Dropped here rather than left to static destruction, so the database goes away while the
    // test program is still fully running.
    static void TearDownTestSuite() { banco_.reset(); }

    // The customer search is replaced by a stub that returns 0, so no test depends on someone
    // answering a search window. Tests choose customers through the combo instead.
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        registrations::TfraSeletorCliente::DefinirPesquisa([] { return 0; });
    }
    // The stub is static state of the selector. An empty function takes it out again, so it does
    // not leak into other suites of the same program.
    void TearDown() override {
        registrations::TfraSeletorCliente::DefinirPesquisa({});
        ServicoMensagensTest::TearDown();
    }

    // Code 0 starts a new RPS and another value loads a stored one. The tab is shown before it is
    // opened because the tests check isVisible and the focus, which a hidden window would not
    // give. Each call creates a separate session, and the caller owns the tab.
    std::unique_ptr<TfrmNFSeCadastroAba> Abrir(int codigo = 0, bool permitida = true) {
        auto aba = std::make_unique<TfrmNFSeCadastroAba>();
        aba->resize(1366, 768);
        aba->show();
        aba->Abrir(codigo, 1, CriarSessaoRPS(kDefinicao), permitida);
        return aba;
    }
    // A new RPS of 2025 (before the IBS/CBS) for customer 5 with the national codes.
    std::unique_ptr<TfrmNFSeCadastroAba> Preenchida() {
        auto aba = Abrir();
        aba->Digitar("DTHR_COMPETENCIA", QStringLiteral("01/08/2025"));
        aba->Digitar("NFSE_COD_TRIB_NACIONAL", QStringLiteral("010101"));
        aba->Digitar("NFSE_COD_NBS", QStringLiteral("115022000"));
        // Changing the index in code still fires the combo's change signal, which carries the 5
        // into ID_CLIENTE. If the customer were absent, findData would give -1 and clear the
        // choice, so a test that depends on the customer should assert the column.
        aba->fraCliente->Combo->setCurrentIndex(aba->fraCliente->Combo->findData(5));
        return aba;
    }
    // Reads the session's master row, not the screen. Texto reads the screen, and tests that use
    // both for one column check that the data and the editor agree.
    static QVariant Mestre(TfrmNFSeCadastroAba& aba, const char* coluna) {
        return aba.Sessao().Mestre().Value(0, QLatin1String(coluna));
    }
    // Formats with two decimals and a decimal comma, so expected values are written as "6,50" and
    // not "6.5".
    static QString Moeda(TfrmNFSeCadastroAba& aba, const char* coluna) {
        return Mestre(aba, coluna).value<Currency>().ToString(2);
    }
    // Usable just for columns edited in a QLineEdit. The cast gives null for another kind of
    // editor, such as the combo of DEST_COD_MUNICIPIO.
    static QString Texto(TfrmNFSeCadastroAba& aba, const char* coluna) {
        return qobject_cast<QLineEdit*>(aba.Editor(QLatin1String(coluna)))->text();
    }
    // A service line typed as the user does: "Incluir serviço", the service, optionally a value.
    static void Linha(TfrmNFSeCadastroAba& aba, int produto, const QString& valor = {}) {
        aba.btIncluirServico->click();
        // Read after the click, because the click is what opens the new line. The value is -1 when
        // no line is being typed.
        const int l = aba.LinhaEmDigitacao();
        // A product of 0 or an empty value leaves that cell untouched, which lets a test build an
        // incomplete line. The product goes first because choosing a service overwrites the value
        // with its price: typed the other way round, the given value would be lost.
        if (produto > 0)
            aba.DigitarCelula(Conj::Itens, l, "ID_PRODUTO", produto);
        if (!valor.isEmpty())
            aba.DigitarCelula(Conj::Itens, l, "VALOR_SERVICO", valor);
    }
    // With no dialog recorded this gives an empty string, so the comparison fails with a readable
    // message instead of reading past an empty list.
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    static inline std::unique_ptr<teste::BancoRPS> banco_;
};

// Opens with code 0 and checks the state before anything is typed: focus, Save, the page order and
// the defaults.
TEST_F(FrmNFSeCadastroAbaTest, ANewRPSOpensEditableOnEmissionWithSaveInView) {
    auto aba = Abrir();
    EXPECT_EQ(aba->lbDescTela->text(), t::kTitulo);
    EXPECT_FALSE(aba->lbCodigo->isVisible());
    // The emission date has the focus right after opening, so the user can type without a click.
    EXPECT_EQ(aba->focusWidget(), aba->Editor("DTHR_EMISSAO"));
    EXPECT_TRUE(aba->btConfirma->isEnabled());
    // At 1366x768 the Save bar is on screen and every page scrolls its body.
    const QRect salvar(aba->btConfirma->mapTo(aba.get(), QPoint(0, 0)), aba->btConfirma->size());
    EXPECT_TRUE(aba->rect().contains(salvar));
    const QStringList paginas{U("&1 Nota e partes"),
                              U("&2 Serviços"),
                              U("Evento"),
                              U("&3 Valores e tributos"),
                              U("Tomador no exterior"),
                              U("Comércio exterior"),
                              U("Condomínio"),
                              U("Imóveis"),
                              U("Documentos de ajuste"),
                              U("&4 Reforma tributária"),
                              U("&5 Revisão")};
    // The count includes hidden tabs, so the full order is checked even though a new RPS hides
    // several pages. It is an ASSERT because the loop uses one index for both the list and the
    // tabs.
    ASSERT_EQ(aba->pgRPS->count(), paginas.size());
    for (int i = 0; i < paginas.size(); ++i) {
        EXPECT_EQ(aba->pgRPS->tabText(i), paginas[i]);
        // The page itself must be the scroll area. With widgetResizable on, its body follows the
        // page width and scrolls when it does not fit.
        auto* rolagem = qobject_cast<QScrollArea*>(aba->pgRPS->widget(i));
        ASSERT_TRUE(rolagem) << paginas[i].toStdString();
        EXPECT_TRUE(rolagem->widgetResizable());
    }
    // The defaults of a new RPS and the preview before any line.
    EXPECT_EQ(Texto(*aba, "DTHR_COMPETENCIA"), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kAguardandoDados);
    // A new RPS takes the taker as its recipient, so the separate recipient group starts disabled.
    EXPECT_TRUE(aba->chkTomadorDestinatario->isChecked());
    EXPECT_FALSE(aba->grpDestinatario->isEnabled());
    EXPECT_FALSE(aba->btRemoverServico->isEnabled());
}

// For each page this finds the lowest control that Tab can reach, scrolls to it and checks that it
// lands inside the viewport. A page whose body were cut off instead of scrolled would fail here.
TEST_F(FrmNFSeCadastroAbaTest, AtTheSmallScreenEveryPagesLastControlIsReachable) {
    auto aba = Abrir();
    // Every page shown: the condominium code, foreign data and the documents page.
    aba->Digitar("NFSE_COD_TRIB_NACIONAL", QStringLiteral("990501"));
    aba->chkExportacao->click();
    aba->btDocumentosAjuste->click();
    for (int i = 0; i < aba->pgRPS->count(); ++i) {
        SCOPED_TRACE(aba->pgRPS->tabText(i).toStdString());
        auto* rolagem = qobject_cast<QScrollArea*>(aba->pgRPS->widget(i));
        ASSERT_TRUE(rolagem);
        // Pages that the chosen data still leaves hidden, such as "Evento" under code 990501, are
        // forced visible so that their layout is measured as well.
        if (!aba->pgRPS->isTabVisible(i))
            aba->pgRPS->setTabVisible(i, true);
        // The page must be current and the pending events handled before measuring, as positions
        // are not settled until the layout has run.
        aba->pgRPS->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* ultimo = nullptr;
        // Controls hidden within the page are skipped, since their positions mean nothing to the
        // user. The comparison is strict, so of two controls at the same height the first one
        // found is kept.
        for (QWidget* w : rolagem->widget()->findChildren<QWidget*>())
            if (w->isVisibleTo(rolagem->widget()) && (w->focusPolicy() & Qt::TabFocus) &&
                (!ultimo || w->mapTo(rolagem->widget(), QPoint(0, 0)).y() >
                                ultimo->mapTo(rolagem->widget(), QPoint(0, 0)).y()))
                ultimo = w;
        ASSERT_TRUE(ultimo);
        rolagem->ensureWidgetVisible(ultimo);
        QApplication::processEvents();
        // Just the top left pixel of the control has to be in view. A tall grid may not fit in the
        // viewport whole, and asking for its full rectangle would fail for no good reason.
        const QRect alvo(ultimo->mapTo(rolagem->viewport(), QPoint(0, 0)), QSize(1, 1));
        EXPECT_TRUE(rolagem->viewport()->rect().contains(alvo))
            << ultimo->objectName().toStdString();
    }
    const QRect salvar(aba->btConfirma->mapTo(aba.get(), QPoint(0, 0)), aba->btConfirma->size());
    EXPECT_TRUE(aba->rect().contains(salvar));
}

TEST_F(FrmNFSeCadastroAbaTest, ActivatedAgainTheTabReloadsItsCustomers) {
    auto aba = Abrir();
    // findData gives -1 for a missing entry, which proves that the combo was filled before
    // customer 8 is inserted below.
    EXPECT_LT(aba->fraCliente->Combo->findData(8), 0);
    banco_->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values (8, 'NOVO "
        "CLIENTE', 'L')");
    // Called directly in place of a real switch between tabs. The label checked below must stay
    // empty, so the reload leaves no message behind.
    aba->AtualizarAoAtivarAba();
    EXPECT_GE(aba->fraCliente->Combo->findData(8), 0);
    EXPECT_TRUE(aba->lblMensagem->text().isEmpty());
    aba->fraCliente->Combo->setCurrentIndex(aba->fraCliente->Combo->findData(8));
    EXPECT_EQ(Mestre(*aba, "ID_CLIENTE").toInt(), 8);
    // The database is shared by the suite, so the extra customer is removed again.
    banco_->Exec("delete from TBCLIENTE where CLI_IDCLIENTE = 8");
}

// The stored row carries an ID_NFSE, which is what makes it authorised.
TEST_F(FrmNFSeCadastroAbaTest, AnAuthorisedRPSOpensReadOnly) {
    const int id = banco_->NovoRPS("ID_NFSE = 77, ID_CLIENTE = 5");
    auto aba = Abrir(id);
    // Abrir passed permitida as true, yet the tab answers false: the loaded data overrides the
    // permission of the caller.
    EXPECT_FALSE(aba->Permitida());
    EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kAutorizada);
    EXPECT_FALSE(aba->btConfirma->isEnabled());
    // The pages are disabled one by one, so the test asks each page and not the tab control around
    // them.
    for (int i = 0; i < aba->pgRPS->count(); ++i)
        EXPECT_FALSE(aba->pgRPS->widget(i)->isEnabled()) << i;
    EXPECT_TRUE(aba->lbCodigo->isVisible());
    EXPECT_EQ(aba->lbCodigo->text(), QString::number(id));
    EXPECT_EQ(Texto(*aba, "ID_NFSE"), QStringLiteral("77"));
    // The commands do nothing on it.
    aba->btIncluirServico->click();
    EXPECT_EQ(aba->Sessao().Conjunto(Conj::Itens).RowCount(), 0);
    // Called directly, past the disabled button, to show that the save itself also refuses an
    // authorised RPS.
    aba->Salvar();
    EXPECT_FALSE(aba->ResultadoOK());
}

TEST_F(FrmNFSeCadastroAbaTest, TheServiceCodeAndTheDataShowThePages) {
    auto aba = Abrir();
    struct Caso {
        const char* codigo;
        bool bem, evento, condominio, imoveis, imobiliario;
    };
    // The flags follow the order of the fields in Caso. Codes 990501 and 990301 both open
    // "Imóveis", but just 990301 shows the adjustment button and the co-ownership field there,
    // hence the separate last flag.
    const Caso casos[] = {
        {"010101", false, false, false, false, false}, {"990401", true, false, false, false, false},
        {"121301", false, true, false, false, false},  {"171002", false, true, false, false, false},
        {"990501", false, false, true, true, false},   {"990301", false, false, false, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The previous code is wiped straight from the master row, so a case cannot pass on what
        // the one before it left. The ASSERT after the typing then proves that the new code was
        // accepted.
        aba->Sessao().Mestre().SetValue(0, "NFSE_COD_TRIB_NACIONAL", QString());
        aba->Digitar("NFSE_COD_TRIB_NACIONAL", QLatin1String(c.codigo));
        ASSERT_EQ(Mestre(*aba, "NFSE_COD_TRIB_NACIONAL").toString(), QLatin1String(c.codigo));
        EXPECT_EQ(aba->ColunaVisivel(Conj::Itens, "NCM do bem"), c.bem);
        EXPECT_EQ(aba->ColunaVisivel(Conj::Itens, U("Descrição do bem locado")), c.bem);
        EXPECT_EQ(aba->ColunaVisivel(Conj::Itens, "Quantidade"), c.bem);
        EXPECT_EQ(aba->PaginaVisivel("Evento"), c.evento);
        EXPECT_EQ(aba->PaginaVisivel(U("Condomínio")), c.condominio);
        EXPECT_EQ(aba->PaginaVisivel(U("Imóveis")), c.imoveis);
        QWidget* imoveis = aba->Pagina(U("Imóveis"));
        // isVisibleTo asks whether the control would show if its page did. With isVisible the
        // answer would be false whenever the page is not the current one, whatever the code.
        EXPECT_EQ(aba->btIncluirAjuste->isVisibleTo(imoveis), c.imobiliario);
        EXPECT_EQ(aba->Editor("NFSE_IMOV_P_COPROP")->isVisibleTo(imoveis), c.imobiliario);
        EXPECT_TRUE(aba->btIncluirUnidade->isVisibleTo(imoveis));
    }

    // The foreign pages by their fields, the documents page by the button and by a document.
    EXPECT_FALSE(aba->PaginaVisivel("Tomador no exterior"));
    EXPECT_FALSE(aba->PaginaVisivel(U("Comércio exterior")));
    // Each foreign page opens on its own data: the taker's name shows the first and leaves the
    // second hidden. The export box further down opens both at once.
    aba->Digitar("NFSE_TOM_EXT_NOME", QStringLiteral("ACME"));
    EXPECT_TRUE(aba->PaginaVisivel("Tomador no exterior"));
    EXPECT_FALSE(aba->PaginaVisivel(U("Comércio exterior")));
    aba->Digitar("NFSE_COMEX_FATURA", QStringLiteral("F1"));
    EXPECT_TRUE(aba->PaginaVisivel(U("Comércio exterior")));
    aba->Digitar("NFSE_TOM_EXT_NOME", QString());
    aba->Digitar("NFSE_COMEX_FATURA", QString());
    EXPECT_FALSE(aba->PaginaVisivel("Tomador no exterior"));
    aba->chkExportacao->click();
    EXPECT_EQ(Mestre(*aba, "NFSE_COMEX_EXPORTACAO").toString(), QStringLiteral("S"));
    EXPECT_TRUE(aba->PaginaVisivel("Tomador no exterior"));
    EXPECT_TRUE(aba->PaginaVisivel(U("Comércio exterior")));

    // The button opens the page and goes to it. Leaving it without a document hides it again,
    // while a document keeps it visible from the other pages.
    EXPECT_FALSE(aba->PaginaVisivel("Documentos de ajuste"));
    aba->btDocumentosAjuste->click();
    EXPECT_TRUE(aba->PaginaVisivel("Documentos de ajuste"));
    EXPECT_EQ(aba->pgRPS->currentWidget(), aba->Pagina("Documentos de ajuste"));
    aba->MostrarPagina(U("&1 Nota e partes"));
    EXPECT_FALSE(aba->PaginaVisivel("Documentos de ajuste"));
    aba->btDocumentosAjuste->click();
    aba->btIncluirDocumento->click();
    aba->MostrarPagina(U("&1 Nota e partes"));
    EXPECT_TRUE(aba->PaginaVisivel("Documentos de ajuste"));
}

// Two things decide the columns: the button that switches between summary and details, and the
// origin of the document.
TEST_F(FrmNFSeCadastroAbaTest, TheDocumentColumnsFollowDetailsAndOrigin) {
    auto aba = Abrir();
    aba->btDocumentosAjuste->click();
    EXPECT_EQ(aba->btDetalhesDocumento->text(), QStringLiteral("Detalhes"));
    EXPECT_FALSE(aba->ColunaVisivel(Conj::DocumentosAjuste, "Nome do fornecedor"));
    EXPECT_TRUE(aba->ColunaVisivel(Conj::DocumentosAjuste, "Chave do DF-e"));
    // "Incluir" shows every column.
    aba->btIncluirDocumento->click();
    EXPECT_EQ(aba->btDetalhesDocumento->text(), QStringLiteral("Resumir"));
    EXPECT_TRUE(aba->ColunaVisivel(Conj::DocumentosAjuste, "Nome do fornecedor"));
    // The new row has no origin yet, so the column for the issuing municipality stays hidden even
    // with the details on.
    EXPECT_FALSE(aba->ColunaVisivel(Conj::DocumentosAjuste, U("Município emissor")));
    struct Caso {
        const char* origem;
        bool numero, chave, municipio;
    };
    // With the details on, origin 1 shows the key alone, origin 2 the number and the issuing
    // municipality, and origin 3 the number alone.
    for (const Caso& c : {Caso{"1", false, true, false}, Caso{"2", true, false, true},
                          Caso{"3", true, false, false}}) {
        SCOPED_TRACE(c.origem);
        aba->DigitarCelula(Conj::DocumentosAjuste, 0, "ORIGEM", QLatin1String(c.origem));
        EXPECT_EQ(aba->ColunaVisivel(Conj::DocumentosAjuste, U("Número do documento")), c.numero);
        EXPECT_EQ(aba->ColunaVisivel(Conj::DocumentosAjuste, "Chave do DF-e"), c.chave);
        EXPECT_EQ(aba->ColunaVisivel(Conj::DocumentosAjuste, U("Município emissor")), c.municipio);
    }
    aba->btDetalhesDocumento->click();
    EXPECT_EQ(aba->btDetalhesDocumento->text(), QStringLiteral("Detalhes"));
    // The loop ended on origin 3, so the summary keeps the document number and drops the
    // description of the adjustment.
    EXPECT_TRUE(aba->ColunaVisivel(Conj::DocumentosAjuste, U("Número do documento")));
    EXPECT_FALSE(aba->ColunaVisivel(Conj::DocumentosAjuste, U("Descrição do ajuste")));

    // Removing asks first, No by default.
    janelas_->ResponderDialogo(framework::mrNo);
    // The answer is queued before the click because the dialog opens and closes inside it. After a
    // No the row must still be there.
    aba->btExcluirDocumento->click();
    EXPECT_EQ(UltimaMensagem(), t::kExcluirDocumento);
    EXPECT_EQ(janelas_->Dialogos.last().BotaoDefault, framework::MB_DEFBUTTON2);
    EXPECT_EQ(aba->Sessao().Conjunto(Conj::DocumentosAjuste).RowCount(), 1);
    janelas_->ResponderDialogo(framework::mrYes);
    aba->btExcluirDocumento->click();
    EXPECT_EQ(aba->Sessao().Conjunto(Conj::DocumentosAjuste).RowCount(), 0);
}

// Moves the CST through 01, 07 and 02 to show when the debits are computed and locked, and when
// they are typed by hand.
TEST_F(FrmNFSeCadastroAbaTest, TheOwnDebitsFollowTheCST) {
    auto aba = Abrir();
    aba->Digitar("NFSE_BASE_PISCOFINS", QStringLiteral("1.000,00"));
    aba->Digitar("NFSE_ALIQ_PIS", QStringLiteral("0,65"));
    aba->Digitar("NFSE_ALIQ_COFINS", QStringLiteral("3"));
    aba->Digitar("NFSE_CST_PISCOFINS", QStringLiteral("01"));
    // A base of 1.000,00 at 0,65% gives 6,50, and at 3% it gives 30,00.
    EXPECT_EQ(Moeda(*aba, "NFSE_PIS_PROPRIO"), QStringLiteral("6,50"));
    EXPECT_EQ(Moeda(*aba, "NFSE_COFINS_PROPRIO"), QStringLiteral("30,00"));
    EXPECT_EQ(Texto(*aba, "NFSE_COFINS_PROPRIO"), QStringLiteral("30,00"));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(aba->Editor("NFSE_PIS_PROPRIO"))->isReadOnly());
    // CST 07 has no computed debit: both values drop to zero and the editor opens for typing.
    aba->Digitar("NFSE_CST_PISCOFINS", QStringLiteral("07"));
    EXPECT_EQ(Moeda(*aba, "NFSE_PIS_PROPRIO"), QStringLiteral("0,00"));
    EXPECT_EQ(Moeda(*aba, "NFSE_COFINS_PROPRIO"), QStringLiteral("0,00"));
    EXPECT_FALSE(qobject_cast<QLineEdit*>(aba->Editor("NFSE_PIS_PROPRIO"))->isReadOnly());
    aba->Digitar("NFSE_PIS_PROPRIO", QStringLiteral("4,00"));
    EXPECT_EQ(Moeda(*aba, "NFSE_PIS_PROPRIO"), QStringLiteral("4,00"));
    // Going back to a computed CST discards the typed 4,00 and brings back 6,50 from the base and
    // the rate, which were kept all along.
    aba->Digitar("NFSE_CST_PISCOFINS", QStringLiteral("02"));
    EXPECT_EQ(Moeda(*aba, "NFSE_PIS_PROPRIO"), QStringLiteral("6,50"));
    // A rate typed in recomputes at once.
    aba->Digitar("NFSE_ALIQ_COFINS", QStringLiteral("7,6"));
    // 1.000,00 at 7,6% gives 76,00, with no need to choose the CST again.
    EXPECT_EQ(Moeda(*aba, "NFSE_COFINS_PROPRIO"), QStringLiteral("76,00"));
}

// Follows two lines from their refusals to posting and removal, checking after each step what
// reached the RPS itself.
TEST_F(FrmNFSeCadastroAbaTest, TheServiceLinesBringPriceAndClassificationAndKeepTheirChecks) {
    auto aba = Preenchida();
    ASSERT_EQ(Mestre(*aba, "ID_CLIENTE").toInt(), 5);
    aba->btIncluirServico->click();
    int l = aba->LinhaEmDigitacao();
    ASSERT_EQ(l, 0);
    EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kLinhaEmDigitacao);
    // Without a service, then without a value, another line is refused.
    aba->btIncluirServico->click();
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(UltimaMensagem(), msg::kSelecioneServico);
    aba->DigitarCelula(Conj::Itens, l, "VALOR_SERVICO", QStringLiteral("99"));
    // A chosen service replaces the typed value with its price.
    aba->DigitarCelula(Conj::Itens, l, "ID_PRODUTO", 1);
    CachedTable& itens = aba->Sessao().Conjunto(Conj::Itens);
    EXPECT_EQ(itens.Value(l, "VALOR_SERVICO").value<Currency>().ToString(2),
              QStringLiteral("150,00"));
    // Emptied straight in the table, so the line has a service but no value and the second check
    // is reached.
    itens.SetValue(l, "VALOR_SERVICO", QVariant());
    // Clears the earlier notice, so the message read next can only come from this click.
    janelas_->Dialogos.clear();
    aba->btIncluirServico->click();
    EXPECT_EQ(UltimaMensagem(), msg::kInformeValor);
    // 200,00 replaces the price of 150,00. The totals below then show that a typed value wins when
    // it comes after the service.
    aba->DigitarCelula(Conj::Itens, l, "VALOR_SERVICO", QStringLiteral("200,00"));
    // The first posted line gives the RPS its classification; the next one does not.
    aba->btIncluirServico->click();
    EXPECT_EQ(Mestre(*aba, "NFSE_CCLASSTRIB").toString(), QStringLiteral("200001"));
    l = aba->LinhaEmDigitacao();
    ASSERT_EQ(l, 1);
    aba->DigitarCelula(Conj::Itens, l, "ID_PRODUTO", 2);
    // Leaving the page posts the second line. Its own 410001 is ignored because the RPS already
    // holds 200001, and the total becomes 200,00 + 80,00 = 280,00.
    aba->MostrarPagina(U("&5 Revisão"));
    EXPECT_EQ(aba->LinhaEmDigitacao(), -1);
    EXPECT_EQ(Mestre(*aba, "NFSE_CCLASSTRIB").toString(), QStringLiteral("200001"));
    EXPECT_EQ(aba->lbTotalServicos->text(), QStringLiteral("280,00"));
    EXPECT_EQ(Moeda(*aba, "VLR_BSCALCULO"), QStringLiteral("280,00"));
    EXPECT_EQ(Texto(*aba, "VLR_BSCALCULO"), QStringLiteral("280,00"));
    EXPECT_TRUE(aba->btRemoverServico->isEnabled());

    // Removal asks "Confirma exclusão do registro selecionado ?", No by default.
    aba->MostrarPagina(U("&2 Serviços"));
    // Removal acts on the current row of the grid, so row 0 is selected first.
    aba->Grade(Conj::Itens)->setCurrentCell(0, 0);
    janelas_->ResponderDialogo(framework::mrNo);
    aba->btRemoverServico->click();
    EXPECT_EQ(UltimoTitulo(), t::kTituloExclusaoServico);
    EXPECT_EQ(UltimaMensagem(), t::kConfirmaExclusaoServico);
    EXPECT_EQ(itens.RowCount(), 2);
    janelas_->ResponderDialogo(framework::mrYes);
    aba->btRemoverServico->click();
    EXPECT_EQ(itens.RowCount(), 1);
    // The line of 200,00 is gone and the base follows at once, leaving the 80,00 of the second
    // service.
    EXPECT_EQ(Moeda(*aba, "VLR_BSCALCULO"), QStringLiteral("80,00"));
}

TEST_F(FrmNFSeCadastroAbaTest, APageSwitchPostsDropsOrKeepsTheLineBeingTyped) {
    struct Caso {
        const char* nome;
        int produto;
        const char* valor;
        int linhas;
        bool digitando;
    };
    // A service alone counts as complete because it brings its price, so the line is posted. An
    // empty line is dropped, leaving no rows. A value without a service is kept and stays in
    // typing, so nothing the user typed is lost.
    const Caso casos[] = {
        {"service and value", 1, "", 1, false},
        {"neither", 0, "", 0, false},
        {"value only", 0, "50", 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new tab for each case, so that the row counts start from zero.
        auto aba = Preenchida();
        Linha(*aba, c.produto, QLatin1String(c.valor));
        aba->MostrarPagina(U("&3 Valores e tributos"));
        EXPECT_EQ(aba->Sessao().Conjunto(Conj::Itens).RowCount(), c.linhas);
        EXPECT_EQ(aba->LinhaEmDigitacao() >= 0, c.digitando);
        // The label tells the three outcomes apart. A posted line is checked by the base of
        // 150,00, which is the price of service 1.
        if (c.digitando)
            EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kLinhaEmDigitacao);
        else if (c.linhas == 0)
            EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kAguardandoDados);
        else
            EXPECT_EQ(Moeda(*aba, "VLR_BSCALCULO"), QStringLiteral("150,00"));
    }
}

// The competence lies past 2025, where the IBS/CBS preview applies, and a line is posted first.
// Without these the preview would stop earlier and never reach the recipient.
TEST_F(FrmNFSeCadastroAbaTest, TheRecipientGroupAndItsChecksComeWithTheIndicator) {
    auto aba = Abrir();
    aba->Digitar("DTHR_COMPETENCIA", QStringLiteral("01/02/2027"));
    Linha(*aba, 1);
    aba->MostrarPagina(U("&3 Valores e tributos"));
    ASSERT_EQ(aba->LinhaEmDigitacao(), -1);
    aba->chkTomadorDestinatario->click();
    // Unticking the box stores indicator 1 in the master row, and the tab reports the same value
    // to the preview.
    EXPECT_EQ(Mestre(*aba, "NFSE_IND_DEST").toString(), QStringLiteral("1"));
    EXPECT_TRUE(aba->grpDestinatario->isEnabled());
    EXPECT_EQ(aba->IndicadorDestinatarioRTC(), QStringLiteral("1"));
    // The preview checks the recipient first.
    const QString falta = aba->lbPreviaRTC->text();
    // The exact text is left open: it has to say something, and something other than waiting for
    // data.
    EXPECT_FALSE(falta.isEmpty());
    EXPECT_NE(falta, msg::kAguardandoDados);
    // The recipient's municipality fills its city and state.
    auto* municipio = qobject_cast<QComboBox*>(aba->Editor("DEST_COD_MUNICIPIO"));
    ASSERT_GT(municipio->count(), 1);
    // The item data of the combo is the municipality code, so the search does not depend on how
    // the names are written or sorted.
    const int curitiba = municipio->findData(4106902);
    ASSERT_GE(curitiba, 0);
    municipio->setCurrentIndex(curitiba);
    EXPECT_EQ(Mestre(*aba, "DEST_UF").toString(), QStringLiteral("PR"));
    EXPECT_FALSE(Texto(*aba, "DEST_CIDADE").isEmpty());
    EXPECT_EQ(Texto(*aba, "DEST_UF"), QStringLiteral("PR"));
    aba->chkTomadorDestinatario->click();
    EXPECT_FALSE(aba->grpDestinatario->isEnabled());
}

// An adjustment belongs to a unit. The test adds one without a unit, then with one, and then tries
// to remove the unit while it is in use.
TEST_F(FrmNFSeCadastroAbaTest, TheUnitCommandsAskAndARefusalOfTheSessionIsShown) {
    auto aba = Abrir();
    aba->Digitar("NFSE_COD_TRIB_NACIONAL", QStringLiteral("990301"));
    aba->MostrarPagina(U("Imóveis"));
    aba->btIncluirAjuste->click();
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(UltimaMensagem(), msg::kSelecioneUnidade);
    aba->btIncluirUnidade->click();
    EXPECT_EQ(aba->Sessao().Conjunto(Conj::UnidadesImobiliarias).RowCount(), 1);
    aba->btIncluirAjuste->click();
    const CachedTable& ajustes = aba->Sessao().Conjunto(Conj::AjustesImobiliarios);
    ASSERT_EQ(ajustes.RowCount(), 1);
    // The adjustment took the number of the unit just added, with no selection made by the test.
    EXPECT_EQ(ajustes.Value(0, "ID_UNIDADE").toInt(), 1);
    // The unit with an adjustment stays: the session's refusal is the validation notice.
    janelas_->ResponderDialogo(framework::mrYes);
    aba->btExcluirUnidade->click();
    // One click gave two dialogs: the question, answered Yes, and then the refusal. The question
    // is therefore the last but one.
    EXPECT_EQ(janelas_->Dialogos[janelas_->Dialogos.size() - 2].Mensagem, t::kExcluirUnidade);
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    EXPECT_EQ(aba->Sessao().Conjunto(Conj::UnidadesImobiliarias).RowCount(), 1);
    janelas_->ResponderDialogo(framework::mrYes);
    // The adjustment row is made current before its removal. Only the adjustment goes; the unit
    // was checked just above.
    aba->Grade(Conj::AjustesImobiliarios)->setCurrentCell(0, 1);
    aba->btExcluirAjuste->click();
    EXPECT_EQ(UltimaMensagem(), t::kExcluirAjuste);
    EXPECT_EQ(ajustes.RowCount(), 0);
}

// Saves the same tab twice, first without a customer and then with one, so the second save also
// proves that the first left the session usable.
TEST_F(FrmNFSeCadastroAbaTest, ARejectedSaveKeepsEveryEditAndAConfirmedOneGivesTheCode) {
    auto aba = Abrir();
    aba->Digitar("DTHR_COMPETENCIA", QStringLiteral("01/08/2025"));
    aba->Digitar("NFSE_COD_TRIB_NACIONAL", QStringLiteral("010101"));
    aba->Digitar("NFSE_COD_NBS", QStringLiteral("115022000"));
    aba->Digitar("OBSERVACOES", QStringLiteral("SERVICO PRESTADO"));
    Linha(*aba, 1);
    aba->Salvar();
    EXPECT_FALSE(aba->ResultadoOK());
    EXPECT_EQ(UltimoTitulo(), framework::kTituloValidacaoCadastro);
    // The whole message is compared, so the customer must be the one field reported as missing.
    EXPECT_EQ(UltimaMensagem(), U("Preencha os campos obrigatórios:\r\n• Tomador"));
    EXPECT_EQ(Mestre(*aba, "OBSERVACOES").toString(), QStringLiteral("SERVICO PRESTADO"));
    EXPECT_EQ(aba->Sessao().Conjunto(Conj::Itens).RowCount(), 1);
    // Asks the database and not the session: a refused save must leave no row behind. The note
    // text serves as the key because no code exists yet.
    EXPECT_EQ(banco_->Scalar("select count(*) from TB_RPS where OBSERVACOES = 'SERVICO PRESTADO'")
                  .toInt(),
              0);

    aba->fraCliente->Combo->setCurrentIndex(aba->fraCliente->Combo->findData(5));
    // F12 saves, as the button does.
    aba->ConfigurarAcoes([&aba] { aba->Salvar(); }, [] {});
    // The key goes to the tab itself and reaches the first function given to ConfigurarAcoes. That
    // function holds aba by reference, so the tab must still be alive when it runs.
    QTest::keyClick(aba.get(), Qt::Key_F12);
    ASSERT_TRUE(aba->ResultadoOK()) << UltimaMensagem().toStdString();
    EXPECT_GT(aba->CodigoRetorno(), 0);
    // The stored base of 150 shows that the line, still being typed when the save began, was
    // included.
    EXPECT_EQ(banco_
                  ->Scalar("select ID_CLIENTE || '|' || VLR_BSCALCULO || '|' || OBSERVACOES from "
                           "TB_RPS where ID_RPS = :ID",
                           {aba->CodigoRetorno()})
                  .toString(),
              QStringLiteral("5|150.0000|SERVICO PRESTADO"));
}

// Takes the preview label through its states in turn: no line, a line in typing, not applicable,
// no date, and a classification without a rule.
TEST_F(FrmNFSeCadastroAbaTest, ThePreviewLabelShowsEachStepAsTheUserTypes) {
    auto aba = Preenchida();
    EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kAguardandoDados);
    Linha(*aba, 1);
    EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kLinhaEmDigitacao);
    aba->MostrarPagina(U("&3 Valores e tributos"));
    // Before 2026 the session answers that the IBS/CBS does not apply.
    EXPECT_EQ(aba->lbPreviaRTC->text(), mensagens_sessao_rps::kRTCNaoAplicavel);
    aba->Digitar("DTHR_COMPETENCIA", QString());
    // The posted line is still there, so an empty competence is enough to send the preview back to
    // waiting for data.
    EXPECT_EQ(aba->lbPreviaRTC->text(), msg::kAguardandoDados);
    // In 2026 a classification without a rule waits for a correction.
    aba->Sessao().Mestre().SetValue(0, "NFSE_CCLASSTRIB", QStringLiteral("999999"));
    aba->Digitar("DTHR_COMPETENCIA", QStringLiteral("01/03/2026"));
    // The label joins the fixed prefix with the session's reason, which names the code 999999. The
    // classification was set before the date, so the preview for 2026 already finds it.
    EXPECT_EQ(aba->lbPreviaRTC->text(),
              msg::kAguardandoCorrecao +
                  QStringLiteral("Regra RTC vigente ou classificacao compativel ausente para "
                                 "999999."));
}

// The ten values all differ, so a column copied into the wrong place would show up in the
// comparison.
TEST_F(FrmNFSeCadastroAbaTest, AnEarlierForeignTakerIsReusedWithItsTenColumns) {
    const int anterior = banco_->NovoRPS();
    banco_->Exec(
        "update TB_RPS set ID_NFSE = 3, NFSE_COMEX_EXPORTACAO = 'S', NFSE_TOM_EXT_PAIS = '249', "
        "NFSE_TOM_EXT_NIF = 'NIF1', NFSE_TOM_EXT_NOME = 'ACME INC', NFSE_TOM_EXT_POSTAL = "
        "'10001', NFSE_TOM_EXT_CIDADE = 'NEW YORK', NFSE_TOM_EXT_REGIAO = 'NY', "
        "NFSE_TOM_EXT_LOGRADOURO = '5TH AVE', NFSE_TOM_EXT_NUMERO = '1', "
        "NFSE_TOM_EXT_COMPLEMENTO = 'APT 2', NFSE_TOM_EXT_BAIRRO = 'MANHATTAN' where ID_RPS = "
        ":ID",
        {anterior});
    // Opened after the update, so the earlier RPS is already stored with its taker when the tab
    // builds its list.
    auto aba = Abrir();
    aba->chkExportacao->click();
    ASSERT_TRUE(aba->PaginaVisivel("Tomador no exterior"));
    const int i = aba->cbReutilizarTomador->findData(anterior);
    ASSERT_GE(i, 0);
    aba->cbReutilizarTomador->setCurrentIndex(i);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it by hand.
    emit aba->cbReutilizarTomador->activated(i);
    QStringList copiados;
    for (const char* c :
         {"NFSE_TOM_EXT_PAIS", "NFSE_TOM_EXT_NIF", "NFSE_TOM_EXT_NOME", "NFSE_TOM_EXT_POSTAL",
          "NFSE_TOM_EXT_CIDADE", "NFSE_TOM_EXT_REGIAO", "NFSE_TOM_EXT_LOGRADOURO",
          "NFSE_TOM_EXT_NUMERO", "NFSE_TOM_EXT_COMPLEMENTO", "NFSE_TOM_EXT_BAIRRO"})
        copiados << Mestre(*aba, c).toString();
    EXPECT_EQ(copiados.join('|'),
              QStringLiteral("249|NIF1|ACME INC|10001|NEW YORK|NY|5TH AVE|1|APT 2|MANHATTAN"));
    EXPECT_EQ(Texto(*aba, "NFSE_TOM_EXT_NOME"), QStringLiteral("ACME INC"));
    banco_->Exec("delete from TB_RPS where ID_RPS = :ID", {anterior});
}

// A save whose commit answer never arrives freezes the tab: Save and the body off, the message
// in the label and a warning titled "NFS-e".
TEST(FrmNFSeCadastroAbaServidor, AnUndeterminedSaveFreezesTheTab) {
    // The test cuts a real TCP connection between the program and the database, so without a
    // server it is skipped and not failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // This is a plain TEST without the fixture, so it has to install its own dialog recorder. The
    // old message control is shut down first.
    framework::TMensagemControl::Encerrar();
    auto janelas = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(janelas);
    // A database and definition of its own, reached through the relay, so that cutting the link
    // does not touch the one shared by the suite.
    teste::BancoRPSComRelay servidor(QStringLiteral("CadastroRPSRelay"));
    teste::BancoRPS& banco = servidor.banco;
    testsupport::RelayTcp& relay = servidor.relay;
    // The service is inserted again because the rows of SetUpTestSuite live in the other database.
    banco.Exec(
        "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO, "
        "PROD_TIPOITEM) values (1, 'CONSULTORIA', 150, '09')");
    TfrmNFSeCadastroAba aba;
    aba.resize(1366, 768);
    aba.show();
    aba.Abrir(0, 1, CriarSessaoRPS(QStringLiteral("CadastroRPSRelay")), true);
    aba.Digitar("DTHR_COMPETENCIA", QStringLiteral("01/08/2025"));
    aba.Digitar("NFSE_COD_TRIB_NACIONAL", QStringLiteral("010101"));
    aba.Digitar("NFSE_COD_NBS", QStringLiteral("115022000"));
    aba.fraCliente->Combo->setCurrentIndex(aba.fraCliente->Combo->findData(5));
    aba.btIncluirServico->click();
    aba.DigitarCelula(Conj::Itens, 0, "ID_PRODUTO", 1);
    // The hook runs just before the commit. Arming the relay there lets the earlier statements of
    // the save through and cuts the link at the commit, which is what leaves the outcome unknown.
    DefinirAntesDeConfirmarSessaoRPS([&relay] { relay.Armar(); });
    aba.Salvar();
    // The hook is global, so it is cleared as soon as the save returns. Otherwise a later save
    // would call it with a reference to a relay that no longer exists.
    DefinirAntesDeConfirmarSessaoRPS({});
    // Without a real cut the checks below would prove nothing about a lost answer.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(aba.Indeterminada());
    // Undetermined is not success: the server may or may not have committed, so the tab neither
    // reports a saved RPS nor lets the user save again.
    EXPECT_FALSE(aba.ResultadoOK());
    EXPECT_FALSE(aba.btConfirma->isEnabled());
    EXPECT_FALSE(aba.pnCorpo->isEnabled());
    // Just the start is compared, so that details may follow the fixed text. The dialog must
    // repeat the label word for word.
    EXPECT_TRUE(aba.lblMensagem->text().startsWith(mensagens_sessao_rps::kConfiraGravacao));
    ASSERT_FALSE(janelas->Dialogos.isEmpty());
    EXPECT_EQ(janelas->Dialogos.last().Titulo, t::kTituloNFSe);
    EXPECT_EQ(janelas->Dialogos.last().Mensagem, aba.lblMensagem->text());
    // The display is global too, and is taken out so that later tests do not write to this
    // recorder.
    framework::TMensagemControl::Encerrar();
    framework::TMensagemControl::DefinirExibidor(nullptr);
}

}  // namespace
}  // namespace nfse
