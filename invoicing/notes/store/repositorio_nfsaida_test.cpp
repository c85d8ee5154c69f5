// Saving an edited outgoing note on a real database: only what changed is written, each row on
// its original values, so that a change made meanwhile by a second connection refuses the save
// and nothing is stored; a new note is numbered in the save's transaction.
#include "invoicing/notes/store/repositorio_nfsaida.h"

#include <gtest/gtest.h>

#include <functional>

#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"
#include "testsupport/relay_tcp.h"

namespace invoicing {
namespace {

using platform::base::Currency;
using platform::db::MemoryTable;
using Rascunho = TRascunhoNFSaidaFireDAC;

// The text has to be a valid Currency literal, because the parse result is dereferenced without a
// check.
QVariant M(const char* v) {
    return QVariant::fromValue(*Currency::Parse(QString::fromLatin1(v)));
}

// Edits one field of the row found by its key, in the in-memory draft only; the database sees
// nothing until the save. ASSERT_TRUE leaves just this helper, so when the key is missing the
// failure is recorded and the calling lambda runs on with the draft unchanged.
void Mudar(MemoryTable& t, const QStringList& chave, const QVariantList& valores, const char* campo,
           const QVariant& valor) {
    ASSERT_TRUE(t.Locate(chave, valores)) << campo;
    t.Edit();
    t.SetValue(QString::fromLatin1(campo), valor);
    t.Post();
}

// Removes the row from the draft only. The save later notices that the original draft still has it
// and deletes the stored row.
void Excluir(MemoryTable& t, const QStringList& chave, const QVariantList& valores) {
    ASSERT_TRUE(t.Locate(chave, valores));
    t.Delete();
}

// One database serves the whole suite, and SetUp rebuilds the note and its serial numbers before
// each test. Clients, products and fiscal rules are not cleared, so what one test adds to them is
// still there for the next; such inserts must tolerate an existing row or use a key of their own.
class RepositorioNFSaida : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        auto& b = *banco_;
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (41, "
            "'CLIENTE', '123')");
        for (int p : {31, 32})
            b.Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE) values "
                "(:P, 'PRODUTO', 'UN')",
                {p});
        // The purchase is stored as not cancelled, because a serial number can be linked to a note
        // only when it came in through such a purchase. Both serial numbers of SetUp point to it.
        b.Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_SITUACAO, NFE_CANCELADO) values (71, "
            "'F', 'N')");
    }
    static void TearDownTestSuite() { banco_.reset(); }

    // The stored note 10: two lines, two grade rows of line 1, two duplicates; serial S1 free,
    // S2 sold by note 99.
    void SetUp() override {
        auto& b = *banco_;
        // Only the header is deleted here, yet the lines, grade rows and duplicates are inserted
        // again below under the same keys. SetUp therefore relies on the child rows going away
        // together with their header.
        b.Exec("delete from TBNFSAIDA");
        b.Exec("delete from TBPRODUTO_NUMSERIE");
        // With the counter back at 0, the next number follows from the stored note 10, which is
        // why the numbering test expects 11.
        b.Exec("update TBEMPRESA set EMP_NFE_ULTEMITIDA = 0");
        // The header is in the state the save accepts: situation 'A', no protocol and no lot. The
        // refusal cases each spoil one of these. The numeric code is a fixed nonzero value, so
        // that a test can tell a kept code from a drawn one.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_DTEMISSAO, "
            "NFS_NATUREZAOPERACAO, NFS_NFE_CNF, NFS_APRAZO, NFS_GERA_FINANCEIRO) values (1, 10, "
            "'A', 'S', 'N', '55', 41, '2026-03-02 10:00:00', 'VENDA', 12345, 'S', 'N')");
        for (int item : {1, 2})
            b.Exec(
                "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_VLRUNITARIO, "
                "NFSI_VLRTOTAL, NFSI_IDCFOP) values (1, 10, :I, :P, 'UN', 2, 10, 20, 5102)",
                {item, 30 + item});
        for (int grade : {1, 2})
            b.Exec(
                "insert into TBNFSAIDA_GRADE (SERIE_NF, ID_NF, ID_ITEM, ID_GRADE, QUANTIDADE) "
                "values (1, 10, 1, :G, 1)",
                {grade});
        for (const char* d : {"10-1", "10-2"})
            b.Exec(
                "insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO, "
                "DT_VENCIMENTO, VALOR) values (1, 10, :D, '2026-04-02', 20)",
                {QString::fromLatin1(d)});
        b.Exec(
            "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFCOMPRA) values (31, "
            "'S1', 71)");
        b.Exec(
            "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFCOMPRA, "
            "ID_NFVENDA, ID_NFVENDA_SERIE) values (31, 'S2', 71, 99, '1')");
    }

    // Loads both drafts of note 10 (or a new one), applies `mudar` to the current one, lets
    // `outra` change the database meanwhile and saves; the refusal's text, empty on success.
    static QString Gravar(const std::function<void(Rascunho&)>& mudar,
                          const std::function<void()>& outra = {}, int numero = 10,
                          int* confirmado = nullptr) {
        const QString def = banco_->Definicao();
        // Both drafts are read before anything changes, so `original` holds the values the save
        // will demand from the database. A number of 0 gives two drafts of a note not yet stored.
        Rascunho original(1, numero, def), atual(1, numero, def);
        mudar(atual);
        // The interference must come after the loading and before the save. Run earlier, its
        // change would already be part of `original` and there would be no conflict to detect.
        if (outra)
            outra();
        TRepositorioGravacaoNFSaida repositorio(original, atual, def);
        try {
            const int n = repositorio.Gravar();
            if (confirmado)
                *confirmado = n;
        } catch (const platform::base::EErro& e) {
            // Only errors derived from EErro become a text; another exception type escapes and
            // fails the test. On a refusal `confirmado` keeps the value the caller gave it.
            return e.Mensagem();
        }
        return QString();
    }
    // Reads through the suite's own database object and not through the drafts, so the checks see
    // what was really stored.
    static QVariant Valor(const char* sql, const QVariantList& v = {}) {
        return banco_->Scalar(QString::fromLatin1(sql), v);
    }
    static void Exec(const char* sql) { banco_->Exec(QString::fromLatin1(sql)); }
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

// The line number is enough as a key because a draft holds the lines of a single note.
const QStringList kItem{"NFSI_IDNFSAIDAITEM"};
const QStringList kDuplicata{"NUMERO_DOCUMENTO"};

TEST_F(RepositorioNFSaida, WritesOnlyWhatChangedAndRefusesAChangeMadeMeanwhile) {
    const auto nada = [](Rascunho&) {};
    // A valid change from 2 to 3 that would be stored if nothing interfered. In the refusal cases
    // it is the pending work that must not reach the database.
    const auto quantidade = [](Rascunho& r) {
        Mudar(r.FItens, kItem, {1}, "NFSI_QUANTIDADE", M("3"));
    };
    const QString reabra = QString::fromUtf8(
        "O cabeçalho foi alterado por outra operação. Reabra a nota para "
        "conferir os dados.");
    // An empty `esperado` means the save must succeed; otherwise the refusal has to contain that
    // text. `outra` and `conferir` may be empty and are then skipped.
    struct Caso {
        const char* nome;
        std::function<void(Rascunho&)> mudar;
        std::function<void()> outra;
        QString esperado;
        std::function<void()> conferir;
    };
    // In the protocol, situation and lot cases the other connection changes a header column too,
    // yet a specific text is expected instead of `reabra`. Those states must therefore be
    // recognised before the general comparison of the header, or the user would get the less
    // useful message.
    const Caso casos[] = {
        {"no change writes the header alone",
         nada,
         [] {
             Exec(
                 "update TBNFSAIDAITEM set NFSI_OBSERVACAO = 'OUTRA' where NFSI_IDNFSAIDAITEM = "
                 "1");
             Exec("update TBNFSAIDADUPLICATA set VALOR = 25 where NUMERO_DOCUMENTO = '10-1'");
         },
         {},
         [] {
             EXPECT_EQ(Valor("select NFSI_OBSERVACAO from TBNFSAIDAITEM where "
                             "NFSI_IDNFSAIDAITEM = 1")
                           .toString(),
                       "OUTRA");
             EXPECT_EQ(Valor("select VALOR from TBNFSAIDADUPLICATA where NUMERO_DOCUMENTO = "
                             "'10-1'")
                           .value<Currency>(),
                       Currency::FromInt(25));
         }},
        {"a header column changed elsewhere", quantidade,
         [] { Exec("update TBNFSAIDA set NFS_NATUREZAOPERACAO = 'OUTRA'"); }, reabra,
         [] {
             // The conflict is in the header and the edit is in a line, so a quantity still at 2
             // shows that the header's refusal holds back the child tables as well.
             EXPECT_EQ(Valor("select NFSI_QUANTIDADE from TBNFSAIDAITEM where "
                             "NFSI_IDNFSAIDAITEM = 1")
                           .value<Currency>(),
                       Currency::FromInt(2));
         }},
        {"a protocol added meanwhile",
         quantidade,
         [] { Exec("update TBNFSAIDA set NFS_NFE_PROTOCOLO = '135260000000001'"); },
         QString::fromUtf8("A nota possui protocolo fiscal e não pode ser editada."),
         {}},
        {"a note no longer open",
         quantidade,
         [] { Exec("update TBNFSAIDA set NFS_SITUACAO = 'E'"); },
         QString::fromUtf8("A nota não está mais aberta para edição."),
         {}},
        {"a lot awaiting its answer",
         quantidade,
         [] { Exec("update TBNFSAIDA set NFS_NFE_LOTE = '77'"); },
         QString::fromUtf8(
             "O lote 77 aguarda conferência. Consulte a situação antes de editar a nota."),
         {}},
        {"a header change is stored",
         [](Rascunho& r) {
             Mudar(r.FCabecalho, {"NFS_IDNFSAIDA"}, {10}, "NFS_NATUREZAOPERACAO", "REMESSA");
         },
         {},
         {},
         [] {
             EXPECT_EQ(Valor("select NFS_NATUREZAOPERACAO from TBNFSAIDA").toString(), "REMESSA");
             // A nonzero code survives an edit; the later case that sets it to 0 is the one that
             // makes the save draw a new one.
             EXPECT_EQ(Valor("select NFS_NFE_CNF from TBNFSAIDA").toInt(), 12345)
                 << "the numeric code is kept";
         }},
        {"a deleted line takes its grade rows first",
         [](Rascunho& r) { Excluir(r.FItens, kItem, {1}); },
         {},
         {},
         [] {
             EXPECT_EQ(Valor("select count(*) from TBNFSAIDAITEM").toInt(), 1);
             EXPECT_EQ(Valor("select count(*) from TBNFSAIDA_GRADE").toInt(), 0);
         }},
        {"a new line with its grade rows",
         [](Rascunho& r) {
             r.IniciarItem(5102);
             r.FItens.SetValue("NFSI_IDPRODUTO", 32);
             r.FItens.SetValue("NFSI_IDUNIDADE", "UN");
             r.FItens.Post();
             MemoryTable& g = r.ObterDetalhe(TDetalheNFSaida::dnGrades);
             g.Append();
             g.SetValue("ID_ITEM", 3);
             g.SetValue("ID_GRADE", 5);
             g.SetValue("QUANTIDADE", M("1"));
             // An insertion and a deletion in one child table go through the same save: the stored
             // pairs 1/1 and 1/2 become 1/1 and 3/5.
             Excluir(g, {"ID_ITEM", "ID_GRADE"}, {1, 2});
         },
         {},
         {},
         [] {
             EXPECT_EQ(Valor("select NFSI_IDPRODUTO from TBNFSAIDAITEM where "
                             "NFSI_IDNFSAIDAITEM = 3")
                           .toInt(),
                       32);
             // The ordering sits in the inner select because list() by itself promises no order
             // for the joined text.
             EXPECT_EQ(Valor("select list(ID_ITEM || '/' || ID_GRADE) from (select ID_ITEM, "
                             "ID_GRADE from TBNFSAIDA_GRADE order by 1, 2)")
                           .toString(),
                       "1/1,3/5");
         }},
        {"one duplicate updated, the other untouched",
         [](Rascunho& r) {
             // The draft moves 10-2 from 20 to 30 while the other connection moves 10-1 from 20 to
             // 25. Each row is conditioned on its own original values, so the two changes do not
             // collide and the result is 25 and 30.
             Mudar(r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas), kDuplicata, {"10-2"}, "VALOR",
                   M("30"));
         },
         [] { Exec("update TBNFSAIDADUPLICATA set VALOR = 25 where NUMERO_DOCUMENTO = '10-1'"); },
         {},
         [] {
             EXPECT_EQ(Valor("select list(VALOR) from (select VALOR from TBNFSAIDADUPLICATA "
                             "order by NUMERO_DOCUMENTO)")
                           .toString(),
                       "25.0000,30.0000");
         }},
        {"a duplicate deleted elsewhere",
         [](Rascunho& r) {
             // The update finds no row because 10-1 is gone. A statement that does not touch
             // exactly one row refuses the save.
             Mudar(r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas), kDuplicata, {"10-1"}, "VALOR",
                   M("30"));
         },
         [] { Exec("delete from TBNFSAIDADUPLICATA where NUMERO_DOCUMENTO = '10-1'"); },
         QString::fromUtf8("Os dados de TBNFSAIDADUPLICATA mudaram durante a edição. Reabra a "
                           "nota para conferir os dados."),
         {}},
        {"a free serial number is linked",
         [](Rascunho& r) {
             // Appending to the draft does not create a serial number: S1 already exists in the
             // table, and the save fills in its sale note.
             MemoryTable& s = r.ObterDetalhe(TDetalheNFSaida::dnNumerosSerie);
             s.Append();
             s.SetValue("ID_PRODUTO", 31);
             s.SetValue("NUMERO_SERIE", "S1");
         },
         {},
         {},
         [] {
             EXPECT_EQ(Valor("select ID_NFVENDA from TBPRODUTO_NUMSERIE where NUMERO_SERIE = "
                             "'S1'")
                           .toInt(),
                       10);
         }},
        {"a serial number another note took",
         [](Rascunho& r) {
             // S2 exists as well but already carries sale note 99, so no free row is left to link
             // and the save is refused.
             MemoryTable& s = r.ObterDetalhe(TDetalheNFSaida::dnNumerosSerie);
             s.Append();
             s.SetValue("ID_PRODUTO", 31);
             s.SetValue("NUMERO_SERIE", "S2");
         },
         {},
         QString::fromUtf8(
             "O vínculo do número de série S2 mudou. Reabra a nota para conferir os dados."),
         {}},
        {"the numeric code is drawn",
         [](Rascunho& r) { Mudar(r.FCabecalho, {"NFS_IDNFSAIDA"}, {10}, "NFS_NFE_CNF", 0); },
         {},
         {},
         [] {
             // A stored code of 0 asks for a new one. The drawn code is checked for its range, 1
             // to 99999998, and for being different from the note's own number, 10.
             const int codigo = Valor("select NFS_NFE_CNF from TBNFSAIDA").toInt();
             EXPECT_GT(codigo, 0);
             EXPECT_LE(codigo, 99999998);
             EXPECT_NE(codigo, 10);
         }},
        {"a classified line without a rule in force",
         [](Rascunho& r) { Mudar(r.FItens, kItem, {1}, "CCLASSTRIB", "000001"); },
         {},
         "Nao ha regra RTC vigente",
         {}},
    };
    for (const Caso& c : casos) {
        // The framework calls SetUp once for the whole test, but every case needs the untouched
        // note 10, so it is called again here. Without it a case would start from what the
        // previous one stored.
        SetUp();
        const QString erro = Gravar(c.mudar, c.outra);
        if (c.esperado.isEmpty())
            EXPECT_EQ(erro, QString()) << c.nome;
        else
            EXPECT_TRUE(erro.contains(c.esperado)) << c.nome << ": " << erro.toStdString();
        // A refused save stores nothing: the line keeps its quantity and classification.
        if (!c.esperado.isEmpty()) {
            // The coalesce matters: joining a null classification would make the whole text null,
            // and the comparison would fail even for an unchanged line.
            EXPECT_EQ(Valor("select NFSI_QUANTIDADE || '/' || coalesce(CCLASSTRIB, '') from "
                            "TBNFSAIDAITEM where NFSI_IDNFSAIDAITEM = 1")
                          .toString(),
                      "2.0000/")
                << c.nome;
        }
        if (c.conferir)
            c.conferir();
    }
}

TEST_F(RepositorioNFSaida, ANewNoteIsNumberedInTheSaveAndARefusalConsumesNoNumber) {
    // Builds a complete note that the save accepts, with a header, one line and one duplicate, so
    // that the new number can be checked in the child tables too.
    const auto nova = [](Rascunho& r) {
        r.IniciarInclusao(QDate(2026, 3, 9));
        r.FCabecalho.SetValue("NFS_IDCLIENTE", 41);
        r.FCabecalho.SetValue("NFS_GERA_FINANCEIRO", "N");
        r.FCabecalho.Post();
        r.IniciarItem(5102);
        r.FItens.SetValue("NFSI_IDPRODUTO", 31);
        r.FItens.SetValue("NFSI_IDUNIDADE", "UN");
        r.FItens.Post();
        MemoryTable& d = r.ObterDetalhe(TDetalheNFSaida::dnDuplicatas);
        d.Append();
        d.SetValue("NUMERO_DOCUMENTO", "N-1");
        d.SetValue("VALOR", M("10"));
    };
    // A line refused by the database: the whole save rolls back and 11 stays free.
    const auto recusada = [&](Rascunho& r) {
        // Starts from the acceptable note and adds a classification that has no rule, so this is
        // the only difference between the refused save and the one that succeeds afterwards.
        nova(r);
        r.FItens.Edit();
        r.FItens.SetValue("CCLASSTRIB", "000001");
        r.FItens.Post();
    };
    EXPECT_FALSE(Gravar(recusada, {}, 0).isEmpty());
    // Only note 10 may exist; a second header would mean that the numbered insert outlived the
    // refusal.
    EXPECT_EQ(Valor("select count(*) from TBNFSAIDA").toInt(), 1);
    int numero = 0;
    EXPECT_EQ(Gravar(nova, {}, 0, &numero), QString());
    // The next number after 10. Had the refused attempt used up a number, this would be 12.
    EXPECT_EQ(numero, 11);
    EXPECT_EQ(Valor("select NFS_SITUACAO from TBNFSAIDA where NFS_IDNFSAIDA = 11").toString(), "A");
    EXPECT_GT(Valor("select NFS_NFE_CNF from TBNFSAIDA where NFS_IDNFSAIDA = 11").toInt(), 0);
    EXPECT_EQ(Valor("select count(*) from TBNFSAIDAITEM where NFSI_IDNFSAIDA = 11").toInt(), 1);
    EXPECT_EQ(Valor("select count(*) from TBNFSAIDADUPLICATA where ID_NFSAIDA = 11").toInt(), 1);
}

// A classified line gets the rest of its IBS/CBS snapshot from the rule in force at the save:
// what the rule lacks is 0 or empty, never null.
TEST_F(RepositorioNFSaida, AClassifiedLineStoresTheRestOfItsSnapshot) {
    // The rule leaves several columns null on purpose, among them the reduction of the state IBS
    // and the deferral of the CBS. On a total of 1000 it gives an IBS of 1.00, of which 0.10 is
    // deferred, an effective CBS rate of 0.9 x (1 - 0.60) = 0.36, and a credit of 10.
    Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "ALIQ_IBSUF, ALIQ_IBSMUN, ALIQ_CBS, P_RED_CBS, P_DIF_IBSUF, P_CREDPRES_CBS, CCREDPRES) "
        "values ('200001', 'REDUZIDA', '2026-01-01', '200', 0.1, 0, 0.9, 60, 10, 1, '1')");
    Exec(
        "insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, CST_IBSCBS, "
        "ALIQ_CBS) values ('000002', 'CHEIA', '2026-01-01', '000', 0.9)");
    ASSERT_EQ(Gravar([](Rascunho& r) {
                  Mudar(r.FItens, kItem, {1}, "NFSI_VLRTOTAL", M("1000"));
                  Mudar(r.FItens, kItem, {1}, "CCLASSTRIB", "200001");
                  Mudar(r.FItens, kItem, {2}, "CCLASSTRIB", "000002");
              }),
              QString());
    // A single null column would turn the whole joined text null, so an exact match also proves
    // that every column listed here was filled.
    const auto foto = [](int item) {
        return Valor(
                   "select P_RED_IBSUF || '|' || P_RED_CBS || '|' || P_ALIQEFET_IBSUF || '|' || "
                   "P_ALIQEFET_CBS || '|' || P_DIF_IBSUF || '|' || VL_DIF_IBSUF || '|' || "
                   "VL_DIF_CBS || '|' || VL_DEVTRIB_IBSUF || '|' || CCREDPRES || '|' || "
                   "VL_CREDPRES_CBS || '|' || VL_CREDPRES_IBS || '|' || CST_IS || '|' || "
                   "VL_IS from TBNFSAIDAITEM where NFSI_IDNFSAIDAITEM = :I",
                   {item})
            .toString();
    };
    // IBS of the state 1.00 with 10% deferred; CBS 0.9% reduced by 60%; CBS credit 1% of 1000.
    EXPECT_EQ(foto(1),
              "0.0000|60.0000|0.1000|0.3600|10.0000|0.1000|0.0000|0.0000|1|10.0000|"
              "0.0000||0.0000");
    // Without a reduction the effective CBS rate equals the full 0.9; the credit code and the
    // CST_IS stay empty and the rest is 0.
    EXPECT_EQ(foto(2),
              "0.0000|0.0000|0.0000|0.9000|0.0000|0.0000|0.0000|0.0000||0.0000|0.0000||"
              "0.0000");
}

// A service line stores its IBS/CBS snapshot from its product's classification whoever writes
// it; a product without classification stores none.
TEST_F(RepositorioNFSaida, AServiceLineStoresItsSnapshot) {
    // Written as update or insert because the database outlives each test: the rule with this
    // class and start date may already be there from the snapshot test above.
    Exec(
        "update or insert into TB_RTC_REGRA (CCLASSTRIB, DESCRICAO, DT_INI_VIGENCIA, "
        "CST_IBSCBS, ALIQ_CBS) values ('000002', 'CHEIA', '2026-01-01', '000', 0.9) matching "
        "(CCLASSTRIB, DT_INI_VIGENCIA)");
    Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
        "CCLASSTRIB) values (33, 'SERVICO', 'UN', '000002') matching (PROD_IDPRODUTO)");
    Exec(
        "update or insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
        "CCLASSTRIB) values (34, 'SEM CLASSE', 'UN', null) matching (PROD_IDPRODUTO)");
    // The services are inserted with plain SQL and no draft or repository is involved, so a
    // snapshot that appears must come from the database itself. Service 1 uses the classified
    // product and service 2 the one without a class.
    for (int s : {1, 2})
        banco_->Exec(
            "insert into TBNFSAIDASERVICO (NFSS_SERIE, NFSS_IDNFSAIDA, NFSS_IDNFSSERVICO, "
            "NFSS_IDPRODUTO, NFSS_VLTOTAL, NFSS_ISSQN_VLIMPOSTO) values (1, 10, :S, :P, "
            "100, 5)",
            {s, s == 1 ? 33 : 34});
    // Reads the whole table without a filter, so a snapshot made for service 2 would show up as a
    // second entry and break the match.
    const auto foto = [] {
        return Valor(
                   "select list(SERVICO || '|' || CCLASSTRIB || '|' || BASE || '|' || VL_CBS "
                   "|| '|' || EFET_CBS || '|' || VDIF_CBS || '|' || CST_IS) from TBNFSERV_RTC")
            .toString();
    };
    // The base is the total less the ISS: 95; its CBS 0.855 to the cent.
    EXPECT_EQ(foto(), "1|000002|95.0000|0.8600|0.9000|0.0000|");
    // Changing the total must recompute the snapshot: 205 less the ISS of 5 gives a base of 200,
    // and 0.9% of it is 1.80. The single entry expected shows that the old snapshot was replaced
    // and not joined by a new one.
    Exec("update TBNFSAIDASERVICO set NFSS_VLTOTAL = 205 where NFSS_IDNFSSERVICO = 1");
    EXPECT_EQ(foto(), "1|000002|200.0000|1.8000|0.9000|0.0000|");
}

TEST_F(RepositorioNFSaida, TwoSavesOfOneNoteTheSecondFailsAtOnce) {
    auto outra = framework::CriarConexaoTransacional(banco_->Definicao());
    // The transaction stays open over the first save, so its uncommitted update keeps the header
    // row locked.
    outra->StartTransaction(outra->DefaultTransactionOptions());
    outra->ExecSQL("update TBNFSAIDA set NFS_COMPLEMENTO = 'X' where NFS_IDNFSAIDA = 10");
    // Even a draft without changes collides, because the save writes the header in any case. It
    // must fail without waiting: the lock is released further down by this same thread, so a
    // waiting save would never return.
    const QString erro = Gravar([](Rascunho&) {});
    EXPECT_EQ(erro, QString::fromUtf8(
                        "A nota está sendo alterada em outra estação. Aguarde e tente novamente."));
    // Once the lock is gone the same save succeeds, which shows that the refusal left nothing
    // behind.
    outra->Rollback();
    EXPECT_EQ(Gravar([](Rascunho&) {}), QString());
}

// A commit whose answer never arrives is reported as unknown, never as done.
TEST(RepositorioNFSaidaServidor, ALostCommitIsReportedAsUnknown) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoNotas banco(testsupport::BancoTeste::Modo::Servidor, "RepositorioServidor");
    banco.Nota(1, 5);
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // The relay stands between the save and the server, while `banco` keeps its direct connection.
    // Only the port differs in the copied parameters, and the new definition name sends both
    // drafts and the repository through the relay.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("RepositorioRelay", via);
    Rascunho original(1, 5, "RepositorioRelay"), atual(1, 5, "RepositorioRelay");
    TGravacaoNFSaida gravacao(CriarRepositorioGravacaoNFSaida(original, atual, "RepositorioRelay"));
    // Arming the relay right before the commit lets the earlier statements pass, so the cut falls
    // on the commit itself and its outcome stays unknown to the client.
    DefinirAntesDeConfirmarGravacaoNFSaida([&relay] { relay.Armar(); });
    try {
        gravacao.Gravar();
        ADD_FAILURE() << "reported as done";
    } catch (const EGravacaoNFSaidaIndeterminada& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QString::fromUtf8(
            "Não foi possível confirmar a gravação da nota 5, série 1. Atualize a lista e "
            "confira os dados antes de repetir.")))
            << e.Mensagem().toStdString();
    }
    // The hook is shared by all saves and holds a reference to the local relay, so it has to be
    // cleared before the relay goes out of scope.
    DefinirAntesDeConfirmarGravacaoNFSaida({});
    // Confirms that the link was really cut, so the exception above has the intended cause.
    EXPECT_TRUE(relay.Cortou());
    // The same save object remembers the unknown outcome and refuses a repeat, since the first
    // commit may have gone through and a second save could apply the changes twice.
    EXPECT_EQ(teste::Erro([&] { gravacao.Gravar(); }),
              QString::fromUtf8("Confira a situação da nota antes de repetir a gravação."));
}

}  // namespace
}  // namespace invoicing
