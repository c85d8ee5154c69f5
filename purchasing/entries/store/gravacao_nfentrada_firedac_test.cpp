// The purchase entry writer on a real database: only what changed is written (the executed
// statements observed), two editors, the normalisation, duplicates, a serial already sold,
// the header lock and the guard after a lost commit.
#include "purchasing/entries/store/gravacao_nfentrada_firedac.h"

#include "platform/db/errors.h"
#include "purchasing/entries/testing/banco_compras_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace purchasing {
namespace {

using platform::base::Currency;
using teste::M;

// Both drafts of one editor and its writer with the executed statements recorded.
struct Editor {
    // The drafts are declared before the writer, which keeps references to them, so they are built
    // first and destroyed last. The observer captures this, so an Editor must stay where it was
    // created.
    Editor(int nota, const QString& definicao)
        : lido(TRascunhoNFEntradaFireDAC::Criar(nota, definicao)),
          atual(TRascunhoNFEntradaFireDAC::Copiar(*lido)),
          escritor(*lido, *atual, definicao) {
        escritor.ObservarComandos([this](const QString& sql) { comandos << sql; });
    }
    int Gravar() { return escritor.Gravar(); }
    // Executed statements that change rows of the table (header lock excluded).
    QStringList Escritas(const QString& tabela) const {
        QStringList l;
        for (const QString& c : comandos) {
            // The blanks around the name matter: without them TBNFENTRADA would also match
            // statements on TBNFENTRADAITEM.
            if (!c.startsWith("select") && c.contains(" " + tabela + " "))
                l << c;
        }
        return l;
    }
    std::unique_ptr<TRascunhoNFEntradaFireDAC> lido, atual;
    TRepositorioGravacaoNFEntrada escritor;
    QStringList comandos;
};

// One database serves the whole suite and keeps what the tests write, so each test works on an
// entry number of its own: the first SetUp gives 101, the next 102.
class GravacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco = new teste::BancoCompras(QStringLiteral("GravacaoTeste"));
        banco->Fornecedor(1, "FORNECEDOR UM");
        banco->Produto(10, "CAMISA");
        banco->Produto(11, "CALCA");
    }
    static void TearDownTestSuite() {
        delete banco;
        banco = nullptr;
    }
    void SetUp() override {
        ++proxima;
        nota = proxima;
        // The amounts agree with each other: items of 10 and 20 and two duplicates of 15 both add
        // up to the total of 30.
        banco->Nota(nota, "55", 1, "S", "30");
        banco->Item(nota, 1, 10, "2", "5", "10");
        banco->Item(nota, 2, 11, "1", "20", "20");
        banco->Duplicata(nota, "D1", QDate(2027, 4, 1), "15");
        banco->Duplicata(nota, "D2", QDate(2027, 5, 1), "15");
    }
    // Saves and returns the error message, or an empty text if the save succeeded. Exceptions of
    // other types pass through and fail the test.
    static QString Erro(Editor& e) {
        try {
            e.Gravar();
        } catch (const platform::base::EErro& erro) {
            return erro.Mensagem();
        }
        return {};
    }
    static teste::BancoCompras* banco;
    static int proxima;
    int nota = 0;
};
teste::BancoCompras* GravacaoTest::banco = nullptr;
int GravacaoTest::proxima = 100;

TEST_F(GravacaoTest, WithoutChangesOnlyTheHeaderIsUpdated) {
    Editor e(nota, banco->Definicao());
    EXPECT_EQ(e.Gravar(), nota);
    // The two statements are the locking select and the header update, which runs even when
    // nothing changed. No detail or duplicate statement may appear.
    ASSERT_EQ(e.comandos.size(), 2) << e.comandos.join("\n").toStdString();
    EXPECT_TRUE(e.comandos[0].startsWith("select") && e.comandos[0].endsWith("with lock"));
    EXPECT_TRUE(e.comandos[1].startsWith("update TBNFENTRADA set"));
}

TEST_F(GravacaoTest, OneChangedQuantityUpdatesThatRowOnly) {
    Editor e(nota, banco->Definicao());
    // Row 1 of the draft is item 2, the number the query below looks for.
    e.atual->Itens().SetValue(1, "NFEI_QUANTDIGITADA", M("3"));
    e.Gravar();
    EXPECT_EQ(e.Escritas("TBNFENTRADAITEM").size(), 1);
    // The locking select, the header update and the single item update.
    EXPECT_EQ(e.comandos.size(), 3);
    EXPECT_EQ(banco->Dinheiro("select NFEI_QUANTDIGITADA from TBNFENTRADAITEM where "
                              "NFEI_IDNFENTRADA = ? and NFEI_IDNFENTRADAITEM = 2",
                              {nota}),
              Currency::FromInt(3));
}

TEST_F(GravacaoTest, DetailsAreDeletedInsertedAndUpdatedUnderTheirConditions) {
    const qint64 grade = banco->Grade(10, "AZUL", "P");
    Editor e(nota, banco->Definicao());
    // Item 2 is removed and a new item added. The new one gets number 3 rather than reusing 2, so
    // the stored items are expected to be "1,3".
    e.atual->ExcluirItem(e.atual->LinhaItem(2));
    const int novo = e.atual->IncluirItem(Currency(), Currency());
    e.atual->Itens().SetValue(novo, "NFEI_IDPRODUTO", 11);
    const int g = e.atual->Grades().AppendRow();
    // The 0 is deliberately not the entry's number: the writer binds its own code, and the count
    // by ID_NF below finds the row only if it did.
    e.atual->Grades().SetValue(g, "ID_NF", 0);
    e.atual->Grades().SetValue(g, "ID_ITEM", 3);
    e.atual->Grades().SetValue(g, "ID_GRADE", grade);
    e.atual->Grades().SetValue(g, "QUANTIDADE", M("1"));
    // ID_NFCOMPRA is left unset here for the same reason; the writer fills it in and stores the
    // sale columns as null.
    const int s = e.atual->NumerosSerie().AppendRow();
    e.atual->NumerosSerie().SetValue(s, "ID_PRODUTO", 11);
    e.atual->NumerosSerie().SetValue(s, "NUMERO_SERIE", "SN-9");
    e.Gravar();
    EXPECT_EQ(banco->Texto("select list(NFEI_IDNFENTRADAITEM, ',') from (select "
                           "NFEI_IDNFENTRADAITEM from TBNFENTRADAITEM where NFEI_IDNFENTRADA = ? "
                           "order by 1)",
                           {nota}),
              "1,3");
    EXPECT_EQ(banco->Inteiro("select count(*) from TBNFENTRADA_GRADE where ID_NF = ?", {nota}), 1);
    EXPECT_EQ(banco->Inteiro("select count(*) from TBPRODUTO_NUMSERIE where ID_NFCOMPRA = ? and "
                             "ID_NFVENDA is null",
                             {nota}),
              1);
}

TEST_F(GravacaoTest, ASecondEditorSavesNothingOnceTheFirstSaved) {
    {
        // Header changed by the first editor.
        Editor primeiro(nota, banco->Definicao()), segundo(nota, banco->Definicao());
        // Both editors have read the entry before either one saves, so the second still holds the
        // old operation text and fails the header comparison.
        primeiro.atual->Cabecalho().SetValue(0, "NFE_NATUREZAOPERACAO", "DEVOLUCAO");
        primeiro.Gravar();
        segundo.atual->Itens().SetValue(0, "NFEI_NCM", "61091000");
        EXPECT_EQ(Erro(segundo), mensagens_gravacao::kCabecalhoAlterado);
    }
    {
        // Same header, the same item changed by both.
        Editor primeiro(nota, banco->Definicao()), segundo(nota, banco->Definicao());
        // The first save rewrites the header with equal values, so the second editor passes the
        // header check and is stopped only at item 1, whose stored NCM is no longer the null it
        // read.
        primeiro.atual->Itens().SetValue(0, "NFEI_NCM", "11111111");
        primeiro.Gravar();
        segundo.atual->Itens().SetValue(0, "NFEI_NCM", "22222222");
        segundo.atual->Itens().SetValue(1, "NFEI_NCM", "33333333");
        // The header update has already run when the item conflict is found, so this change shows
        // whether the rollback covers it.
        segundo.atual->Cabecalho().SetValue(0, "NFE_NUMERO", 4242);
        EXPECT_EQ(Erro(segundo), mensagens_gravacao::kDetalhesMudaram.arg("TBNFENTRADAITEM"));
    }
    // The number is still the entry's seeded one, ten times its code, and not 4242.
    EXPECT_EQ(banco->Texto("select NFE_NATUREZAOPERACAO || NFE_NUMERO from TBNFENTRADA where "
                           "NFE_IDNFENTRADA = ?",
                           {nota}),
              QString("DEVOLUCAO%1").arg(nota * 10));
    // Item 1 keeps the first editor's value. Item 2 is still null, shown as "-", since the save
    // stopped before reaching it.
    EXPECT_EQ(banco->Texto("select list(coalesce(NFEI_NCM, '-'), ',') from (select NFEI_NCM "
                           "from TBNFENTRADAITEM where NFEI_IDNFENTRADA = ? order by "
                           "NFEI_IDNFENTRADAITEM)",
                           {nota}),
              "11111111,-");
}

TEST_F(GravacaoTest, ANewEntryStoresEverythingUnderTheReturnedNumberOnce) {
    // Code 0 gives a draft without a header row, which is what makes the writer insert instead of
    // update.
    auto lido = TRascunhoNFEntradaFireDAC::Criar(0, banco->Definicao());
    auto atual = TRascunhoNFEntradaFireDAC::Copiar(*lido);
    atual->IncluirCabecalho();
    auto& cab = atual->Cabecalho();
    cab.SetValue(0, "NFE_IDTIPODOCUMENTO", "55");
    cab.SetValue(0, "NFE_IDFORNECEDOR", 1);
    cab.SetValue(0, "NFE_NUMERO", 555);
    cab.SetValue(0, "NFE_DTEMISSAO", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_DTENTRADA", QDate(2027, 3, 1));
    cab.SetValue(0, "NFE_NATUREZAOPERACAO", "COMPRA");
    cab.SetValue(0, "NFE_APRAZO", "S");
    const int item = atual->IncluirItem(Currency(), Currency());
    atual->Itens().SetValue(item, "NFEI_IDPRODUTO", 10);
    // Two generated numbers and one typed by hand: the first two must take the new entry's code,
    // the third must stay as it is.
    for (const char* n : {"NF000000000/01", "NF000000000/02", "AVULSA"}) {
        const int d = atual->Duplicatas().AppendRow();
        atual->Duplicatas().SetValue(d, "NUMERO_DOCUMENTO", n);
        atual->Duplicatas().SetValue(d, "DT_VENCIMENTO", QDate(2027, 4, 1));
        atual->Duplicatas().SetValue(d, "VALOR", M("10"));
    }
    TRepositorioGravacaoNFEntrada escritor(*lido, *atual, banco->Definicao());
    TGravacaoNFEntrada guarda(escritor);
    const int nova = guarda.Gravar();
    ASSERT_GT(nova, 0);
    EXPECT_EQ(
        banco->Inteiro("select count(*) from TBNFENTRADAITEM where NFEI_IDNFENTRADA = ?", {nova}),
        1);
    // If the new code were 7, the list would be "AVULSA,NF000000007/01,NF000000007/02".
    EXPECT_EQ(banco->Texto("select list(NUMERO_DOCUMENTO, ',') from (select NUMERO_DOCUMENTO "
                           "from TBNFENTRADADUPLICATA where ID_NFENTRADA = ? order by 1)",
                           {nova}),
              QString("AVULSA,NF%1/01,NF%1/02").arg(nova, 9, 10, QChar('0')));
    // The drafts still describe a new entry, so a second run of the writer would insert it again;
    // the guard has to refuse.
    try {
        guarda.Gravar();
        ADD_FAILURE() << "a second save went through";
    } catch (const EOperacaoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_nfentrada::kRepetirGravacao);
    }
}

TEST(NormalizacaoNFEntradaTest, HeaderValuesFollowTheModelAndTheIssuer) {
    struct Caso {
        const char* modelo;
        const char* emitente;
        const char* cancelado;
        const char* esperado;  // situação, cancelado, frete mode, transport doc, subseries,
                               // freight, ST base
    };
    // The first two cases differ only in the issuer: "P" keeps the cancellation and turns the
    // situation into "C", while "T" is reset to "N" and stays "A". Models 57 and 08 keep the
    // freight mode and transport document but lose the amounts, and of these two only 08 keeps the
    // subseries. "XX" stands for an unknown model, which allows none of the fields.
    for (const Caso& c :
         {Caso{"01", "P", "S", "C|S|-|-|-|5|7"}, Caso{"01", "T", "S", "A|N|-|-|-|5|7"},
          Caso{"57", "T", "N", "A|N|F|9|-|0|0"}, Caso{"08", "P", "N", "A|N|F|9|B|0|0"},
          Caso{"XX", "T", "N", "A|N|-|-|-|0|0"}}) {
        SCOPED_TRACE(c.modelo);
        QHash<QString, QVariant> v{{"NFE_IDTIPODOCUMENTO", c.modelo},
                                   {"NFE_TPEMITENTE", c.emitente},
                                   {"NFE_CANCELADO", c.cancelado},
                                   {"NFE_SITUACAO", "A"},
                                   {"NFE_MODFRETE", "F"},
                                   {"NFE_IDCONHECIMENTO", 9},
                                   {"NFE_SUBSERIE", "B"},
                                   {"NFE_VLRFRETE", M("5")},
                                   {"NFE_VLRBASEICMSST", M("7")},
                                   {"NFE_VLRICMSST", M("1")}};
        NormalizarCabecalhoNFEntrada(v);
        // Shows null as "-" and amounts without decimals, so that an emptied field can be told
        // apart from one set to 0.
        const auto t = [&](const char* c) {
            const QVariant x = v.value(c);
            if (x.isNull())
                return QString("-");
            if (x.metaType() == QMetaType::fromType<Currency>())
                return x.value<Currency>().ToString(0);
            return x.toString();
        };
        EXPECT_EQ(QStringList({t("NFE_SITUACAO"), t("NFE_CANCELADO"), t("NFE_MODFRETE"),
                               t("NFE_IDCONHECIMENTO"), t("NFE_SUBSERIE"), t("NFE_VLRFRETE"),
                               t("NFE_VLRBASEICMSST")})
                      .join('|'),
                  QString::fromLatin1(c.esperado));
        // The insurance was never put in the map, so this also covers a missing key, which reads
        // as null.
        EXPECT_EQ(t("NFE_VLRSEGURO"), "0") << "a null insurance becomes 0";
    }
    EXPECT_EQ(NumerarDuplicataNovaNota("NF000000000/03", 42), "NF000000042/03");
    EXPECT_EQ(NumerarDuplicataNovaNota("NF000000001/03", 42), "NF000000001/03");
}

TEST_F(GravacaoTest, OwnIssueCancelledIsStoredCancelledAndSupplierIssueNever) {
    // The order matters: the "P" round leaves the entry in situation "C", after which it can no
    // longer be saved.
    for (const char* emitente : {"T", "P"}) {
        SCOPED_TRACE(emitente);
        Editor e(nota, banco->Definicao());
        e.atual->Cabecalho().SetValue(0, "NFE_TPEMITENTE", emitente);
        e.atual->Cabecalho().SetValue(0, "NFE_CANCELADO", "S");
        e.Gravar();
        EXPECT_EQ(banco->Texto("select NFE_SITUACAO || NFE_CANCELADO from TBNFENTRADA where "
                               "NFE_IDNFENTRADA = ?",
                               {nota}),
                  QString(emitente) == "P" ? "CS" : "AN");
    }
    // Loading the cancelled entry still works; the save is refused because the locking select asks
    // for situation "A".
    Editor cancelada(nota, banco->Definicao());
    EXPECT_EQ(Erro(cancelada), mensagens_gravacao::kNaoAberta) << "a cancelled entry is not saved";
}

TEST_F(GravacaoTest, DuplicatesChangedElsewhereRepeatedOrDroppedForCash) {
    {
        Editor e(nota, banco->Definicao());
        // The editor read 15 and wants 16, but the table is changed to 14 behind its back, so the
        // update that expects 15 finds no row. The amount is set back to 15 afterwards because the
        // next blocks use the same entry.
        e.atual->Duplicatas().SetValue(0, "VALOR", M("16"));
        banco->Exec(
            "update TBNFENTRADADUPLICATA set VALOR = 14 where ID_NFENTRADA = ? and "
            "NUMERO_DOCUMENTO = 'D1'",
            {nota});
        EXPECT_EQ(Erro(e), mensagens_gravacao::kDuplicataAlterada.arg("D1"));
        banco->Exec(
            "update TBNFENTRADADUPLICATA set VALOR = 15 where ID_NFENTRADA = ? and "
            "NUMERO_DOCUMENTO = 'D1'",
            {nota});
    }
    {
        Editor e(nota, banco->Definicao());
        e.atual->Duplicatas().SetValue(1, "NUMERO_DOCUMENTO", "D1");
        EXPECT_EQ(Erro(e), mensagens_gravacao::kDuplicataRepetida.arg("D1"));
        // Gravar compares the numbers before it opens a connection, so not even the locking select
        // is observed.
        EXPECT_TRUE(e.comandos.isEmpty()) << "refused before the database";
    }
    {
        Editor e(nota, banco->Definicao());
        e.atual->Duplicatas().SetValue(1, "DT_VENCIMENTO", QDate(2027, 6, 1));
        e.Gravar();
        // Only the due date of D2 changed: one update, and nothing for D1.
        EXPECT_EQ(e.Escritas("TBNFENTRADADUPLICATA").size(), 1);
    }
    {
        Editor e(nota, banco->Definicao());
        // The draft still holds both duplicates, but an entry no longer on credit is saved without
        // any, so each stored one is deleted.
        e.atual->Cabecalho().SetValue(0, "NFE_APRAZO", "N");
        e.Gravar();
        EXPECT_EQ(e.Escritas("TBNFENTRADADUPLICATA").size(), 2);
        EXPECT_EQ(banco->Inteiro("select count(*) from TBNFENTRADADUPLICATA where ID_NFENTRADA = ?",
                                 {nota}),
                  0);
    }
}

TEST_F(GravacaoTest, ASerialTakenByAnOutgoingNoteCannotBeRemoved) {
    // Inserted before the Editor is created, so that the serial belongs to the draft as read.
    banco->Exec(
        "insert into TBPRODUTO_NUMSERIE (ID_PRODUTO, NUMERO_SERIE, ID_NFCOMPRA) values "
        "(11, ?, ?)",
        {QString("V-%1").arg(nota), nota});
    Editor e(nota, banco->Definicao());
    // Sold after the draft was read: the editor cannot know, and only the condition on the null
    // sale columns in the delete notices it.
    banco->Exec(
        "update TBPRODUTO_NUMSERIE set ID_NFVENDA = 70, ID_NFVENDA_SERIE = '1' where "
        "ID_NFCOMPRA = ?",
        {nota});
    e.atual->NumerosSerie().DeleteRow(0);
    // The deletes of all tables run before any detail is updated, so the save stops at the serial
    // and this item must stay as it was.
    e.atual->Itens().SetValue(0, "NFEI_NCM", "99999999");
    EXPECT_EQ(Erro(e), mensagens_gravacao::kDetalhesMudaram.arg("TBPRODUTO_NUMSERIE"));
    EXPECT_TRUE(banco
                    ->Scalar("select NFEI_NCM from TBNFENTRADAITEM where NFEI_IDNFENTRADA = ? "
                             "and NFEI_IDNFENTRADAITEM = 1",
                             {nota})
                    .isNull())
        << "nothing of the save is kept";
    // Deleting the entry itself is refused by the database, naming the serial.
    try {
        banco->Exec("delete from TBNFENTRADA where NFE_IDNFENTRADA = ?", {nota});
        ADD_FAILURE() << "the entry was deleted";
    } catch (const platform::db::DbError& erro) {
        EXPECT_TRUE(erro.Mensagem().contains(QString("V-%1").arg(nota))) << erro.what();
    }
}

TEST_F(GravacaoTest, AHeaderLockedElsewhereIsRefusedAtOnceAndAClosedEntryIsNotEdited) {
    Editor e(nota, banco->Definicao());
    e.atual->Itens().SetValue(0, "NFEI_NCM", "12345678");
    {
        platform::db::Connection outra(banco->Params());
        outra.StartTransaction();
        // The update changes no value but still locks the header row until the rollback. The
        // writer's transaction does not wait for locks, so its select fails at once with a lock
        // conflict.
        outra.ExecSQL("update TBNFENTRADA set NFE_NUMERO = NFE_NUMERO where NFE_IDNFENTRADA = ?",
                      {nota});
        EXPECT_THROW(e.Gravar(), platform::db::LockConflictError);
        outra.Rollback();
    }
    // The new Editor reads the entry when it is already "F". Its header therefore matches the
    // stored one, and the refusal comes from the situation alone.
    banco->Exec("update TBNFENTRADA set NFE_SITUACAO = 'F' where NFE_IDNFENTRADA = ?", {nota});
    Editor fechado(nota, banco->Definicao());
    EXPECT_EQ(Erro(fechado), mensagens_gravacao::kNaoAberta);
}

class GravacaoComRelay : public TRepositorioGravacaoNFEntrada {
public:
    GravacaoComRelay(const TRascunhoNFEntradaFireDAC& o, const TRascunhoNFEntradaFireDAC& a,
                     const QString& definicao, testsupport::RelayTcp& relay)
        : TRepositorioGravacaoNFEntrada(o, a, definicao), relay_(relay) {}

protected:
    void Confirmar(platform::db::WriteTransaction& t) override {
        // Armed only now, so the earlier statements pass through the relay undisturbed and the
        // link is cut during the commit.
        relay_.Armar();
        TRepositorioGravacaoNFEntrada::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

TEST(GravacaoServidorTest, ALostCommitIsIndeterminateAndTheGuardRefusesARepeat) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoCompras banco(QStringLiteral("GravacaoServidor"),
                              testsupport::BancoTeste::Modo::Servidor);
    banco.Fornecedor(1, "FORNECEDOR");
    banco.Produto(10, "CAMISA");
    banco.Nota(5);
    banco.Item(5, 1, 10, "1", "100", "100");
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // The writer's definition points to the relay's port, while the drafts are read through the
    // direct one, so only the save goes over the link that will be cut.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("GravacaoRelay", via);
    auto lido = TRascunhoNFEntradaFireDAC::Criar(5, banco.Definicao());
    auto atual = TRascunhoNFEntradaFireDAC::Copiar(*lido);
    atual->Itens().SetValue(0, "NFEI_NCM", "61091000");
    GravacaoComRelay escritor(*lido, *atual, "GravacaoRelay", relay);
    TGravacaoNFEntrada guarda(escritor);
    try {
        guarda.Gravar();
        ADD_FAILURE() << "no failure";
    } catch (const EGravacaoNFEntradaIndeterminada& e) {
        // Only the start is compared, because the message ends with the database's own error text.
        EXPECT_TRUE(e.Mensagem().startsWith(
            QString::fromUtf8("Não foi possível confirmar a gravação da nota 5. Atualize a lista")))
            << e.what();
    }
    // Confirms that the failure came from the cut link and not from some earlier error.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(guarda.Indeterminada());
    try {
        // After an unknown result, the guard answers a repeat with the same message it gives after
        // a successful save.
        guarda.Gravar();
        ADD_FAILURE() << "a repeat went through";
    } catch (const EOperacaoNFEntrada& e) {
        EXPECT_EQ(e.Mensagem(), mensagens_nfentrada::kRepetirGravacao);
    }
}

}  // namespace
}  // namespace purchasing
