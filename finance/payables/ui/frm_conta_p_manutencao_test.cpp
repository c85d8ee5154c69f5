// The payables list offscreen on a real database: the default period, the filter with one date
// only and a quote in the document, the commands by situation, the row colours, F9 settling
// every selected title with their summed amounts, the reversal opened for a settled one, and
// a long list read in batches (selection, quick search, sort, marking all, positioning).
#include "finance/payables/ui/frm_conta_p_manutencao.h"

#include "finance/payables/ui/frm_conta_p_cadastro.h"
#include "finance/payables/ui/frm_conta_p_estorno.h"
#include "finance/receivables/ui/painel_filtro_titulos.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTemporaryDir>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// The text and the text colour the grid's delegate gives a cell.
struct TCelulaExibida : QStyledItemDelegate {
    // Forms the member pointer as &TCelulaExibida::initStyleOption, because a protected base
    // member can only be named that way from a derived class. Its type still belongs to
    // QStyledItemDelegate, so it can be applied to the grid's own delegate. Linha and Coluna
    // address the model shown in the view, not a position in the table behind it.
    static QStyleOptionViewItem De(const platform::ui::TGradeDados& Grade, int Linha, int Coluna) {
        QStyleOptionViewItem opcao;
        const auto preparar = &TCelulaExibida::initStyleOption;
        // With a delegate of another kind the option stays empty, so the caller's text comparison
        // fails instead of the call crashing.
        auto* delegado = qobject_cast<QStyledItemDelegate*>(Grade.Visao()->itemDelegate());
        if (delegado)
            (delegado->*preparar)(&opcao, Grade.Modelo()->index(Linha, Coluna));
        return opcao;
    }
};

// Dereferences the parse result unchecked, so the literal must be a valid amount with a point as
// decimal separator, such as "25.5".
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Gives each test a session with a logged-in user and six titles; the test opens the window
// itself, through Abrir or AbrirNoTitulo. All dates are counted from today, so the expected lists
// hold on whatever day the tests run.
class ContaPListaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here returns before banco exists, but TearDown still runs, which is why it tests
        // banco first.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The key is in the environment before the user is inserted and the session starts;
        // TearDown takes it out again, so later tests in the process do not inherit it.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario("PAGADOR", "x", "U");
        framework::CriarUsuarioSessao();
        // The session's layout file goes into the temporary directory, which is removed together
        // with the fixture.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        banco->Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) "
            "values (8, 'ATACADO OITO', '11222333000181')");
        banco->Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (9, "
            "'DISTRIBUIDORA NOVE')");
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (40, 'MERCADORIAS', 'D', 'V')");
        banco->Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (237, "
            "'BANCO BRADESCO', 'BRADESCO')");
        banco->Exec(
            "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) values "
            "(5, 237, 'C', '0001', '12345-6')");
        const QDate hoje = QDate::currentDate();
        // Open: 1 overdue, 2 and 3 due ahead; 4 settled through account 5; 5 registered 40
        // days ago (outside the default period); 6 of supplier 9 with a quote in its document.
        Titulo(1, 8, "NF-1", "100", hoje.addDays(-3), hoje.addDays(-1));
        Titulo(2, 8, "NF-2", "50", hoje.addDays(-2), hoje.addDays(10));
        Titulo(3, 8, "NF-3", "25.5", hoje.addDays(-1), hoje.addDays(20));
        Titulo(4, 8, "NF-4", "80", hoje.addDays(-5), hoje.addDays(-2), "L");
        Titulo(5, 8, "NF-5", "70", hoje.addDays(-40), hoje.addDays(5));
        Titulo(6, 9, "D'AGUA", "10", hoje.addDays(-1), hoje.addDays(5));
    }
    void TearDown() override {
        if (!banco)
            return;
        // The window is destroyed while the session and the message display still exist. Left to
        // the member destructors, it would go only after this method had taken both away.
        janela.reset();
        // A failure in ending the session is swallowed so that the display and the environment
        // variable, both global to the process, are still reset.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Inserts one title as instalment 1 of 3, without interest or discount, registered at 09:00.
    // Situation "L" also fills account 5, a settlement time of 10:00 on the registration day and
    // the payment date; with the default "A" those three stay null. The tests rely on these fixed
    // values for the instalment text, the bank text and the reversal's date.
    void Titulo(int codigo, int fornecedor, const char* documento, const char* valor,
                const QDate& cadastro, const QDate& vencimento, const char* situacao = "A") {
        const bool liquidado = situacao[0] == 'L';
        banco->Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, "
            "PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO, "
            "PAG_DTCADASTRO, PAG_PARCNUMERO, PAG_PARCQUANTIDADE, PAG_IDBANCOPAGTO, "
            "PAG_DTQUITACAO, PAG_DTPAGAMENTO) values (?, ?, 40, ?, ?, ?, ?, ?, 'V', 'D', 0, 'V', "
            "0, ?, 1, 3, ?, ?, ?)",
            {codigo, fornecedor, QString::fromLatin1(situacao), QString::fromLatin1(documento),
             cadastro, vencimento, QVariant::fromValue(M(valor)), QDateTime(cadastro, QTime(9, 0)),
             liquidado ? QVariant(5) : QVariant(),
             liquidado ? QVariant(QDateTime(cadastro, QTime(10, 0))) : QVariant(),
             liquidado ? QVariant(cadastro) : QVariant()});
    }
    void Abrir(TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        // The new window is built before reset destroys the previous one, so a test may call this
        // repeatedly and each time starts from a fresh list.
        janela.reset(TfrmContaPManutencao::AbrirJanela<TfrmContaPManutencao>(nullptr, p, true));
        // The unique_ptr owns the window; if closing also deleted it, the pointer would later
        // delete it a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        QCoreApplication::processEvents();
    }
    // Reads the loaded table rather than the grid, and sorts the codes so that comparisons do not
    // depend on the list's order.
    QList<qint64> Codigos() const {
        QList<qint64> r;
        for (int i = 0; i < janela->Lista.RecordCount(); ++i)
            r << janela->Lista.ValueAt(i, janela->Lista.FieldIndex("PAG_IDPAGAR")).toLongLong();
        std::sort(r.begin(), r.end());
        return r;
    }
    // Finds the grid row showing a title, or -1. Sorting or filtering can make grid rows differ
    // from table positions, so each row is translated through PosicaoTabela before the code is
    // read.
    int Linha(qint64 codigo) const {
        auto* grade = janela->gridDados;
        const int campo = janela->Lista.FieldIndex("PAG_IDPAGAR");
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha) {
            const int p = grade->Modelo()->PosicaoTabela(linha);
            if (p >= 0 && janela->Lista.ValueAt(p, campo).toLongLong() == codigo)
                return linha;
        }
        return -1;
    }
    void Focar(qint64 codigo) {
        auto* grade = janela->gridDados;
        const int linha = Linha(codigo);
        ASSERT_GE(linha, 0) << codigo;
        // NoUpdate moves the current row without touching the selection, so a test can call Marcar
        // first and then focus one of the marked titles.
        grade->Visao()->selectionModel()->setCurrentIndex(grade->Modelo()->index(linha, 0),
                                                          QItemSelectionModel::NoUpdate);
        ASSERT_EQ(janela->TituloFocado(), codigo);
    }
    // Replaces the selection with the given titles, as whole rows, and leaves the focused title as
    // it was.
    void Marcar(const QList<qint64>& codigos) {
        auto* grade = janela->gridDados;
        auto* selecao = grade->Visao()->selectionModel();
        selecao->clearSelection();
        for (qint64 c : codigos)
            selecao->select(grade->Modelo()->index(Linha(c), 0),
                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Gives the table position, as ValueAt and CorLinha expect it; calls on the grid's model need
    // Linha instead.
    int Posicao(qint64 codigo) const { return janela->Lista.Find({"PAG_IDPAGAR"}, {codigo}); }
    // Members are destroyed in reverse order, so the window would go before the display, the
    // database and this directory.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<TfrmContaPManutencao> janela;
};

TEST_F(ContaPListaTest, TheLast30DaysByRegistrationWithTheirColumnsAndColours) {
    Abrir();
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Manutenção de Contas a Pagar"));
    EXPECT_EQ(Codigos(), (QList<qint64>{1, 2, 3, 4, 6})) << "5 was registered 40 days ago";
    EXPECT_EQ(janela->lbSituacaoAplicada->text(), QString::fromUtf8("Situação \"Todas\", "));
    // Both ends count, so 30 days means today and the 29 days before it.
    EXPECT_EQ(janela->FiltroAplicado().Inicio, QDate::currentDate().addDays(-29));
    EXPECT_EQ(janela->FiltroAplicado().Fim, QDate::currentDate());
    // Calculated columns, the instalments, the banks.
    const int p4 = Posicao(4);
    const auto valor = [this](int p, const char* campo) {
        return janela->Lista.ValueAt(p, janela->Lista.FieldIndex(campo));
    };
    // Instalment 1 of 3, each number padded to two digits.
    EXPECT_EQ(valor(p4, "calc_Parcelas").toString(), "01/03");
    EXPECT_EQ(valor(p4, "calc_VlrTotal").value<Currency>(), M("80"));
    // Title 4 points to account 5, which points to bank 237; the text joins the bank's short name,
    // the branch and the account number.
    EXPECT_EQ(valor(p4, "calc_BancoPagamento").toString(), "BRADESCO / 0001 / 12345-6");
    // The code is padded to six digits and grouped in threes; longer codes grow by another group
    // instead of being cut.
    EXPECT_EQ(TextoCodigoTitulo(4), "000.004");
    EXPECT_EQ(TextoCodigoTitulo(1234567), "1.234.567");
    // Settled green, overdue red, due ahead in the grid's own colour.
    EXPECT_TRUE(janela->CorLinha(p4).isValid());
    EXPECT_TRUE(janela->CorLinha(Posicao(1)).isValid());
    EXPECT_NE(janela->CorLinha(p4), janela->CorLinha(Posicao(1)));
    EXPECT_FALSE(janela->CorLinha(Posicao(2)).isValid());
    // The grid shows the code as 000.000 in the row's colour.
    const QStyleOptionViewItem codigo = TCelulaExibida::De(*janela->gridDados, Linha(4), 0);
    EXPECT_EQ(codigo.text, "000.004");
    // The cell was fetched by grid row and the colour by table position, yet both must belong to
    // title 4.
    EXPECT_EQ(codigo.palette.color(QPalette::Text), janela->CorLinha(p4));
}

TEST_F(ContaPListaTest, CommandsFollowTheFocusedTitleAndTheRights) {
    Abrir();
    // Focar selects nothing, so the commands checked here react to the focused row alone.
    Focar(2);
    EXPECT_TRUE(janela->cad_Baixar->isEnabled());
    EXPECT_FALSE(janela->btnEstornar->isEnabled());
    EXPECT_TRUE(janela->cad_Excluir->isEnabled());
    Focar(4);
    EXPECT_FALSE(janela->cad_Baixar->isEnabled());
    EXPECT_TRUE(janela->btnEstornar->isEnabled());
    EXPECT_FALSE(janela->cad_Excluir->isEnabled()) << "a settled title is not deleted";
    EXPECT_EQ(janela->cad_Baixar->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(janela->cad_Baixar->statusTip(),
              QString::fromUtf8("Abre a baixa dos títulos a pagar selecionados."));
    EXPECT_EQ(janela->btnEstornar->statusTip(),
              QString::fromUtf8("Inicia o estorno do lançamento a pagar selecionado."));

    // Without the edit right neither settlement nor reversal.
    TPermissoesCadastroSimples leitura;
    // With only the insert right, titles 2 and 4 are focused again. Each enabled one of the two
    // commands under full rights, so finding them disabled now can only come from the missing
    // right.
    leitura.Incluir(framework::TAcaoCadastroSimples::csIncluir);
    Abrir(leitura);
    Focar(2);
    EXPECT_FALSE(janela->cad_Baixar->isEnabled());
    Focar(4);
    EXPECT_FALSE(janela->btnEstornar->isEnabled());
}

TEST_F(ContaPListaTest, TheFilterNeedsBothDatesAndTakesAQuoteAsAValue) {
    Abrir();
    const QList<qint64> antes = Codigos();
    janela->btFiltros->click();
    ASSERT_TRUE(janela->pnFiltros->isVisible());
    // The start date stays filled, which leaves the half-open period the filter must refuse.
    janela->edDataFinal->Limpar();
    janela->btAplicarFiltros->click();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Período inválido"));
    EXPECT_EQ(
        exibidor->Dialogos.last().Mensagem,
        QString::fromUtf8("Informe as duas datas em ordem crescente ou deixe ambas em branco."));
    EXPECT_EQ(Codigos(), antes) << "the previous filter stays";
    EXPECT_EQ(janela->FiltroAplicado().Fim, QDate::currentDate());

    // No period, a document holding a quote, situation "Abertas".
    janela->edDataInicial->Limpar();
    janela->edDocumento->setText("D'AGUA");
    janela->cbSituacao->setCurrentIndex(1);
    janela->btAplicarFiltros->click();
    EXPECT_EQ(Codigos(), (QList<qint64>{6}));
    EXPECT_EQ(janela->lbSituacaoAplicada->text(), QString::fromUtf8("Situação \"Abertas\", "));
    // The document travels as a named parameter and its text never enters the condition, so the
    // quote cannot end an SQL literal early.
    EXPECT_TRUE(janela->CondicaoAplicada().contains(":Documento"));
    EXPECT_FALSE(janela->CondicaoAplicada().contains("AGUA"));

    // Opening the panel again shows the stored filter; clearing selects "Todas".
    janela->btFiltros->click();
    // The button toggles the panel. If applying the filter had left it open, the first click
    // closed it and this second one opens it again, so the stored filter is reloaded either way.
    if (!janela->pnFiltros->isVisible())
        janela->btFiltros->click();
    EXPECT_EQ(janela->edDocumento->text(), "D'AGUA");
    EXPECT_EQ(janela->cbSituacao->currentIndex(), 1);
    janela->btLimparFiltros->click();
    EXPECT_EQ(janela->cbSituacao->currentIndex(), 0);
    EXPECT_TRUE(janela->edDocumento->text().isEmpty());
    janela->btAplicarFiltros->click();
    // Title 5, registered 40 days ago, is back, which shows that clearing also leaves the period
    // blank rather than restoring the default 30 days.
    EXPECT_EQ(Codigos(), (QList<qint64>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ContaPListaTest, F9SettlesEverySelectedTitleWithTheirSummedAmounts) {
    Abrir();
    Marcar({1, 2, 3});
    Focar(2);
    janela->cad_Baixar->trigger();
    auto* baixa = qobject_cast<TfrmTituloBaixa*>(janela->OperacaoExibida());
    ASSERT_NE(baixa, nullptr);
    EXPECT_EQ(janela->CadastroExibido(), baixa);
    EXPECT_EQ(baixa->FTipo, "PAGAR");
    // The selected codes are passed on as one comma-separated text.
    EXPECT_EQ(baixa->FRegistros, "1,2,3");
    // 100 + 50 + 25.5 = 175.5; without interest or discount the total equals the principal.
    EXPECT_EQ(baixa->FValorPrincipal, M("175.5"));
    EXPECT_EQ(baixa->FValorTotal, M("175.5"));
    EXPECT_EQ(baixa->FIDNatLancamento, 40);
    // This is the due date of title 2, the focused one; title 1 fell due yesterday and title 3 is
    // due in 20 days.
    EXPECT_EQ(baixa->FDataVencimento.date(), QDate::currentDate().addDays(10));
    EXPECT_EQ(baixa->edVlrPago->Valor(), M("175.5"));
    // While it is open the list starts nothing else.
    janela->btnEstornarClick();
    EXPECT_EQ(janela->OperacaoExibida(), baixa);

    baixa->edHistorico->setText("PAGAMENTO FORNECEDOR");
    // The answer is registered before the click, since the confirmation is asked while the click
    // is being handled.
    exibidor->ResponderDialogo(framework::mrYes);
    baixa->btConfirma->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->OperacaoExibida(), nullptr) << "closed after the settlement";
    EXPECT_EQ(janela->CadastroExibido(), nullptr);
    EXPECT_EQ(janela->TituloFocado(), 2) << "reloaded on the focused title";
    for (qint64 c : {1, 2, 3})
        EXPECT_EQ(janela->Lista.ValueAt(Posicao(c), janela->Lista.FieldIndex("PAG_SITUACAO"))
                      .toString()
                      .trimmed(),
                  "L")
            << c;
    // Three settled titles give one cash entry holding their sum, not one entry per title.
    EXPECT_EQ(banco->Scalar("select count(*) from TBCAIXA").toInt(), 1);
    EXPECT_EQ(banco->Scalar("select sum(CXA_VALOR) from TBCAIXA").value<Currency>(), M("175.5"));
    // Title 2 kept the focus but is now settled, so the two commands have swapped their states.
    EXPECT_FALSE(janela->cad_Baixar->isEnabled());
    EXPECT_TRUE(janela->btnEstornar->isEnabled());
}

TEST_F(ContaPListaTest, TheReversalOpensForTheFocusedSettledTitle) {
    Abrir();
    Focar(4);
    janela->btnEstornar->trigger();
    auto* estorno = qobject_cast<TfrmContaPEstorno*>(janela->OperacaoExibida());
    ASSERT_NE(estorno, nullptr);
    EXPECT_EQ(estorno->NumeroLancamento, 4);
    EXPECT_EQ(estorno->ValorEstornado, M("80"));
    // Titulo registered title 4 five days ago and settled it at 10:00 that day; the reversal must
    // carry the time as well as the date.
    EXPECT_EQ(estorno->Quitacao, QDateTime(QDate::currentDate().addDays(-5), QTime(10, 0)));
    // The reversal pads the code to eight digits without grouping, unlike the 000.004 of the grid.
    EXPECT_EQ(estorno->lblNumero->text(), QString::fromUtf8("Número: 00000004"));
    estorno->btCancela->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(janela->OperacaoExibida(), nullptr);
    // Cancelling changed nothing in the title, so it can still be reversed.
    EXPECT_TRUE(janela->btnEstornar->isEnabled());
}

// 2,500 more open titles (codes 1001 to 3500) registered today: the list reads them in
// batches in code order.
class ContaPListaLotesTest : public ContaPListaTest {
protected:
    void SetUp() override {
        ContaPListaTest::SetUp();
        // A skip inside the base SetUp only returns from that method, so this one must stop by
        // itself when no database was created.
        if (!banco)
            return;
        // N counts from 0 to 49, and joining it with itself gives 50 x 50 = 2,500 rows while the
        // recursion stays short. The code 1001 + A.I * 50 + B.I is distinct for each pair: 0 and 0
        // give 1001, 49 and 49 give 1001 + 2450 + 49 = 3500.
        banco->Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, "
            "PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO, "
            "PAG_DTCADASTRO, PAG_PARCNUMERO, PAG_PARCQUANTIDADE) "
            "with recursive N (I) as (select 0 from RDB$DATABASE union all select I + 1 from N "
            "where I < 49) select 1001 + A.I * 50 + B.I, 8, 40, 'A', 'LOTE-' || (1001 + A.I * "
            "50 + B.I), current_date, current_date + 10, 10, 'V', 'D', 0, 'V', 0, "
            "current_timestamp, 1, 1 from N A cross join N B");
    }
    // Opens a new window each time, so a test that has read the whole list gets back to the first
    // batch by calling this again.
    void Mostrar() {
        Abrir();
        janela->show();
        QCoreApplication::processEvents();
    }
    // Scrolls to the last row shown, as the user does with the scroll bar.
    void RolarAteOFim() {
        janela->gridDados->Visao()->scrollToBottom();
        QCoreApplication::processEvents();
        // Asks for the end-of-list check directly, so that reading the next batch does not depend
        // on the scroll bar's signals. The tests count on one call adding a single batch.
        janela->gridDados->VerificarFimDaLista();
    }
};

TEST_F(ContaPListaLotesTest, TheFirstBatchThenTheNextKeepingTheSelectionForF9) {
    Mostrar();
    ASSERT_EQ(janela->Lista.RecordCount(), kLoteListaPagar);
    EXPECT_FALSE(janela->RecorteCompleto());
    EXPECT_TRUE(janela->TemMaisRegistros());
    const int campo = janela->Lista.FieldIndex("PAG_IDPAGAR");
    EXPECT_EQ(janela->Lista.ValueAt(0, campo).toLongLong(), 1) << "in code order";
    // The batch holds 1,000 records: titles 1, 2, 3, 4 and 6, then 995 of the added ones, 1001 to
    // 1995. Title 5 is outside the period.
    EXPECT_EQ(janela->Lista.ValueAt(kLoteListaPagar - 1, campo).toLongLong(), 1995);
    EXPECT_TRUE(
        janela->Lista.ValueAt(kLoteListaPagar - 1, janela->Lista.FieldIndex("calc_VlrTotal"))
            .isValid())
        << "the calculated columns of the batch";

    // Marked and focused before the next batch arrives, to show that appending records disturbs
    // neither.
    Marcar({2, 3});
    Focar(2);
    RolarAteOFim();
    EXPECT_EQ(janela->Lista.RecordCount(), 2 * kLoteListaPagar) << "the next batch";
    // Another 1,000 codes follow 1995 without a gap, ending at 2995.
    EXPECT_EQ(janela->Lista.ValueAt(2 * kLoteListaPagar - 1, campo).toLongLong(), 2995);
    // The first record of the second batch is an added title with instalment 1 of 1, so its
    // calculated columns were filled as well.
    EXPECT_EQ(janela->Lista.ValueAt(kLoteListaPagar, janela->Lista.FieldIndex("calc_Parcelas"))
                  .toString(),
              "01/01");
    EXPECT_EQ(janela->TituloFocado(), 2) << "the focus stays";
    EXPECT_EQ(janela->gridDados->QuantidadeSelecionada(), 2) << "the selection stays";
    janela->cad_Baixar->trigger();
    auto* baixa = qobject_cast<TfrmTituloBaixa*>(janela->OperacaoExibida());
    ASSERT_NE(baixa, nullptr);
    EXPECT_EQ(baixa->FRegistros, "2,3");
    // 50 + 25.5, the two titles marked before the batch was read.
    EXPECT_EQ(baixa->FValorTotal, M("75.5"));
    // Cancelled instead of confirmed, so titles 2 and 3 stay open and no operation is under way
    // when the list reads on.
    baixa->btCancela->click();
    QCoreApplication::processEvents();

    RolarAteOFim();
    // 5 titles of the base fixture plus 2,500 added ones; the third batch brings only the
    // remaining 505.
    EXPECT_EQ(janela->Lista.RecordCount(), 2505) << "the last, short batch";
    EXPECT_TRUE(janela->RecorteCompleto());
    EXPECT_FALSE(janela->TemMaisRegistros());
    RolarAteOFim();
    EXPECT_EQ(janela->Lista.RecordCount(), 2505) << "nothing read twice";
}

TEST_F(ContaPListaLotesTest, SearchSortMarkAllAndPositioningNeedEveryTitle) {
    // The quick search filters every title, not only the first batch.
    Mostrar();
    janela->edBusca->setText("LOTE-3400");
    janela->btBusca->click();
    // Title 3400 is record 2,405 in code order and so lies in the third batch; a search of the
    // first batch alone would find nothing.
    EXPECT_TRUE(janela->RecorteCompleto());
    ASSERT_EQ(janela->Lista.RecordCount(), 1);
    EXPECT_EQ(janela->TituloFocado(), 3400);
    janela->btLimparBusca->click();
    // Clearing the search brings back the whole list, not just the first batch.
    EXPECT_EQ(janela->Lista.RecordCount(), 2505);

    // A sort by a column header.
    Mostrar();
    // Confirms that the new window is back to a partial list; otherwise the count after the sort
    // would prove nothing.
    ASSERT_FALSE(janela->RecorteCompleto());
    // Sorting only the loaded records would put the wrong titles on top, so the rest is read
    // first.
    ASSERT_TRUE(janela->gridDados->Ordenar(3, Qt::DescendingOrder));
    EXPECT_EQ(janela->Lista.RecordCount(), 2505);

    // "Marcar Tudo" marks every title, so F9 would settle them all.
    Mostrar();
    ASSERT_FALSE(janela->RecorteCompleto());
    janela->cad_MarcarTudo->trigger();
    EXPECT_EQ(janela->gridDados->QuantidadeSelecionada(), 2505);

    // Reloading on a title beyond the first batch stands on it.
    Mostrar();
    // Title 3300 is in the third batch, so the reload has to read on until it is there to be
    // focused.
    EXPECT_TRUE(janela->Recarregar(3300));
    EXPECT_EQ(janela->TituloFocado(), 3300);
    EXPECT_EQ(janela->Lista.RecordCount(), 2505);
    Mostrar();
    // Title 5 fails the default period, so the result is false, known only once the list has been
    // read to its end.
    EXPECT_FALSE(janela->Recarregar(5)) << "outside the period";
    EXPECT_EQ(janela->Lista.RecordCount(), 2505) << "every title was read to look for it";
}

TEST_F(ContaPListaTest, OpensOnATitleOutsideTheDefaultPeriod) {
    // This opening does not pass through Abrir, so the delete-on-close attribute has to be
    // switched off here too.
    janela.reset(TfrmContaPManutencao::AbrirNoTitulo(nullptr, TPermissoesCadastroSimples::Todas(),
                                                     false, 5));
    ASSERT_NE(janela, nullptr);
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    // The default period would hide title 5, so focusing it shows that the opening is not bound to
    // that period.
    EXPECT_EQ(janela->TituloFocado(), 5);
}

}  // namespace
}  // namespace finance
