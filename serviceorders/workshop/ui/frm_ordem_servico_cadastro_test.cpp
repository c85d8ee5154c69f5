// The workshop order editor offscreen at 1366x768 with a scripted message service: the pages,
// captions, hints and first focus; the requisition keys; the plate check; the product check of
// a line as a table; the remove questions; a closed order viewed only; the four refreshes when
// the tab becomes active again; saving (pending fields, the supervisor, the repository's
// messages, a lost commit answer) and an order typed, saved and opened again.
#include "serviceorders/workshop/ui/frm_ordem_servico_cadastro.h"

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data_hora.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "serviceorders/general/store/transacao_os_geral.h"
#include "serviceorders/workshop/core/ficha_os_mecanica.h"
#include "serviceorders/workshop/store/gravacao_os_mecanica_firedac.h"
#include "serviceorders/workshop/testing/banco_ficha_os_mecanica_teste.h"
#include "serviceorders/workshop/ui/grade_itens_os_mecanica.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace serviceorders {
namespace {

namespace msg = mensagens_ficha_os_mecanica;
using Cat = TCategoriaItemOSMecanica;
using platform::db::MemoryTable;
using products::TTipoProdutoBusca;
using teste::M;

// The tab under test connects through this name, while the helper Registrar puts the same
// parameters under the default name as well, so both lead to one database.
const QString kDefinicaoTela = QStringLiteral("FichaOSMecanicaTela");

// Each test drives one tab held in tab_, with the windows behind it replaced by lambdas. The
// lambdas answer from escolha_, supervisor_ and placaEscolhida_ and record into buscas_,
// supervisores_ and aberturas_, so a test sets the answer first, acts on the tab and then reads
// the record.
class FichaOSMecanicaTelaTest
    : public framework::teste::TesteComBanco<teste::BancoFichaOSMecanica,
                                             framework::ServicoMensagensTest> {
protected:
    // The base runs first because banco_ is dereferenced right after it to read the connection
    // parameters.
    static void SetUpTestSuite() {
        TesteComBanco::SetUpTestSuite();
        Registrar(banco_->Params());
    }
    // Tests call this again with other parameters to send later connections elsewhere, then with
    // those of banco_ to bring them back.
    static void Registrar(const platform::db::ConnectionParams& p) {
        testsupport::RegistrarDefinicao(kDefinicaoTela, p);
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, p);
    }
    // The workshop data is cleared before each test, so counts such as Ordens() start from
    // nothing. The four window hooks are static members of the tab class and are set here before a
    // tab exists.
    void SetUp() override {
        framework::ServicoMensagensTest::SetUp();
        // The settings file lives in the fixture's temporary folder, so settings used by a test
        // stay apart from those of the machine.
        framework::UsarArquivoConfigINI(pasta_.path() + "/config.ini");
        banco_->LimparOficina();
        // Stands in for the product search window. It keeps the type and the codes offered, and
        // answers with escolha_; 0 acts as a cancelled search, since the lambda then returns
        // false.
        TfrmOrdemServicoCadastro::DefinirSelecaoProduto(
            [this](QWidget*, TTipoProdutoBusca tipo, const QVector<int>& codigos, int& codigo) {
                buscas_.append({tipo, codigos});
                codigo = escolha_;
                return escolha_ != 0;
            });
        // The counter tells a refusal by the supervisor from a supervisor who was not asked, which
        // the return value of Salvar alone cannot show.
        TfrmOrdemServicoCadastro::DefinirConfirmacaoSupervisor([this] {
            ++supervisores_;
            return supervisor_;
        });
        // An empty placaEscolhida_ acts as a cancelled search.
        TfrmOrdemServicoCadastro::DefinirSelecaoPlaca([this](QWidget*, QString& placa) {
            placa = placaEscolhida_;
            return !placa.isEmpty();
        });
        // Each opening becomes "register=key", for example "btnMecanico=2"; an empty key leaves
        // nothing after the equals sign.
        TfrmOrdemServicoCadastro::DefinirAberturaRegistro(
            [this](const QString& r, const QVariant& c) {
                aberturas_ << r + QLatin1Char('=') + c.toString();
            });
    }
    // The lambdas capture this fixture while the hooks are static and outlive it, so they must be
    // emptied here. The tab is destroyed before that, and the connection names are restored for
    // tests that had pointed them at another database.
    void TearDown() override {
        DefinirAntesDeConfirmarOSGeral({});
        tab_.reset();
        Registrar(banco_->Params());
        for (auto f : {&TfrmOrdemServicoCadastro::DefinirSelecaoProduto})
            f({});
        TfrmOrdemServicoCadastro::DefinirConfirmacaoSupervisor({});
        TfrmOrdemServicoCadastro::DefinirSelecaoPlaca({});
        TfrmOrdemServicoCadastro::DefinirAberturaRegistro({});
        framework::ServicoMensagensTest::TearDown();
    }
    // The new tab is built before the assignment destroys the previous one, so references from an
    // earlier call are invalid afterwards. The window is shown and activated before FocarCampos,
    // because the focus checks need an active window. If Carregar raises, tab_ keeps the tab that
    // did not load until the next call or TearDown.
    TfrmOrdemServicoCadastro& Abrir(int codigo) {
        tab_ = std::make_unique<TfrmOrdemServicoCadastro>(nullptr, kDefinicaoTela);
        tab_->resize(1366, 768);
        tab_->show();
        QApplication::setActiveWindow(tab_.get());
        tab_->Carregar(codigo);
        tab_->FocarCampos();
        return *tab_;
    }
    // An order stored directly, with one line in each section.
    int Gravar(const char* situacao = "A") {
        // A fixed opening time keeps the stored order independent of the clock.
        TRascunhoOSMecanica o =
            NovaOSMecanica(platform::base::DateTimeToTDateTime(QDate(2026, 5, 4), QTime(8, 30)));
        o.Cliente = 5;
        o.Mecanico = 2;
        o.Requisicao = QStringLiteral("R77");
        o.Observacao = QStringLiteral("RUIDO");
        o.Veiculo = {QStringLiteral("ABC1234"), 5000, 2};
        // One product for each section, matched to its kind: 10 and 13 are goods, 12 and 14 are
        // services. Tests rely on these codes when they look at the grids, such as 12 showing as
        // MAO DE OBRA.
        const std::pair<Cat, int> linhas[] = {{Cat::Mercadoria, 10},
                                              {Cat::Servico, 12},
                                              {Cat::MercadoriaTerceiro, 13},
                                              {Cat::ServicoTerceiro, 14}};
        for (const auto& [secao, produto] : linhas) {
            TItemOSMecanica i = NovoItemOSMecanica();
            i.Produto = produto;
            i.Unidade = QStringLiteral("UN");
            i.ValorUnitario = M("10");
            o.Secao(secao) = {i};
        }
        // Storing goes through the repository instead of the screen, so a fault in the tab's own
        // saving does not disturb the tests that only need an existing order.
        const int n = TRepositorioInclusaoOSMecanicaFireDAC(banco_->Definicao()).Incluir(o, false);
        // The repository records a new order with situation "A", so that value needs no update.
        // Another one, such as "F" for the closed order, is written over the stored row
        // afterwards.
        if (QString::fromLatin1(situacao) != QLatin1String("A"))
            banco_->Exec("update TB_ORDEMSERVICO set FL_SITUACAO = ? where ID_ORDEMSERVICO = ?",
                         {QString::fromLatin1(situacao), n});
        return n;
    }
    // Joins title and message as "title | message", so one list comparison checks the number, the
    // order and the text of the dialogs together.
    QStringList Dialogos() const {
        QStringList d;
        for (const framework::TPedidoDialogo& p : janelas_->Dialogos)
            d << p.Titulo + QStringLiteral(" | ") + p.Mensagem;
        return d;
    }
    // Appends a line on the section's page and checks the typed product on it.
    QString Digitar(Cat secao, const QString& texto) {
        // Page 0 is the head of the order, so a section sits one page further: Servico, section 1,
        // is page 2. The line is created before the check because ValidarProduto puts the accepted
        // product into the section's current line.
        tab_->pgOrdem->setCurrentIndex(int(secao) + 1);
        tab_->Grades[size_t(secao)]->NovaLinha();
        return tab_->ValidarProduto(secao, texto);
    }
    // Counts the orders in the table whatever their situation, which shows whether a refused save
    // left a row behind.
    int Ordens() { return banco_->Scalar("select count(*) from TB_ORDEMSERVICO").toInt(); }

    QTemporaryDir pasta_;
    // Owns the tab. It is reset in TearDown, or earlier when a test's own objects must outlive the
    // tab.
    std::unique_ptr<TfrmOrdemServicoCadastro> tab_;
    QList<QPair<TTipoProdutoBusca, QVector<int>>> buscas_;
    int escolha_ = 0;
    bool supervisor_ = false;
    int supervisores_ = 0;
    QString placaEscolhida_;
    QStringList aberturas_;
};

// Code 0 is below 1 and so gives a new order. The texts are compared literally, including the
// ampersands that mark the page shortcuts.
TEST_F(FichaOSMecanicaTelaTest, ANewOrderWithItsPagesCaptionsAndHints) {
    // One second of slack lets the check pass even if the editor holds the time in whole seconds.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    TfrmOrdemServicoCadastro& t = Abrir(0);
    EXPECT_EQ(t.lbDescTela->text(), "Nova ordem de serviço");
    EXPECT_FALSE(t.lbCodigo->isVisible());
    EXPECT_TRUE(t.btConfirma->isVisible());
    EXPECT_EQ(t.btCancela->text(), "Cancelar");
    EXPECT_FALSE(t.Consulta());
    // Entry and registration now; delivery and closing empty and never typed.
    EXPECT_GE(t.DT_ENTRADA->DataHora(), antes);
    EXPECT_LE(t.DT_ENTRADA->DataHora(), QDateTime::currentDateTime());
    // Both dates must carry the same instant; two separate readings of the clock could differ.
    EXPECT_EQ(t.DT_CADASTRO->DataHora(), t.DT_ENTRADA->DataHora());
    EXPECT_TRUE(t.DT_ENTREGA->Vazio());
    EXPECT_TRUE(t.DT_FECHAMENTO->Vazio());
    for (auto* e : {t.DT_CADASTRO, t.DT_ENTREGA, t.DT_FECHAMENTO})
        EXPECT_FALSE(e->isEnabled());
    // FocarCampos, called at the end of Abrir, must leave the cursor on the requisition.
    EXPECT_EQ(QApplication::focusWidget(), t.REQUISICAO);

    QStringList paginas;
    for (int p = 0; p < t.pgOrdem->count(); ++p)
        paginas << t.pgOrdem->tabText(p);
    EXPECT_EQ(paginas, QStringList({"&1  Ordem Serviço", "&2 Itens", "&3 Serviços",
                                    "&4 Itens Terceiros", "&5 Serviços Terceiros"}));
    // The three arrays below follow the section order: goods, services, third-party goods,
    // third-party services. The texts hold accented letters, hence the conversion with fromUtf8 at
    // each comparison.
    const char* ajudas[] = {
        "Clique no grid e pressione seta abaixo para inserir um novo  item.",
        "Clique no grid e pressione seta abaixo para inserir um novo serviço.",
        "Clique no grid e pressione seta abaixo para inserir um novo item de terceiro.",
        "Clique no grid e pressione seta abaixo para inserir um novo serviço de terceiro."};
    const char* dicas[] = {"Remover item", "Remover serviço", "Remover item de terceiros",
                           "Remover serviço de terceiros"};
    const char* titulos[] = {"Produto", "Serviço", "Produto", "Serviço"};
    for (size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(t.Ajudas[s]->text(), QString::fromUtf8(ajudas[s]));
        // The button's caption is the same in the four sections; only its tooltip tells what is
        // removed.
        EXPECT_EQ(t.BotoesRemover[s]->text(), "Remover item");
        EXPECT_EQ(t.BotoesRemover[s]->toolTip(), QString::fromUtf8(dicas[s]));
        QStringList colunas;
        for (int c = 0; c < t.Grades[s]->columnCount(); ++c)
            colunas << t.Grades[s]->horizontalHeaderItem(c)->text();
        EXPECT_EQ(colunas, QStringList({QString::fromUtf8(titulos[s]), "Quantidade", "Unidade",
                                        "Valor unitário", "Total"}));
        EXPECT_EQ(t.Grades[s]->rowCount(), 0);
    }
    EXPECT_EQ(t.BotoesRemover[1]->statusTip(),
              "Remove da lista o registro de serviço selecionado.");
    EXPECT_EQ(t.AcoesMecanico->btBuscar->toolTip(), "Buscar mecânico");
    EXPECT_EQ(t.AcoesMecanico->btEditar->statusTip(),
              "Abre a ficha de mecânico vinculada a este campo.");
    EXPECT_EQ(t.AcoesMecanico->btAdicionar->toolTip(), "Adicionar mecânico");
    EXPECT_EQ(t.AcoesVeiculo->btBuscar->toolTip(), "Buscar veículo pela placa");
    EXPECT_EQ(t.AcoesVeiculo->btBuscar->statusTip(),
              "Abre a pesquisa de veículo pela placa para preencher este campo.");
    EXPECT_EQ(t.AcoesVeiculo->btEditar->toolTip(), "Editar veículo");
    EXPECT_EQ(t.AcoesVeiculo->btAdicionar->statusTip(),
              "Abre um novo cadastro de veículo para este campo.");
    EXPECT_EQ(t.pnlCarroDescricao->text(), "...");
    // The mechanics by name, then code.
    QStringList mecanicos;
    // The first entry is blank and has no code, which shows as ":". The two mechanics named ANA
    // prove the second sort key, as 1 must come before 2.
    for (int i = 0; i < t.ID_MECANICO->count(); ++i)
        mecanicos << t.ID_MECANICO->itemText(i) + ":" + t.ID_MECANICO->itemData(i).toString();
    EXPECT_EQ(mecanicos, QStringList({":", "ANA:1", "ANA:2", "ZECA:3"}));

    // Arrow down on the empty grid appends a line of quantity 1; the grid deletes none.
    t.pgOrdem->setCurrentIndex(2);
    TGradeItensOSMecanica* g = t.Grades[1];
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    // Ctrl+Delete is sent right after the line is added, so the count of 1 below proves both that
    // the arrow inserted a line and that this key did not remove it.
    QTest::keyClick(g, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(t.Itens(Cat::Servico).RecordCount(), 1);
    EXPECT_EQ(t.Itens(Cat::Servico).Value("QUANTIDADE").value<platform::base::Currency>(), M("1"));
    // The table holds the quantity as a currency value of 1, and the grid shows it with three
    // decimals and a decimal comma.
    EXPECT_EQ(g->item(0, TGradeItensOSMecanica::cQuantidade)->text(), "1,000");
    EXPECT_FALSE(g->item(0, TGradeItensOSMecanica::cTotal)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

// Keys are sent to the widgets where the event filter matters; the handlers are called directly
// where only their result does.
TEST_F(FichaOSMecanicaTelaTest, RequisitionKeysAndThePlate) {
    TfrmOrdemServicoCadastro& t = Abrir(0);
    t.REQUISICAO->setFocus();
    // Only capitals and digits pass: "ab ", "-", "." and "z" are dropped from "ab C-12.z9X", which
    // leaves "C129X". Lower case is discarded, not converted.
    QTest::keyClicks(t.REQUISICAO, QStringLiteral("ab C-12.z9X"));
    EXPECT_EQ(t.REQUISICAO->text(), "C129X");
    // Backspace produces a key event too and must get through the same filter, or the field could
    // not be corrected.
    QTest::keyClick(t.REQUISICAO, Qt::Key_Backspace);
    EXPECT_EQ(t.REQUISICAO->text(), "C129");

    // A plate typed with "-" is found; unknown ones are refused with the message.
    t.PLACA->setFocus();
    QTest::keyClicks(t.PLACA, QStringLiteral("abc-1234"));
    // Leaving the field is what runs the plate check. The typed hyphen stays in the field although
    // the vehicle is found as ABC1234.
    QTest::keyClick(t.PLACA, Qt::Key_Tab);
    EXPECT_EQ(t.PLACA->text(), "ABC-1234");
    EXPECT_EQ(t.pnlCarroDescricao->text(), "FIAT UNO PRATA 2010");
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // The refusal also resets the description to "...", so the data of the vehicle found before
    // does not stay beside an unknown plate.
    EXPECT_FALSE(t.PLACAPropertiesValidate(QStringLiteral("XYZ9999")));
    EXPECT_EQ(t.pnlCarroDescricao->text(), "...");
    EXPECT_EQ(Dialogos(), QStringList({"Não foi possível concluir | Ocorreu o seguinte "
                                       "erro:\r\rA placa digitada não se encontra cadastrada."}));
    // Clearing the field and running the change handler brings back the neutral description; an
    // empty plate is not looked up as an unknown one.
    t.PLACA->clear();
    t.PLACAPropertiesEditValueChanged();
    EXPECT_EQ(t.pnlCarroDescricao->text(), "...");

    // The search puts the chosen plate in; editing opens the register on the plate without
    // "-", adding on an empty one.
    placaEscolhida_ = QStringLiteral("ABC-1234");
    t.btCarroBuscaClick();
    EXPECT_EQ(t.PLACA->text(), "ABC-1234");
    EXPECT_EQ(t.pnlCarroDescricao->text(), "FIAT UNO PRATA 2010");
    // After the search the focus returns to the plate, so the user goes on from the field just
    // filled.
    EXPECT_EQ(QApplication::focusWidget(), t.PLACA);
    // Blanks, lower case and the hyphen together: " abc-1234 " must reach the register as the key
    // ABC1234.
    t.PLACA->setText(QStringLiteral(" abc-1234 "));
    t.AbrirCadastroVeiculo(true);
    t.AbrirCadastroVeiculo(false);
    EXPECT_EQ(aberturas_, QStringList({"btnCarroCadastro=ABC1234", "btnCarroCadastro="}));

    // Saved without the hyphen.
    t.PLACA->setText(QStringLiteral("ABC-1234"));
    EXPECT_EQ(t.OrdemDaTela().Veiculo.Placa, "ABC1234");
}

TEST_F(FichaOSMecanicaTelaTest, TheProductCheckOfALine) {
    struct Caso {
        const char* nome;
        Cat secao;
        const char* texto;
        int escolha;
        QString erro;
        int produto;  // the line's product afterwards
        QVector<int> busca;
    } casos[] = {
        {"empty", Cat::Mercadoria, "", 0, msg::kInformeProduto, 0, {}},
        {"unknown", Cat::Mercadoria, "NADA", 0, msg::kProdutoNaoEncontrado, 0, {}},
        {"one match", Cat::Servico, "MOBRA", 0, {}, 12, {}},
        {"by code", Cat::Mercadoria, "13", 0, {}, 13, {}},
        {"two matches, chosen", Cat::Mercadoria, "PAST", 11, {}, 11, {10, 11}},
        {"two matches, cancelled",
         Cat::Mercadoria,
         "PAST",
         0,
         msg::kProdutoNaoEncontrado,
         0,
         {10, 11}},
        {"not of the kind", Cat::Servico, "RETI", 0, msg::kProdutoNaoEncontrado, 0, {}},
        {"third-party service", Cat::ServicoTerceiro, "RETI", 0, {}, 14, {}},
        {"inactive", Cat::Mercadoria, "FANT", 0, msg::kProdutoDesativado, 0, {}},
    };
    // One tab serves the whole table. Digitar adds a new line for each case, so a product of 0
    // afterwards means the refused text left that new line empty, not that an earlier line was
    // cleared.
    TfrmOrdemServicoCadastro& t = Abrir(0);
    for (const Caso& c : casos) {
        // Emptied for each case, so that the size check below counts only its own search.
        buscas_.clear();
        escolha_ = c.escolha;
        EXPECT_EQ(Digitar(c.secao, QString::fromLatin1(c.texto)), c.erro) << c.nome;
        // Reads the current line of the section. For "PAST" two products match, 10 and 11; the
        // answer 11 puts 11 in the line, while the answer 0 gives "not found" and leaves 0.
        EXPECT_EQ(t.Itens(c.secao).Value("ID_PRODUTO").toInt(), c.produto) << c.nome;
        if (c.busca.isEmpty()) {
            EXPECT_TRUE(buscas_.isEmpty()) << c.nome;
        } else {
            ASSERT_EQ(buscas_.size(), 1) << c.nome;
            // The search opens without a restriction of kind, because the list of codes already
            // narrows it to the matches.
            EXPECT_EQ(buscas_[0].first, TTipoProdutoBusca::tpbSemRestricao) << c.nome;
            EXPECT_EQ(buscas_[0].second, c.busca) << c.nome;
        }
    }

    // Through the grid: the chosen product's description, unit and price fill the line.
    escolha_ = 11;
    t.pgOrdem->setCurrentIndex(1);
    TGradeItensOSMecanica* g = t.Grades[0];
    g->NovaLinha();
    const int linha = g->currentRow();
    // Setting the item's text is a change of the cell, so it goes through the same check and fill
    // as typing. The entry "PAST" is then replaced by the description of the chosen product.
    g->item(linha, TGradeItensOSMecanica::cProduto)->setText(QStringLiteral("PAST"));
    EXPECT_EQ(g->item(linha, TGradeItensOSMecanica::cProduto)->text(), "PASTILHA TRASEIRA");
    EXPECT_EQ(g->item(linha, TGradeItensOSMecanica::cUnidade)->text(), "CX");
    EXPECT_EQ(g->item(linha, TGradeItensOSMecanica::cUnitario)->text(), "28,00");
    g->item(linha, TGradeItensOSMecanica::cQuantidade)->setText(QStringLiteral("2,5"));
    // 2.5 times 28.00 gives 70.00; the total follows the quantity without a further step.
    EXPECT_EQ(g->item(linha, TGradeItensOSMecanica::cTotal)->text(), "70,00");
    // An unknown unit is not taken.
    g->item(linha, TGradeItensOSMecanica::cUnidade)->setText(QStringLiteral("ZZ"));
    EXPECT_EQ(g->item(linha, TGradeItensOSMecanica::cUnidade)->text(), "CX");
    // A refused text leaves the line's product and shows the error.
    janelas_->Dialogos.clear();
    // The dialogs were emptied just before, so the one expected below comes from this refusal. The
    // cell must fall back to the description, since the line still holds product 11.
    g->item(linha, TGradeItensOSMecanica::cProduto)->setText(QStringLiteral("FANT"));
    EXPECT_EQ(g->item(linha, TGradeItensOSMecanica::cProduto)->text(), "PASTILHA TRASEIRA");
    EXPECT_EQ(Dialogos(), QStringList({"Não foi possível concluir | " + msg::kProdutoDesativado}));

    // From the cell's list of the services' catalogue: code, description and price.
    t.pgOrdem->setCurrentIndex(2);
    TGradeItensOSMecanica* gs = t.Grades[1];
    gs->NovaLinha();
    const QModelIndex celula = gs->model()->index(gs->currentRow(), 0);
    gs->setCurrentIndex(celula);
    // Opens the cell's editor so that the combo box exists; it is then found by its object name
    // among the children of the grid.
    gs->edit(celula);
    auto* combo = gs->findChild<QComboBox*>("edProduto");
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->model()->columnCount(), 3);
    QStringList lista;
    for (int n = 0; n < combo->count(); ++n)
        lista << QStringList({combo->model()->index(n, 0).data().toString(),
                              combo->model()->index(n, 1).data().toString(),
                              combo->model()->index(n, 2).data().toString()})
                     .join(':');
    // Sorted here because the test is about which entries are offered and their three columns, not
    // their order.
    lista.sort();
    EXPECT_EQ(lista, QStringList({"12:MAO DE OBRA:80,00", "14:RETIFICA DE TERCEIRO:150,00"}));
    combo->setCurrentIndex(combo->findText("MAO DE OBRA"));
    // Choosing in the combo is not enough; Return closes the editor and commits the choice to the
    // line, which then takes the unit HR from the product.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(t.Itens(Cat::Servico).Value("ID_PRODUTO").toInt(), 12);
    EXPECT_EQ(gs->item(gs->currentRow(), TGradeItensOSMecanica::cProduto)->text(), "MAO DE OBRA");
    EXPECT_EQ(gs->item(gs->currentRow(), TGradeItensOSMecanica::cUnidade)->text(), "HR");

    // While the catalogues reload no fill happens; outside an edited line neither.
    t.Itens(Cat::Mercadoria).Post();
    t.PreencherProduto(10);
    EXPECT_EQ(t.Itens(Cat::Mercadoria).Value("ID_PRODUTO").toInt(), 11);
}

// Uses an order with one line in each section, so a single removal empties the section and the
// last click can test the case without lines.
TEST_F(FichaOSMecanicaTelaTest, RemovingLinesAsksWithNoAsDefault) {
    const int n = Gravar();
    TfrmOrdemServicoCadastro& t = Abrir(n);
    const char* perguntas[] = {
        "Deseja remover o item selecionado?", "Deseja remover o Serviço selecionado?",
        "Deseja remover o item selecionado?", "Deseja remover o Serviço selecionado?"};
    for (auto c : kCategoriasOSMecanica) {
        const size_t s = size_t(c);
        t.pgOrdem->setCurrentIndex(int(s) + 1);
        // Emptied before each click, so that the first entry is the question just asked.
        janelas_->Dialogos.clear();
        t.BotoesRemover[s]->click();  // unanswered: the default, No
        ASSERT_EQ(janelas_->Dialogos.size(), 1);
        EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Remover");
        EXPECT_EQ(janelas_->Dialogos[0].Mensagem, QString::fromUtf8(perguntas[s]));
        EXPECT_EQ(janelas_->Dialogos[0].Tipo, framework::TTipoMensagem::tmConfirmar);
        EXPECT_EQ(t.Itens(c).RecordCount(), 1);
        // The answer is prepared before the click because the question is asked and answered
        // within it.
        janelas_->ResponderDialogo(framework::mrYes);
        t.BotoesRemover[s]->click();
        // Table and grid are both checked, as the removed line must disappear from the data and
        // from the screen.
        EXPECT_EQ(t.Itens(c).RecordCount(), 0);
        EXPECT_EQ(t.Grades[s]->rowCount(), 0);
        janelas_->Dialogos.clear();
        t.BotoesRemover[s]->click();  // no line: nothing asked
        EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    }
}

TEST_F(FichaOSMecanicaTelaTest, AClosedOrderIsOnlyViewed) {
    // Carregar raises for an order that does not exist, and Abrir lets the exception through. The
    // unloaded tab is replaced by the next call.
    EXPECT_THROW(Abrir(99), platform::db::DbError);
    const int n = Gravar("F");
    TfrmOrdemServicoCadastro& t = Abrir(n);
    EXPECT_TRUE(t.Consulta());
    EXPECT_EQ(t.lbDescTela->text(), "Consultar ordem de serviço");
    EXPECT_TRUE(t.lbCodigo->isVisible());
    EXPECT_EQ(t.lbCodigo->text(), QString::number(n));
    EXPECT_FALSE(t.btConfirma->isVisible());
    EXPECT_EQ(t.btCancela->text(), "Fechar");
    // Whole pages are disabled, which covers the fields, grids and buttons on them without naming
    // each one.
    for (int p = 0; p < t.pgOrdem->count(); ++p)
        EXPECT_FALSE(t.pgOrdem->widget(p)->isEnabled());
    EXPECT_EQ(t.REQUISICAO->text(), "R77");
    EXPECT_EQ(t.ID_MECANICO->currentData().toInt(), 2);
    EXPECT_EQ(t.pnlCarroDescricao->text(), "FIAT UNO PRATA 2010");
    EXPECT_EQ(t.Grades[1]->item(0, 0)->text(), "MAO DE OBRA");
    int codigo = 0;
    // Even with the right to save, a viewed order is refused without a dialog and nothing is
    // recorded.
    EXPECT_FALSE(t.Salvar(true, codigo));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());

    // From here on the reference t is no longer valid, as the second call replaces the tab.
    const int aberta = Gravar();
    TfrmOrdemServicoCadastro& e = Abrir(aberta);
    EXPECT_EQ(e.lbDescTela->text(), "Editar ordem de serviço");
    EXPECT_TRUE(e.lbCodigo->isVisible());
    EXPECT_TRUE(e.btConfirma->isVisible());
    // The mechanic's edit goes to its register on the code in the combo.
    e.AcoesMecanico->btEditar->setEnabled(true);
    e.AcoesMecanico->btEditar->click();
    // Entry 0 is the blank one. The buttons are enabled by force because click() does nothing on a
    // disabled button. The two clicks that follow add just one opening, with an empty key, to the
    // one already made for mechanic 2.
    e.ID_MECANICO->setCurrentIndex(0);
    e.AcoesMecanico->btEditar->setEnabled(true);
    e.AcoesMecanico->btEditar->click();
    e.AcoesMecanico->btAdicionar->setEnabled(true);
    e.AcoesMecanico->btAdicionar->click();
    EXPECT_EQ(aberturas_, QStringList({"btnMecanico=2", "btnMecanico="}));
}

TEST_F(FichaOSMecanicaTelaTest, TheRefreshesWhenTheTabIsActiveAgain) {
    const int n = Gravar();
    // A product and a mechanic registered while the tab was open are there afterwards.
    {
        // The tab loads before the inserts below, so the new rows can reach it only through the
        // refresh.
        TfrmOrdemServicoCadastro& t = Abrir(n);
        banco_->Produto(18, "CORREIA", "N", "T", "S", "UN", "40", "CORR");
        banco_->Exec("insert into TB_MECANICO (ID_MECANICO, DESCRICAO) values (9, 'BIA')");
        // Tells open screens that their product catalogues are out of date. The mechanic inserted
        // above needs no such signal.
        products::IncrementarVersaoCadastroProdutos();
        t.AtualizarAoAtivarAba();
        EXPECT_TRUE(t.lblMensagem->text().isEmpty());
        EXPECT_GE(t.Catalogo(Cat::Mercadoria).Find({"PROD_IDPRODUTO"}, {18}), 0);
        // Position 3 follows from the sorting by name: blank, ANA, ANA, BIA, ZECA. Refilling the
        // combo must not lose the selected mechanic, 2.
        EXPECT_EQ(t.ID_MECANICO->itemText(3), "BIA");
        EXPECT_EQ(t.ID_MECANICO->currentData().toInt(), 2);
        // The database is shared by the suite and other tests expect exact lists, so both rows are
        // taken out again.
        banco_->Exec("delete from TBPRODUTO where PROD_IDPRODUTO = 18");
        banco_->Exec("delete from TB_MECANICO where ID_MECANICO = 9");
    }
    // Each step's failure lands in the message line and the next step still runs: the last
    // failing step is the one shown.
    struct Caso {
        // The flags choose which steps fail besides the vehicle's. In the last case all of them
        // are set, and the products message must win because that step runs last.
        const char* nome;
        bool mecanicos;
        bool clientes;
        bool produtos;
        QString prefixo;
    } casos[] = {
        {"vehicle", false, false, false, msg::kPrefixoVeiculo},
        {"customers", false, true, false, msg::kPrefixoClientes},
        {"mechanics", true, false, false, msg::kPrefixoMecanicos},
        {"products", true, true, true, msg::kPrefixoProdutos},
    };
    // Only the database path changes, to a file that does not exist, so every new connection
    // fails.
    platform::db::ConnectionParams perdido = banco_->Params();
    perdido.database = pasta_.path() + "/inexistente.fdb";
    for (const Caso& c : casos) {
        TfrmOrdemServicoCadastro& t = Abrir(n);
        // With its table closed, the mechanics step reports no failure. Left open, it would fail
        // too and cover the message of the vehicle or the customers.
        if (!c.mecanicos)
            t.Mecanicos.Close();
        // A new version of the customer list makes this step read again, and so run into the lost
        // connection. The product version below does the same for the catalogues.
        if (c.clientes)
            registrations::IncrementarVersaoListaClientes();
        if (c.produtos)
            products::IncrementarVersaoCadastroProdutos();
        // The broken connection is in place only around the refresh. The tab was loaded before it,
        // and the next case must be able to open its own.
        Registrar(perdido);
        t.AtualizarAoAtivarAba();
        Registrar(banco_->Params());
        EXPECT_TRUE(t.lblMensagem->text().startsWith(c.prefixo))
            << c.nome << " " << t.lblMensagem->text().toStdString();
        // Something must follow the prefix, so that the message also carries the reason for the
        // failure.
        EXPECT_GT(t.lblMensagem->text().size(), c.prefixo.size()) << c.nome;
        EXPECT_TRUE(janelas_->Dialogos.isEmpty()) << c.nome;
    }
}

TEST_F(FichaOSMecanicaTelaTest, SavingChecksAsksAndReports) {
    TfrmOrdemServicoCadastro& t = Abrir(0);
    // A value that is no order number, so the positive number checked after the accepted save must
    // have come from Salvar.
    int codigo = -1;
    EXPECT_FALSE(t.Salvar(false, codigo));  // without the right nothing happens
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    EXPECT_FALSE(t.Salvar(true, codigo));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    // Only the beginning is compared, which fixes the heading and the first two pending fields and
    // their order.
    EXPECT_TRUE(janelas_->Dialogos[0].Mensagem.startsWith(
        "Preencha os campos obrigatórios:\r\nNúmero da requisição\r\nCliente"));
    EXPECT_EQ(Ordens(), 0);

    // A restricted customer: the warning, then the supervisor; refused, nothing written.
    t.REQUISICAO->setText(QStringLiteral("R1"));
    // The customer goes straight into the head table, without the selector. Customer 6 is the
    // restricted one; other tests use 5, for whom no warning appears.
    t.Cabecalho.Edit();
    t.Cabecalho.SetValue("ID_CLIENTE", 6);
    t.Cabecalho.Post();
    t.PLACA->setText(QStringLiteral("ABC1234"));
    janelas_->Dialogos.clear();
    EXPECT_FALSE(t.Salvar(true, codigo));
    EXPECT_EQ(Dialogos(),
              QStringList({"Supervisor | Este cliente está com restrição no cadastro."}));
    EXPECT_EQ(supervisores_, 1);
    EXPECT_EQ(Ordens(), 0);
    // The same tab is saved again with only the supervisor's answer changed, so a refusal must
    // leave the typed order ready for another try.
    supervisor_ = true;
    EXPECT_TRUE(t.Salvar(true, codigo));
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(Ordens(), 1);

    // The repository's messages under "Ordem de serviço": an order changed meanwhile.
    TfrmOrdemServicoCadastro& e = Abrir(codigo);
    // Changes the row behind the open tab, so what the tab loaded no longer matches what is
    // stored.
    banco_->Exec("update TB_ORDEMSERVICO set REQUISICAO = 'OUTRA' where ID_ORDEMSERVICO = ?",
                 {codigo});
    janelas_->Dialogos.clear();
    int editado = 0;
    // The customer is still restricted and the supervisor still agrees, so the warning comes first
    // and the repository's refusal second.
    EXPECT_FALSE(e.Salvar(true, editado));
    EXPECT_EQ(Dialogos(),
              QStringList({"Supervisor | Este cliente está com restrição no cadastro.",
                           "Ordem de serviço | A ordem mudou desde que foi aberta. Confira a "
                           "versão atual antes de editar."}));
    // This refusal is certain, nothing was written, so the tab is not locked as it is after an
    // uncertain commit.
    EXPECT_TRUE(e.btConfirma->isEnabled());
    EXPECT_EQ(banco_->Scalar("select REQUISICAO from TB_ORDEMSERVICO").toString(), "OUTRA");
}

TEST_F(FichaOSMecanicaTelaTest, ALostCommitAnswerLeavesOnlyCancelar) {
    // The required fields are filled and customer 5 has no restriction, so the save gets as far as
    // the commit.
    TfrmOrdemServicoCadastro& t = Abrir(0);
    t.REQUISICAO->setText(QStringLiteral("R1"));
    t.Cabecalho.Edit();
    t.Cabecalho.SetValue("ID_CLIENTE", 5);
    t.Cabecalho.Post();
    t.PLACA->setText(QStringLiteral("ABC1234"));
    // The hook runs just before the commit. Marking the error as raised during the commit is what
    // makes the outcome uncertain: the order may or may not have been recorded.
    DefinirAntesDeConfirmarOSGeral([] {
        platform::db::ConnectionLostError e(QStringLiteral("link lost"));
        e.SetDuringCommit(true);
        throw e;
    });
    int codigo = 0;
    EXPECT_FALSE(t.Salvar(true, codigo));
    const QString texto = QStringLiteral(
        "Não foi possível confirmar a inclusão da ordem. Confira a lista antes de repetir. link "
        "lost");
    // The message line and the dialog carry the same text, with the connection's own message added
    // at the end.
    EXPECT_EQ(t.lblMensagem->text(), texto);
    EXPECT_EQ(Dialogos(), QStringList({"Ordem de serviço | " + texto}));
    EXPECT_TRUE(t.Bloqueado());
    EXPECT_FALSE(t.btConfirma->isEnabled());
    EXPECT_TRUE(t.btCancela->isEnabled());
    // With the hook gone a second save could go through, so the silent refusal below comes from
    // the lock and not from the simulated failure. Repeating the save could record the order
    // twice.
    DefinirAntesDeConfirmarOSGeral({});
    janelas_->Dialogos.clear();
    EXPECT_FALSE(t.Salvar(true, codigo));
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
}

// The same with the commit's answer swallowed by the project's TCP relay on the test server.
TEST_F(FichaOSMecanicaTelaTest, ACommitCutByTheRelay) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFichaOSMecanica servidor(testsupport::BancoTeste::Modo::Servidor);
    // The relay sits between the tab and the server's port; the parameters below differ from the
    // direct ones in the port alone.
    testsupport::RelayTcp relay(servidor.Params().port);
    platform::db::ConnectionParams via = servidor.Params();
    via.port = relay.Porta();
    Registrar(via);
    TfrmOrdemServicoCadastro& t = Abrir(0);
    t.REQUISICAO->setText(QStringLiteral("R1"));
    t.Cabecalho.Edit();
    t.Cabecalho.SetValue("ID_CLIENTE", 5);
    t.Cabecalho.Post();
    t.PLACA->setText(QStringLiteral("ABC1234"));
    // The relay is armed just before the commit, so opening the tab and writing the order pass
    // through it undisturbed.
    DefinirAntesDeConfirmarOSGeral([&relay] { relay.Armar(); });
    int codigo = 0;
    EXPECT_FALSE(t.Salvar(true, codigo));
    // The lambda refers to the local relay, so it must not stay registered after the test ends.
    DefinirAntesDeConfirmarOSGeral({});
    // Confirms that the link was really cut; without this the message could come from some other
    // failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(t.lblMensagem->text().startsWith(
        "Não foi possível confirmar a inclusão da ordem. Confira a lista antes de repetir. "));
    EXPECT_FALSE(t.btConfirma->isEnabled());
    // The tab goes before the local relay and server are destroyed at the end of the test;
    // TearDown would reset it only after them.
    tab_.reset();
}

// Fills the order as a user would, saves it and compares a freshly loaded tab with what the first
// one held.
TEST_F(FichaOSMecanicaTelaTest, AnOrderTypedSavedAndOpenedAgain) {
    TfrmOrdemServicoCadastro& t = Abrir(0);
    QTest::keyClicks(t.REQUISICAO, QStringLiteral("REQ42"));
    // The seconds are set on purpose, as the reopened order must show the entry time without
    // rounding it to the minute.
    t.DT_ENTRADA->DefinirDataHora(QDateTime(QDate(2026, 5, 6), QTime(7, 45, 10)));
    t.SeletorCliente->Combo->setCurrentIndex(t.SeletorCliente->Combo->findText("CLIENTE LIVRE"));
    t.ID_MECANICO->setCurrentIndex(t.ID_MECANICO->findData(3));
    t.PLACA->setText(QStringLiteral("ABC-1234"));
    t.QUILOMETRAGEM->setValue(12345);
    t.COMBUSTIVEL->setValue(2);
    t.OBSERVACAO->setPlainText(QStringLiteral("barulho"));
    EXPECT_EQ(t.OBSERVACAO->toPlainText(), "BARULHO");
    // The products are given by code and by short text. Product 13 appears twice, as "13" among
    // the goods and as "PCLI" among the third-party goods, so the sections must keep their lines
    // apart.
    const std::pair<Cat, const char*> linhas[] = {{Cat::Mercadoria, "10"},
                                                  {Cat::Mercadoria, "13"},
                                                  {Cat::Servico, "MOBRA"},
                                                  {Cat::MercadoriaTerceiro, "PCLI"},
                                                  {Cat::ServicoTerceiro, "RETI"}};
    for (const auto& [secao, texto] : linhas) {
        t.pgOrdem->setCurrentIndex(int(secao) + 1);
        TGradeItensOSMecanica* g = t.Grades[size_t(secao)];
        g->setFocus();
        // The second goods line shows that the arrow also appends below an existing line, not only
        // on an empty grid.
        QTest::keyClick(g, Qt::Key_Down);
        g->item(g->currentRow(), TGradeItensOSMecanica::cProduto)
            ->setText(QString::fromLatin1(texto));
    }
    // Changes the first line while the second is current, so the edit must reach the right record
    // of the table.
    t.Grades[0]->item(0, TGradeItensOSMecanica::cQuantidade)->setText("3");
    // A copy taken before saving; it stays valid when the tab that produced it is replaced.
    const TRascunhoOSMecanica tela = t.OrdemDaTela();
    EXPECT_EQ(tela.Cliente, 5);
    // Only the product was entered on this line, so the unit and the price must come from the
    // product's fill.
    EXPECT_EQ(tela.Secao(Cat::Servico)[0].Unidade, "HR");
    EXPECT_EQ(tela.Secao(Cat::Servico)[0].ValorUnitario, M("80"));
    int codigo = 0;
    ASSERT_TRUE(t.Salvar(true, codigo)) << Dialogos().join("\n").toStdString();
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());

    TfrmOrdemServicoCadastro& r = Abrir(codigo);
    EXPECT_EQ(r.REQUISICAO->text(), "REQ42");
    EXPECT_EQ(r.DT_ENTRADA->DataHora(), QDateTime(QDate(2026, 5, 6), QTime(7, 45, 10)));
    EXPECT_EQ(r.SeletorCliente->CodigoAtual(), 5);
    EXPECT_EQ(r.ID_MECANICO->currentText(), "ZECA");
    // Entered as ABC-1234 and stored without the hyphen, which is how it comes back.
    EXPECT_EQ(r.PLACA->text(), "ABC1234");
    EXPECT_EQ(r.pnlCarroDescricao->text(), "FIAT UNO PRATA 2010");
    EXPECT_EQ(r.QUILOMETRAGEM->value(), 12345);
    EXPECT_EQ(r.COMBUSTIVEL->value(), 2);
    EXPECT_EQ(r.OBSERVACAO->toPlainText(), "BARULHO");
    QStringList secoes;
    for (size_t s = 0; s < 4; ++s) {
        QStringList l;
        for (int n = 0; n < r.Grades[s]->rowCount(); ++n) {
            QStringList c;
            // Five columns in the order of the grid: product, quantity, unit, unit price and
            // total. The first line reads 3,000 at 35,50, which makes 106,50.
            for (int k = 0; k < 5; ++k)
                c << r.Grades[s]->item(n, k)->text();
            l << c.join('/');
        }
        secoes << l.join(" ; ");
    }
    EXPECT_EQ(secoes,
              QStringList({"PASTILHA DIANTEIRA/3,000/UN/35,50/106,50 ; PECA DO "
                           "CLIENTE/1,000/UN/0,00/0,00",
                           "MAO DE OBRA/1,000/HR/80,00/80,00", "PECA DO CLIENTE/1,000/UN/0,00/0,00",
                           "RETIFICA DE TERCEIRO/1,000/UN/150,00/150,00"}));
    // The number and the situation are given when the order is recorded, so they are set on the
    // copy before the whole orders are compared.
    TRascunhoOSMecanica esperado = tela;
    esperado.Codigo = codigo;
    esperado.Situacao = QStringLiteral("A");
    EXPECT_TRUE(MesmaOSMecanica(r.OrdemDaTela(), esperado));
}

}  // namespace
}  // namespace serviceorders
