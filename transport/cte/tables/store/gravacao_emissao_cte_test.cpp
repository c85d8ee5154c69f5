/*
 * Runs the CT-e writers against a Firebird test database and reads the rows back, so each case
 * checks both the refusal text and what was really stored. Cases go from numbering and deletion
 * through the three send updates and the import to the two writers that keep the row locked while
 * a callback runs. The fixtures build on each other: an empty table, then row 1 with key and
 * signed XML, then the same row with a refusal recorded. A process-wide hook that runs just before
 * a commit serves to start a competing writer or to cut the connection, and must be cleared before
 * the locals it captures go away.
 */
#include "transport/cte/tables/store/gravacao_emissao_cte.h"

#include "transport/cte/library/core/fx_cte.h"
#include "transport/cte/tables/store/edicao_cte.h"
#include "transport/cte/tables/store/escrita_cte.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::LockConflictError;
using teste::BancoCTeTeste;
using teste::Erro;

// This key and the next differ only in their last two digits, so a guard that compared less than
// the whole key would take one for the other and fail the tests.
const QString kChave = QStringLiteral("35270112345678000195570010000000011000000017");
const QString kOutraChave = QStringLiteral("35270112345678000195570010000000011000000025");
// The accented word makes the UTF-8 bytes differ from a Latin-1 encoding of the same text, so the
// comparisons with toUtf8() also prove how the XML was encoded when stored.
const QString kXMLAssinado =
    QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CTe><infCte Id=\"CTe%1\">"
        "<xObs>Transporte de açúcar</xObs></infCte><Signature/></CTe>")
        .arg(kChave);
// Wraps the signed text instead of replacing it. The two stay different, so a test can tell
// whether a row still holds the signed XML or already the authorised one.
const QString kXMLAutorizado = QStringLiteral("<cteProc>") + kXMLAssinado +
                               QStringLiteral(
                                   "<protCTe><nProt>135270000000001</nProt></protCTe>"
                                   "</cteProc>");

// Builds an authority's answer. Only the code is required: the protocol defaults to empty, as in a
// rejection, and the description to the authorised wording. The receipt time is fixed because the
// authorisation test compares AUT_DTHORA with exactly this value.
TRetornoEmissaoCTe Retorno(int codigo, const QString& protocolo = {},
                           const QString& motivo = QStringLiteral("Autorizado o uso do CT-e")) {
    TRetornoEmissaoCTe r;
    r.Codigo = codigo;
    r.Protocolo = protocolo;
    r.Motivo = motivo;
    r.DataRecebimento = QDateTime(QDate(2027, 1, 1), QTime(10, 5, 7));
    return r;
}

// Another workstation's transaction: read committed, no wait.
struct OutraEstacao {
    // The transaction is opened here, so a lock taken by a later statement is held until the
    // object is destroyed. Tests control how long the other workstation holds a row by the scope
    // of this object.
    explicit OutraEstacao(const platform::db::ConnectionParams& p) : conexao(p) {
        conexao.StartTransaction(platform::db::WriteTransaction::Options({}));
    }
    // Rolls back what the other workstation did, which frees its locks and leaves no change
    // behind. The check covers a test that has already ended the transaction itself.
    ~OutraEstacao() {
        if (conexao.InTransaction())
            conexao.Rollback();
    }
    // A connection of its own is essential: a transaction does not conflict with its own locks, so
    // sharing the writer's connection would hide the conflict under test.
    Connection conexao;
};

// Base of the database tests. GoogleTest builds a new fixture object for each test, so every test
// has its own banco member and relies on no row left by another.
class GravacaoEmissaoCTeTest : public ::testing::Test {
protected:
    BancoCTeTeste banco;
};

// The next number is the highest one stored for the series plus one. The test creates 1 to 7,
// deletes 7 and creates again, then changes the series, and last checks the defaults of a new row.
TEST_F(GravacaoEmissaoCTeTest, NumbersTheCompanysSeriesFromTheHighestStoredNumber) {
    const QDateTime emissao(QDate(2027, 1, 1), QTime(9, 30));
    const TIdentificacaoCTe primeiro = CriarCTe(QStringLiteral("MARIA"), emissao);
    EXPECT_EQ(primeiro.Numero, 1) << "an empty series starts at 1";
    EXPECT_EQ(primeiro.Serie, 1);
    // Leaves seven rows, so that the deletion below removes the highest number and not one in the
    // middle of the series.
    for (int n = 2; n <= 7; ++n)
        EXPECT_EQ(CriarCTe(QStringLiteral("MARIA"), emissao).Numero, n);
    // The company's counter follows the numbering, although the deletion that follows shows that
    // it does not decide it.
    EXPECT_EQ(banco.Valor("select EMP_CTEULTNUMERO from TBEMPRESA").toInt(), 7);
    // After this the highest stored number is 6 while the counter was left at 7. Numbering from
    // the table gives 7 again; numbering from the counter would give 8.
    ExcluirCTe(7, 1);
    EXPECT_EQ(CriarCTe(QStringLiteral("JOSE"), emissao).Numero, 7)
        << "the table, not the company's counter, gives the next number";
    // Another series counts on its own.
    banco.Exec("update TBEMPRESA set EMP_CTESERIE = 2");
    // Number 1 exists in series 1 too, so number and series together identify a CT-e.
    EXPECT_EQ(CriarCTe(QStringLiteral("JOSE"), emissao).Numero, 1);

    // The new row as the editor finds it.
    const auto col = [&](const char* c) { return banco.Coluna(7, 1, QString::fromLatin1(c)); };
    // Row 7 of series 1 is the one created again after the deletion, which is why the issuer
    // expected below is JOSE and not MARIA.
    EXPECT_EQ(col("ID_STATUS").toString(), "A");
    EXPECT_EQ(col("FUNCIO_EMISSOR_CTE").toString(), "JOSE");
    EXPECT_EQ(col("RNTRC").toString(), "12345678");
    EXPECT_EQ(col("DT_HORA_EMISSAO").toDateTime(), emissao);
    EXPECT_EQ(col("ID_CFOP").toInt(), 5353);
    // All four city columns start with the code found for the company's own city, and the matching
    // state columns with its state.
    for (const char* c : {"ID_IBGE_CIDADE_EMISSAO", "ID_IBGE_CIDADE_INICIO_PRESTACAO",
                          "ID_IBGE_CIDADE_TERMINO_PRESTACA", "ID_IBGE_MUN_ORIGEM_CALC_FRETE"})
        EXPECT_EQ(col(c).toInt(), 3550308) << c;
    for (const char* c : {"ID_UF_EMISSAO", "ID_UF_INICIO_PRESTACAO", "ID_UF_TERMINO_PRESTACAO",
                          "ID_UF_MUN_ORIGEM_CALC_FRETE"})
        EXPECT_EQ(col(c).toString(), "SP") << c;
    // The destination of the freight calculation is not known from the company, so it stays null
    // instead of repeating the origin.
    EXPECT_TRUE(col("ID_IBGE_MUN_DESTINO_CALC_FRETE").isNull());
    for (const char* c : {"ID_REMETENTE_TIPO", "ID_EXPEDIDOR_TIPO", "ID_RECEBEDOR_TIPO",
                          "ID_DESTINATARIO_TIPO", "ID_GLOBALIZADO"})
        EXPECT_EQ(col(c).toInt(), 1) << c;
    for (const char* c : {"ID_MODELO", "ID_MODAL", "ID_TOMADOR_TIPO", "ID_FINALIDADE_EMISSAO",
                          "ID_SITUACAO_TRIBUTARIA"})
        EXPECT_EQ(col(c).toInt(), 0) << c;
    EXPECT_EQ(col("RECEBEDOR_RETIRA").toString(), "N");
    EXPECT_EQ(col("ENTREGA_DESTINATARIO_OUTRO").toString(), "N");
    EXPECT_EQ(col("ENTREGA_OUTRO_TIPO_JURIDICA").toString(), "N");
    // A new row has no key at all, the condition that both storing a key and deleting the row
    // depend on.
    EXPECT_TRUE(col("AUT_CHAVE").isNull());
}

// Each step breaks one company parameter and repairs the one before it, so that the creation gets
// as far as the check being tested. A refusal at any step must leave TB_CTE empty.
TEST_F(GravacaoEmissaoCTeTest, RefusesToNumberWithoutTheCompanysRntrcOrCity) {
    const QDateTime agora = QDateTime::currentDateTime();
    // Only spaces count as missing: the value is neither null nor empty, yet the creation is
    // refused.
    banco.Exec("update TBEMPRESA set EMP_RNTRC = '   '");
    EXPECT_EQ(Erro<ERecusa>([&] { CriarCTe("MARIA", agora); }),
              "Número do RNTRC não parametrizado, favor verificar os parâmetros da Empresa: o "
              "RNTRC fica no grupo \"CT-e\" da aba \"Configurações DF-e\" do cadastro da "
              "Empresa.");
    // The RNTRC is restored here, otherwise its message would come up again in place of the
    // city's.
    banco.Exec("update TBEMPRESA set EMP_RNTRC = '12345678', EMP_CIDADE = 'Cidade Nenhuma'");
    EXPECT_EQ(Erro<ERecusa>([&] { CriarCTe("MARIA", agora); }),
              "Erro, verifique a Cidade nos parâmetros da Empresa.");
    // The city name now exists but belongs to another state, so a lookup by name alone would
    // wrongly succeed.
    banco.Exec("update TBEMPRESA set EMP_CIDADE = 'São Paulo', EMP_UF = 'RJ'");
    EXPECT_EQ(Erro<ERecusa>([&] { CriarCTe("MARIA", agora); }),
              "Erro, verifique a Cidade nos parâmetros da Empresa.")
        << "the city is looked up in the company's state";
    banco.Exec("delete from TBEMPRESA");
    EXPECT_EQ(Erro<ERecusa>([&] { CriarCTe("MARIA", agora); }),
              "Erro com os parâmetros da Empresa.");
    // Checked once at the end for the four refusals together: none of them left a half-made CT-e.
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 0);
}

// Two workstations creating at once: the second finds the company row locked and is refused
// at once instead of taking the same number.
TEST_F(GravacaoEmissaoCTeTest, ASecondCreationWhileTheCompanyRowIsLockedIsRefusedAtOnce) {
    {
        // The inner block sets how long the lock lasts. At its closing brace the destructor rolls
        // back, and only then can the last creation of the test get number 1.
        OutraEstacao outra(banco.Params());
        outra.conexao.ExecScalar(
            "select EMP_IDEMPRESA from TBEMPRESA where EMP_IDEMPRESA = 1 with lock");
        // The conflict is provoked twice: once to check the exception type that callers can catch,
        // once to check the text shown to the user.
        EXPECT_THROW(CriarCTe("MARIA", QDateTime::currentDateTime()), LockConflictError);
        EXPECT_EQ(Erro<DbError>([] { CriarCTe("MARIA", QDateTime::currentDateTime()); }),
                  escrita_cte::kCTeNumeradoEmOutraEstacao);
    }
    EXPECT_EQ(CriarCTe("MARIA", QDateTime::currentDateTime()).Numero, 1);
}

// Two workstations numbering at once, each on its own connection: every time the second starts
// while the first has not committed, it is refused in the system's words and numbers nothing;
// the first's number is kept and the second, tried again, takes the next one.
TEST_F(GravacaoEmissaoCTeTest, TwoWorkstationsNumberingAtOnceAreRefusedInTheSystemsWords) {
    const QDateTime agora = QDateTime::currentDateTime();
    int recusas = 0;
    QStringList outras;
    // True while the inner creation runs. If that creation were not refused it would reach the
    // same hook before its own commit, and without this flag it would start yet another one.
    bool dentro = false;
    // The hook runs inside the outer creation, after its work and before its commit, so the
    // company row is still locked at that moment. This makes the collision certain in every round,
    // without threads or timing.
    escrita_cte::DefinirAntesDeConfirmarCTe([&] {
        if (dentro)
            return;
        dentro = true;
        const QString erro = Erro<DbError>([&] { CriarCTe("JOSE", agora); });
        // Only the exact message counts as a refusal. Any other text, including an empty one, is
        // kept so that a failed test shows what came instead.
        if (erro == escrita_cte::kCTeNumeradoEmOutraEstacao)
            ++recusas;
        else
            outras << erro;
        dentro = false;
    });
    constexpr int kRodadas = 20;
    // The numbers run from 1 to 20 without a gap, which shows that the refused inner creation
    // neither used a number nor disturbed the outer one.
    for (int i = 1; i <= kRodadas; ++i)
        EXPECT_EQ(CriarCTe("MARIA", agora).Numero, i);
    // The hook captures locals of this test by reference, so it must be cleared before they go out
    // of scope. Clearing it here also lets the last creation run without a rival.
    escrita_cte::DefinirAntesDeConfirmarCTe({});
    EXPECT_EQ(recusas, kRodadas);
    EXPECT_TRUE(outras.isEmpty()) << outras.join(QLatin1Char('|')).toStdString();
    // With 20 rows stored the refused workstation gets 21 on its next try.
    EXPECT_EQ(CriarCTe("JOSE", agora).Numero, kRodadas + 1);
}

// Deletion needs status A and no key. The first half checks that the child rows go too, the second
// that a key, another status and a missing row are refused with one and the same text.
TEST_F(GravacaoEmissaoCTeTest, DeletesOnlyAnOpenCTeWithoutKeyAndItsChildren) {
    banco.InserirCTe(1, 1);
    banco.Exec("insert into TB_CTE_NFE (ID_CTE, ID_CTE_SERIE, NFE_CHAVE) values (1, 1, ?)",
               {kOutraChave});
    banco.Exec(
        "insert into TB_CTE_COMPONENTES (ID_CTE, ID_CTE_SERIE, NOME, VALOR) values "
        "(1, 1, 'FRETE', 10)");
    ExcluirCTe(1, 1);
    EXPECT_TRUE(banco.Coluna(1, 1, "ID_CTE").isNull());
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_NFE").toInt(), 0);
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE_COMPONENTES").toInt(), 0);

    const QString recusa =
        QStringLiteral("Só é possível excluir um CT-e em aberto e sem chave gravada.");
    banco.InserirCTe(2, 1);
    // Row 2 stays open and only has a key, while row 3 has no key and only another status. Each
    // therefore fails on one condition alone.
    banco.Exec("update TB_CTE set AUT_CHAVE = ? where ID_CTE = 2", {kChave});
    banco.InserirCTe(3, 1);
    banco.Exec("update TB_CTE set ID_STATUS = 'E' where ID_CTE = 3");
    EXPECT_EQ(Erro<ERecusa>([] { ExcluirCTe(2, 1); }), recusa) << "a stored key";
    EXPECT_EQ(Erro<ERecusa>([] { ExcluirCTe(3, 1); }), recusa) << "authorised";
    EXPECT_EQ(Erro<ERecusa>([] { ExcluirCTe(9, 1); }), recusa) << "missing";
    // Rows 2 and 3 survive their refused deletions; row 1 was deleted before.
    EXPECT_EQ(banco.Valor("select count(*) from TB_CTE").toInt(), 2);
}

// Storing a key is a one-time step: the update matches only an open row whose key is empty. A
// second key, a cancelled row and a missing row all give the same refusal.
TEST_F(GravacaoEmissaoCTeTest, StoresTheKeyOnceOnAnOpenRow) {
    banco.InserirCTe(1, 1);
    GravarChaveCTe(1, 1, kChave, kXMLAssinado);
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_CHAVE").toString(), kChave);
    EXPECT_EQ(banco.XMLGravado(1, 1), kXMLAssinado.toUtf8()) << "UTF-8 bytes";
    // Storing the key does not change the situation. The row stays open until an answer is
    // recorded.
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "A");

    const QString recusa = QStringLiteral(
        "O CT-e deixou de estar em aberto ou já tem uma chave gravada. Consulte a situação antes "
        "de enviar.");
    // Both key and XML differ from the stored ones, so the two checks that follow would reveal an
    // overwrite of either column.
    EXPECT_EQ(Erro<ERecusa>([] { GravarChaveCTe(1, 1, kOutraChave, QStringLiteral("<outro/>")); }),
              recusa);
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_CHAVE").toString(), kChave);
    EXPECT_EQ(banco.XMLGravado(1, 1), kXMLAssinado.toUtf8());
    banco.InserirCTe(2, 1);
    banco.Exec("update TB_CTE set ID_STATUS = 'C' where ID_CTE = 2");
    EXPECT_EQ(Erro<ERecusa>([] { GravarChaveCTe(2, 1, kChave, kXMLAssinado); }), recusa);
    EXPECT_EQ(Erro<ERecusa>([] { GravarChaveCTe(5, 1, kChave, kXMLAssinado); }), recusa);
}

// The authorisation is accepted when the row's key is the one authorised or is still empty, and
// its status is A or E. A failed guard is reported as a CT-e that was not found, even though the
// row exists.
TEST_F(GravacaoEmissaoCTeTest, RecordsTheAuthorisationOfTheStoredKeyOnly) {
    const QString naoLocalizado = QStringLiteral("O CT-e não foi localizado pelo número e série.");
    banco.InserirCTe(1, 1);
    GravarChaveCTe(1, 1, kChave, kXMLAssinado);
    EXPECT_EQ(Erro<ERecusa>([] {
                  GravarAutorizacaoCTe(1, 1, kOutraChave, Retorno(100, "135270000000001"),
                                       kXMLAutorizado);
              }),
              naoLocalizado)
        << "another key";
    GravarAutorizacaoCTe(1, 1, kChave, Retorno(100, "135270000000001"), kXMLAutorizado);
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "E");
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_PROTOCOLO").toString(), "135270000000001");
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_STCODIGO").toInt(), 100);
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_STDESCRICAO").toString(), "Autorizado o uso do CT-e");
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_DTHORA").toDateTime(),
              QDateTime(QDate(2027, 1, 1), QTime(10, 5, 7)));
    EXPECT_EQ(banco.XMLGravado(1, 1), kXMLAutorizado.toUtf8());
    // Recorded again (an authorised row of that key) it goes through; a cancelled row does not.
    GravarAutorizacaoCTe(1, 1, kChave, Retorno(100, "135270000000001"), kXMLAutorizado);
    banco.InserirCTe(2, 1);
    GravarAutorizacaoCTe(2, 1, kOutraChave, Retorno(100, "135270000000002"), kXMLAutorizado);
    EXPECT_EQ(banco.Coluna(2, 1, "AUT_CHAVE").toString(), kOutraChave)
        << "a row without key takes the authorised one";
    banco.Exec("update TB_CTE set ID_STATUS = 'C' where ID_CTE = 2");
    // The key matches and the code is 100, so the cancelled status is the only reason left for the
    // refusal.
    EXPECT_EQ(Erro<ERecusa>([] {
                  GravarAutorizacaoCTe(2, 1, kOutraChave, Retorno(100, "1"), kXMLAutorizado);
              }),
              naoLocalizado);
    EXPECT_EQ(banco.Coluna(2, 1, "ID_STATUS").toString(), "C");
}

// The situation a code gives, on an open row only: an authorised CT-e keeps its protocol.
TEST_F(GravacaoEmissaoCTeTest, RecordsASituationOnAnOpenRowAndLeavesAnAuthorisedOneAlone) {
    // One answer code and the status letter that the row must have afterwards.
    struct Caso {
        int codigo;
        const char* situacao;
    };
    // Codes 100 and 150 authorise, and 110, 301 and 302 deny. The others, among them 217, 539 and
    // 0, leave the row open so that it can still be corrected or sent.
    const Caso casos[] = {{100, "E"}, {150, "E"}, {110, "D"}, {301, "D"},
                          {302, "D"}, {217, "A"}, {539, "A"}, {0, "A"}};
    int numero = 0;
    for (const Caso& c : casos) {
        ++numero;
        banco.InserirCTe(numero, 1);
        GravarChaveCTe(numero, 1, kChave, kXMLAssinado);
        // The protocol is passed empty and no XML is given, so the signed XML and the key must
        // survive this update whatever the code is.
        GravarSituacaoCTe(numero, 1, Retorno(c.codigo, "", "Motivo do retorno"));
        EXPECT_EQ(banco.Coluna(numero, 1, "ID_STATUS").toString(), c.situacao) << c.codigo;
        EXPECT_EQ(banco.Coluna(numero, 1, "AUT_STCODIGO").toInt(), c.codigo);
        EXPECT_EQ(banco.Coluna(numero, 1, "AUT_STDESCRICAO").toString(), "Motivo do retorno");
        EXPECT_EQ(banco.Coluna(numero, 1, "AUT_CHAVE").toString(), kChave) << "the key stays";
        EXPECT_EQ(banco.XMLGravado(numero, 1), kXMLAssinado.toUtf8());
    }
    // Number 20 lies beyond the eight rows made by the loop.
    banco.InserirCTe(20, 1);
    GravarAutorizacaoCTe(20, 1, kChave, Retorno(100, "135270000000001"), kXMLAutorizado);
    // If this late rejection got through, it would replace code 100 and the protocol of an
    // authorised CT-e. The checks below show that nothing of it was written.
    EXPECT_EQ(Erro<ERecusa>([] { GravarSituacaoCTe(20, 1, Retorno(539, "", "Rejeicao")); }),
              "O CT-e não foi localizado pelo número e série.");
    EXPECT_EQ(banco.Coluna(20, 1, "ID_STATUS").toString(), "E");
    EXPECT_EQ(banco.Coluna(20, 1, "AUT_PROTOCOLO").toString(), "135270000000001");
    EXPECT_EQ(banco.Coluna(20, 1, "AUT_STCODIGO").toInt(), 100);
}

// Compares the status table with the component's own test for every code from 0 to 999, so that
// the two lists cannot drift apart. It needs no database and therefore stays outside the fixture.
TEST(SituacaoPorCodigoCTeTest, AuthorisesExactlyWhatTheComponentConfirms) {
    for (int codigo = 0; codigo < 1000; ++codigo)
        EXPECT_EQ(SituacaoPorCodigoCTe(codigo) == "E", cte::TFxCTe::cStatConfirmado(codigo))
            << codigo;
}

// The byte string is split after \xFA because a hexadecimal escape takes in every hex digit that
// follows: written in one piece, the c and a of "car" would become part of the escape.
TEST_F(GravacaoEmissaoCTeTest, ImportsAnAuthorisedFileWithItsOwnBytes) {
    // Latin-1 bytes and a byte-order mark: stored as they came, not re-encoded.
    const QByteArray arquivo = QByteArray(
        "\xEF\xBB\xBF<cteProc>a\xE7\xFA"
        "car</cteProc>\r\n");
    banco.InserirCTe(1, 1);
    ImportarAutorizacaoCTe(1, 1, kChave, Retorno(100, "135270000000009"), arquivo);
    EXPECT_EQ(banco.XMLGravado(1, 1), arquivo);
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "E");
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_CHAVE").toString(), kChave);
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_PROTOCOLO").toString(), "135270000000009");

    const QString recusa = QStringLiteral(
        "O estado ou a chave do XML não corresponde ao CT-e selecionado. Consulte a situação.");
    // Row 1 now has another key, so an import under this one is refused. The short content "x"
    // would show up in the later comparison of bytes if it had been stored.
    EXPECT_EQ(
        Erro<ERecusa>([&] { ImportarAutorizacaoCTe(1, 1, kOutraChave, Retorno(100, "1"), "x"); }),
        recusa);
    banco.InserirCTe(2, 1);
    banco.Exec("update TB_CTE set ID_STATUS = 'C' where ID_CTE = 2");
    // Row 2 has no key to conflict with, so here the cancelled status alone causes the refusal.
    EXPECT_EQ(Erro<ERecusa>([&] { ImportarAutorizacaoCTe(2, 1, kChave, Retorno(100, "1"), "x"); }),
              recusa);
    EXPECT_EQ(banco.XMLGravado(1, 1), arquivo);
    EXPECT_TRUE(banco.Coluna(2, 1, "AUT_CHAVE").isNull());
}

// Starts each test with row 1 open, holding kChave and the signed XML and no protocol, the state a
// re-send demands.
class ReenvioCTeTest : public GravacaoEmissaoCTeTest {
protected:
    void SetUp() override {
        banco.InserirCTe(1, 1);
        GravarChaveCTe(1, 1, kChave, kXMLAssinado);
    }
    // The protocol can be chosen, so that a test can return one the database will not accept.
    TResultadoTransmissaoCTe Autorizado(const QString& protocolo = "135270000000001") {
        return {kXMLAutorizado, Retorno(100, protocolo)};
    }
};

// The row stays locked while the callback talks to the authority: another workstation cannot
// change it; an authorisation with protocol and XML is committed with the lock.
TEST_F(ReenvioCTeTest, HoldsTheLockAcrossTheTransmissionAndRecordsTheAuthorisation) {
    bool recusouOutra = false;
    ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado, [&] {
        // Opened inside the callback, that is, while the re-send holds the row, and destroyed when
        // the callback returns, before the authorisation is written.
        OutraEstacao outra(banco.Params());
        try {
            outra.conexao.ExecSQL("update TB_CTE set AUT_CHAVE = null where ID_CTE = 1");
        } catch (const LockConflictError&) {
            // Only a lock conflict sets the flag; another error would leave the callback and fail
            // the test. Without the lock the update would run through and the flag would stay
            // false.
            recusouOutra = true;
        }
        return Autorizado();
    });
    EXPECT_TRUE(recusouOutra);
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "E");
    EXPECT_EQ(banco.Coluna(1, 1, "AUT_PROTOCOLO").toString(), "135270000000001");
    EXPECT_EQ(banco.XMLGravado(1, 1), kXMLAutorizado.toUtf8());
}

// Number, series, key, XML, status and the absence of a protocol are all compared under the lock
// before anything is sent. Each call breaks one of them, and the flag proves that the callback
// never ran.
TEST_F(ReenvioCTeTest, RefusesAChangedRowBeforeTransmitting) {
    const QString mudaram =
        QStringLiteral("Os dados do CT-e mudaram. Atualize a lista e consulte novamente.");
    bool transmitiu = false;
    const auto transmitir = [&] {
        transmitiu = true;
        return Autorizado();
    };
    EXPECT_EQ(
        Erro<ERecusa>([&] { ReenviarCTeBloqueado(1, 1, kOutraChave, kXMLAssinado, transmitir); }),
        mudaram);
    // One added space is enough for a refusal, so the XML is compared as text and not by its
    // meaning.
    EXPECT_EQ(
        Erro<ERecusa>([&] { ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado + " ", transmitir); }),
        mudaram)
        << "the stored XML must be the same text";
    EXPECT_EQ(Erro<ERecusa>([&] { ReenviarCTeBloqueado(2, 1, kChave, kXMLAssinado, transmitir); }),
              mudaram);
    banco.Exec("update TB_CTE set AUT_PROTOCOLO = '135270000000001' where ID_CTE = 1");
    EXPECT_EQ(Erro<ERecusa>([&] { ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado, transmitir); }),
              mudaram);
    // Removes the protocol set for the previous call, so that status D is the only thing wrong
    // with the row.
    banco.Exec("update TB_CTE set AUT_PROTOCOLO = null, ID_STATUS = 'D' where ID_CTE = 1");
    EXPECT_EQ(Erro<ERecusa>([&] { ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado, transmitir); }),
              mudaram);
    EXPECT_FALSE(transmitiu);
}

TEST_F(ReenvioCTeTest, AnAnswerWithoutAuthorisationChangesNothing) {
    const QString naoConfirmou =
        QStringLiteral("O reenvio não confirmou a autorização. Consulte a situação do CT-e.");
    // A re-send is recorded only with code 100, a protocol and an XML, and text made of spaces
    // counts as empty. Code 150 is not accepted here, although GravarSituacaoCTe turns it into
    // status E.
    const TResultadoTransmissaoCTe respostas[] = {{kXMLAutorizado, Retorno(150, "135270000000001")},
                                                  {kXMLAutorizado, Retorno(100, "   ")},
                                                  {"  ", Retorno(100, "135270000000001")},
                                                  {kXMLAutorizado, Retorno(539, "")}};
    // All four answers use the same row. That works only because each failure leaves it as it was,
    // so the next call passes the row checks again.
    for (const TResultadoTransmissaoCTe& r : respostas) {
        EXPECT_EQ(Erro<DbError>(
                      [&] { ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado, [&] { return r; }); }),
                  naoConfirmou)
            << r.Retorno.Codigo;
        EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "A");
        EXPECT_EQ(banco.XMLGravado(1, 1), kXMLAssinado.toUtf8());
    }
    // The callback's own failure goes on as it is.
    EXPECT_EQ(Erro<DbError>([&] {
                  // The callback's message must arrive without the text about an unconfirmed
                  // re-send and without the advice about a protocol, as no protocol was received.
                  ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado,
                                       []() -> TResultadoTransmissaoCTe {
                                           throw DbError("A situação do CT-e mudou.");
                                       });
              }),
              "A situação do CT-e mudou.");
}

// Once the authority gave a protocol, any failure names it with the key.
TEST_F(ReenvioCTeTest, AFailureAfterTheProtocolNamesProtocolAndKey) {
    // A protocol longer than the column: the update fails after the authorisation came back.
    const QString longo = QStringLiteral("1352700000000012345678901");
    const QString erro = Erro<DbError>([&] {
        ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado, [&] { return Autorizado(longo); });
    });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Confira o protocolo %1 e consulte a chave %2 antes "
                                               "de tentar novamente. ")
                                    .arg(longo, kChave)))
        << erro.toStdString();
    EXPECT_GT(erro.size(), 130) << "the failure's own text follows";
    // The authorisation was undone as a whole, so the row remains open and the message is the
    // user's only trace of the protocol.
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "A");
}

// Adds a recorded refusal to the re-send's starting state. Without a refusal code the discard is
// not allowed.
class DescarteChaveCTeTest : public ReenvioCTeTest {
protected:
    void SetUp() override {
        // Must come first: the situation can only be recorded on the row that the base fixture
        // inserts.
        ReenvioCTeTest::SetUp();
        // The send was refused: the refusal is recorded, the row stays open with its key.
        GravarSituacaoCTe(1, 1, Retorno(539, "", "Rejeicao: Duplicidade de CT-e"));
    }
    // Makes a callback that gives a fixed answer to the situation query. It captures by value
    // because it is called after this function has returned.
    static TConsultaSituacaoCTe Responde(int codigo, const QString& chave, int eventos = 0) {
        return [=] {
            TSituacaoConsultadaCTe s;
            s.Codigo = codigo;
            s.Motivo = QStringLiteral("Rejeicao: CT-e nao consta na base de dados da SEFAZ");
            s.Chave = chave;
            s.Eventos = eventos;
            return s;
        };
    }
};

// The discard has two effects that belong together: the row loses its key and answer, and one
// event keeps what was taken away. Both are checked, and then what the CT-e allows afterwards.
TEST_F(DescarteChaveCTeTest, EmptiesTheKeyAndRecordsTheQueryWithTheOldXML) {
    DescartarChaveCTeBloqueado(1, 1, kChave, kXMLAssinado, Responde(217, kChave));
    for (const char* c :
         {"AUT_CHAVE", "AUT_XML", "AUT_PROTOCOLO", "AUT_DTHORA", "AUT_STCODIGO", "AUT_STDESCRICAO"})
        EXPECT_TRUE(banco.Coluna(1, 1, c).isNull()) << c;
    EXPECT_EQ(banco.Coluna(1, 1, "ID_STATUS").toString(), "A");
    // Reads the event through a separate connection, which sees it only if the discard has
    // committed.
    platform::db::Connection c(banco.Params());
    platform::db::Query q(c);
    q.Open(
        "select ID_EVENTO, TIPO, DESCRICAO, STATUS, MOTIVO, OBSERVACAO, XML, DTHR_EVENTO "
        "from TB_CTE_EVENTO where ID_CTE = 1 and ID_CTE_SERIE = 1");
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName("ID_EVENTO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("TIPO").AsString(), "CONS");
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "Consulta Situação");
    EXPECT_EQ(q.FieldByName("STATUS").AsInteger(), 217);
    EXPECT_EQ(q.FieldByName("MOTIVO").AsString(),
              "Rejeicao: CT-e nao consta na base de dados da SEFAZ");
    EXPECT_EQ(q.FieldByName("OBSERVACAO").AsString(), "Chave descartada: " + kChave);
    // The event keeps the old signed XML byte for byte, the only copy left once AUT_XML has been
    // emptied.
    EXPECT_EQ(q.FieldByName("XML").AsBytes(), kXMLAssinado.toUtf8());
    EXPECT_TRUE(q.FieldByName("DTHR_EVENTO").AsDateTime().isValid());
    q.Next();
    // A single discard writes a single event.
    EXPECT_TRUE(q.Eof());
    q.Close();

    // The old key is gone for good: its XML cannot be re-sent; the CT-e can be corrected and
    // deleted.
    EXPECT_EQ(Erro<ERecusa>([&] {
                  ReenviarCTeBloqueado(1, 1, kChave, kXMLAssinado, [&] { return Autorizado(); });
              }),
              "Os dados do CT-e mudaram. Atualize a lista e consulte novamente.");
    {
        // The editor lives in its own block so that it is gone before the row is read and deleted.
        // The saved edit shows that a row without key can be changed again.
        TEdicaoCTeFireDAC edicao(1, 1);
        edicao.ObterDados(TGrupoEdicaoCTe::geCabecalho).SetValue(0, "OBS_GERAL", "CORRIGIDO");
        edicao.Gravar({}, {});
    }
    EXPECT_EQ(banco.Coluna(1, 1, "OBS_GERAL").toString(), "CORRIGIDO");
    ExcluirCTe(1, 1);
    EXPECT_EQ(banco.Eventos(1, 1), 0) << "the history goes with the CT-e";
}

// Covers both gates of the discard: the stored row is checked before the query, and the answer
// after it. Whichever one refuses, key, XML, protocol and code must stay and no event may be
// written.
TEST_F(DescarteChaveCTeTest, KeepsEverythingWhenTheRefusalOrTheQueryDoesNotHold) {
    const QString mudou =
        QStringLiteral("A situação do CT-e mudou. Consulte novamente para atualizar a lista.");
    const QString mudaram =
        QStringLiteral("Os dados do CT-e mudaram. Atualize a lista e consulte novamente.");
    struct Caso {
        const char* nome;
        QString preparo;  // SQL run on row 1 first
        QString xml;
        TConsultaSituacaoCTe consulta;
        QString erro;
        // Tells which gate is expected to refuse: true when the row passes and the answer is
        // turned down, false when the row itself stops the discard before the query.
        bool consulta_roda;
    };
    // The first four cases have a good row and an answer that is not a plain 217 for the same key
    // without events. The last three would get a good answer, but the row or the XML given does
    // not fit.
    const Caso casos[] = {
        {"authorised at the authority", {}, kXMLAssinado, Responde(100, kChave), mudou, true},
        {"authorised late", {}, kXMLAssinado, Responde(150, kChave), mudou, true},
        {"an event came back", {}, kXMLAssinado, Responde(217, kChave, 1), mudou, true},
        {"another key answered", {}, kXMLAssinado, Responde(217, kOutraChave), mudou, true},
        {"a changed XML", {}, kXMLAssinado + "x", Responde(217, kChave), mudaram, false},
        {"a stored protocol", "update TB_CTE set AUT_PROTOCOLO = '1' where ID_CTE = 1",
         kXMLAssinado, Responde(217, kChave), mudaram, false},
        {"no refusal recorded (a time-out)",
         "update TB_CTE set AUT_STCODIGO = null where ID_CTE = 1", kXMLAssinado,
         Responde(217, kChave), "Só é possível descartar a chave de um CT-e rejeitado pela SEFAZ.",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Undoes the preparation of the case before. Otherwise the stored protocol '1' would still
        // be there in the time-out case and bring up the message about changed data instead.
        banco.Exec("update TB_CTE set AUT_PROTOCOLO = null, AUT_STCODIGO = 539 where ID_CTE = 1");
        if (!c.preparo.isEmpty())
            banco.Exec(c.preparo);
        // Taken after the preparation, because the cases begin with different values; the
        // comparison is with the state just before the call.
        const QVariant protocolo = banco.Coluna(1, 1, "AUT_PROTOCOLO");
        const QVariant codigo = banco.Coluna(1, 1, "AUT_STCODIGO");
        bool consultou = false;
        const QString erro = Erro<ERecusa>([&] {
            // Wraps the case's answer only to note that the query was really run.
            DescartarChaveCTeBloqueado(1, 1, kChave, c.xml, [&] {
                consultou = true;
                return c.consulta();
            });
        });
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(consultou, c.consulta_roda);
        EXPECT_EQ(banco.Coluna(1, 1, "AUT_CHAVE").toString(), kChave);
        EXPECT_EQ(banco.XMLGravado(1, 1), kXMLAssinado.toUtf8());
        EXPECT_EQ(banco.Coluna(1, 1, "AUT_PROTOCOLO"), protocolo);
        EXPECT_EQ(banco.Coluna(1, 1, "AUT_STCODIGO"), codigo);
        EXPECT_EQ(banco.Eventos(1, 1), 0);
    }
}

// A lost commit answer: every writer reports it in its own words, never as success.
TEST(GravacaoEmissaoCTeServidorTest, ALostCommitAnswerGivesEachWritersOwnMessage) {
    // The cut needs a real network link to a server, so the test is skipped where none is
    // available.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoCTeTeste banco(testsupport::BancoTeste::Modo::Servidor);
    EXPECT_TRUE(banco.Banco().GravacaoForcada());
    // Each writer that needs an existing CT-e gets its own row from 10 to 16. A commit whose
    // answer was lost may still have taken effect, so a shared row could spoil the next case.
    for (int n = 10; n <= 16; ++n)
        banco.InserirCTe(n, 1);
    // Gives these rows the key and signed XML their writers check for, and the refusal code that
    // the discard of row 14 requires. Rows 10, 13 and 16 stay without key, as storing a key and
    // deleting demand.
    banco.Exec(
        "update TB_CTE set AUT_CHAVE = ?, AUT_XML = ?, AUT_STCODIGO = 539 where "
        "ID_CTE in (11, 12, 14, 15)",
        {kChave, kXMLAssinado.toUtf8()});
    struct Caso {
        const char* nome;
        std::function<void()> escrever;
        // Empty for the re-send, whose message starts with protocol and key and goes on with the
        // failure's own text; only that beginning is compared.
        QString mensagem;
    };
    const QString gravacao = QStringLiteral(
        "Não foi possível confirmar a gravação. Consulte a situação do CT-e antes de repetir a "
        "operação.");
    const Caso casos[] = {
        {"creation", [] { CriarCTe("MARIA", QDateTime::currentDateTime()); },
         "Não foi possível confirmar a criação. Confira a lista de CT-e antes de tentar "
         "novamente."},
        {"key", [] { GravarChaveCTe(10, 1, kChave, kXMLAssinado); }, gravacao},
        {"authorisation",
         [] { GravarAutorizacaoCTe(11, 1, kChave, Retorno(100, "1"), kXMLAutorizado); }, gravacao},
        {"situation", [] { GravarSituacaoCTe(12, 1, Retorno(539)); }, gravacao},
        {"import", [] { ImportarAutorizacaoCTe(13, 1, kChave, Retorno(100, "1"), "<cteProc/>"); },
         "Não foi possível confirmar a importação. Confira a situação do CT-e antes de tentar "
         "novamente."},
        {"discard",
         [] {
             DescartarChaveCTeBloqueado(14, 1, kChave, kXMLAssinado, [] {
                 TSituacaoConsultadaCTe s;
                 s.Codigo = 217;
                 s.Chave = kChave;
                 return s;
             });
         },
         "Não foi possível confirmar o descarte da chave. Consulte a situação do CT-e antes de "
         "repetir a operação."},
        {"re-send",
         [] {
             // The authority has already given a protocol when the commit answer is lost, so the
             // message must name it instead of using the general text about an unconfirmed write.
             ReenviarCTeBloqueado(15, 1, kChave, kXMLAssinado, [] {
                 return TResultadoTransmissaoCTe{kXMLAutorizado, Retorno(100, "135270000000077")};
             });
         },
         {}},
        {"deletion", [] { ExcluirCTe(16, 1); },
         "Não foi possível confirmar a exclusão. Atualize a lista de CT-e antes de tentar "
         "novamente."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new relay for every case, because the link of the previous one has been cut.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        // The writers open their connection by its definition name, so replacing the definition
        // leads them through the relay without any change to their code.
        testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, via);
        // The relay is armed only right before the commit. Armed earlier, it could cut the
        // connection or an update, and the test would see an ordinary failure instead of a lost
        // answer.
        escrita_cte::DefinirAntesDeConfirmarCTe([&relay] { relay.Armar(); });
        const QString erro = Erro<DbError>(c.escrever);
        // Cleared in every round, since the hook refers to the relay, which is destroyed at the
        // end of the loop body.
        escrita_cte::DefinirAntesDeConfirmarCTe({});
        // Shows that the cut really happened, so the error compared below cannot come from some
        // other failure on an intact link.
        EXPECT_TRUE(relay.Cortou());
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(erro.startsWith("Confira o protocolo 135270000000077 e consulte a chave " +
                                        kChave + " antes de tentar novamente. "))
                << erro.toStdString();
        else
            EXPECT_EQ(erro, c.mensagem);
    }
}

}  // namespace
}  // namespace transport
