/*
 * Tests the correspondence rules and their storage, from plain code checks to a commit whose
 * answer is lost on the network. The first test needs no database; the fixture gives the next ones
 * a database of their own, and the last builds one on a server because it has to cut a TCP link.
 * The storage tests change tables through separate connections and then read back what was
 * committed.
 */
#include "tax/correspondencia/store/repositorio_correspondencia.h"

#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace tax {
namespace {

using platform::db::Connection;
namespace m = mensagens_correspondencia;

// The cases cover both sides of the ranges: 50 is accepted, while 48, 10 and 76 fall in the gaps
// between them. Blank text is accepted as empty, but "0" is a number outside the ranges and is
// refused.
TEST(CorrespondenciaPisCofinsTest, TypedFinalCSTsAndValidCodes) {
    const struct {
        const char* typed;
        bool aceito;
        const char* gravado;
    } casos[] = {{"1", true, "01"}, {" 50", true, "50"}, {"", true, ""},   {"  ", true, ""},
                 {"48", false, ""}, {"10", false, ""},   {"x", false, ""}, {"099", true, "99"},
                 {"76", false, ""}, {"0", false, ""}};
    for (const auto& c : casos) {
        // The function rewrites its argument, so each case starts from a fresh copy of the typed
        // text and an empty message.
        QString cst = c.typed, msg;
        EXPECT_EQ(NormalizarCSTFinal(cst, msg), c.aceito) << c.typed;
        if (c.aceito)
            EXPECT_EQ(cst, QString(c.gravado)) << c.typed;
        else
            EXPECT_EQ(msg, m::kCSTDigitadoInvalido) << c.typed;
    }
    QVector<int> validos;
    // Sweeping 0 to 100 also catches a code accepted by mistake. The ranges give 9 + 8 + 8 + 6 + 2
    // = 33 codes, the same number of rows the PIS/COFINS table is expected to hold.
    for (int i = 0; i <= 100; ++i)
        if (CstPisCofinsValido(i))
            validos << i;
    EXPECT_EQ(validos,
              (QVector<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  49, 50, 51, 52, 53, 54, 55, 56,
                            60, 61, 62, 63, 64, 65, 66, 67, 70, 71, 72, 73, 74, 75, 98, 99}));
    // A CFOP of 0 counts as not filled, and the text names the missing field alone.
    EXPECT_EQ(ValidarCorrespondenciaCFOP(5102, 0),
              QString::fromUtf8("Preencha os campos obrigatórios:\r\n• CFOP Entrada"));
    EXPECT_EQ(ValidarCorrespondenciaCFOP(5102, 1102), QString());
}

class CorrespondenciaTest : public ::testing::Test {
protected:
    void SetUp() override { banco = std::make_unique<testsupport::BancoTeste>(); }
    void Exec(const QString& sql, const QVariantList& v = {}) {
        // Each statement has a connection of its own, closed on return, so a later check sees
        // committed data and not the open work of another step.
        Connection c(banco->Params());
        c.ExecSQL(sql, v);
    }
    QVariant Scalar(const QString& sql, const QVariantList& v = {}) {
        Connection c(banco->Params());
        return c.ExecScalar(sql, v);
    }
    std::unique_ptr<testsupport::BancoTeste> banco;
};

TEST_F(CorrespondenciaTest, TheCompanysCSTForAPisCofinsCST) {
    EXPECT_EQ(
        Scalar("select count(*) from TB_CONFIG_CORR_PISCOFINS where CST_FINAL is null").toInt(), 33)
        << "one row per valid CST, final CST empty";
    // Three states are prepared: 01 with a final CST, 02 with its null one, and 99 with no row.
    // They must give "50", the code itself as "02", and empty text.
    Exec("update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '50' where CST_ORIGINAL = '01'");
    Exec("delete from TB_CONFIG_CORR_PISCOFINS where CST_ORIGINAL = '99'");
    const struct {
        int cst;
        const char* esperado;
    } casos[] = {{1, "50"}, {2, "02"}, {99, ""}};
    for (const auto& c : casos)
        EXPECT_EQ(GetCstCorrespondente(banco->Params(), c.cst), QString(c.esperado)) << c.cst;
    // Blanks must count as no final CST, so the answer goes back from "50" to the code itself.
    Exec("update TB_CONFIG_CORR_PISCOFINS set CST_FINAL = '  ' where CST_ORIGINAL = '01'");
    EXPECT_EQ(GetCstCorrespondente(banco->Params(), 1), "01");
    // The four codes lie outside or between the valid ranges. The call must raise and not return
    // empty text, since empty already means a valid CST without a row.
    for (int invalido : {10, 0, 48, 100}) {
        try {
            GetCstCorrespondente(banco->Params(), invalido);
            ADD_FAILURE() << invalido;
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(platform::db::ErrorText(e), m::kCSTInvalido);
        }
    }
}

// Goes through the page's whole cycle: load the view, rebuild its rows as a list, save them and
// check the table. The failing save at the end relies on the rows stored by the good one.
TEST_F(CorrespondenciaTest, TheCSTCSOSNTableIsReplacedWholeEmptyRowsIncluded) {
    // This mapping of 70 to 90 is first seen through the view and later has to vanish, which shows
    // that the save replaces rows instead of merging them.
    Exec("insert into TB_CONFIG_CORR_CSTCSOSN (CST_CSOSN, CST, CSOSN) values ('70', '90', '')");
    Exec("insert into TB_CONFIG_CORR_CFOP (CFOP_FORNECEDOR, CFOP_ENTRADA) values (5102, 1102)");
    // The table itself refuses an entry CFOP of 0, even when the validation in the code is
    // bypassed.
    EXPECT_ANY_THROW(
        Exec("insert into TB_CONFIG_CORR_CFOP (CFOP_FORNECEDOR, CFOP_ENTRADA) values (5405, 0)"));

    // Declared outside the block because the rows are copied into memory: they stay readable after
    // the connection that loaded them is gone.
    platform::db::MemoryTable vista;
    {
        Connection c(banco->Params());
        CarregarCorrespondenciasFiscais(c, vista);
    }
    // The view is expected to hold one row for each CST and each CSOSN, mapped or not, so the
    // count comes from the two source tables and not from a fixed number.
    const int cst = Scalar("select count(*) from TBCSTB").toInt();
    const int csosn = Scalar("select count(*) from TB_CSOSN").toInt();
    ASSERT_GT(cst, 0);
    ASSERT_GT(csosn, 0);
    EXPECT_EQ(vista.RecordCount(), cst + csosn);
    // Locate also moves to the row it finds, and the Value calls that follow read from there.
    ASSERT_TRUE(vista.Locate({"CST"}, {"70"}));
    EXPECT_EQ(vista.Value("SIMPLES_NACIONAL").toString(), "N");
    EXPECT_EQ(vista.Value("CST_ENTRADA").toString(), "90");
    ASSERT_TRUE(vista.Locate({"CST"}, {"101"}));
    EXPECT_EQ(vista.Value("SIMPLES_NACIONAL").toString(), "S");

    QVector<TCorrespondenciaCST> linhas;
    for (int i = 0; i < vista.RecordCount(); ++i) {
        vista.MoveTo(i);
        // The entry codes start empty whatever the view showed, so the old 90 of code 70 is
        // dropped here. 101 alone gets new values.
        TCorrespondenciaCST l{vista.Value("CST").toString(), {}, {}};
        if (l.Original == "101")
            l = {"101", "00", "900"};
        linhas << l;
    }
    ASSERT_TRUE(GravarCorrespondenciasCST(banco->Params(), linhas));
    EXPECT_EQ(Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN").toInt(), cst + csosn);
    EXPECT_EQ(Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN where CST_CSOSN = '70' and "
                     "CST = '' and CSOSN = ''")
                  .toInt(),
              1)
        << "the previous mapping is replaced by the empty row shown";
    EXPECT_EQ(
        Scalar("select CSOSN from TB_CONFIG_CORR_CSTCSOSN where CST_CSOSN = '101'").toString(),
        "900");

    // A failure before the commit leaves the table as it was and may be repeated.
    TGravacaoCorrespondenciaCST gravacao(banco->Params());
    // The repeated code "1" makes the second insert fail, after the delete and the first insert
    // have already run. The count below must still be the full one, so all three steps were
    // undone.
    EXPECT_ANY_THROW(gravacao.Gravar({{"1", "", ""}, {"1", "", ""}}));
    EXPECT_FALSE(gravacao.Indeterminada());
    EXPECT_EQ(Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN").toInt(), cst + csosn);
    // The same object is used again: an ordinary failure must not block it. The single row then
    // replaces the whole table, leaving a count of 1.
    EXPECT_NO_THROW(gravacao.Gravar({{"10", "10", ""}}));
    EXPECT_EQ(Scalar("select count(*) from TB_CONFIG_CORR_CSTCSOSN").toInt(), 1);
}

// Arms the relay just before the commit, so that the commit's answer is lost.
class GravacaoComRelay : public TGravacaoCorrespondenciaCST {
public:
    // The relay is kept by reference, so it has to outlive this object.
    GravacaoComRelay(const platform::db::ConnectionParams& b, testsupport::RelayTcp& r)
        : TGravacaoCorrespondenciaCST(b), relay(r) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // Arming it any earlier would cut the delete or the inserts, which is a plain failure
        // before the commit and not an unknown outcome.
        relay.Armar();
        t.Commit();
    }

private:
    testsupport::RelayTcp& relay;
};

TEST(CorrespondenciaServidorTest, ALostCommitRefusesFurtherSaves) {
    // The cut needs a real TCP connection to the server, so the test is skipped where none is
    // available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    testsupport::BancoTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams viaRelay = banco.Params();
    // Just the save goes through the relay; the test's own parameters keep the direct port.
    viaRelay.port = relay.Porta();

    GravacaoComRelay gravacao(viaRelay, relay);
    try {
        // The server may or may not have stored the row, so the test checks the message and the
        // flag and makes no claim about the table.
        gravacao.Gravar({{"00", "00", ""}});
        ADD_FAILURE() << "a lost commit is never success";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(platform::db::ErrorText(e), m::kNaoConfirmou);
    }
    // Confirms that the link was really cut, so the error above can't have come from some other
    // failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(gravacao.Indeterminada());
    try {
        // The second call is refused by the flag before a connection is opened, hence the
        // different message.
        gravacao.Gravar({{"00", "00", ""}});
        ADD_FAILURE() << "no second try until checked";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(platform::db::ErrorText(e), m::kConfiraAntesDeRepetir);
    }
}

}  // namespace
}  // namespace tax
