/*
 * Checks the recalculation against a real test database: rounding, the values written to coupon
 * and note items, which rows are rewritten, rollback, the CFOP flag and paging. The fixture fills
 * the tables with a small month whose expected taxes can be worked out by hand. A test then runs
 * the routines over 1 to 31 March 2026 and reads the rows back as one line of text through Linha.
 * The database is shared by the fixture's tests, while the rows and the connection are made anew
 * by SetUp, which some tests also call between their own cases. The expected results therefore
 * depend on the literal rows in SetUp, and changing one there shifts several tests.
 */
#include "tools/sped/efdcontrib/store/recalculo_contribuicoes.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "testsupport/banco_teste.h"

#include <gtest/gtest.h>

namespace tools::efdcontrib {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::Query;

// Takes the amount as text, so that a tie such as 0.065 does not pass through a binary double
// first. The parsed result is dereferenced unchecked: the literal must be a valid number.
Currency Moeda(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// March 2026: products with PIS/COFINS configurations, coupon items and outgoing-note items.
class RecalculoContribuicoes : public ::testing::Test {
protected:
    // One database serves all tests of the fixture; SetUp resets the rows, so the order of the
    // tests does not matter.
    static void SetUpTestSuite() { banco_ = new testsupport::BancoTeste(); }
    // Runs after the last fixture object, and its connection with it, has been destroyed.
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    // Can be called again in the middle of a test: it replaces the connection, clears the tables
    // and inserts the same rows, which undoes whatever an earlier case committed.
    void SetUp() override {
        c_ = std::make_unique<Connection>(banco_->Params());
        // Items go before their documents and products after the items, so no row is deleted while
        // another still refers to it.
        for (const char* t :
             {"TBCUPOMFISCALITEM", "TBCUPOMFISCAL", "TBNFSAIDAITEM", "TBNFSAIDA", "TBNFENTRADAITEM",
              "TBNFENTRADA", "TBPRODUTO", "TB_CONFIG_PIS", "TB_CONFIG_COFINS"}) {
            c_->ExecSQL(QStringLiteral("delete from %1").arg(QLatin1String(t)));
        }
        // The nature and CFOP tables are not cleared above, hence "update or insert", which can be
        // repeated without a duplicate key. The two coupons lie on either side of the period's
        // end: 23:00 on 31 March belongs to it, 00:10 on 1 April does not. Product 6 points to PIS
        // configuration 99, which is not inserted.
        const char* const comandos[] = {
            "update or insert into TB_NATUREZA_RECEITA_PIS_COFINS (ID_NATUREZA, TABELA, CODIGO) "
            "values (7, '4.3.10', '101')",
            "update or insert into TBCFOP (CFOP_IDCFOP, SPED_CONTRIBUICOES) values (5102, 'S')",
            "update or insert into TBCFOP (CFOP_IDCFOP, SPED_CONTRIBUICOES) values (5405, 'N')",
            "update or insert into TBCFOP (CFOP_IDCFOP, SPED_CONTRIBUICOES) values (1202, 'S')",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA, ID_NATUREZA) values "
            "(1, '01', 100, 1.65, 7)",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (2, '01', 100, 0.65)",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (3, '01', 100, 0.75)",
            "insert into TB_CONFIG_PIS (ID, CST, PC_BC, PC_ALIQUOTA) values (4, '06', 100, 0)",
            "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (1, '01', 100, 7.6)",
            "insert into TB_CONFIG_COFINS (ID, CST, PC_BC, PC_ALIQUOTA) values (4, '06', 100, 0)",
            // 1: 18 % ICMS; 2: PIS 0.65; 3: PIS 0.75; 4: CST 60; 5: zero rates; 6: no config;
            // 7: a CST that is no integer.
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_BASEICMS, PROD_ICMS, PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values "
            "(1, 'A', 0, '00', 100, 18, 5102, 1, 1)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_BASEICMS, PROD_ICMS, PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values "
            "(2, 'B', 0, '00', 100, 18, 5102, 2, 4)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_BASEICMS, PROD_ICMS, PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values "
            "(3, 'C', 0, '00', 100, 18, 5102, 3, 4)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_BASEICMS, PROD_ICMS, PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values "
            "(4, 'D', 0, '60', 100, 18, 5405, 1, 1)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_BASEICMS, PROD_ICMS, PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values "
            "(5, 'E', 0, '40', 0, 0, 5102, 4, 4)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values (6, 'F', 0, '00', 5102, 99, 1)",
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDCSTA, PROD_IDCSTB, "
            "PROD_CFOP, PROD_CFG_PIS, PROD_CFG_COFINS) values (7, 'G', 0, 'X0', 5102, 1, 1)",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO) values "
            "(1, '2026-03-31 23:00:00', 'N')",
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO) values "
            "(2, '2026-04-01 00:10:00', 'N')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (1, 1, 1, 100, 'N')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (1, 2, 2, 10, 'S')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (1, 3, 3, 10, 'N')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO) values (1, 4, 4, 100, 'N')",
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_VLRTOTAL, CFI_CANCELADO, PIS_VIMPOSTO) values (2, 1, 6, 100, 'N', 3)",
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO, "
            "NFS_SPEDCONTRIBUICOES) values (1, 1, 'E', '2026-03-10 10:00:00', 'X')",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_VLRTOTAL) values (1, 1, 1, 1, 5102, 100)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_VLRTOTAL, NFSI_PIS_SITUACAO, "
            "NFSI_PIS_VLRIMPOSTO) values (1, 1, 2, 5, 5405, 50, '49', 9)",
            "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_VLRTOTAL) values (1, 1, 3, 1, 1202, 100)",
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_DTENTRADA, NFE_SPEDCONTRIBUICOES) "
            "values (1, '2026-03-05', 'X')",
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDCFOP) "
            "values (1, 1, 1202)",
        };
        // The trace puts the failing statement into the message, as all of them run from the same
        // line.
        for (const char* s : comandos) {
            SCOPED_TRACE(s);
            c_->ExecSQL(QString::fromUtf8(s));
        }
    }

    // Returns the fields of the row the query opens on, joined by blanks, with "-" for null.
    // Queries for several rows therefore gather them with list() into a single field.
    QString Linha(const QString& sql) {
        Query q(*c_);
        q.Open(sql);
        QStringList r;
        for (int i = 0; i < q.FieldCount(); ++i) {
            // Trimming drops the padding of fixed-length columns; it also means that a difference
            // in outer blanks does not show in the result. Decimals come out with a comma, which
            // is why callers replace it or expect "4,12".
            r << (q.Fields(i).IsNull() ? QStringLiteral("-") : q.Fields(i).AsString().trimmed());
        }
        return r.join(QChar(' '));
    }

    static testsupport::BancoTeste* banco_;
    // Belongs to one fixture object, so each test starts with a connection of its own.
    std::unique_ptr<Connection> c_;
};

testsupport::BancoTeste* RecalculoContribuicoes::banco_ = nullptr;

TEST(ArredondamentoContribuicoes, MetadeFicaNoPar) {
    EXPECT_EQ(ArredondarContribuicoes(Moeda("0.065")), Moeda("0.06"));
    EXPECT_EQ(ArredondarContribuicoes(Moeda("0.075")), Moeda("0.08"));
    EXPECT_EQ(ArredondarContribuicoes(Moeda("0.0651")), Moeda("0.07"));
    EXPECT_EQ(ArredondarContribuicoes(Moeda("-0.075")), Moeda("-0.08"));
}

// Compares the written columns with values worked out by hand, first for the coupons, then for the
// outgoing note.
TEST_F(RecalculoContribuicoes, CuponsENotasPelaConfiguracaoAtual) {
    // Without configuration for product 6 (coupon of April, outside) the period runs.
    TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // Keeps the texts in order of arrival: the first must be an item report and the last the one
    // about confirming. The count of 4 is coupon 1 with its cancelled item; the April coupon is
    // not counted.
    QStringList textos;
    r.SetProgressoGeral([&](const QString& t, int, int) { textos << t; });
    r.RecalcularImpostosCupons();
    EXPECT_EQ(textos.first(), QStringLiteral("Processando ECF registro: 1 de 4"));
    EXPECT_EQ(textos.last(), QString::fromUtf8("Confirmando informações no banco de dados..."));
    const QString colunas = QStringLiteral(
        "select CFOP, ICMS_CST, ICMS_PBC, ICMS_VBC, ICMS_VALIQ, ICMS_VIMPOSTO, PIS_CST, PIS_VBC, "
        "PIS_VALIQ, PIS_VIMPOSTO, PIS_NATUREZA, COFINS_VBC, COFINS_VIMPOSTO from "
        "TBCUPOMFISCALITEM where CFI_IDCPFISCAL = %1 and CFI_IDITEM = %2");
    struct Caso {
        int cupom, item;
        const char* esperado;
    };
    // The tax is the item's value times the rate, rounded. Item 1: 100 at 18, 1.65 and 7.6 % gives
    // 18, 1.65 and 7.6; its 101 is the code of nature 7, named by PIS configuration 1. Item 3: 10
    // at 0.75 % is 0.075, which rounds to 0.08.
    const Caso casos[] = {
        {1, 1, "5102 00 100 100 18 18 01 100 1.65 1.65 101 100 7.6"},
        // The cancelled item is recomputed too; 0.065 rounds to 0.06.
        {1, 2, "5102 00 100 10 18 1.8 01 10 0.65 0.06 - 10 0"},
        {1, 3, "5102 00 100 10 18 1.8 01 10 0.75 0.08 - 10 0"},
        // CST 60: base, rate and ICMS 0, the percentage kept.
        {1, 4, "5405 60 100 0 0 0 01 100 1.65 1.65 101 100 7.6"},
        // Outside the period: untouched.
        {2, 1, "- - 0 0 0 0 - 0 0 3 - 0 0"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.esperado);
        // The comma becomes a point so that the expected texts can be written like the rates in
        // SetUp.
        EXPECT_EQ(Linha(colunas.arg(k.cupom).arg(k.item)).replace(QChar(','), QChar('.')),
                  QString::fromLatin1(k.esperado));
    }

    r.RecalcularImpostosNFSaida();
    // The item number alone is enough to find the row here, because SetUp creates a single
    // outgoing note.
    const QString nota = QStringLiteral(
        "select NFSI_PIS_SITUACAO, NFSI_PIS_ALIQUOTA, NFSI_PIS_VLRBASE, NFSI_PIS_VLRIMPOSTO, "
        "NFSI_PIS_IDNATUREZA_RECEITA, NFSI_COFINS_SITUACAO, NFSI_COFINS_VLRIMPOSTO from "
        "TBNFSAIDAITEM where NFSI_IDNFSAIDAITEM = %1");
    // Product 1 on 100: PIS 1.65 and COFINS 7.6, both with the situation 01 of their
    // configurations.
    EXPECT_EQ(Linha(nota.arg(1)).replace(QChar(','), QChar('.')),
              QStringLiteral("01 1.65 100 1.65 101 01 7.6"));
    // Zero rates: left as it was.
    EXPECT_EQ(Linha(nota.arg(2)).replace(QChar(','), QChar('.')), QStringLiteral("49 0 0 9 - - 0"));
    // A return of sale (1202): situation 99 with the computed values.
    EXPECT_EQ(Linha(nota.arg(3)).replace(QChar(','), QChar('.')),
              QStringLiteral("99 1.65 100 1.65 101 99 7.6"));
}

// A row that already holds what the recalculation computes is not written again (its record
// version stays); a row that differs in any written column, or whose value changed, is.
TEST_F(RecalculoContribuicoes, SoGravaLinhasQueMudam) {
    // RDB$RECORD_VERSION is Firebird's number of the transaction that wrote the row's current
    // version, so an update shows even when it stores equal values. The result is a list of pairs
    // such as "1.1=250" or "n1=251", ordered by key so that two readings line up.
    const QString versoes = QStringLiteral(
        "select list(k || '=' || v, ' ') from (select CFI_IDCPFISCAL || '.' || CFI_IDITEM as k, "
        "RDB$RECORD_VERSION as v from TBCUPOMFISCALITEM union all select 'n' || "
        "NFSI_IDNFSAIDAITEM, RDB$RECORD_VERSION from TBNFSAIDAITEM order by 1)");
    // Each run uses a new object with neither progress nor cancel set; the routines must work
    // without them.
    const auto recalcular = [&] {
        TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
        r.RecalcularImpostosCupons();
        r.RecalcularImpostosNFSaida();
    };
    // The first run fills the rows, since SetUp leaves the computed columns empty or zero.
    recalcular();
    // The versions tell whether a row was written, this list what it holds. Both are needed: a row
    // left alone by mistake would keep its version but show the wrong value here.
    const QString valores = QStringLiteral(
        "select list(x, ' ') from (select CFI_IDCPFISCAL || '.' || CFI_IDITEM || ':' || "
        "coalesce(CFOP, '-') || '/' || coalesce(COD_CTA, '-') || '/' || "
        "coalesce(ICMS_CST, '-') || '/' || ICMS_VBC || '/' || ICMS_VIMPOSTO || '/' || "
        "coalesce(PIS_CST, '-') || '/' || PIS_VBC || '/' || PIS_VIMPOSTO || '/' || "
        "coalesce(PIS_NATUREZA, '-') || '/' || COFINS_VIMPOSTO as x from TBCUPOMFISCALITEM "
        "union all select 'n' || NFSI_IDNFSAIDAITEM || ':' || coalesce(NFSI_PIS_SITUACAO, '-') "
        "|| '/' || NFSI_PIS_VLRIMPOSTO || '/' || coalesce(NFSI_PIS_IDNATUREZA_RECEITA, '-') || "
        "'/' || coalesce(NFSI_COFINS_SITUACAO, '-') || '/' || NFSI_COFINS_VLRIMPOSTO from "
        "TBNFSAIDAITEM order by 1)");
    const QString calculados = Linha(valores);
    // Run again: nothing to write.
    const QString antes = Linha(versoes);
    recalcular();
    EXPECT_EQ(Linha(versoes), antes);
    EXPECT_EQ(Linha(valores), calculados);

    // One column off in some rows, the value of another: only those are written, and they end
    // as a recalculation from scratch leaves them.
    for (const char* sql : {
             "update TBCUPOMFISCALITEM set PIS_NATUREZA = null where CFI_IDCPFISCAL = 1 and "
             "CFI_IDITEM = 1",
             "update TBCUPOMFISCALITEM set ICMS_CST = '00 ' where CFI_IDCPFISCAL = 1 and "
             "CFI_IDITEM = 2",
             "update TBCUPOMFISCALITEM set CFI_VLRTOTAL = 20 where CFI_IDCPFISCAL = 1 and "
             "CFI_IDITEM = 3",
             "update TBNFSAIDAITEM set NFSI_PIS_IDNATUREZA_RECEITA = null where "
             "NFSI_IDNFSAIDAITEM = 1",
             "update TBNFSAIDAITEM set NFSI_COFINS_SITUACAO = '01' where NFSI_IDNFSAIDAITEM = 3",
         }) {
        // Each statement disturbs one row. The '00 ' in item 1.2 differs from the computed '00' by
        // a trailing blank only, and that row too is expected to be written again.
        c_->ExecSQL(QString::fromLatin1(sql));
    }
    // Read after the updates above, which change versions themselves; compared with the earlier
    // reading, they would pass for writes of the recalculation.
    const QString mudadas = Linha(versoes);
    recalcular();
    const QStringList a = mudadas.split(QChar(' '));
    const QStringList d = Linha(versoes).split(QChar(' '));
    ASSERT_EQ(a.size(), d.size());
    QStringList gravadas;
    // The lists are compared by position, which holds because the keys are the same and sorted.
    // Where a pair differs, the part before "=" names the row.
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != d[i]) {
            gravadas << a[i].section(QChar('='), 0, 0);
        }
    }
    // Missing from the list are 1.4, already correct, 2.1, outside the period, and n2, whose rates
    // are zero.
    EXPECT_EQ(gravadas.join(QChar(' ')), QStringLiteral("1.1 1.2 1.3 n1 n3"));
    // Only item 1.3 ends with other values, as its total went from 10 to 20: ICMS at 18 % is 3.60
    // and PIS at 0.75 % is 0.15. The other disturbed rows return to the first result.
    EXPECT_EQ(Linha(valores),
              QString(calculados)
                  .replace(QStringLiteral("1.3:5102/-/00/10.0000/1.8000/01/10.0000/0.0800"),
                           QStringLiteral("1.3:5102/-/00/20.0000/3.6000/01/20.0000/0.1500")));
}

// Each case must end in an exception and leave the items as SetUp made them.
TEST_F(RecalculoContribuicoes, FaltaDeConfiguracaoOuCancelamentoNaoGravaNada) {
    // An empty message marks the cancel case; the flag chooses between the coupon and the note
    // routine.
    struct Caso {
        const char* nome;
        const char* sql;
        bool cupons;
        const char* mensagem;
    };
    // The error is put in item 3, so items 1 and 2 are processed before it and the rollback has
    // something to undo. The cancel case needs no change of data, so its statement matches no row.
    const Caso casos[] = {
        {"cupom sem configuração",
         "update TBCUPOMFISCALITEM set CFI_IDPRODUTO = 6 where CFI_IDCPFISCAL = 1 and "
         "CFI_IDITEM = 3",
         true,
         "Item da NFCE: Não encontrada configuração de imposto (ICMS, PIS, COFINS) para o "
         "produto \"6\", verifique o cadastro do produto."},
        {"nota sem configuração",
         "update TBNFSAIDAITEM set NFSI_IDPRODUTO = 6 where NFSI_IDNFSAIDAITEM = 3", false,
         "Item da Nota Fiscal de Saída: Não encontrada configuração de imposto (ICMS, PIS, "
         "COFINS) para o produto \"6\", verifique o cadastro do produto."},
        {"CST que não é número",
         "update TBCUPOMFISCALITEM set CFI_IDPRODUTO = 7 where CFI_IDCPFISCAL = 1 and "
         "CFI_IDITEM = 3",
         true, "\"X0\" não é um valor inteiro válido"},
        {"cancelamento", "update TBCUPOMFISCALITEM set CFI_CANCELADO = 'N' where 1 = 0", true, ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        // Repeated for each case, as the product changed by the one before would otherwise still
        // be there.
        SetUp();
        c_->ExecSQL(QString::fromUtf8(k.sql));
        TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
        int relatos = 0;
        r.SetProgressoGeral([&](const QString&, int, int) { ++relatos; });
        // Cancels only in the case with the empty message, and only from the second report on, so
        // the routine has already begun its items.
        r.SetCancelado([&] { return QByteArray(k.mensagem).isEmpty() && relatos >= 2; });
        try {
            if (k.cupons) {
                r.RecalcularImpostosCupons();
            } else {
                r.RecalcularImpostosNFSaida();
            }
            // Reached only if the routine returned normally; FAIL also leaves the test function at
            // once.
            FAIL() << "recalculou";
        } catch (const ECancelamentoContribuicoes&) {
            // The cancel class derives from EErro, so its handler must come first, or the general
            // one would take it.
            EXPECT_TRUE(QByteArray(k.mensagem).isEmpty());
        } catch (const platform::base::EErro& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(k.mensagem));
        }
        // Nothing of the routine was kept, rows before the failing one included.
        EXPECT_EQ(Linha(QStringLiteral("select count(*) from TBCUPOMFISCALITEM where "
                                       "PIS_CST is not null")),
                  QStringLiteral("0"));
        // Item 2 is left out because SetUp itself stores a PIS value of 9 there.
        EXPECT_EQ(Linha(QStringLiteral("select count(*) from TBNFSAIDAITEM where "
                                       "NFSI_PIS_VLRIMPOSTO <> 0 and NFSI_IDNFSAIDAITEM <> 2")),
                  QStringLiteral("0"));
        // The routine must end its transaction before the exception reaches the caller, so the
        // connection can be used again.
        EXPECT_FALSE(c_->InTransaction());
    }
}

// Checks that each choice touches its own kind of note only. 'X' is neither of the flags in
// TBCFOP, so finding it afterwards means the note was not written.
TEST_F(RecalculoContribuicoes, FlagsPorCaixa) {
    // Gives all items of the outgoing note a CFOP flagged 'S', so the result does not depend on
    // which item is read last.
    c_->ExecSQL(QStringLiteral("update TBNFSAIDAITEM set NFSI_IDCFOP = 5102"));
    struct Caso {
        bool entradas, saidas;
        const char* entrada;
        const char* saida;
    };
    const Caso casos[] = {
        {false, false, "X", "X"},
        {true, false, "S", "X"},
        {false, true, "X", "S"},
        {true, true, "S", "S"},
    };
    for (const Caso& k : casos) {
        // Both flags go back to 'X' before each case, as the previous one has committed its own.
        c_->ExecSQL(QStringLiteral("update TBNFSAIDA set NFS_SPEDCONTRIBUICOES = 'X'"));
        c_->ExecSQL(QStringLiteral("update TBNFENTRADA set NFE_SPEDCONTRIBUICOES = 'X'"));
        TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
        r.MarcarNotasContribuicoes(k.entradas, k.saidas);
        EXPECT_EQ(Linha(QStringLiteral("select NFE_SPEDCONTRIBUICOES from TBNFENTRADA")),
                  QLatin1String(k.entrada));
        EXPECT_EQ(Linha(QStringLiteral("select NFS_SPEDCONTRIBUICOES from TBNFSAIDA")),
                  QLatin1String(k.saida));
    }
    // Mixed flags: the highest CFOP of the note is read last.
    c_->ExecSQL(
        QStringLiteral("update TBNFSAIDAITEM set NFSI_IDCFOP = 5405 where "
                       "NFSI_IDNFSAIDAITEM = 2"));
    TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
    r.MarcarNotasContribuicoes(false, true);
    // The items now have 5102, 5405 and 5102. In CFOP order 5405 comes last, so its 'N' replaces
    // the 'S' of the others.
    EXPECT_EQ(Linha(QStringLiteral("select NFS_SPEDCONTRIBUICOES from TBNFSAIDA")),
              QStringLiteral("N"));
}

// More documents than a page: coupon 3 (25 items) and note 1 of series 2 (25 items) in the
// period, the April coupon 2 and note 2 of series 1 between their ids outside it. Any page
// size gives the rows of one reading; a failure in a later page keeps nothing of the pages
// before it, rows already sent to the database included.
TEST_F(RecalculoContribuicoes, PaginasDeDocumentosComoUmaSoLeitura) {
    const QString cupons = QStringLiteral(
        "select list(CFI_IDCPFISCAL || '.' || CFI_IDITEM || ':' || coalesce(PIS_CST, '-') || "
        "'/' || PIS_VIMPOSTO || '/' || ICMS_VIMPOSTO, ' ') from (select * from "
        "TBCUPOMFISCALITEM order by CFI_IDCPFISCAL, CFI_IDITEM)");
    const QString notas = QStringLiteral(
        "select list(NFSI_SERIE || '.' || NFSI_IDNFSAIDA || '.' || NFSI_IDNFSAIDAITEM || ':' || "
        "coalesce(NFSI_PIS_SITUACAO, '-') || '/' || NFSI_PIS_VLRIMPOSTO, ' ') from (select * "
        "from TBNFSAIDAITEM order by NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM)");
    // Starts from SetUp's rows each time and adds the larger documents. Without this reset a
    // second run would find its results already in place and prove nothing about its page size.
    const auto preparar = [&] {
        SetUp();
        for (const char* sql : {
                 "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_DTEMISSAO, CUF_CANCELADO) "
                 "values (3, '2026-03-20 09:00:00', 'N')",
                 "execute block as declare i integer = 1; begin while (i <= 25) do begin "
                 "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
                 "CFI_VLRTOTAL, CFI_CANCELADO) values (3, :i, 1, 10 * :i, 'N'); i = i + 1; "
                 "end end",
                 "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO) "
                 "values (2, 1, 'E', '2026-04-02 10:00:00')",
                 "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                 "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_VLRTOTAL) values (2, 1, 1, 1, 5102, 100)",
                 "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_DTEMISSAO) "
                 "values (1, 2, 'E', '2026-03-11 10:00:00')",
                 "execute block as declare i integer = 1; begin while (i <= 25) do begin "
                 "insert into TBNFSAIDAITEM (NFSI_IDNFSAIDA, NFSI_SERIE, NFSI_IDNFSAIDAITEM, "
                 "NFSI_IDPRODUTO, NFSI_IDCFOP, NFSI_VLRTOTAL) values (1, 2, :i, 1, 5102, "
                 "10 * :i); i = i + 1; end end",
             }) {
            SCOPED_TRACE(sql);
            Query q(*c_);
            // In the execute blocks :i is a variable of the block, not a parameter to be filled
            // in. The setting must come before SetSQL, which receives the text.
            q.SetParamCreate(false);
            q.SetSQL(QString::fromLatin1(sql));
            q.ExecSQL();
        }
    };
    // Runs both routines with the given page size and returns the rows of both tables as one text,
    // to be compared between sizes.
    const auto recalcular = [&](int porPagina) {
        TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
        r.SetDocumentosPorPagina(porPagina);
        QString ultimo;
        r.SetProgressoGeral([&](const QString& t, int, int) {
            // Skips the closing report, so that the last item report remains.
            if (t.startsWith(QStringLiteral("Processando"))) {
                ultimo = t;
            }
        });
        r.RecalcularImpostosCupons();
        // Position and count run over the whole period, not over a page: 4 items of coupon 1 and
        // 25 of coupon 3 make 29. For the notes below it is 3 and 25.
        EXPECT_EQ(ultimo, QStringLiteral("Processando ECF registro: 29 de 29"));
        r.RecalcularImpostosNFSaida();
        EXPECT_EQ(ultimo, QString::fromUtf8("Processando NF de Saída registro: 28 de 28"));
        return Linha(cupons) + QStringLiteral(" | ") + Linha(notas);
    };
    preparar();
    // A page of 1000 holds all the documents at once; this result is the standard for the smaller
    // pages.
    const QString umaLeitura = recalcular(1000);
    // Item 25 is worth 250: PIS at 1.65 % is 4.125, a tie that goes to the even 4.12, and ICMS at
    // 18 % is 45.
    EXPECT_EQ(Linha(QStringLiteral("select PIS_VIMPOSTO, ICMS_VIMPOSTO from TBCUPOMFISCALITEM "
                                   "where CFI_IDCPFISCAL = 3 and CFI_IDITEM = 25")),
              QStringLiteral("4,12 45"));
    EXPECT_EQ(Linha(QStringLiteral("select NFSI_PIS_VLRIMPOSTO from TBNFSAIDAITEM where "
                                   "NFSI_SERIE = 2 and NFSI_IDNFSAIDA = 1 and "
                                   "NFSI_IDNFSAIDAITEM = 25")),
              QStringLiteral("4,12"));
    // The April note keeps its 0 although its number lies between the others in key order.
    EXPECT_EQ(Linha(QStringLiteral("select NFSI_PIS_VLRIMPOSTO from TBNFSAIDAITEM where "
                                   "NFSI_SERIE = 1 and NFSI_IDNFSAIDA = 2")),
              QStringLiteral("0"));
    // The period has two documents of each kind: a size of 1 sets them apart, and 2 equals their
    // number.
    for (const int porPagina : {1, 2}) {
        SCOPED_TRACE(porPagina);
        preparar();
        EXPECT_EQ(recalcular(porPagina), umaLeitura);
    }

    struct Falha {
        const char* nome;
        const char* sql;
        bool cupons;
    };
    // The failing item is the last one of the later document, so with pages of one document the
    // earlier document has been handled before the error.
    const Falha falhas[] = {
        {"cupom",
         "update TBCUPOMFISCALITEM set CFI_IDPRODUTO = 6 where CFI_IDCPFISCAL = 3 and "
         "CFI_IDITEM = 25",
         true},
        {"nota",
         "update TBNFSAIDAITEM set NFSI_IDPRODUTO = 6 where NFSI_SERIE = 2 and "
         "NFSI_IDNFSAIDAITEM = 25",
         false},
    };
    for (const Falha& k : falhas) {
        SCOPED_TRACE(k.nome);
        preparar();
        c_->ExecSQL(QString::fromLatin1(k.sql));
        // Read after the product was changed, so that the comparison below covers only what the
        // routine did.
        const QString antes = Linha(cupons) + Linha(notas);
        TRecalculoContribuicoes r(*c_, QDate(2026, 3, 1), QDate(2026, 3, 31));
        r.SetDocumentosPorPagina(1);
        EXPECT_THROW(k.cupons ? r.RecalcularImpostosCupons() : r.RecalcularImpostosNFSaida(),
                     platform::base::EErro);
        // Equal texts show that the first document, from an earlier page, was rolled back too: the
        // transaction spans all pages.
        EXPECT_EQ(Linha(cupons) + Linha(notas), antes);
        EXPECT_FALSE(c_->InTransaction());
    }
}

}  // namespace
}  // namespace tools::efdcontrib
