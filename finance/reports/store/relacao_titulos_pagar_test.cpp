// The payables list report's rules and reads: the report interest and discount rules as tables,
// the filter checks, and the query over fixtures on a real database (situations, the end day
// included, settled amounts as stored, cancelled titles worth nothing), the options and the
// supplier lookup; the reversals report's checks and its reversal moment over the end day.
#include "finance/reports/store/relacao_titulos_pagar.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/core/calculos_titulo.h"
#include "framework/messages/core/tipos_mensagem.h"

#include <gtest/gtest.h>

namespace finance {
namespace {

using platform::base::Currency;

// Amounts are written as decimal text, so an expectation such as 3.0301 is parsed digit by digit
// and does not pass through a double. The parsed result is dereferenced at once, so each literal
// in the tables has to be a well formed amount.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Each row is one call with the due date fixed at 1 March. The compound rows can be checked by
// hand: 100 at 1% for three days is 100 × 1.01³ = 103.0301, so 3.0301 of interest; two months at
// 2% give 100 × 1.02² = 104.04, so 4.04.
TEST(RegrasRelacaoTitulosTest, InterestOfAReportLine) {
    struct Caso {
        const char *Tipo, *Periodo;
        QDate Referencia;
        QDateTime Quitacao;
        QDate Vencimento;
        const char *Taxa, *Valor, *Esperado;
    };
    const QDate v(2026, 3, 1);
    // The monthly rows show the truncation and the minimum: 73 / 30.4375 is about 2.4 and counts
    // as two periods, while the four days to 5 March make no whole month and are raised to one. In
    // the settled row the moment is 2 days and 10 hours after the due date, so 2 × 1.50 = 3,
    // although the reference date is 19 days after it.
    for (const Caso& c : {
             Caso{"P", "D", {2026, 3, 4}, {}, v, "1", "100", "3.0301"},  // three days compound
             Caso{"V", "D", {2026, 3, 4}, {}, v, "2", "100", "6"},       // three days of 2.00
             Caso{"P", "D", v, {}, v, "1", "100", "0"},                  // due on the reference day
             Caso{"P", "D", {2026, 2, 20}, {}, v, "1", "100", "0"},      // not due yet
             Caso{"P", "D", {2026, 3, 4}, {}, v, "0", "100", "0"},       // no rate
             Caso{"P", "D", {2026, 3, 4}, {}, v, "1", "0", "0"},         // no value
             Caso{"X", "D", {2026, 3, 4}, {}, v, "1", "100", "0"},       // unknown type
             // 73 days: two months of 30.4375 days.
             Caso{"P", "M", {2026, 5, 13}, {}, v, "2", "100", "4.04"},
             Caso{"P", "M", {2026, 3, 5}, {}, v, "2", "100", "2"},  // at least one period
             // Settled on the 3rd at 10:00: two whole days, whatever the reference date.
             Caso{"V", "D", {2026, 3, 20}, {{2026, 3, 3}, {10, 0}}, v, "1.5", "100", "3"},
         }) {
        // Names the row in a failure message, since all the rows share the one assertion below.
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.Tipo, c.Periodo, c.Referencia.toString(Qt::ISODate), c.Valor)
                         .toStdString());
        EXPECT_EQ(CalcularJurosRelacaoTitulos(c.Tipo, c.Periodo, c.Referencia, c.Quitacao,
                                              c.Vencimento, M(c.Taxa), M(c.Valor)),
                  M(c.Esperado));
    }
}

// The first half checks the discount rule alone, the second how situation, interest and discount
// combine into a line's total.
TEST(RegrasRelacaoTitulosTest, DiscountAndTheAmountsOfEachSituation) {
    struct Caso {
        const char* Tipo;
        QDate Limite;
        const char *Desconto, *Valor, *Esperado;
    };
    const QDate v(2026, 3, 10);
    // A discount date equal to the due date still gives the discount (second row) and one day
    // later loses it (third row). "P" takes 5% of 200 = 10, while "V" gives the stored 7.50
    // whatever the value.
    for (const Caso& c :
         {Caso{"P", {2026, 3, 5}, "5", "200", "10"}, Caso{"V", {2026, 3, 10}, "7.5", "200", "7.5"},
          Caso{"V", {2026, 3, 11}, "7.5", "200", "0"},  // after the due date
          Caso{"V", {}, "7.5", "200", "0"},             // no discount date
          Caso{"P", {2026, 3, 5}, "5", "0", "0"},
          // The discount date long past still counts.
          Caso{"P", {2020, 1, 1}, "10", "50", "5"}})
        EXPECT_EQ(CalcularDescontoRelacaoTitulos(c.Tipo, v, c.Limite, M(c.Desconto), M(c.Valor)),
                  M(c.Esperado))
            << c.Tipo << " " << c.Limite.toString(Qt::ISODate).toStdString();

    // The same stored figures serve the three situations because their meaning changes: for an
    // open title the 5 is a rate per day, for a settled one it is the amount of interest itself.
    TCondicoesFinanceirasTitulosPagar cond;
    cond.TipoJuro = "V";
    cond.PeriodicidadeJuro = "D";
    cond.TipoDesconto = "V";
    cond.JurosInformados = M("5");
    cond.DescontoInformado = M("2");
    // Earlier than both the due date and the day of calculation: a payable keeps its discount even
    // when the discount date has passed.
    cond.ValidadeDesconto = QDate(2026, 2, 1);
    struct Situacao {
        const char *Codigo, *Juros, *Desconto, *Total;
    };
    // Open: 5.00 a day for 4 days, 2.00 of discount; settled: as stored; cancelled: nothing.
    for (const Situacao& s : {Situacao{"A", "20", "2", "118"}, Situacao{"L", "5", "2", "103"},
                              Situacao{"C", "0", "0", "0"}}) {
        // A new line for each situation, so no amount carries over. Its settlement moment stays
        // empty, which makes the periods run up to the reference date.
        TLinhaRelacaoTitulosPagar l;
        l.Vencimento = QDate(2026, 3, 1);
        l.ValorOriginal = M("100");
        cond.Situacao = s.Codigo;
        // From 1 to 5 March there are four days: open is 100 + 4 × 5 − 2 = 118, settled is 100 + 5
        // − 2 = 103.
        CalcularValoresRelacaoTitulosPagar(l, cond, QDate(2026, 3, 5));
        EXPECT_EQ(l.Juros, M(s.Juros)) << s.Codigo;
        EXPECT_EQ(l.Desconto, M(s.Desconto)) << s.Codigo;
        EXPECT_EQ(l.ValorTotal, M(s.Total)) << s.Codigo;
    }
}

// Records the filters it was asked with; answers one line unless told otherwise.
class TConsultaFalsa : public IConsultaRelacaoTitulosPagar {
public:
    // Keeps a copy of the filters as they arrive, which is how the tests see what the checks
    // changed on the way: ConsultarRelacaoTitulosPagar takes its filters by value, so the caller's
    // own struct does not show it.
    TDadosRelacaoTitulosPagar Consultar(const TFiltrosRelacaoTitulosPagar& f) override {
        Pedidos.append(f);
        TDadosRelacaoTitulosPagar d;
        // Without a line the answer is an empty list, the case that must end in the "no title
        // found" error.
        if (ComLinha)
            d.Titulos.append(TLinhaRelacaoTitulosPagar{});
        return d;
    }
    // This and the supplier lookup only complete the interface; the tests that use this class call
    // neither directly.
    QStringList ListarTiposDocumento() override { return {}; }
    bool LocalizarFornecedor(const QString&, int&, QString&) override { return false; }
    QVector<TFiltrosRelacaoTitulosPagar> Pedidos;
    bool ComLinha = true;
};

// Each row is a set of filters with the message it must be refused with, or an empty text when it
// must reach the query. "nothing found" differs from the other refusals: its filters are valid and
// the error comes from the empty answer.
TEST(RegrasRelacaoTitulosTest, TheFilterChecksOfThePayablesList) {
    using S = TSituacaoRelacaoTitulosPagar;
    struct Caso {
        const char* Nome;
        QDate Inicio, Fim;
        S Situacao;
        int Fornecedor;
        const char* Documento;
        bool ComLinha;
        QString Erro;  // empty: accepted
    };
    const QDate d1(2026, 3, 1), d2(2026, 3, 31);
    // "start only" also names a supplier, so half a period is refused even when another filter is
    // present. In "no filter" the document type is two blanks, which must count as empty. "period"
    // uses the same day twice: a period of one day is valid.
    for (const Caso& c : {
             Caso{"start only", d1, {}, S::spTodas, 1, "", true, kMsgInformeDatasPeriodoPagar},
             Caso{"end only", {}, d2, S::spAbertas, 0, "", true, kMsgInformeDatasPeriodoPagar},
             Caso{"start after end", d2, d1, S::spTodas, 0, "", true, kMsgDataInicialAnteriorPagar},
             Caso{"no filter", {}, {}, S::spTodas, 0, "  ", true, kMsgInformeUmFiltroPagar},
             Caso{"nothing found", d1, d2, S::spTodas, 0, "", false, kMsgNenhumTituloPagar},
             Caso{"situation only", {}, {}, S::spVencidas, 0, "", true, {}},
             Caso{"supplier only", {}, {}, S::spTodas, 4, "", true, {}},
             Caso{"document type only", {}, {}, S::spTodas, 0, " BOLETO ", true, {}},
             Caso{"period", d1, d1, S::spTodas, 0, "", true, {}},
         }) {
        SCOPED_TRACE(c.Nome);
        // A new fake for each row, so the count of recorded requests below belongs to this row
        // alone.
        TConsultaFalsa consulta;
        consulta.ComLinha = c.ComLinha;
        TFiltrosRelacaoTitulosPagar f;
        f.Inicio = c.Inicio;
        f.Fim = c.Fim;
        f.Situacao = c.Situacao;
        f.Fornecedor = c.Fornecedor;
        f.TipoDocumento = QString::fromLatin1(c.Documento);
        try {
            ConsultarRelacaoTitulosPagar(consulta, f);
            // Reached only when nothing was thrown, so a row that expects a message fails here if
            // its filters are let through.
            EXPECT_TRUE(c.Erro.isEmpty());
            // Exactly one query per accepted request; as an ASSERT it also protects the index on
            // the next line.
            ASSERT_EQ(consulta.Pedidos.size(), 1);
            // The local filters still hold " BOLETO " with its blanks, and the query must have
            // received "BOLETO".
            EXPECT_EQ(consulta.Pedidos[0].TipoDocumento, f.TipoDocumento.trimmed());
        } catch (const platform::base::EErro& e) {
            // Catching the base class covers both the refused filters and the empty result. An
            // accepted row that throws fails here, its expected text being empty.
            EXPECT_EQ(e.Mensagem(), c.Erro);
        }
    }
    // "Por Fornecedor" is ordered by supplier whatever the order chosen.
    TConsultaFalsa consulta;
    TFiltrosRelacaoTitulosPagar f;
    // A situation is chosen only to satisfy the rule of at least one filter; the point of this
    // case is the order.
    f.Situacao = S::spAbertas;
    f.Formato = TFormatoRelacaoTitulosPagar::fpPorFornecedor;
    f.Ordem = TOrdemRelacaoTitulosPagar::opCodigo;
    ConsultarRelacaoTitulosPagar(consulta, f);
    EXPECT_EQ(consulta.Pedidos.at(0).Ordem, TOrdemRelacaoTitulosPagar::opFornecedor);
}

// Five titles chosen so that each filter selects a different subset, read through the real query
// classes. Suppliers and natures are inserted before the titles that refer to them.
class RelacaoTitulosPagarBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Interest and the overdue filter depend on the current day, so it is fixed at 31 March
        // 2026. The clock is set by a free function, outside this object, which is why TearDown
        // hands it an empty one.
        DefinirRelogioTitulos([] { return QDate(2026, 3, 31); });
        // "update or insert" works whether or not the database already holds company 1; its name
        // is what the report header must show.
        banco.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, "
            "'MERCADO EXEMPLO LTDA') matching (EMP_IDEMPRESA)");
        // Only this supplier has a CNPJ, so a lookup by document can find no other.
        banco.Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF) values "
            "(1, 'ATACADO UM', '11222333000181')");
        banco.Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL) values (2, 'DOIS')");
        // The blanks around the description are deliberate: the options test expects it trimmed.
        // Every title below bears this nature.
        banco.Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (30, ' MERCADORIAS ', 'D', 'V')");
        banco.Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (31, 'VENDAS', 'C', 'V')");
        // The only bank inserted here; title 1 refers to it and the options test expects a list of
        // exactly one.
        banco.Banco(237, "BRADESCO");
        // 1 open, due on the 28th with 1% a day; 2 open, due today; 3 settled with 5.00 of
        // interest and 2.00 of discount, paid on the 31st; 4 cancelled; 5 of supplier 2, paid
        // on 1 April.
        Titulo(1, 1, "A", {2026, 3, 28}, "P", "1", {}, "100", 237);
        Titulo(2, 1, "A", {2026, 3, 31}, "P", "1", {}, "50", 0);
        // Due on the 20th and paid on the 31st, 11 days late: a daily interest of 5.00 would be
        // 55, so the stored 5.00 can be told from a calculated one.
        Titulo(3, 1, "L", {2026, 3, 20}, "V", "5", {2026, 3, 31}, "80", 0);
        Titulo(4, 1, "C", {2026, 3, 10}, "V", "5", {}, "70", 0);
        Titulo(5, 2, "L", {2026, 3, 20}, "V", "0", {2026, 4, 1}, "10", 0);
    }
    void TearDown() override { DefinirRelogioTitulos({}); }
    // Inserts one title. An invalid payment date leaves both the payment and the settlement
    // columns null, and a bank of zero or less leaves the bank null.
    void Titulo(int codigo, int fornecedor, const char* situacao, const QDate& vencimento,
                const char* juro, const char* taxa, const QDate& pagamento, const char* valor,
                int banco_) {
        // The twelve values fill the question marks by position, so a new column must be added at
        // the same place in both lists. The rest is fixed: nature 30, daily interest, a discount
        // by value, issue and registration on 1 March, instalment 1 of 2. The settlement is put at
        // 23:50 of the payment day, and only title 3 gets a discount.
        banco.Exec(
            "insert into TBCONTAP (PAG_IDPAGAR, PAG_IDFORNECEDOR, PAG_IDNATLANCAMENTO, "
            "PAG_SITUACAO, PAG_NUMDOCUMENTO, PAG_DTEMISSAO, PAG_DTVENCIMENTO, PAG_VALOR, "
            "PAG_TPJURO, PAG_TPTAXAJURO, PAG_VLRJURO, PAG_TPDESCONTO, PAG_VLRDESCONTO, "
            "PAG_DTCADASTRO, PAG_PARCNUMERO, PAG_PARCQUANTIDADE, PAG_DTPAGAMENTO, "
            "PAG_DTQUITACAO, PAG_IDBANCOEMISSAO) values (?, ?, 30, ?, ?, '2026-03-01', ?, ?, ?, "
            "'D', ?, 'V', ?, '2026-03-01 08:00', 1, 2, ?, ?, ?)",
            {codigo, fornecedor, QString::fromLatin1(situacao), QStringLiteral("NF-%1").arg(codigo),
             vencimento, QVariant::fromValue(M(valor)), QString::fromLatin1(juro),
             QVariant::fromValue(M(taxa)),
             QVariant::fromValue(M(situacao[0] == 'L' && codigo == 3 ? "2" : "0")),
             pagamento.isValid() ? QVariant(pagamento) : QVariant(),
             pagamento.isValid() ? QVariant(QDateTime(pagamento, QTime(23, 50))) : QVariant(),
             banco_ > 0 ? QVariant(banco_) : QVariant()});
    }
    // Keeps the order of the lines, so comparing with a list of codes checks the sorting as well
    // as the selection.
    QList<qint64> Codigos(const TDadosRelacaoTitulosPagar& d) {
        QList<qint64> r;
        for (const auto& l : d.Titulos)
            r << l.Codigo;
        return r;
    }
    teste::BancoFinanceiro banco;
};

// Runs checks, statement, reading and calculation together. The filters are reset with {} before
// each part so that no condition of the previous one remains.
TEST_F(RelacaoTitulosPagarBancoTest, TheTitlesOfEachFilterWithTheirAmounts) {
    TConsultaRelacaoTitulosPagarFireDAC consulta(banco.Definicao());
    using S = TSituacaoRelacaoTitulosPagar;
    TFiltrosRelacaoTitulosPagar f;
    // All the titles have the same issue date, so the default order by issue would not fix their
    // sequence; the code does.
    f.Ordem = TOrdemRelacaoTitulosPagar::opCodigo;
    f.Situacao = S::spVencidas;
    TDadosRelacaoTitulosPagar d = ConsultarRelacaoTitulosPagar(consulta, f);
    EXPECT_EQ(d.Empresa, "MERCADO EXEMPLO LTDA");
    // Titles 3 and 5 were due earlier but are settled, and 4 is cancelled. Stopping here on a
    // mismatch protects the indexes below.
    ASSERT_EQ(Codigos(d), (QList<qint64>{1, 2})) << "open and due today or earlier";
    // Three days late at 1% a day; due today: no interest yet.
    EXPECT_EQ(d.Titulos[0].Juros, M("3.0301"));
    // The total keeps the four decimals of the interest: 100 + 3.0301.
    EXPECT_EQ(d.Titulos[0].ValorTotal, M("103.0301"));
    EXPECT_EQ(d.Titulos[0].BancoEmissao, 237);
    EXPECT_EQ(d.Titulos[1].Juros, Currency());

    // Paid in March: the 31st counts whole; the 1 April payment does not.
    f = {};
    f.Ordem = TOrdemRelacaoTitulosPagar::opCodigo;
    f.TipoData = TDataRelacaoTitulosPagar::dpPagamento;
    f.Inicio = QDate(2026, 3, 1);
    f.Fim = QDate(2026, 3, 31);
    d = ConsultarRelacaoTitulosPagar(consulta, f);
    ASSERT_EQ(Codigos(d), (QList<qint64>{3}));
    EXPECT_EQ(d.Titulos[0].Juros, M("5"));
    EXPECT_EQ(d.Titulos[0].Desconto, M("2"));
    // 80 + 5 − 2, with the interest and discount as stored.
    EXPECT_EQ(d.Titulos[0].ValorTotal, M("83"));

    // Every situation of supplier 1 in code order: the cancelled one worth nothing.
    f = {};
    f.Ordem = TOrdemRelacaoTitulosPagar::opCodigo;
    f.Fornecedor = 1;
    d = ConsultarRelacaoTitulosPagar(consulta, f);
    ASSERT_EQ(Codigos(d), (QList<qint64>{1, 2, 3, 4}));
    EXPECT_EQ(d.Titulos[3].ValorTotal, Currency());
    // A cancelled title keeps its original value on the line; only the calculated amounts are
    // zero.
    EXPECT_EQ(d.Titulos[3].ValorOriginal, M("70"));

    // Bank of issue, nature; "Por Fornecedor" orders by name (ATACADO UM before DOIS).
    f = {};
    f.Situacao = S::spLiquidadas;
    f.Formato = TFormatoRelacaoTitulosPagar::fpPorFornecedor;
    f.Ordem = TOrdemRelacaoTitulosPagar::opCodigo;
    // Every title has nature 30, so it is the situation that narrows the result to 3 and 5.
    f.Natureza = 30;
    d = ConsultarRelacaoTitulosPagar(consulta, f);
    EXPECT_EQ(Codigos(d), (QList<qint64>{3, 5}));
    f = {};
    // Title 1 alone has a bank of issue; a null bank does not match the filter.
    f.BancoEmissao = 237;
    EXPECT_EQ(Codigos(ConsultarRelacaoTitulosPagar(consulta, f)), (QList<qint64>{1}));
    // No title has this bank, so the empty list must become an exception.
    f.BancoEmissao = 1;
    try {
        ConsultarRelacaoTitulosPagar(consulta, f);
        ADD_FAILURE() << "nothing for bank 1";
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgNenhumTituloPagar);
    }
}

// Covers what feeds the filter screen: the supplier typed by the user, the option lists and the
// document types.
TEST_F(RelacaoTitulosPagarBancoTest, OptionsSupplierLookupAndDocumentTypes) {
    TConsultaRelacaoTitulosPagarFireDAC consulta(banco.Definicao());
    int codigo = 0;
    QString nome;
    EXPECT_TRUE(consulta.LocalizarFornecedor("2", codigo, nome));
    EXPECT_EQ(codigo, 2);
    // Fourteen digits do not fit an int, so this text can only match as a CNPJ.
    EXPECT_TRUE(consulta.LocalizarFornecedor("11222333000181", codigo, nome));
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(nome, "ATACADO UM");
    EXPECT_FALSE(consulta.LocalizarFornecedor("99888777000100", codigo, nome));
    // An apostrophe in the typed text must give a plain "not found" and not break the SQL
    // statement.
    EXPECT_FALSE(consulta.LocalizarFornecedor("D'AGUA", codigo, nome));
    // The natures of each kind (the seed may hold others), their texts trimmed.
    const auto natureza = [](const QVector<TOpcaoRelacaoTitulos>& opcoes, int codigo) {
        // Returning "(none)" for a missing code keeps absence apart from an empty description.
        for (const auto& o : opcoes)
            if (o.Codigo == codigo)
                return o.Descricao;
        return QStringLiteral("(none)");
    };
    const auto debito = ListarOpcoesRelacaoTitulos(banco.Definicao(), 0);
    EXPECT_EQ(natureza(debito, 30), "MERCADORIAS");
    EXPECT_EQ(natureza(debito, 31), "(none)") << "a credit nature";
    const auto credito = ListarOpcoesRelacaoTitulos(banco.Definicao(), 1);
    EXPECT_EQ(natureza(credito, 31), "VENDAS");
    EXPECT_EQ(natureza(credito, 30), "(none)");
    const auto bancos = ListarOpcoesRelacaoTitulos(banco.Definicao(), 2);
    ASSERT_EQ(bancos.size(), 1);
    EXPECT_EQ(bancos[0].Codigo, 237);
    // The kinds run from 0 to 5, so 6 is the first one past the end.
    EXPECT_THROW(ListarOpcoesRelacaoTitulos(banco.Definicao(), 6), std::invalid_argument);
    EXPECT_TRUE(consulta.ListarTiposDocumento().isEmpty()) << "no title bears a document type";
}

// Titles 3 and 4 get no reversal moment and so must not appear, whatever the period or the date it
// refers to.
TEST_F(RelacaoTitulosPagarBancoTest, ReversalsByTheirReferenceDateWithTheEndDayWhole) {
    // Half past six in the evening of the last day: an end bound at midnight of the 31st would
    // lose both titles.
    banco.Exec(
        "update TBCONTAP set PAG_DTESTORNO = '2026-03-31 18:30', PAG_USUARIO_ESTORNO = 'MARIA' "
        "where PAG_IDPAGAR in (1, 2)");
    // Just after the period, so title 5 separates a filter by reversal from the others.
    banco.Exec("update TBCONTAP set PAG_DTESTORNO = '2026-04-01 08:00' where PAG_IDPAGAR = 5");
    TConsultaEstornosPagarFireDAC consulta(banco.Definicao());
    struct Caso {
        const char* Nome;
        QDate Inicio, Fim;
        int TipoData, Ordem;
        QList<qint64> Codigos;
        QString Erro;
    };
    const QDate d1(2026, 3, 1), d31(2026, 3, 31);
    // TipoData and Ordem are positions in the lists given with TPeriodoEstornosPagar: 4 is the
    // reversal, 0 the registration, 2 the due date. Title 5 was reversed in April but registered
    // on 1 March, so it is in "registered in March" and not in "reversed in March". Order 5 is one
    // past the last choice.
    for (const Caso& c : {
             Caso{"reversed in March", d1, d31, 4, 0, {1, 2}, {}},
             Caso{"every reversal", {}, {}, 0, 0, {1, 2, 5}, {}},
             Caso{"registered in March", d1, d31, 0, 0, {1, 2, 5}, {}},
             Caso{"due on the 31st", d31, d31, 2, 0, {2}, {}},
             Caso{"one date", d1, {}, 0, 0, {}, kMsgInformeDuasDatasEstornos},
             Caso{"start after end",
                  d31,
                  d1,
                  0,
                  0,
                  {},
                  QString::fromUtf8("A data final deve ser igual ou posterior à inicial.")},
             Caso{"unknown order", d1, d31, 0, 5, {}, kMsgSelecioneReferenciaOrdem},
             Caso{
                 "nothing", QDate(2025, 1, 1), QDate(2025, 1, 2), 4, 0, {}, kMsgNenhumEstornoPagar},
         }) {
        SCOPED_TRACE(c.Nome);
        try {
            const TDadosEstornosPagar d =
                ConsultarEstornosPagar(consulta, {c.Inicio, c.Fim, c.TipoData, c.Ordem});
            EXPECT_TRUE(c.Erro.isEmpty());
            QList<qint64> codigos;
            for (const auto& i : d.Itens)
                codigos << i.Codigo;
            EXPECT_EQ(codigos, c.Codigos);
            // value(0) gives a default item when the list is empty, so a wrong result is reported
            // as a failed comparison and not as an invalid index. The accepted rows all begin with
            // title 1 or 2, the ones reversed by this operator.
            EXPECT_EQ(d.Itens.value(0).Operador, "MARIA");
            // Instalment 1 of 2, each number padded to two digits.
            EXPECT_EQ(d.Itens.value(0).Parcelas, "01/02");
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), c.Erro);
        }
    }
    // The request is the same as the first accepted row, so the missing company is the only cause
    // of the error.
    banco.Exec("delete from TBEMPRESA");
    try {
        ConsultarEstornosPagar(consulta, {d1, d31, 4, 0});
        ADD_FAILURE() << "no company";
    } catch (const platform::base::EErro& e) {
        EXPECT_EQ(e.Mensagem(), kMsgEmpresaNaoEncontrada);
    }
}

}  // namespace
}  // namespace finance
