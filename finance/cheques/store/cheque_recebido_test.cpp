// Received cheques on a real database: the save's checks with their texts, a new cheque with
// its key, a cheque registered twice, an edit that keeps the issuer and the service order's
// origin, a cheque settled meanwhile neither saved nor deleted, the calculated amounts, notes the
// database cannot hold, and a commit whose answer is lost through a TCP relay.
#include "finance/cheques/store/cheque_recebido.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <functional>

namespace finance {
namespace {

using platform::base::Currency;

// Dereferences the parse result without a check, so it takes literals known to be valid amounts.
Currency M(const char* v) {
    return *Currency::Parse(QString::fromLatin1(v));
}

// A draft that passes the save's checks, so a case can spoil one thing and know what caused the
// refusal. Customer 5, nature 7 and bank 237 are rows that PrepararCadastros inserts; change them
// in both places or the database tests fail.
TRascunhoChequeRecebido Completo() {
    TRascunhoChequeRecebido r;
    r.Cliente = 5;
    r.Natureza = 7;
    r.Banco = 237;
    r.Agencia = QStringLiteral("1234");
    r.Conta = QStringLiteral("0000987654");
    r.Numero = QStringLiteral("004567");
    r.Historico = QStringLiteral("CHEQUE PRE");
    r.Emissao = QDate(2026, 1, 31);
    r.Vencimento = QDate(2026, 2, 28);
    r.Valor = M("100.00");
    r.TipoJuros = QStringLiteral("P");
    r.TaxaJuros = QStringLiteral("D");
    r.TipoDesconto = QStringLiteral("V");
    return r;
}

// Stands in for the database and counts the calls. The 42 it returns shows that the key comes back
// unchanged from GravarChequeRecebido, and a count of 0 that a refused draft got no further than
// the checks.
class NenhumaGravacao : public IPersistenciaChequeRecebido {
public:
    qint64 Gravar(const TRascunhoChequeRecebido&) override {
        ++gravacoes;
        return 42;
    }
    int gravacoes = 0;
};

// Each case alters a copy of the complete draft and expects either the key 42 or one exact
// message. A draft saved against expectation fails on the non-empty text; one refused against
// expectation fails in the comparison with the empty text.
TEST(ChequeRecebidoTest, TheSaveChecksInTheirOrder) {
    const QString obrigatorios = QString::fromUtf8("Confira os campos obrigatórios.\r\n");
    struct Caso {
        std::function<void(TRascunhoChequeRecebido&)> mudar;
        QString mensagem;  // empty: saved
    };
    // The date cases walk the edges for an issue on 31/01 and a due date on 28/02. A due date of
    // 30/01 is refused and 31/01 passes; a discount date is refused on 30/01 and 01/03 and passes
    // on 31/01 and 28/02, so both ends count as inside.
    const QVector<Caso> casos = {
        {[](TRascunhoChequeRecebido&) {}, {}},
        {[](TRascunhoChequeRecebido& r) { r = TRascunhoChequeRecebido(); },
         obrigatorios +
             QString::fromUtf8("Cliente\r\nNatureza\r\nBanco\r\nAgência\r\nConta\r\nNúmero do "
                               "cheque\r\nData de emissão\r\nData de vencimento\r\nTipo de "
                               "juros\r\nTaxa de juros\r\nTipo de desconto")},
        {[](TRascunhoChequeRecebido& r) { r.Agencia = QStringLiteral("  "); },
         obrigatorios + QString::fromUtf8("Agência")},
        {[](TRascunhoChequeRecebido& r) {
             // Two gaps at once: the names follow the order of the checks, with a line break
             // between them and none after the last.
             r.Banco = 0;
             r.TaxaJuros.clear();
         },
         obrigatorios + QStringLiteral("Banco\r\nTaxa de juros")},
        {[](TRascunhoChequeRecebido& r) { r.Vencimento = QDate(2026, 1, 30); },
         kMsgVencimentoChequeAntesEmissao},
        {[](TRascunhoChequeRecebido& r) { r.Vencimento = r.Emissao; }, {}},
        {[](TRascunhoChequeRecebido& r) { r.VencimentoDesconto = QDate(2026, 1, 30); },
         kMsgDescontoChequeForaPeriodo},
        {[](TRascunhoChequeRecebido& r) { r.VencimentoDesconto = QDate(2026, 3, 1); },
         kMsgDescontoChequeForaPeriodo},
        {[](TRascunhoChequeRecebido& r) { r.VencimentoDesconto = QDate(2026, 2, 28); }, {}},
        {[](TRascunhoChequeRecebido& r) { r.VencimentoDesconto = QDate(2026, 1, 31); }, {}},
    };
    for (const Caso& c : casos) {
        TRascunhoChequeRecebido r = Completo();
        c.mudar(r);
        NenhumaGravacao p;
        try {
            EXPECT_EQ(GravarChequeRecebido(p, r), 42);
            EXPECT_TRUE(c.mensagem.isEmpty()) << "saved: " << c.mensagem.toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
            EXPECT_EQ(p.gravacoes, 0);
        }
    }
}

// Inserts the rows the drafts refer to. Nature 7 is a credit ('C') and nature 8 a debit ('D'),
// which the catalogue test expects to be left out. BRADESCO goes in before BB, so the expected
// order, BB first, cannot come from the order of insertion.
void PrepararCadastros(teste::BancoFinanceiro& b) {
    b.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (5, "
        "'CINCO', '12345678909')");
    b.Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (7, 'CHEQUES', 'C', 'R')");
    b.Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (8, 'DESPESAS', 'D', 'D')");
    b.Banco(237, QStringLiteral("BRADESCO"));
    b.Banco(1, QStringLiteral("BB"));
}

// Gives each test its own embedded database, registered under the framework's connection name.
// That is how the calls below that name no definition reach it.
class ChequeRecebidoBancoTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<teste::BancoFinanceiro>(testsupport::BancoTeste::Modo::Embarcado,
                                                         framework::kDefinicaoConexao);
        PrepararCadastros(*banco);
    }
    std::unique_ptr<teste::BancoFinanceiro> banco;
};

// One story in sequence: the steps build on the two cheques created at the start, so reordering
// them changes what the later ones prove. The first cheque stays and gets settled; the second gets
// deleted.
TEST_F(ChequeRecebidoBancoTest, NewTwiceEditAndSettledMeanwhile) {
    TFichaChequeRecebidoFireDAC ficha;
    TRascunhoChequeRecebido r = Completo();
    r.Observacao = QString::fromUtf8("Entregue na loja, cliente avisará");
    r.CMC7 = QStringLiteral("<23712346<0180045675>200009876541:");
    const qint64 codigo = GravarChequeRecebido(ficha, r);
    ASSERT_GT(codigo, 0);
    platform::db::MemoryTable t;
    CarregarChequeRecebido(t, codigo);
    ASSERT_EQ(t.RecordCount(), 1);
    // The draft sets neither status, origin nor registration moment; the save fills them in for a
    // new cheque. The unset discount date must arrive as null.
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_SITUACAO")), "A");
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_ORIGEM_MODULO")), "MANUAL");
    EXPECT_FALSE(t.Value("CHR_DTCADASTRO").isNull());
    EXPECT_TRUE(t.Value("CHR_DTVENCDESCONTO").isNull());
    EXPECT_EQ(t.Value("CHR_OBSERVACAO").toString(), r.Observacao);
    EXPECT_EQ(t.Value("CHR_CMC7").toString(), r.CMC7);
    EXPECT_EQ(t.Value("CHR_DTVENCIMENTO").toDate(), QDate(2026, 2, 28));
    EXPECT_GE(t.FieldIndex("calc_VlrTotal"), 0);

    // The same bank, branch, account and number again.
    try {
        // The save does not write the new key into r, so this is a second new cheque and not an
        // edit.
        GravarChequeRecebido(ficha, r);
        ADD_FAILURE() << "a cheque registered twice";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgChequeJaCadastrado);
    }
    EXPECT_EQ(banco->Scalar("select count(*) from TBCHEQUERECEB").toInt(), 1);
    // Another number of the same account is another cheque.
    TRascunhoChequeRecebido outro = Completo();
    outro.Numero = QStringLiteral("004568");
    const qint64 segundo = GravarChequeRecebido(ficha, outro);
    EXPECT_NE(segundo, codigo);
    // An edit into the first cheque's key is refused too.
    outro.Codigo = segundo;
    // With Codigo set, the save is an edit. Taking number 004567 makes bank, branch, account and
    // number equal to the first cheque's.
    outro.Numero = r.Numero;
    try {
        GravarChequeRecebido(ficha, outro);
        ADD_FAILURE() << "an edit took another cheque's key";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgChequeJaCadastrado);
    }

    // A service order's cheque issued by a third party: the edit keeps origin and issuer.
    banco->Exec(
        "update TBCHEQUERECEB set CHR_ORIGEM_MODULO = 'OSGERAL', CHR_ORIGEM_MODULO_ID = '77', "
        "CHR_EMITENTE = 'FULANO DE TAL', CHR_EMITCPFCNPJ = '98765432100' where "
        "CHR_IDCHEQUEREC = ?",
        {codigo});
    // The draft says nothing of origin or issuer, so an update that wrote them from it would wipe
    // the values just set.
    r.Codigo = codigo;
    r.Historico = QStringLiteral("CORRIGIDO");
    r.Vencimento = QDate(2026, 3, 10);
    EXPECT_EQ(GravarChequeRecebido(ficha, r), codigo);
    CarregarChequeRecebido(t, codigo);
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_HISTORICO")), "CORRIGIDO");
    EXPECT_EQ(t.Value("CHR_DTVENCIMENTO").toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_ORIGEM_MODULO")), "OSGERAL");
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_ORIGEM_MODULO_ID")), "77");
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_EMITENTE")), "FULANO DE TAL");
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_EMITCPFCNPJ")), "98765432100");

    // Settled meanwhile: neither saved nor deleted.
    banco->Exec(
        "update TBCHEQUERECEB set CHR_SITUACAO = 'L', CHR_DTQUITACAO = current_timestamp where "
        "CHR_IDCHEQUEREC = ?",
        {codigo});
    // This draft was filled before the settlement and knows nothing of it, so the refusal has to
    // come from the row as it now stands in the database.
    r.Historico = QStringLiteral("NAO");
    try {
        GravarChequeRecebido(ficha, r);
        ADD_FAILURE() << "a settled cheque was saved";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgChequeNaoAberto);
    }
    CarregarChequeRecebido(t, codigo);
    EXPECT_EQ(VariantParaTexto(t.Value("CHR_HISTORICO")), "CORRIGIDO");
    // Deletion reports a settled or missing cheque by returning false, where the save and the load
    // throw.
    EXPECT_FALSE(ExcluirChequeRecebido(QString(), codigo)) << "a settled cheque stays";
    EXPECT_TRUE(ExcluirChequeRecebido(QString(), segundo));
    EXPECT_FALSE(ExcluirChequeRecebido(QString(), segundo)) << "already gone";
    try {
        CarregarChequeRecebido(t, segundo);
        ADD_FAILURE() << "a deleted cheque was found";
    } catch (const platform::db::DbError& e) {
        EXPECT_EQ(e.Mensagem(), kMsgChequeNaoLocalizado);
    }
    // Key 0 is not an error: it gives a table with its columns and no row, to which the form's
    // Abrir appends a new cheque.
    CarregarChequeRecebido(t, 0);
    EXPECT_TRUE(t.IsEmpty());
    EXPECT_GE(t.FieldIndex("CHR_NUMCHEQUE"), 0) << "the columns without rows";

    // Notes the database's character set cannot hold: refused, nothing written.
    TRascunhoChequeRecebido euro = Completo();
    euro.Numero = QStringLiteral("000999");
    // The accented text saved at the start came back intact, so it is the euro sign that the
    // character set lacks.
    euro.Observacao = QString::fromUtf8("valor em € 20");
    try {
        GravarChequeRecebido(ficha, euro);
        ADD_FAILURE() << "a text the database cannot hold was written";
    } catch (const platform::db::DbError& e) {
        EXPECT_TRUE(e.Mensagem().contains(QString::fromUtf8("caracteres não aceitos")))
            << e.Mensagem().toStdString();
    }
    EXPECT_EQ(
        banco->Scalar("select count(*) from TBCHEQUERECEB where CHR_NUMCHEQUE = '000999'").toInt(),
        0);
}

TEST_F(ChequeRecebidoBancoTest, NaturesBanksAndTheCalculatedAmounts) {
    platform::db::MemoryTable naturezas, bancos;
    CarregarNaturezasBancos(naturezas, bancos);
    EXPECT_GE(naturezas.Find({"NTL_IDNATLANCAMENTO"}, {7}), 0);
    EXPECT_LT(naturezas.Find({"NTL_IDNATLANCAMENTO"}, {8}), 0) << "credit natures only";
    ASSERT_EQ(bancos.RecordCount(), 2);
    EXPECT_EQ(bancos.Value("BAN_APELIDO").toString(), "BB") << "by nickname";

    // The clock is replaced by a fixed day, so the number of overdue days does not depend on when
    // the test runs. The empty function set at the end takes the fixed day away again.
    DefinirRelogioTitulos([] { return QDate(2026, 3, 5); });
    // Face value 100, 1 % a day compound from 28/02 to today (5 days); a discount of 3.00 whose
    // last day has passed is still shown; a settled cheque's interest stops at its settlement.
    banco->Exec(
        "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_SITUACAO, "
        "CHR_DTEMISSAO, CHR_DTVENCIMENTO, CHR_VALOR, CHR_TPJURO, CHR_TPTAXAJURO, CHR_VLRJURO, "
        "CHR_TPDESCONTO, CHR_VLRDESCONTO, CHR_DTVENCDESCONTO, CHR_DTQUITACAO, CHR_NUMCHEQUE) "
        "values (?, 5, ?, '2026-01-31', '2026-02-28', 100, 'P', 'D', 1, 'V', 3, '2026-02-20', "
        "?, ?)",
        {1, QStringLiteral("A"), QVariant(), QStringLiteral("1")});
    banco->Exec(
        "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_SITUACAO, "
        "CHR_DTEMISSAO, CHR_DTVENCIMENTO, CHR_VALOR, CHR_TPJURO, CHR_TPTAXAJURO, CHR_VLRJURO, "
        "CHR_TPDESCONTO, CHR_VLRDESCONTO, CHR_DTVENCDESCONTO, CHR_DTQUITACAO, CHR_NUMCHEQUE) "
        "values (?, 5, ?, '2026-01-31', '2026-02-28', 100, 'P', 'D', 1, 'V', 3, '2026-02-20', "
        "?, ?)",
        {2, QStringLiteral("L"), QDateTime(QDate(2026, 3, 2), QTime(10, 0)), QStringLiteral("2")});
    // The expected amounts come from the same compound formula, so what the loads are tested for
    // is the day count: 28/02 to 05/03 is 5 days, and to the settlement on 02/03 it is 2.
    const Currency cincoDias = CalcularJurosCompostos(5, M("100"), M("1"));
    const Currency doisDias = CalcularJurosCompostos(2, M("100"), M("1"));
    // Anchors the formula to a value worked by hand: 100 x (1.01^5 - 1) = 5.101, which rounds to
    // 5.10.
    ASSERT_EQ(cincoDias.RoundHalfEven(2), M("5.10"));
    platform::db::MemoryTable t;
    CarregarChequeRecebido(t, 1);
    EXPECT_EQ(t.Value("calc_VlrJuros").value<Currency>(), cincoDias);
    EXPECT_EQ(t.Value("calc_VlrDescontos").value<Currency>(), M("3"));
    EXPECT_EQ(t.Value("calc_VlrTotal").value<Currency>(), M("100") + cincoDias - M("3"));
    CarregarChequeRecebido(t, 2);
    EXPECT_EQ(t.Value("calc_VlrJuros").value<Currency>(), doisDias);
    // 100 + 2.01 - 3 = 99.01, against about 102.10 for the open cheque under the same clock.
    EXPECT_EQ(t.Value("calc_VlrTotal").value<Currency>(), M("100") + doisDias - M("3"));
    DefinirRelogioTitulos({});
}

// The commit goes out through the relay and its answer never comes back.
class FichaComRelay : public TFichaChequeRecebidoFireDAC {
public:
    // Keeps a reference to the relay, which must therefore outlive this object; the test declares
    // the relay first.
    FichaComRelay(const QString& definicao, testsupport::RelayTcp& relay)
        : TFichaChequeRecebidoFireDAC(definicao), relay_(relay) {}

protected:
    // Arms the relay just before the real commit. Armed any earlier, it could hit the statements
    // of the save instead of the commit's answer, and the outcome would no longer be in doubt.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TFichaChequeRecebidoFireDAC::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

// Reaches one database through two definitions: ChequesDireto prepares the rows, ChequesRelay has
// the same parameters except for the relay's port. An embedded database has no TCP link to cut,
// hence the server.
TEST(ChequeRecebidoServidorTest, ALostCommitIsIndeterminate) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor,
                                 QStringLiteral("ChequesDireto"));
    PrepararCadastros(banco);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao(QStringLiteral("ChequesRelay"), via);
    FichaComRelay ficha(QStringLiteral("ChequesRelay"), relay);
    try {
        GravarChequeRecebido(ficha, Completo());
        ADD_FAILURE() << "a lost commit passed as a success";
    } catch (const EGravacaoChequeIndeterminada& e) {
        // A separate exception type, because after a lost answer the cheque may or may not be
        // saved. The form's SalvarRascunho catches this type to stop further saving.
        EXPECT_EQ(e.Mensagem(), kMsgChequeIndeterminado);
    }
    EXPECT_TRUE(relay.Cortou());
}

}  // namespace
}  // namespace finance
