// The receivables list: its filter condition as a table (every value a parameter, the
// description above the grid), and the window offscreen on a real database: the default
// period, the row colours, the commands by situation and rights, the selection rules, the
// customer's phones, the cancellation, the settlement hand-over and the bank slips with and
// without the bank-slip module.
#include "finance/receivables/ui/frm_conta_r_manutencao.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/titulos_receber.h"
#include "finance/receivables/ui/baixa_titulo_receber.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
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
    // Asks the grid's own delegate for the cell's style options, so a test can check text and
    // colour without painting anything. If the grid has no QStyledItemDelegate, the options come
    // back with their defaults and the comparison of the text fails instead of crashing.
    static QStyleOptionViewItem De(const platform::ui::TGradeDados& Grade, int Linha, int Coluna) {
        QStyleOptionViewItem opcao;
        // initStyleOption is protected, but a derived class may take its address through its own
        // name. The pointer then has the base class's type, so it can be called on a delegate of
        // another subclass, and the virtual call still reaches that subclass's override.
        const auto preparar = &TCelulaExibida::initStyleOption;
        auto* delegado = qobject_cast<QStyledItemDelegate*>(Grade.Visao()->itemDelegate());
        if (delegado)
            (delegado->*preparar)(&opcao, Grade.Modelo()->index(Linha, Coluna));
        return opcao;
    }
};

// Shortens the amounts in the tests. The parsed result is dereferenced without a check, so pass
// only literals that are valid amounts, with a point for decimals if there are any.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// ---- the condition ----

struct CasoCondicao {
    // Goes into the failure message, as all the cases run in one loop and would otherwise look
    // alike.
    const char* nome;
    TFiltroTitulosReceber filtro;
    // Compared character by character with the generated SQL, so parentheses, spaces and the
    // lower-case "and" between the parts count as well.
    const char* condicao;
    QVariantMap parametros;
    // Also compared verbatim. Each part ends in a comma and a space and the later parts begin with
    // another space, hence the two spaces before "Data de" and "Cliente".
    const char* descricao;
};

// Checks the condition builder alone, without window or database. Today is passed in as a fixed
// 10/03/2026, so the result does not depend on the day the test runs.
TEST(CondicaoTitulosReceberTest, EveryFilterIsAParameterWithItsDescription) {
    const QDate hoje(2026, 3, 10);
    const QDate de(2026, 3, 1), ate(2026, 3, 31);
    // Dates left out stay invalid QDates, which the builder takes as "no period": f(0) yields an
    // empty condition and no parameters.
    const auto f = [](int situacao, int tipo = 0, QDate i = {}, QDate fim = {}) {
        TFiltroTitulosReceber r;
        r.Situacao = situacao;
        r.TipoData = tipo;
        r.Inicio = i;
        r.Fim = fim;
        return r;
    };
    // The code goes into the parameter and the name only into the description, so this case shows
    // both reaching their own place.
    TFiltroTitulosReceber cliente = f(0);
    cliente.Cliente = 7;
    cliente.ClienteTexto = QStringLiteral("MERCADO SETE");
    // Nature and document type restrict the titles without appearing in the description, so the
    // text above the grid still reads just "Todas".
    TFiltroTitulosReceber natureza = f(0);
    natureza.Natureza = 30;
    natureza.TipoDocumento = 2;
    // The quote would end a literal if the number were pasted into the SQL; it must arrive
    // unchanged as a parameter. Situation 1 is used so that the case also covers two conditions
    // joined by "and".
    TFiltroTitulosReceber documento = f(1);
    documento.Documento = QStringLiteral("D'AGUA");
    // Registration holds a time of day, so its period runs from 01/03 00:00 up to but not
    // including 01/04 00:00; a title registered on 31/03 at 18:00 is still found, which a BETWEEN
    // ending on 31/03 00:00 would miss. The other three dates use BETWEEN on plain dates, where
    // both ends count.
    const QVector<CasoCondicao> casos = {
        {"todas", f(0), "", {}, "Situação \"Todas\", "},
        {"abertas", f(1), "(REC_SITUACAO = 'A')", {}, "Situação \"Abertas\", "},
        {"liquidadas", f(2), "(REC_SITUACAO = 'L')", {}, "Situação \"Liquidadas\", "},
        {"vencidas counting today",
         f(3),
         "(REC_SITUACAO = 'A' AND REC_DTVENCIMENTO <= :Hoje)",
         {{"Hoje", hoje}},
         "Situação \"Vencidas\", "},
        {"canceladas", f(4), "(REC_SITUACAO = 'C')", {}, "Situação \"Canceladas\", "},
        {"registration, the whole end day",
         f(0, 0, de, ate),
         "(REC_DTCADASTRO >= :Inicio AND REC_DTCADASTRO < :FimMaisUm)",
         {{"Inicio", QDateTime(de, QTime(0, 0))},
          {"FimMaisUm", QDateTime(ate.addDays(1), QTime(0, 0))}},
         "Situação \"Todas\",  Data de Cadastro entre 01/03/2026 e 31/03/2026, "},
        {"issue",
         f(0, 1, de, ate),
         "(REC_DTEMISSAO BETWEEN :Inicio AND :Fim)",
         {{"Inicio", de}, {"Fim", ate}},
         "Situação \"Todas\",  Data de Emissao entre 01/03/2026 e 31/03/2026, "},
        {"due",
         f(1, 2, de, de),
         "(REC_SITUACAO = 'A') and (REC_DTVENCIMENTO BETWEEN :Inicio AND :Fim)",
         {{"Inicio", de}, {"Fim", de}},
         "Situação \"Abertas\",  Data de Vencimento entre 01/03/2026 e 01/03/2026, "},
        {"payment",
         f(0, 3, de, ate),
         "(REC_DTRECEBIMENTO BETWEEN :Inicio AND :Fim)",
         {{"Inicio", de}, {"Fim", ate}},
         "Situação \"Todas\",  Data de Pagamento entre 01/03/2026 e 31/03/2026, "},
        {"customer",
         cliente,
         "(REC_IDCLIENTE = :Cliente)",
         {{"Cliente", 7}},
         "Situação \"Todas\",  Cliente \"MERCADO SETE\", "},
        {"nature and document type, no description",
         natureza,
         "REC_IDNATLANCAMENTO = :Natureza and REC_IDTIPODOCUMENTO = :TipoDocumento",
         {{"Natureza", 30}, {"TipoDocumento", 2}},
         "Situação \"Todas\", "},
        {"a document holding a quote",
         documento,
         "(REC_SITUACAO = 'A') and (REC_NUMDOCUMENTO = :Documento)",
         {{"Documento", QStringLiteral("D'AGUA")}},
         "Situação \"Abertas\",  Núm.documento \"D'AGUA\", "},
    };
    for (const CasoCondicao& c : casos) {
        // The builder returns parameters and description through references, so each case gets
        // fresh ones and can't inherit values from the one before.
        QVariantMap p;
        QString d;
        EXPECT_EQ(MontarCondicaoTitulosReceber(c.filtro, hoje, p, d), QString::fromUtf8(c.condicao))
            << c.nome;
        EXPECT_EQ(p, c.parametros) << c.nome;
        EXPECT_EQ(d, QString::fromUtf8(c.descricao)) << c.nome;
    }
    // One date alone, or the start after the end.
    for (const TFiltroTitulosReceber& ruim :
         {f(0, 0, de, {}), f(0, 1, {}, ate), f(0, 2, ate, de)}) {
        // The three bad periods also use three different date types (0, 1 and 2), which shows that
        // the check does not depend on the chosen column.
        QVariantMap p;
        QString d;
        try {
            MontarCondicaoTitulosReceber(ruim, hoje, p, d);
            // Reached only if nothing was thrown; without it an accepted period would let the test
            // pass in silence.
            ADD_FAILURE() << "an invalid period was accepted";
        } catch (const framework::EArgumentException& e) {
            // The same constant is handed to the window's base class, so the user sees the text
            // checked here.
            EXPECT_EQ(platform::db::ErrorText(e), kMsgPeriodoInvalidoReceber);
        }
    }
}

// ---- the window ----

class ContaRListaTest : public ::testing::Test {
protected:
    // Prepares database, message recorder, session and sample titles in that order: the user must
    // exist in the database before the session can start with its code. The window itself is
    // opened later by each test through Abrir, so a test can still change the data first.
    void SetUp() override {
        // The skip leaves SetUp here, with banco still null. TearDown runs all the same and relies
        // on that null to know there is nothing to undo.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        // Records the dialogs in Dialogos and answers them, so no test waits for a click. The
        // fixture keeps its own shared pointer in order to read them afterwards.
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        usuario = banco->InserirUsuario("RECEBEDOR", "x", "U");
        framework::CriarUsuarioSessao();
        // Set before the session starts, so that the grid layouts go to the temporary folder
        // rather than to a file shared between runs.
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        // Two customers, of whom only 7 gets a phone below. Moving from a title of 7 to one of 8
        // must therefore empty the phones grid.
        for (int c : {7, 8})
            banco->Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, "
                "CLI_TPPESSOA, CLI_INDIE, CLI_ENDUF, CLI_ESTCIVIL, CLI_SITUACAO, "
                "CLI_PRODUTORRURAL, CLI_FILIAR_CLUBE_TIRO, CLI_SINCRONIZADO) values (?, ?, "
                "'11222333000181', 'J', '9', 'SC', 'S', 'L', 'N', 'N', 'S')",
                {c, QStringLiteral("CLIENTE %1").arg(c)});
        banco->Exec(
            "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_FONE, CLIF_TIPO, CLIF_CONTATO) values "
            "(7, '4833334444', 'C', 'MARIA')");
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, 'VENDAS', 'C', 'R')");
        banco->Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (237, "
            "'BANCO BRADESCO', 'BRADESCO')");
        // The dates are counted from the current day because the window works with the real date;
        // fixed ones would leave the default period as time passes.
        const QDate hoje = QDate::currentDate();
        // 1 overdue since yesterday with 2% a day; 2 due today; 3 settled; 4 cancelled;
        // 5 registered 40 days ago; 6 of customer 8.
        Titulo(1, 7, "100", hoje.addDays(-3), hoje.addDays(-1));
        Titulo(2, 7, "50", hoje.addDays(-2), hoje);
        Titulo(3, 7, "80", hoje.addDays(-5), hoje.addDays(-2), "L");
        Titulo(4, 7, "70", hoje.addDays(-1), hoje.addDays(5), "C");
        // Registered before the default period and due only in five days, so it appears neither in
        // the list as first opened nor under "Vencidas".
        Titulo(5, 7, "60", hoje.addDays(-40), hoje.addDays(5));
        // The only title of customer 8 here, used to see the phones change with the customer.
        Titulo(6, 8, "10", hoje.addDays(-1), hoje.addDays(5));
    }
    // Undoes SetUp. The window goes first, while the database, the session and the message
    // recorder it works with still exist.
    void TearDown() override {
        if (!banco)
            return;
        janela.reset();
        // The registrations outlive a test, and the ones made in the tests hold references to
        // local variables that are gone by now. Empty ones also make the next test start without
        // the modules.
        RegistrarServicosContasReceber({});
        RegistrarBaixaTituloReceber({});
        // A failure while ending the session is swallowed so that the message recorder and the
        // environment variable are still reset for the next test.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Writes one title as instalment 2 of 3 issued by bank 237. The registration day also serves
    // as the issue date, and for a settled title as the settlement and receipt dates. Titles that
    // are not settled carry interest type 'P' at 2 per day; settled ones carry type 'V' with 0, so
    // no late interest arises for them.
    void Titulo(int codigo, int cliente, const char* valor, const QDate& cadastro,
                const QDate& vencimento, const char* situacao = "A") {
        const bool liquidado = situacao[0] == 'L';
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, "
            "REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
            "REC_DTCADASTRO, REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_IDBANCOEMISSAO, "
            "REC_DTQUITACAO, REC_DTRECEBIMENTO, REC_VALOR_AMORTIZADO, REC_VALOR_RESTANTE) "
            "values (?, ?, 30, ?, ?, ?, ?, ?, ?, 'D', ?, 'V', 0, ?, 2, 3, 237, ?, ?, 0, 0)",
            {codigo, cliente, QString::fromLatin1(situacao), QStringLiteral("DOC-%1").arg(codigo),
             cadastro, vencimento, QVariant::fromValue(M(valor)),
             liquidado ? QStringLiteral("V") : QStringLiteral("P"),
             QVariant::fromValue(liquidado ? M("0") : M("2")), QDateTime(cadastro, QTime(9, 0)),
             liquidado ? QVariant(QDateTime(cadastro, QTime(10, 0))) : QVariant(),
             liquidado ? QVariant(cadastro) : QVariant()});
    }
    // Opens the window with the given rights, by default all of them. Calling it again replaces
    // the window: the new one is built before the old one is destroyed, and filter, focus and
    // loaded batches start afresh.
    void Abrir(TPermissoesCadastroSimples p = TPermissoesCadastroSimples::Todas()) {
        janela.reset(TfrmContaRManutencao::AbrirJanela<TfrmContaRManutencao>(nullptr, p, true));
        // The unique_ptr owns the window. If closing also deleted it, the pointer would delete it
        // a second time.
        janela->setAttribute(Qt::WA_DeleteOnClose, false);
        janela->resize(1366, 768);
        // Lets the events queued while opening run before the test looks at the window.
        QCoreApplication::processEvents();
    }
    // The codes of the records loaded so far, sorted, so that the comparisons concern which titles
    // are listed and not their order.
    QList<qint64> Codigos() const {
        QList<qint64> r;
        for (int i = 0; i < janela->Lista.RecordCount(); ++i)
            r << janela->Lista.ValueAt(i, janela->Lista.FieldIndex("REC_IDRECEBER")).toLongLong();
        std::sort(r.begin(), r.end());
        return r;
    }
    // Finds the grid row of a title, or -1 if it is not shown. Grid rows and table positions may
    // differ, so PosicaoTabela translates each row before the code is read. Use this result for
    // the grid's model and Posicao for Lista.
    int Linha(qint64 codigo) const {
        auto* grade = janela->gridDados;
        const int campo = janela->Lista.FieldIndex("REC_IDRECEBER");
        for (int linha = 0; linha < grade->Modelo()->rowCount(); ++linha) {
            const int p = grade->Modelo()->PosicaoTabela(linha);
            if (p >= 0 && janela->Lista.ValueAt(p, campo).toLongLong() == codigo)
                return linha;
        }
        return -1;
    }
    // Moves the current row as a user's click would, which drops earlier marks, selects the whole
    // row and lets the window update its commands. The ASSERTs leave only this helper, so after a
    // failure here the calling test still goes on.
    void Focar(qint64 codigo) {
        auto* grade = janela->gridDados;
        const int linha = Linha(codigo);
        ASSERT_GE(linha, 0) << codigo;
        grade->Visao()->selectionModel()->setCurrentIndex(
            grade->Modelo()->index(linha, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        ASSERT_EQ(janela->CodigoTituloAtual(), codigo);
    }
    // Selects exactly the given titles, adding row by row after clearing. The current row is not
    // moved, so a title focused earlier remains the current one while several are selected. The
    // codes must be in the grid.
    void Marcar(const QList<qint64>& codigos) {
        auto* grade = janela->gridDados;
        auto* selecao = grade->Visao()->selectionModel();
        selecao->clearSelection();
        for (qint64 c : codigos)
            selecao->select(grade->Modelo()->index(Linha(c), 0),
                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The position in Lista, as CorLinha and ValueAt expect it; not a grid row.
    int Posicao(qint64 codigo) const { return janela->Lista.Find({"REC_IDRECEBER"}, {codigo}); }
    // Reads a stored or calculated field from the loaded list, not from the database, so it shows
    // what the window knows at that moment.
    QVariant Valor(qint64 codigo, const char* campo) const {
        return janela->Lista.ValueAt(Posicao(codigo), janela->Lista.FieldIndex(campo));
    }
    // Empty when no dialog was recorded, which makes a comparison fail cleanly instead of reading
    // from an empty list.
    QString UltimaMensagem() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    QTemporaryDir pasta;
    int usuario = 0;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    // Declared last and so destroyed first, ahead of the recorder and the database it depends on.
    std::unique_ptr<TfrmContaRManutencao> janela;
};

// Follows the window as first opened, with no filter touched: which titles it lists, the
// calculated columns, the row colours, the text the grid draws, and the phones that follow the
// focus.
TEST_F(ContaRListaTest, TheLast30DaysByRegistrationWithTheirColumnsColoursAndPhones) {
    Abrir();
    EXPECT_EQ(janela->windowTitle(), QString::fromUtf8("Manutenção de Contas a Receber"));
    EXPECT_EQ(Codigos(), (QList<qint64>{1, 2, 3, 4, 6})) << "5 was registered 40 days ago";
    const QDate hoje = QDate::currentDate();
    // Thirty days counting today, hence 29 back: on 31/03 the period starts on 02/03.
    EXPECT_EQ(janela->lbFiltroAplicado->text(),
              QString::fromUtf8("Situação \"Todas\",  Data de Cadastro entre %1 e %2, ")
                  .arg(hoje.addDays(-29).toString("dd/MM/yyyy"), hoje.toString("dd/MM/yyyy")));
    // Instalment 2 of 3, each number padded to two digits; it is not a date.
    EXPECT_EQ(Valor(1, "calc_Parcela").toString(), "02/03");
    EXPECT_GT(Valor(1, "calc_VlrJuros").value<Currency>(), M("0")) << "overdue: late interest";
    // Principal plus interest is the whole total because the sample titles have no discount and
    // nothing amortised.
    EXPECT_EQ(Valor(1, "calc_VlrTotal").value<Currency>(),
              M("100") + Valor(1, "calc_VlrJuros").value<Currency>());
    EXPECT_EQ(Valor(2, "calc_VlrTotal").value<Currency>(), M("50")) << "due today: no interest";
    // The cell holds no value at all, which is different from a total of zero.
    EXPECT_FALSE(Valor(4, "calc_VlrTotal").isValid()) << "a cancelled title has no total";
    EXPECT_EQ(janela->ApelidoBanco(237), "BRADESCO");
    // Overdue from the day after the due date; settled and cancelled each their own colour.
    const QColor vencido = janela->CorLinha(Posicao(1));
    // A valid colour means the row has one of its own; an invalid one, as for title 2 below,
    // leaves the normal text colour.
    EXPECT_TRUE(vencido.isValid());
    EXPECT_FALSE(janela->CorLinha(Posicao(2)).isValid()) << "due today is not yet overdue";
    EXPECT_TRUE(janela->CorLinha(Posicao(3)).isValid());
    EXPECT_TRUE(janela->CorLinha(Posicao(4)).isValid());
    // The three colours are compared only with each other, so the shades may change as long as
    // they remain distinct.
    EXPECT_NE(janela->CorLinha(Posicao(3)), vencido);
    EXPECT_NE(janela->CorLinha(Posicao(4)), vencido);
    EXPECT_NE(janela->CorLinha(Posicao(3)), janela->CorLinha(Posicao(4)));
    // The grid shows the code as 000.000, the CNPJ punctuated, the issuing bank by its short
    // name, in the row's colour.
    const auto celula = [this](int coluna) {
        // Goes through Linha because the delegate works on the grid's rows, whereas CorLinha above
        // takes a position in Lista.
        return TCelulaExibida::De(*janela->gridDados, Linha(1), coluna);
    };
    EXPECT_EQ(celula(0).text, "000.001");
    EXPECT_EQ(celula(2).text, "11.222.333/0001-81");
    // Column 18 holds 237 in the data; its position depends on the column order defined in the
    // window's constructor.
    EXPECT_EQ(celula(18).text, "BRADESCO");
    EXPECT_EQ(celula(0).palette.color(QPalette::Text), vencido);
    // The focused title's customer's phones, reloaded only when the customer changes.
    Focar(1);
    EXPECT_EQ(janela->ClienteTelefone(), 7);
    ASSERT_EQ(janela->Telefones.RecordCount(), 1);
    EXPECT_EQ(janela->Telefones.Value("CLIF_CONTATO").toString(), "MARIA");
    Focar(6);
    EXPECT_EQ(janela->ClienteTelefone(), 8);
    // Customer 8 has no phone, so the rows of customer 7 must be gone rather than left behind.
    EXPECT_EQ(janela->Telefones.RecordCount(), 0);
}

// Checks the customer filter as a table with five columns, of which the closed box shows just the
// name.
TEST_F(ContaRListaTest, TheCustomerFilterShowsCodeNameSituationDocumentAndAddress) {
    // Done before Abrir, so the address is in place by the time the window reads the customers.
    banco->Exec(
        "update TBCLIENTE set CLI_ENDERECO = 'RUA DAS FLORES', CLI_ENDNUMERO = '10', "
        "CLI_ENDBAIRRO = 'CENTRO', CLI_ENDCIDADE = 'FLORIANOPOLIS' where CLI_IDCLIENTE = 7");
    Abrir();
    const QAbstractItemModel* m = janela->cbCliente->model();
    ASSERT_EQ(m->columnCount(), 5);
    QStringList cabecalhos;
    for (int c = 0; c < 5; ++c)
        cabecalhos << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(cabecalhos,
              (QStringList{QString::fromUtf8("Código"), "Nome", QString::fromUtf8("Situação"),
                           "CNPJ/CPF", QString::fromUtf8("Endereço")}));
    // Looks the row up by the customer's code stored as its data. Row 0 is the empty choice, so a
    // customer has to be found above 0.
    const int linha = janela->cbCliente->findData(7);
    ASSERT_GT(linha, 0) << "the empty choice comes first";
    QStringList textos;
    for (int c = 0; c < 5; ++c)
        textos << m->index(linha, c).data().toString();
    // The address is put together from street, number, district, city and state; the situation 'L'
    // is shown as "ATIVO" and the CNPJ gets its punctuation.
    EXPECT_EQ(textos, (QStringList{"7", "CLIENTE 7", "ATIVO", "11.222.333/0001-81",
                                   "RUA DAS FLORES, 10 - CENTRO - FLORIANOPOLIS/SC"}));
    // The closed list shows the name; the chosen customer filters by its code.
    janela->cbCliente->Selecionar(8);
    EXPECT_EQ(janela->cbCliente->currentText(), "CLIENTE 8");
    EXPECT_EQ(janela->cbCliente->CodigoInteiro(), 8);
    // An invalid QVariant selects the empty choice, whose whole-number code is 0: no customer.
    janela->cbCliente->Selecionar(QVariant());
    EXPECT_EQ(janela->cbCliente->CodigoInteiro(), 0);
}

// Covers the two ways of leaving dates empty: both empty means no period, while a single one is
// refused and must leave the list as it was.
TEST_F(ContaRListaTest, VencidasCountsTodayAndOneDateAloneIsAnInvalidPeriod) {
    Abrir();
    janela->btFiltros->click();
    janela->cbSituacao->setCurrentIndex(3);
    // Both dates are cleared, so the default 30 days no longer restrict the list. Title 3 is past
    // its due date too but stays out, as "Vencidas" takes only open titles.
    janela->edDataInicial->Limpar();
    janela->edDataFinal->Limpar();
    janela->btAplicarFiltros->click();
    // Title 2, due today, counts as overdue in this filter although the row colour does not treat
    // it so; the two rules differ by that one day.
    EXPECT_EQ(Codigos(), (QList<qint64>{1, 2})) << "overdue and due today, every registration";
    EXPECT_EQ(janela->FiltroAplicado().Situacao, 3);
    // One date only: the warning, the filter kept.
    janela->btFiltros->click();
    janela->cbSituacao->setCurrentIndex(0);
    janela->edDataInicial->DefinirData(QDate::currentDate());
    janela->edDataFinal->Limpar();
    // Forgets earlier dialogs, so that the ones checked next come from this click.
    exibidor->Dialogos.clear();
    janela->btAplicarFiltros->click();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Período inválido"));
    EXPECT_EQ(UltimaMensagem(), kMsgPeriodoInvalidoReceber);
    EXPECT_EQ(Codigos(), (QList<qint64>{1, 2}));
    // The box already stands at 0, but the applied filter is still 3: the panel's values take
    // effect only once they pass the check.
    EXPECT_EQ(janela->FiltroAplicado().Situacao, 3);
}

// Checks the commands for an open, a settled and a cancelled title, then again with no rights.
TEST_F(ContaRListaTest, CommandsFollowTheSituationAndTheRights) {
    Abrir();
    Focar(1);
    for (QAction* a : {janela->cad_Baixar, janela->btnImprimirCarne, janela->btnImprimirDuplicata,
                       janela->cad_EmitirBoletoIndividual, janela->cad_Excluir, janela->cad_Editar,
                       janela->cad_Novo})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(janela->cad_RelacaoBoletosEmitidos->isVisible());
    EXPECT_EQ(janela->cad_Baixar->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(janela->cad_Excluir->text(), QString::fromUtf8("Cancelar título"));
    // Title 3 is settled and 4 cancelled. Whatever would change or print them is off, while the
    // edit command stays on, since it also serves for looking at them.
    for (qint64 t : {3, 4}) {
        Focar(t);
        for (QAction* a :
             {janela->cad_Baixar, janela->btnImprimirCarne, janela->btnImprimirDuplicata,
              janela->cad_EmitirBoletoIndividual, janela->cad_Excluir})
            EXPECT_FALSE(a->isEnabled()) << t << a->objectName().toStdString();
        EXPECT_TRUE(janela->cad_Editar->isEnabled()) << "a closed title opens read-only";
    }
    // Read-only, as the dashboard opens it: no new, edit, cancel or settlement.
    Abrir(TPermissoesCadastroSimples{});
    Focar(1);
    // A forbidden command may be hidden or merely disabled; either is accepted, as the user can't
    // use it in both cases.
    for (QAction* a :
         {janela->cad_Baixar, janela->cad_Excluir, janela->cad_Editar, janela->cad_Novo})
        EXPECT_FALSE(a->isEnabled() && a->isVisible()) << a->objectName().toStdString();
    // The methods are called directly, past the disabled actions, to show that they check the
    // rights themselves and open nothing.
    janela->cad_BaixarClick();
    janela->NovoClick();
    EXPECT_EQ(janela->OperacaoExibida(), nullptr);
    EXPECT_EQ(janela->CadastroTitulo(), nullptr);
}

TEST_F(ContaRListaTest, TwoRowsAreRefusedByEditAndSettlementAndOneIsHandedOver) {
    TBaixaTituloReceber recebida;
    int criadas = 0;
    // Stands in for the settlement: it counts the calls and keeps the data received, including the
    // callback used further down. The tab it returns gets the given owner as its parent. It refers
    // to local variables, so it must not outlive the test; TearDown clears it.
    RegistrarBaixaTituloReceber([&](QWidget* Dono, const TBaixaTituloReceber& b) {
        ++criadas;
        recebida = b;
        return TBaixaEmbutida{new framework::TfrmBasicaCadastroAba(Dono), [] {}};
    });
    Abrir();
    Focar(1);
    // Title 1 is still the current row while two are selected. The refusal must therefore come
    // from the number of selected rows and not from a missing focus.
    Marcar({1, 2});
    ASSERT_EQ(janela->CodigosSelecionados().size(), 2);
    janela->EditarClick();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QStringLiteral("Editar"));
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Selecione apenas um título."));
    EXPECT_EQ(janela->CadastroTitulo(), nullptr);
    janela->cad_BaixarClick();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QStringLiteral("Baixa"));
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Selecione um título para continuar."));
    EXPECT_EQ(criadas, 0);

    // Focusing again reduces the selection to this single row.
    Focar(1);
    // Kept before the hand-over, so that the interest shown in the list can be compared with the
    // one passed on.
    const Currency juros = Valor(1, "calc_VlrJuros").value<Currency>();
    janela->cad_BaixarClick();
    ASSERT_EQ(criadas, 1);
    EXPECT_EQ(recebida.Titulo, 1);
    EXPECT_EQ(recebida.Cliente, 7);
    EXPECT_EQ(recebida.Natureza, 30);
    EXPECT_EQ(recebida.Principal, M("100"));
    EXPECT_EQ(recebida.Juros, juros);
    EXPECT_EQ(recebida.Total, M("100") + juros);
    EXPECT_EQ(recebida.Vencimento.date(), QDate::currentDate().addDays(-1));
    ASSERT_NE(janela->OperacaoExibida(), nullptr);
    // An open settlement keeps the window from closing, which protects work that has not been
    // confirmed.
    EXPECT_FALSE(janela->PodeFechar()) << "the settlement tab is open";
    // The settlement confirmed elsewhere: the tab closes and the list reloads on the title.
    banco->Exec("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = 1");
    // The callback is how the settlement reports back. It writes nothing for the title here, which
    // is why the row is updated in the database first; the window then closes the tab and reads
    // the list again.
    recebida.AoConfirmar();
    EXPECT_EQ(janela->OperacaoExibida(), nullptr);
    // The default filter takes every situation, so the title is still listed once settled and can
    // be focused again.
    EXPECT_EQ(janela->CodigoTituloAtual(), 1);
    EXPECT_EQ(Valor(1, "REC_SITUACAO").toString(), "L");
    EXPECT_FALSE(janela->cad_Baixar->isEnabled());
}

TEST_F(ContaRListaTest, CancellingAskesAndWritesTheSituation) {
    Abrir();
    Focar(2);
    // The answer has to be set before the command runs, because the dialog is answered while
    // ExcluirClick is still executing.
    exibidor->ResponderDialogo(framework::mrNo);
    janela->ExcluirClick();
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QString::fromUtf8("Cancelar título"));
    EXPECT_EQ(UltimaMensagem(),
              QString::fromUtf8("Confirma o cancelamento do título selecionado?"));
    // Read from the database and not from the list, to be sure that "No" wrote nothing.
    EXPECT_EQ(banco->Scalar("select REC_SITUACAO from TBCONTAR where REC_IDRECEBER = 2").toString(),
              "A");
    exibidor->ResponderDialogo(framework::mrYes);
    janela->ExcluirClick();
    EXPECT_EQ(banco->Scalar("select REC_SITUACAO from TBCONTAR where REC_IDRECEBER = 2").toString(),
              "C");
    EXPECT_EQ(Valor(2, "REC_SITUACAO").toString(), "C") << "the list reloaded";
}

// 2,500 more titles of customer 8 registered today (codes 1001 to 3500).
class ContaRListaLotesTest : public ContaRListaTest {
protected:
    // Adds enough titles for the list to be read in several batches.
    void SetUp() override {
        ContaRListaTest::SetUp();
        // A skip in the base SetUp returns only from that method, so this one must stop by itself
        // when there is no database.
        if (!banco)
            return;
        // N counts from 0 to 49 and is crossed with itself, which gives 50 x 50 rows. The code
        // 1001 + A * 50 + B is different for each pair: 0 and 0 give 1001, 49 and 49 give 1001 +
        // 2450 + 49 = 3500. This keeps the recursion at 50 levels instead of 2,500.
        banco->Exec(
            "insert into TBCONTAR (REC_IDRECEBER, REC_IDCLIENTE, REC_IDNATLANCAMENTO, "
            "REC_SITUACAO, REC_NUMDOCUMENTO, REC_DTEMISSAO, REC_DTVENCIMENTO, REC_VALOR, "
            "REC_TPJURO, REC_TPTAXAJURO, REC_VLRJURO, REC_TPDESCONTO, REC_VLRDESCONTO, "
            "REC_DTCADASTRO, REC_PARCNUMERO, REC_PARCQUANTIDADE, REC_VALOR_AMORTIZADO, "
            "REC_VALOR_RESTANTE) with recursive N (I) as (select 0 from RDB$DATABASE union all "
            "select I + 1 from N where I < 49) select 1001 + A.I * 50 + B.I, 8, 30, 'A', 'LOTE-' "
            "|| (1001 + A.I * 50 + B.I), current_date, current_date + 10, 10, 'P', 'D', 0, 'V', "
            "0, current_timestamp, 1, 1, 0, 0 from N A cross join N B");
    }
    // Unlike most tests, these need the window shown, so that the grid has a real size and
    // scrolling to the end means something.
    void Mostrar() {
        Abrir();
        janela->show();
        QCoreApplication::processEvents();
    }
};

// The filter matches 2,505 titles: the 2,500 added here and five of the base fixture, title 5
// being too old. Each part opens a new window, so it starts again from the first batch.
TEST_F(ContaRListaLotesTest, TheFirstBatchThenTheRestWhenScrolledSearchedOrPositioned) {
    Mostrar();
    ASSERT_EQ(janela->Lista.RecordCount(), kLoteListaReceber);
    EXPECT_FALSE(janela->RecorteCompleto());
    const int campo = janela->Lista.FieldIndex("REC_IDRECEBER");
    EXPECT_EQ(janela->Lista.ValueAt(0, campo).toLongLong(), 1) << "in code order";
    EXPECT_TRUE(
        janela->Lista.ValueAt(kLoteListaReceber - 1, janela->Lista.FieldIndex("calc_VlrTotal"))
            .isValid())
        << "the calculated columns of the batch";
    // Marked before the next batch arrives, to show that appending rows does not reset the
    // selection.
    Marcar({1, 2});
    janela->gridDados->Visao()->scrollToBottom();
    QCoreApplication::processEvents();
    // Asks for the end-of-list check directly, in case scrolling offscreen did not cause it. The
    // total must still be exactly two batches, so scrolling and this call together may load only
    // one more.
    janela->gridDados->VerificarFimDaLista();
    EXPECT_EQ(janela->Lista.RecordCount(), 2 * kLoteListaReceber) << "the next batch";
    EXPECT_EQ(janela->CodigosSelecionados().size(), 2) << "the selection stays";

    // The quick search filters every title, not only the batches read.
    Mostrar();
    janela->edBusca->setText("LOTE-3400");
    janela->btBusca->click();
    // The search can only be right over all the titles, so it reads the remaining batches first;
    // LOTE-3400 is number 2,405 in code order, far down the list.
    EXPECT_TRUE(janela->RecorteCompleto());
    ASSERT_EQ(janela->Lista.RecordCount(), 1);
    EXPECT_EQ(janela->CodigoTituloAtual(), 3400);
    janela->btLimparBusca->click();
    // Clearing the search shows everything already read and does not go back to the first batch.
    EXPECT_EQ(janela->Lista.RecordCount(), 2505);

    // Reloading on a title beyond the first batch stands on it.
    Mostrar();
    // Title 3300 is number 2,305 in code order, so the reload has to read on until it is loaded
    // before it can focus it.
    EXPECT_TRUE(janela->RecarregarTitulos(3300));
    EXPECT_EQ(janela->CodigoTituloAtual(), 3300);
}

TEST_F(ContaRListaTest, BankSlipsWithoutTheModuleAndWithIt) {
    Abrir();
    Focar(1);
    // Pairs each command with the screen name expected in its message.
    struct Caso {
        QAction* acao;
        const char* tela;
    };
    for (const Caso& c : {Caso{janela->cad_EmitirBoletoIndividual, "Emitir Individual"},
                          Caso{janela->cad_EmitirBoletoSelecao, "Emitir por Seleção"},
                          Caso{janela->cad_GerarRemessa, "Emissão/Remessa"},
                          Caso{janela->cad_ProcessarRetorno, "Processar retorno"}}) {
        // Cleared for each command, so that exactly one dialog per click can be required.
        exibidor->Dialogos.clear();
        c.acao->trigger();
        ASSERT_EQ(exibidor->Dialogos.size(), 1) << c.tela;
        EXPECT_EQ(UltimaMensagem(),
                  QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.")
                      .arg(QString::fromUtf8(c.tela)));
        EXPECT_EQ(janela->OperacaoExibida(), nullptr);
    }
    // The refused commands must not have stamped the title: its slip date is still null, which
    // arrives as an invalid value.
    EXPECT_FALSE(banco->Scalar("select REC_DTEMISSAOBOLETO from TBCONTAR where REC_IDRECEBER = 1")
                     .isValid());

    // With a stand-in for the module: the slip for the updated total, stamped before the
    // preview; a title settled meanwhile stops before the preview.
    QList<Currency> valores;
    int previas = 0;
    TServicosContasReceber s;
    // Calls Marcar before counting the preview, as the real order requires. If Marcar throws, the
    // amount has been recorded but the preview is not counted, and the checks below rely on that
    // difference.
    s.EmitirBoletoIndividual = [&](QWidget*, qint64, Currency Valor,
                                   const std::function<void()>& Marcar) {
        valores << Valor;
        Marcar();
        ++previas;
    };
    // Registered while the window is already open, so the commands must look the service up when
    // they run and not when the window is built.
    RegistrarServicosContasReceber(s);
    const Currency total = Valor(1, "calc_VlrTotal").value<Currency>();
    exibidor->Dialogos.clear();
    janela->cad_EmitirBoletoIndividual->trigger();
    EXPECT_TRUE(exibidor->Dialogos.isEmpty()) << UltimaMensagem().toStdString();
    ASSERT_EQ(valores.size(), 1);
    EXPECT_EQ(valores.first(), total);
    EXPECT_NE(total, M("100")) << "the updated total, not the principal";
    EXPECT_EQ(previas, 1);
    // Marcar wrote the slip's stamp together with the session's user.
    EXPECT_EQ(banco
                  ->Scalar("select REC_USUARIO_EMISSAOBOLETO from TBCONTAR where "
                           "REC_IDRECEBER = 1")
                  .toInt(),
              usuario);
    // Changed behind the list, which still shows the title as open and keeps the command enabled.
    // Only the check made against the database while stamping can notice it.
    banco->Exec("update TBCONTAR set REC_SITUACAO = 'L' where REC_IDRECEBER = 1");
    janela->cad_EmitirBoletoIndividual->trigger();
    EXPECT_EQ(previas, 1) << "no preview for a title no longer open";
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Erro ao emitir boleto. O título não está mais "
                                                  "em aberto."));
    // Two rows selected: one slip only.
    Marcar({1, 2});
    exibidor->Dialogos.clear();
    janela->cad_EmitirBoletoIndividual->trigger();
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Selecione somente um título."));
    // Two amounts, from the slip issued and from the attempt stopped while stamping. The last
    // click was refused for its two rows before the service was called.
    EXPECT_EQ(valores.size(), 2);
}

}  // namespace
}  // namespace finance
