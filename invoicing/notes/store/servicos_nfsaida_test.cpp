/*
 * Checks how outgoing notes are numbered, copied, deleted, linked to an authorised XML and
 * drafted, plus the coupon search and the guard around saving. The fixture tests share one
 * database: a test puts rows in by SQL, calls the service under the shared definition name, and
 * reads the tables back through banco_. Since SetUp empties just the note and inutilisation tables
 * and resets the company counter, other tables carry rows from test to test, and the tests that
 * depend on them clear or upsert them first. The last two tests stand outside the fixture: one
 * drives the save guard with a fake repository, the other cuts a real server connection during the
 * commit.
 */
#include "invoicing/notes/store/servicos_nfsaida.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/notes/store/consulta_cupom_fiscal.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/memory_table.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"

namespace invoicing {
namespace {

using teste::BancoNotas;
using teste::Erro;
using teste::RegistrarDefinicao;

using platform::base::Currency;
using platform::db::DbError;

class NotasSaida : public ::testing::Test {
protected:
    // The database is built once for the suite and kept in a static member, so the price of a
    // fresh state is the few statements in SetUp rather than a new database per test.
    static void SetUpTestSuite() { banco_ = std::make_unique<BancoNotas>(); }
    static void TearDownTestSuite() { banco_.reset(); }
    // Also called by hand inside NumberingCases to restart between table rows, so it must stay
    // repeatable. Resetting the counter to 0 and the company series to '1' matters because the
    // numbering reads both; a value left by an earlier test would shift the expected numbers.
    void SetUp() override {
        banco_->Exec("delete from TBNFSAIDA");
        banco_->Exec("delete from TB_NFELETRONICA_INUTILIZACAO");
        banco_->Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = 0, EMP_NFSERIE = '1'");
    }
    static int Ano() { return QDate::currentDate().year(); }
    // Records a range of numbers given up for model 55. Leaving ano at 0 means the current year,
    // which is the year these tests number in; a range of another year must be passed explicitly.
    static void Inutilizado(int serie, int inicial, int final, int ano = 0) {
        banco_->Exec(
            "insert into TB_NFELETRONICA_INUTILIZACAO (MODELO, ANO, SERIE, "
            "NUMERO_INICIAL, NUMERO_FINAL) values (55, :A, :S, :I, :F)",
            {ano ? ano : Ano(), serie, inicial, final});
    }
    inline static std::unique_ptr<BancoNotas> banco_;
};

// Each row gives the company's last issued number, the highest stored note and the given-up
// ranges, then the number expected without and with advancing. The two differ only when the last
// issued number is exactly one above the highest note: with 10 and 9, not advancing returns 10
// itself, while advancing moves on to 11. Otherwise the larger of the two plus one is the
// candidate, and ranges covering it are jumped. With 20 and 5 the candidate 21 falls in 21-30,
// then 31 in 31-31, and 32 is free because the next range begins at 33.
TEST_F(NotasSaida, NumberingCases) {
    struct Caso {
        const char* nome;
        int ultima, maior;
        std::vector<std::pair<int, int>> inutilizadas;
        int semAvancar, comAvancar;
    };
    const Caso casos[] = {
        {"last issued one above the highest", 10, 9, {}, 10, 11},
        {"last issued below the highest", 5, 20, {{21, 30}}, 31, 31},
        {"a range above the candidate", 0, 34, {{40, 50}}, 35, 35},
        {"ranges one after the other", 20, 5, {{21, 30}, {31, 31}, {33, 40}}, 32, 32},
        {"no note yet", 0, 0, {}, 1, 1},
    };
    for (const Caso& c : casos) {
        SetUp();
        banco_->Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = :U", {c.ultima});
        // A highest number of 0 stands for an empty series, so no note is stored.
        if (c.maior)
            banco_->Nota(1, c.maior);
        for (const auto& [i, f] : c.inutilizadas)
            Inutilizado(1, i, f);
        // The range is laid over the numbers just after the highest note to make a missing year
        // filter show. In the third row it covers 35-39; if it counted, 35 would be pushed to 40,
        // into 40-50, and come out as 51 instead of 35.
        Inutilizado(1, c.maior + 1, c.maior + 5, Ano() - 1);  // last year's range: no effect
        // The two calls follow each other on the same data and still agree in four of the five
        // rows, which also shows that asking for a number does not use it up.
        EXPECT_EQ(banco_->Numero(1, false), c.semAvancar) << c.nome;
        EXPECT_EQ(banco_->Numero(1, true), c.comAvancar) << c.nome;
    }
    // The company's last issued number counts for its own series only.
    SetUp();
    // Series 1 has no note but a counter of 50, so it goes to 51. Series 2 ignores that 50 and
    // follows its own note 7 to 8.
    banco_->Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = 50");
    banco_->Nota(2, 7);
    EXPECT_EQ(banco_->Numero(2, true), 8);
    EXPECT_EQ(banco_->Numero(1, false), 51);
    // With the largest nine-digit number taken, the next would need ten digits, so the series is
    // reported as exhausted rather than wrapping or reusing a number.
    banco_->Nota(2, 999999999);
    EXPECT_EQ(Erro([] { banco_->Numero(2); }),
              "Não há numeração disponível para a série informada.");
    // This connection has no transaction started. The number is only protected while the
    // transaction that obtained it is open, so the call refuses instead of handing out a number
    // two stations could share.
    auto c = framework::CriarConexaoFireDAC(banco_->Definicao());
    EXPECT_EQ(Erro([&] { ObterNumeroNFSaida(*c, 1, Ano(), false); }),
              "Inicie a transação da nota antes de obter a numeração.");
}

// Three workstations save a note of series 1 at once: one holds the company row, the others
// are refused at once and write nothing; once it commits the next ones get their numbers.
TEST_F(NotasSaida, SimultaneousSavesNeverShareANumber) {
    // The transactions are all opened before the first save, so they really overlap. Turning wait
    // off is essential here: the three stations run on one thread, and a station waiting for the
    // lock would block the very code that has to commit the first one.
    std::vector<std::unique_ptr<platform::db::Connection>> estacoes;
    for (int i = 0; i < 3; ++i) {
        estacoes.push_back(framework::CriarConexaoTransacional(banco_->Definicao()));
        auto o = estacoes.back()->DefaultTransactionOptions();
        o.wait = false;
        estacoes.back()->StartTransaction(o);
    }
    // Number and insert go through the same connection and transaction, so the lock taken for the
    // number is still held when the note is written and ends with the commit or rollback.
    const auto salvar = [](platform::db::Connection& c) {
        const int n = ObterNumeroNFSaida(c, 1, Ano(), false);
        c.ExecSQL("insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA) values (1, :N)", {n});
        return n;
    };
    const int primeiro = salvar(*estacoes[0]);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(Erro([&] { salvar(*estacoes[i]); }),
                  "Outra estação está gravando uma nota fiscal. Aguarde e tente novamente.");
        // The refused station has to end its transaction before it can start another one below;
        // the retry then runs in a new transaction that sees the notes committed meanwhile.
        estacoes[i]->Rollback();
    }
    // The first station has inserted but not committed, so its note is not visible from outside
    // yet. A count of 0 therefore also proves that the refused stations left nothing behind.
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDA").toInt(), 0);
    estacoes[0]->Commit();
    std::vector<int> numeros = {primeiro};
    // Each station now commits before the next one starts, so the highest note grows from 1 to 2
    // to 3 and the lock is free each time.
    for (int i = 1; i < 3; ++i) {
        auto o = estacoes[i]->DefaultTransactionOptions();
        o.wait = false;
        estacoes[i]->StartTransaction(o);
        numeros.push_back(salvar(*estacoes[i]));
        estacoes[i]->Commit();
    }
    EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3}));
}

// The counter belongs to series 1. Updating for series 2, whose highest note is 40, must leave it
// at 0; updating for series 1 copies the highest note, 12.
TEST_F(NotasSaida, LastIssuedNumberUpdatersTouchTheCompanySeriesOnly) {
    banco_->Nota(1, 12);
    banco_->Nota(2, 40);
    AtualizarUltimaNFeEmitida(2, banco_->Definicao());
    EXPECT_EQ(banco_->Scalar("select EMP_NFE_ULTEMITIDA from TBEMPRESA").toInt(), 0);
    AtualizarUltimaNFeEmitida(1, banco_->Definicao());
    EXPECT_EQ(banco_->Scalar("select EMP_NFE_ULTEMITIDA from TBEMPRESA").toInt(), 12);
    // The range follows directly on note 12, so the adjustment carries the counter over it to 20.
    // The call for series 2 comes second on purpose: if it wrote as well, the 20 would be replaced
    // by a value from that series.
    Inutilizado(1, 13, 20);
    auto c = framework::CriarConexaoTransacional(banco_->Definicao());
    // The adjustment works on the caller's connection and takes part in its transaction, so the
    // new counter can be read from elsewhere only after the commit.
    c->StartTransaction(c->DefaultTransactionOptions());
    AjustarUltimaNFeEmitida(*c, 1);
    AjustarUltimaNFeEmitida(*c, 2);
    c->Commit();
    EXPECT_EQ(banco_->Scalar("select EMP_NFE_ULTEMITIDA from TBEMPRESA").toInt(), 20);
}

// The source note is issued and has fiscal data, an item with firearm data, an instalment, an
// event and a registered serial number. The copy must keep the commercial part and lose what
// identifies the issued document or a single physical item.
TEST_F(NotasSaida, TheCopyIsANewOpenNoteWithoutKeySerialsOrFirearm) {
    // The counter equals the source note's number, so the copy receives 31. It must still be 30
    // afterwards, since copying only creates an open note and issues nothing.
    banco_->Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = 30");
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_NFE_CHAVE, "
        "NFS_NFE_PROTOCOLO, NFS_NFE_LOTE, NFS_NFE_STATUS_CODIGO, NFS_NFE_XML, NFS_NFE_CNF, "
        "NFS_NATUREZAOPERACAO, NFS_VLRNOTAFISCAL, NFS_MODULO_ORIGEM, NFS_IDORIGEM) values (1, 30, "
        "'E', :K, '1352', 7, 100, :X, 12345678, 'VENDA', 150, 'VENDA', 9)",
        {QString(44, '3'), QByteArray("<nfeProc/>")});
    banco_->Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_ARMA_TIPO, NFSI_ARMA_SERIE, "
        "NFSI_ARMA_CANO) values (1, 30, 1, 5, 2, '0', 'SER123', 'CANO9')");
    banco_->Exec(
        "insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO, VALOR) "
        "values (1, 30, '30/1', 150)");
    banco_->Exec(
        "insert into TB_NFELETRONICA_EVENTO (ID_NFSAIDA, SERIE, TIPO) values (30, 1, "
        "'ENV')");
    banco_->Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (5, 'ARMA')");
    banco_->Exec(
        "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFVENDA, "
        "ID_NFVENDA_SERIE) values (5, 'SER123', 30, '1')");
    const int copia = ClonarNFSaida(1, 30, banco_->Definicao());
    EXPECT_EQ(copia, 31);
    // Reads one column of note 31. The column name is pasted into the SQL text because a query
    // parameter can stand for a value but not for an identifier.
    const auto v = [&](const char* coluna) {
        return banco_->Scalar(QStringLiteral("select %1 from TBNFSAIDA where NFS_SERIE = 1 and "
                                             "NFS_IDNFSAIDA = 31")
                                  .arg(QString::fromLatin1(coluna)));
    };
    EXPECT_EQ(v("NFS_SITUACAO").toString(), "A");
    EXPECT_TRUE(v("NFS_NFE_CHAVE").isNull());
    EXPECT_TRUE(v("NFS_NFE_PROTOCOLO").isNull());
    EXPECT_TRUE(v("NFS_NFE_LOTE").isNull());
    EXPECT_TRUE(v("NFS_NFE_STATUS_CODIGO").isNull());
    EXPECT_TRUE(v("NFS_NFE_XML").isNull());
    // The link to the originating sale must go too: deleting a note releases its origin, so a copy
    // that kept the link could reopen a sale which belongs to the source note.
    EXPECT_TRUE(v("NFS_MODULO_ORIGEM").isNull());
    // toInt() turns a null into 0, so this accepts a zero as well as an empty column; what matters
    // is that 12345678 is not carried over.
    EXPECT_EQ(v("NFS_NFE_CNF").toInt(), 0);
    EXPECT_EQ(v("NFS_NATUREZAOPERACAO").toString(), "VENDA");
    // Joins both firearm columns in one value, with '-' standing for a null. The barrel text is
    // copied, while the serial number is cleared because it names one piece that the source note
    // already holds.
    EXPECT_EQ(banco_
                  ->Scalar("select NFSI_ARMA_CANO || ':' || coalesce(NFSI_ARMA_SERIE, '-') from "
                           "TBNFSAIDAITEM where NFSI_IDNFSAIDA = 31")
                  .toString(),
              "CANO9:-");
    EXPECT_EQ(
        banco_->Scalar("select count(*) from TBNFSAIDADUPLICATA where ID_NFSAIDA = 31").toInt(), 1);
    EXPECT_EQ(
        banco_->Scalar("select count(*) from TB_NFELETRONICA_EVENTO where ID_NFSAIDA = 31").toInt(),
        0);
    // The registered serial stays bound to note 30; moving or duplicating it would have the same
    // piece sold on two notes.
    EXPECT_EQ(
        banco_->Scalar("select count(*) from TBPRODUTO_NUMSERIE where ID_NFVENDA = 31").toInt(), 0);
    EXPECT_EQ(banco_->Scalar("select EMP_NFE_ULTEMITIDA from TBEMPRESA").toInt(), 30);
    EXPECT_EQ(Erro([] { ClonarNFSaida(1, 99, banco_->Definicao()); }),
              "A nota selecionada não foi encontrada.");
}

TEST_F(NotasSaida, DeleteReleasesTheOriginOrRefuses) {
    // SetUp does not empty the sales and orders, and the queries below read them without a where
    // clause, so each table must hold exactly the one row inserted here.
    banco_->Exec("delete from TBVENDA");
    banco_->Exec("delete from TB_PEDIDO");
    banco_->Exec(
        "insert into TBVENDA (VEN_IDVENDA, VEN_SITUACAO, VEN_IDNFSAIDASERIE, "
        "VEN_IDNFSAIDA) values (9, 'N', 1, 40)");
    banco_->Nota(1, 40, "A", "VENDA", 9);
    ExcluirNFSaida(1, 40, banco_->Definicao());
    // Packs three checks into one string: the sale goes from 'N' to 'F', its note link is gone
    // (null reads as 0), and the change date is filled, because a missing date would add 'sem
    // data' to the text.
    EXPECT_EQ(banco_
                  ->Scalar("select trim(VEN_SITUACAO || coalesce(VEN_IDNFSAIDA, 0) || "
                           "iif(VEN_DATA_ALTERACAO is null, 'sem data', '')) from TBVENDA")
                  .toString(),
              "F0");
    banco_->Exec(
        "insert into TB_PEDIDO (ID_PEDIDO, SITUACAO, ID_NFSAIDASERIE, ID_NFSAIDA) values "
        "(3, 'F', 1, 41)");
    banco_->Nota(1, 41, "A", "PEDIDO", 3);
    ExcluirNFSaida(1, 41, banco_->Definicao());
    EXPECT_EQ(
        banco_->Scalar("select SITUACAO || coalesce(ID_NFSAIDA, 0) from TB_PEDIDO").toString(),
        "A0");
    // The order is linked to note 42 again and the note carries the same origin id 3, so only the
    // module name 'ORCAMENTO' differs. The order has to stay 'F', which shows that the module, and
    // not the id alone, picks the row to release.
    banco_->Exec("update TB_PEDIDO set SITUACAO = 'F', ID_NFSAIDASERIE = 1, ID_NFSAIDA = 42");
    banco_->Nota(1, 42, "A", "ORCAMENTO", 3);
    ExcluirNFSaida(1, 42, banco_->Definicao());
    EXPECT_EQ(banco_->Scalar("select SITUACAO from TB_PEDIDO").toString(), "F")
        << "another origin is left alone";

    // The refusals are provoked in turn: a note that is not open, then an open one whose batch 77
    // has no status code yet, then the same note once it has a status and a protocol. Both notes
    // must survive, hence the count of 2.
    banco_->Nota(1, 43, "E");
    EXPECT_EQ(Erro([] { ExcluirNFSaida(1, 43, banco_->Definicao()); }),
              "A nota selecionada não está aberta para exclusão.");
    banco_->Nota(1, 44);
    banco_->Exec("update TBNFSAIDA set NFS_NFE_LOTE = 77 where NFS_IDNFSAIDA = 44");
    EXPECT_EQ(Erro([] { ExcluirNFSaida(1, 44, banco_->Definicao()); }),
              "O lote 77 aguarda conferência. Consulte a situação antes de excluir a nota.");
    banco_->Exec(
        "update TBNFSAIDA set NFS_NFE_STATUS_CODIGO = 225, NFS_NFE_PROTOCOLO = '135' "
        "where NFS_IDNFSAIDA = 44");
    EXPECT_EQ(Erro([] { ExcluirNFSaida(1, 44, banco_->Definicao()); }),
              "A nota possui protocolo fiscal e não pode ser excluída.");
    EXPECT_EQ(banco_->Scalar("select count(*) from TBNFSAIDA").toInt(), 2);

    // The deleted open note's number goes to the next note; an inutilised range is skipped.
    EXPECT_EQ(banco_->Numero(1), 45);
    // The highest stored note is 44 and the free number was 45. Giving up 45-47 must move the next
    // number to 48, which ties the recording service to the numbering.
    GravarInutilizacaoNFe(Ano(), 45, 47, QDateTime::currentDateTime(), "135260000000009",
                          "Numeracao pulada por falha do sistema", 1, banco_->Definicao());
    EXPECT_EQ(banco_->Numero(1), 48);
    platform::db::MemoryTable t;
    CarregarInutilizacoes(t, Ano(), banco_->Definicao());
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value("NUMERO_FINAL").toInt(), 47);
}

// Starts from one complete authorisation and spoils a single field per case, so each message can
// be traced to one check. A case may instead change the situation the caller believes the note to
// be in.
TEST_F(NotasSaida, LinkingAnAuthorisedXML) {
    banco_->Nota(1, 50);
    TAutorizacaoXMLNFSaida a;
    a.Serie = 1;
    a.Numero = 50;
    a.Status = 100;
    a.Chave = QString(44, '5');
    a.CNPJEmitente = "11222333000181";
    a.Protocolo = "135260000000001";
    a.Motivo = "Autorizado o uso da NF-e";
    a.RecebidoEm = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    struct Caso {
        const char* mensagem;
        std::function<void(TAutorizacaoXMLNFSaida&)> mudar;
        const char* situacao = "A";
    };
    const Caso casos[] = {
        {"XML sem chave.", [](auto& x) { x.Chave = "  "; }},
        {"Arquivo XML não contém autorização da SEFAZ.", [](auto& x) { x.RecebidoEm = {}; }},
        {"Arquivo XML não contém autorização da SEFAZ.",
         [](auto& x) { x.RecebidoEm = QDateTime(QDate(1899, 12, 31), QTime(0, 0)); }},
        {"Arquivo XML não contém autorização da SEFAZ.", [](auto& x) { x.Protocolo = " "; }},
        {"A NF-e do arquivo XML difere da NF-e selecionada.", [](auto& x) { x.Numero = 51; }},
        {"A NF-e do arquivo XML difere da NF-e selecionada.", [](auto& x) { x.Serie = 2; }},
        {"CNPJ do arquivo XML difere do CNPJ do emitente.",
         [](auto& x) { x.CNPJEmitente = "11444777000161"; }},
        {"A nota selecionada mudou. Atualize a lista antes de vincular o XML.", [](auto&) {}, "E"},
        // A cancelled or denied note never becomes an issued one again.
        {"Somente uma nota em aberto ou emitida pode receber o XML autorizado.", [](auto&) {}, "C"},
        {"Somente uma nota em aberto ou emitida pode receber o XML autorizado.", [](auto&) {}, "D"},
    };
    for (const Caso& c : casos) {
        TAutorizacaoXMLNFSaida x = a;
        c.mudar(x);
        EXPECT_EQ(Erro([&] {
                      VincularXMLAutorizado(1, 50, QString::fromLatin1(c.situacao), "<nfeProc/>", x,
                                            banco_->Definicao());
                  }),
                  QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(banco_->Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "A");
    // The closing runs in the link's transaction, on the open note that already holds the XML;
    // its failure leaves the note as it was.
    const auto falhar = [](platform::db::Connection& c) {
        EXPECT_EQ(
            c.ExecScalar(QStringLiteral("select NFS_SITUACAO || NFS_NFE_PROTOCOLO from TBNFSAIDA"))
                .toString(),
            "A135260000000001");
        throw platform::db::DbError(QStringLiteral("sem estoque"));
    };
    // The callback's own exception must reach the caller with its message intact, so the user
    // learns the real reason.
    EXPECT_EQ(Erro([&] {
                  VincularXMLAutorizado(1, 50, "A", "<nfeProc/>", a, banco_->Definicao(), falhar);
              }),
              QStringLiteral("sem estoque"));
    // The callback had already seen the protocol on the row, so the '-' for a null here shows that
    // the link was rolled back together with the failed closing.
    EXPECT_EQ(banco_
                  ->Scalar("select NFS_SITUACAO || coalesce(NFS_NFE_PROTOCOLO, '-') from "
                           "TBNFSAIDA")
                  .toString(),
              "A-");
    int fechamentos = 0;
    // The change to 'E' is made by this callback, not by the link itself, which leaves the note
    // open. The update needs no where clause because note 50 is the only one stored.
    const auto fechar = [&](platform::db::Connection& c) {
        ++fechamentos;
        c.ExecSQL(QStringLiteral("update TBNFSAIDA set NFS_SITUACAO = 'E'"));
    };
    // The two escaped bytes are the UTF-8 form of ç. Reading them back as one character shows that
    // neither writing nor loading converted the text through another character set.
    VincularXMLAutorizado(1, 50, "A", QByteArray("<nfeProc>\xc3\xa7</nfeProc>"), a,
                          banco_->Definicao(), fechar);
    EXPECT_EQ(fechamentos, 1);
    EXPECT_EQ(banco_->Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), "E");
    QString xml;
    LerXMLNFSaida(1, 50, xml, banco_->Definicao());
    EXPECT_EQ(xml, QString::fromUtf8("<nfeProc>ç</nfeProc>")) << "the bytes kept as they were";
    // The list shows the linked note (a note whose client row is missing is not listed).
    platform::db::MemoryTable t;
    CarregarNotasSaida(t, TFiltroManutencaoNFSaida{50, 0, {}, {}}, banco_->Definicao());
    EXPECT_EQ(t.RecordCount(), 0);
    banco_->Exec(
        "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) values "
        "(9, 'CLIENTE NOVE', 'B') matching (CLI_IDCLIENTE)");
    banco_->Exec("update TBNFSAIDA set NFS_IDCLIENTE = 9 where NFS_IDNFSAIDA = 50");
    CarregarNotasSaida(t, TFiltroManutencaoNFSaida{50, 0, {}, {}}, banco_->Definicao());
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.Value("NFS_SITUACAO").toString(), "E");
    EXPECT_EQ(t.Value("TEM_XML").toInt(), 1);
    EXPECT_EQ(t.Value("NFS_NFE_STATUS_CODIGO").toInt(), 100);
}

TEST_F(NotasSaida, CouponSearchFilters) {
    banco_->Exec("delete from TBCUPOMFISCAL");
    banco_->Exec(
        "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) "
        "values (7, 'ANA PAULA', 'L') matching (CLI_IDCLIENTE)");
    banco_->Exec(
        "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO) "
        "values (8, 'BRUNO', 'B') matching (CLI_IDCLIENTE)");
    // Gives COO 10, 20, 30 and 40 on 10, 9, 8 and 7 March, so number order and date order run
    // opposite ways and a wrong sort shows. The first belongs to customer 7 and the rest to 8, the
    // document numbers run from 500 to 503, and the last coupon is cancelled.
    const int coos[] = {10, 20, 30, 40};
    for (int i = 0; i < 4; ++i)
        banco_->Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, "
            "CUF_CANCELADO, CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_VLRPRODUTOS, "
            "CUF_VLRACRESCIMO, CUF_VLRDESCONTO, DFE_NUMERO) values (:I, 1, :C, :X, :D, "
            ":CLI, 100, 2, 3, :N)",
            {i + 1, coos[i], i == 3 ? "S" : "N",
             QStringLiteral("2026-03-%1 23:00").arg(10 - i, 2, 10, QLatin1Char('0')),
             i == 0 ? 7 : 8, 500 + i});
    TConsultaCupomFiscalFireDAC consulta(banco_->Definicao());
    const auto coo = [&](TFiltroCupomFiscal f) {
        QList<int> r;
        for (const auto& c : consulta.Buscar(f))
            r << c.Referencia.COO;
        return r;
    };
    TFiltroCupomFiscal f;
    f.Inicio = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    // The end is given as midnight at the start of 10 March, yet COO 10, issued at 23:00 that day,
    // is expected: the search takes in the whole final day.
    f.Fim = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    EXPECT_EQ(coo(f), (QList<int>{30, 20, 10})) << "by emission, without the cancelled one";
    f.Ordem = TOrdemCupomFiscal::ocCOO;
    EXPECT_EQ(coo(f), (QList<int>{10, 20, 30}));
    struct Caso {
        int inicial, final;
        QList<int> esperado;
    };
    // 15-30 includes its upper end, and 20 with 0 means from 20 upwards. Equal limits such as
    // 20-20, reversed limits such as 30-10, and 0-0 put no restriction on the number, so the three
    // uncancelled coupons come back.
    const Caso casos[] = {{15, 30, {20, 30}},
                          {20, 0, {20, 30}},
                          {20, 20, {10, 20, 30}},
                          {30, 10, {10, 20, 30}},
                          {0, 0, {10, 20, 30}}};
    for (const Caso& c : casos) {
        TFiltroCupomFiscal g = f;
        g.COOInicial = c.inicial;
        g.COOFinal = c.final;
        EXPECT_EQ(coo(g), c.esperado) << c.inicial << "-" << c.final;
    }
    TFiltroCupomFiscal rapido = f;
    // The quick text is one field tried against several columns: part of the customer's name
    // regardless of case, the document number, and the customer's id.
    rapido.TextoRapido = "paula";
    EXPECT_EQ(coo(rapido), (QList<int>{10}));
    rapido.TextoRapido = "501";  // the document number
    EXPECT_EQ(coo(rapido), (QList<int>{20}));
    rapido.TextoRapido = "8";  // the customer
    EXPECT_EQ(coo(rapido), (QList<int>{20, 30}));
    TFiltroCupomFiscal cliente = f;
    cliente.Cliente = 7;
    const auto um = consulta.Buscar(cliente);
    ASSERT_EQ(um.size(), 1u);
    // Products plus surcharge minus discount: 100 + 2 - 3 = 99.
    EXPECT_EQ(um[0].ValorProdutos, Currency::FromInt(99));
    EXPECT_EQ(um[0].RazaoSocial, "ANA PAULA");
    const auto clientes = consulta.ListarClientes();
    // Customer 7 has situation 'L' and customer 8 has 'B'. TBCLIENTE is not emptied between tests,
    // so a test that leaves another customer in situation 'L' would break this count.
    ASSERT_EQ(clientes.size(), 1u) << "only active customers";
    EXPECT_EQ(clientes[0].ID, 7);
    banco_->Exec(
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_QUANTIDADE, "
        "CFI_VLRDESCONTO) values (1, 1, 2, 1)");
    banco_->Exec(
        "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_QUANTIDADE, "
        "CFI_VLRDESCONTO, CFI_CANCELADO) values (1, 2, 1, 0.5, 'S')");
    auto itens = AbrirItensCupom(1, banco_->Definicao());
    ASSERT_FALSE(itens->Eof());
    EXPECT_EQ(itens->FieldByName("DESCONTO_ITENS").AsCurrency(), *Currency::Parse("1.5"));
    itens->Next();
    EXPECT_TRUE(itens->Eof()) << "the cancelled item is left out";
}

TEST_F(NotasSaida, TheDraftLoadsEveryDetailAndNeverReusesALineNumber) {
    banco_->Exec(
        "update or insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_ENDUF) "
        "values (7, 'ANA', 'SP') matching (CLI_IDCLIENTE)");
    banco_->Exec("update TBEMPRESA set EMP_UF = 'SP'");
    banco_->Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (5, "
        "'CADEIRA') matching (PROD_IDPRODUTO)");
    banco_->Exec(
        "update or insert into TB_PRODUTO_GRADE (ID_GRADE, ID_PRODUTO, COR, TAMANHO) "
        "values (3, 5, 'AZUL', 'P') matching (ID_GRADE)");
    banco_->Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
        "NFS_FINALIDADE, NFS_IDCLIENTE, NFS_APRAZO) values (1, 60, 'A', 'E', 'D', 7, "
        "'N')");
    for (const int linha : {1, 4})
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDCFOP) values (1, 60, :L, 5, :C)",
            {linha, linha == 4 ? QVariant() : QVariant(1202)});
    // One row for each detail set of the draft, so the loop below can expect a count of 1
    // throughout. A new detail kind needs a row here as well.
    const char* detalhes[] = {
        "insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO) values (1, 60, 'A')",
        "insert into TBNFSAIDACARTAO (SERIE, ID_NFSAIDA, CTC_PARCNUMERO) values (1, 60, 1)",
        "insert into TBNFSAIDACHEQUE (SERIE, ID_NFSAIDA, CHR_AGENCIA, CHR_CONTA, CHR_IDBANCO, "
        "CHR_NUMCHEQUE) values (1, 60, '1', '2', 3, '4')",
        "insert into TBNFSAIDAPAGAMENTO (SERIE, ID_NF, ID_FORMA_PAGAMENTO) values (1, 60, 1)",
        "insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA, ECF, COO) values (1, 60, 1, 2)",
        "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, 60, 'K')",
        "insert into TBNFSAIDA_NFEREFERENCIADA_M (NFS_SERIE, NFS_IDNFSAIDA, SERIE, NUMERO) "
        "values (1, 60, 1, 2)",
        "insert into TBNFSAIDA_CPFCNPJ_AUTORIZADOS (SERIE, ID_NFSAIDA, CPF_CNPJ) values (1, 60, "
        "'12345678909')",
        "insert into TBNFSAIDA_DI_ADICOES (NF_SERIE, NF_ID, NUMERO_ADICAO, SEQUENCIAL) values (1, "
        "60, 1, 1)",
        "insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE) values (1, "
        "60, 1, 3, 2)",
        "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFVENDA, ID_NFVENDA_SERIE) "
        "values (5, 'S1', 60, '1')",
    };
    for (const char* sql : detalhes)
        banco_->Exec(QString::fromLatin1(sql));
    TRascunhoNFSaidaFireDAC r(1, 60, banco_->Definicao());
    // The cast relies on the detail kinds being numbered from 0 without gaps.
    for (int i = 0; i < kQuantidadeDetalhesNFSaida; ++i)
        EXPECT_EQ(r.ObterDetalhe(TDetalheNFSaida(i)).RecordCount(), 1) << "detail " << i;
    EXPECT_EQ(r.ObterDetalhe(TDetalheNFSaida::dnGrades).Value("COR").toString(), "AZUL");
    EXPECT_EQ(r.FItens.Value("LOOK_PRODDESCRICAO").toString(), "CADEIRA");
    EXPECT_EQ(r.UltimoItem(), 4);
    EXPECT_EQ(r.ProdutoSemCFOP(), 5);
    EXPECT_TRUE(r.PossuiCobranca()) << "duplicates, cards, cheques and payments";

    // With 0 the draft picks the CFOP itself, here 5102 with company and customer both in SP. The
    // new line takes 5, one above the highest.
    r.IniciarItem(0);
    EXPECT_EQ(r.FItens.Value("NFSI_IDNFSAIDAITEM").toInt(), 5);
    EXPECT_EQ(r.FItens.Value("NFSI_IDCFOP").toInt(), 5102);
    EXPECT_EQ(r.FItens.Value("NFSI_PIS_SITUACAO").toString(), "07");
    // Cancelling drops the row but not the number it took, which is why the next line becomes 6.
    r.FItens.Cancel();
    r.IniciarItem(6102);
    EXPECT_EQ(r.FItens.Value("NFSI_IDNFSAIDAITEM").toInt(), 6) << "5 is never handed out again";
    r.FItens.Post();

    // Return lines: a chosen line of a product without client/product row fails, and the
    // lines posted before it in the same call go with it.
    TItemSelecionadoDevolucao bom;
    bom.Origem.Numero = 1;
    bom.Origem.Produto = 5;
    bom.Origem.CFOP = 5102;
    bom.Origem.Unidade = "UN";
    bom.Quantidade = Currency::FromInt(1);
    TItemSelecionadoDevolucao ruim = bom;
    ruim.Origem.Produto = 999;
    const int antes = r.FItens.RecordCount();
    // The good line comes first so that it is already posted when product 999 fails. Row count and
    // last number must both return to their earlier values, and the later successful call
    // therefore gets 7, not 8.
    EXPECT_EQ(Erro([&] {
                  r.AdicionarItensDevolucao({bom, ruim});
              }),
              "Confira o produto e o destinatario para selecionar o CFOP da devolucao.");
    EXPECT_EQ(r.FItens.RecordCount(), antes);
    EXPECT_EQ(r.UltimoItem(), 6);
    r.AdicionarItensDevolucao({bom});
    EXPECT_EQ(r.FItens.RecordCount(), antes + 1);
    EXPECT_EQ(r.FItens.Value("NFSI_IDCFOP").toInt(), 1202) << "a sale of 5102 returned in SP";
    EXPECT_EQ(r.FItens.Value("NFSI_IDNFSAIDAITEM").toInt(), 7);

    r.RegistrarConfirmacaoRetencao(7, true);
    EXPECT_TRUE(r.RetencaoConfirmada(7));
    r.RegistrarConfirmacaoRetencao(7, false);
    EXPECT_FALSE(r.RetencaoConfirmada(7));

    EXPECT_EQ(Erro([] { TRascunhoNFSaidaFireDAC(1, 99, banco_->Definicao()); }),
              "Nota de saída 99 da série 1 não encontrada.");
}

TEST_F(NotasSaida, ANewNoteStartsWithTheCompanyDefaults) {
    banco_->Exec("update TBEMPRESA set EMP_BSICMSIPI = 'S', EMP_BSICMSFRETE = 'N'");
    banco_->Exec("delete from TB_NFELETRONICA_CFG");
    // Number 0 asks for a new note: nothing is loaded and nothing is missing, whereas an unknown
    // number such as 99 makes the constructor throw.
    TRascunhoNFSaidaFireDAC r(1, 0, banco_->Definicao());
    EXPECT_TRUE(r.FCabecalho.IsEmpty());
    EXPECT_FALSE(r.PossuiCobranca());
    r.IniciarInclusao(QDate(2026, 3, 9));
    EXPECT_EQ(r.FCabecalho.State(), platform::db::MemoryTable::RowState::Insert);
    EXPECT_EQ(r.FCabecalho.Value("NFS_SERIE").toInt(), 1);
    // The number stays 0 in the draft, so starting a note and abandoning it uses up no number.
    EXPECT_EQ(r.FCabecalho.Value("NFS_IDNFSAIDA").toInt(), 0);
    EXPECT_EQ(r.FCabecalho.Value("NFS_IDTIPODOCUMENTO").toString(), "01") << "no NF-e set up";
    EXPECT_EQ(r.FCabecalho.Value("NFS_SITUACAO").toString(), "A");
    EXPECT_EQ(r.FCabecalho.Value("NFS_TPFRETE").toString(), "S");
    EXPECT_EQ(r.FCabecalho.Value("NFS_BSICMSIPI").toString(), "S");
    EXPECT_EQ(r.FCabecalho.Value("NFS_BSICMSFRETE").toString(), "N");
    EXPECT_EQ(r.FCabecalho.Value("NFS_DTSAIDA").toDate(), QDate(2026, 3, 9));
    EXPECT_EQ(r.FCabecalho.Value("NFS_VLRNOTAFISCAL").value<Currency>(), Currency());
    EXPECT_EQ(Erro([&] { r.IniciarInclusao(QDate(2026, 3, 9)); }),
              "O rascunho já possui um cabeçalho.");
    // One row in the configuration table is enough to change the document type from '01' to '55'.
    // The draft is created anew because the first already has its header and refuses a second
    // start.
    banco_->Exec("insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG) values (1)");
    TRascunhoNFSaidaFireDAC nfe(1, 0, banco_->Definicao());
    nfe.IniciarInclusao(QDate(2026, 3, 9));
    EXPECT_EQ(nfe.FCabecalho.Value("NFS_IDTIPODOCUMENTO").toString(), "55");
    // SetUp does not clear this table, so a row left here would remain in the shared database for
    // later tests.
    banco_->Exec("delete from TB_NFELETRONICA_CFG");
}

TEST(GravacaoNFSaida, OneGuardConfirmsOneSave) {
    // Forwards to a replaceable function, so the outcome of the save can be changed while the
    // guards keep pointing to the same repository.
    struct Repositorio : IRepositorioGravacaoNFSaida {
        std::function<int()> f;
        int Gravar() override { return f(); }
    };
    auto r = std::make_shared<Repositorio>();
    r->f = [] { return 12; };
    TGravacaoNFSaida g(r);
    EXPECT_EQ(g.Gravar(), 12);
    EXPECT_EQ(Erro([&] { g.Gravar(); }), "Confira a situação da nota antes de repetir a gravação.");
    // An unknown outcome closes the guard just as a success does, because the note may already be
    // stored. The repository would now return 13, so the refusal comes from the guard itself.
    TGravacaoNFSaida perdida(r);
    r->f = []() -> int { throw EGravacaoNFSaidaIndeterminada("perdida"); };
    EXPECT_THROW(perdida.Gravar(), EGravacaoNFSaidaIndeterminada);
    r->f = [] { return 13; };
    EXPECT_EQ(Erro([&] { perdida.Gravar(); }),
              "Confira a situação da nota antes de repetir a gravação.");
    // A plain database error means that nothing was saved, so this guard stays open and passes the
    // second attempt through.
    TGravacaoNFSaida recusada(r);
    r->f = []() -> int { throw DbError("recusada"); };
    EXPECT_THROW(recusada.Gravar(), DbError);
    r->f = [] { return 14; };
    EXPECT_EQ(recusada.Gravar(), 14) << "a refused save may be repeated";
}

// A commit whose answer never arrives: each service reports it as unknown, never as done.
TEST(NotasSaidaServidor, ALostCommitIsReportedAsUnknown) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    BancoNotas banco(testsupport::BancoTeste::Modo::Servidor, "NotasServidor");
    banco.Nota(1, 1);
    banco.Nota(1, 2);
    banco.Nota(1, 3);
    struct Caso {
        const char* inicio;
        std::function<void(const QString&)> f;
    };
    TAutorizacaoXMLNFSaida a;
    a.Serie = 1;
    a.Numero = 3;
    a.Chave = QString(44, '5');
    a.CNPJEmitente = "11222333000181";
    a.Protocolo = "1";
    a.RecebidoEm = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
    // Each case works on its own note or number range, because after a cut commit nobody can tell
    // whether the previous case took effect.
    const Caso casos[] = {
        {"Confira a lista antes de repetir a exclusão da nota 1, série 1.",
         [](const QString& d) { ExcluirNFSaida(1, 1, d); }},
        {"Confira a lista antes de repetir a cópia da nota 2, série 1.",
         [](const QString& d) { ClonarNFSaida(1, 2, d); }},
        {"Não foi possível confirmar o vínculo do XML com a nota 3, série 1.",
         [&a](const QString& d) { VincularXMLAutorizado(1, 3, "A", "<x/>", a, d); }},
        {"Confira a inutilização da série 1, números 10 a 12, antes de repetir.",
         [](const QString& d) {
             GravarInutilizacaoNFe(2026, 10, 12, QDateTime::currentDateTime(), "1", "teste", 1, d);
         }},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        // The service connects through a relay placed before the server, with the same parameters
        // except the port. The definition is registered again in each round because the relay, and
        // so the port, is new.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        RegistrarDefinicao("NotasRelay", via);
        // The hook runs just before the commit. Arming the relay any earlier would break one of
        // the preceding statements, which is an ordinary failure and not an unknown outcome.
        DefinirAntesDeConfirmarNFSaida([&relay] { relay.Armar(); });
        try {
            c.f("NotasRelay");
            ADD_FAILURE() << "reported as done: " << c.inicio;
        } catch (const EGravacaoNFSaidaIndeterminada& e) {
            EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(c.inicio)))
                << e.Mensagem().toStdString();
        }
        // The hook holds a reference to this round's relay and must be removed before the relay is
        // destroyed at the end of the loop body.
        DefinirAntesDeConfirmarNFSaida({});
        // Confirms that the link really was cut, so the exception cannot have come from some other
        // cause with the relay idle.
        EXPECT_TRUE(relay.Cortou());
    }
}

}  // namespace
}  // namespace invoicing
