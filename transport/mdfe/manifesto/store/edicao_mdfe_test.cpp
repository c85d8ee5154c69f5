// The manifest edit session on a real database: a new manifest with the company's defaults and
// its number, the refusals of a save, the contractor and plate rows, the CIOT lines and links,
// the trailer suggestion and the reuse of a confirmed CIOT operation undone by its save points.
#include "transport/mdfe/manifesto/store/edicao_mdfe.h"

#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/recusa.h"
#include "platform/db/errors.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/testing/banco_mdfe_teste.h"
#include "transport/mdfe/manifesto/testing/operacao_ciot_mdfe_teste.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMap>
#include <functional>

namespace transport {
namespace {

using platform::base::Currency;
using platform::db::CachedTable;
using platform::db::DbError;
using G = TGrupoEdicaoMDFe;
namespace msg = mensagens_edicao_mdfe;

// Runs the callable and turns a refusal or database error into its text, so a test can compare it
// with the expected message. An empty string means nothing was thrown; an exception of another
// type passes through and fails the test.
template <class F>
QString Erro(F&& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.Mensagem();
    } catch (const platform::base::ERecusa& e) {
        return e.Mensagem();
    }
    return QString();
}

// gtest builds a new fixture for each test, so each starts with a company of indicator "1" and
// series 3 plus two cities. A test that needs another series calls Empresa again, which overwrites
// row 1.
class EdicaoMDFeTest : public ::testing::Test {
public:
    void SetUp() override {
        Empresa("1", 3);
        // The two cities are the origin and destination municipalities the tests use. Their names
        // and states must exist for lookCidade and for the states a reuse fills in.
        banco.Exec(
            "update or insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (3550308, "
            "'SAO PAULO', 'SP') matching (CID_CODIBGE)");
        banco.Exec(
            "update or insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (3304557, "
            "'RIO DE JANEIRO', 'RJ') matching (CID_CODIBGE)");
    }
    // The indicator is a QVariant so that a test can store null. The SQL takes the series first,
    // so the values are bound in the opposite order to the arguments.
    void Empresa(const QVariant& indicador, int serie) {
        banco.Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_UF, EMP_MDFE_SERIE, "
            "EMP_IND_ATIV) values (1, 'SP', ?, ?) matching (EMP_IDEMPRESA)",
            {serie, indicador});
    }
    // An open road manifest of series 1, tractor ABC1234.
    void Manifesto(int numero, int serie = 1) {
        // Situation 'A' without XML_CHAVE is what a save accepts as still open; the refusal test
        // breaks each of the two in turn.
        banco.Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
            "VEICULO_PLACA, ID_TIPO_EMITENTE) values (?, ?, '2027-01-01 08:00', 'A', 0, "
            "'ABC1234', 0)",
            {numero, serie});
    }
    // A confirmed CIOT operation prepared from manifest 1 with its tractor and leg.
    void OperacaoCIOT(qint64 id, const char* ciot, const char* situacao = "CONFIRMADO") {
        // The operation row below names ID_CONFIG 1, so the configuration is written first.
        banco.ConfiguracaoCIOT();
        // The origin is fixed at manifest 1 of series 1, so only a session on that manifest can
        // use the operation as its own.
        banco.Exec(
            "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, "
            "MDFE_ORIGEM, SERIE_ORIGEM, CIOT, DOC_GERADOR) values (?, 1, 'LOTACAO', ?, 1, 1, ?, "
            "'12345678000195')",
            {id, QString::fromLatin1(situacao), QString::fromLatin1(ciot)});
        // The traction plate is the one Manifesto gives its tractor, so operation and manifest
        // agree on the vehicle.
        banco.Exec(
            "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA) values (?, "
            "1, "
            "'TRACAO', 'ABC1234')",
            {id});
        banco.Exec(
            "insert into TBCIOT_TRECHO (ID_OPERACAO, SEQUENCIA, ORIGEM_MUNICIPIO, "
            "DESTINO_MUNICIPIO) values (?, 1, 3550308, 3304557)",
            {id});
    }
    // A null value becomes an empty string here, which is why queries that expect no value use
    // coalesce to '-'.
    QString Lista(const QString& sql, const QVariantList& valores = {}) {
        return banco.Scalar(sql, valores).toString();
    }

    // Sessions open their own connection from this database's definition. They are locals of the
    // test body, so they are destroyed before this member is.
    teste::BancoMDFe banco;
};

TEST_F(EdicaoMDFeTest, ANewManifestTakesTheCompanysDefaultsAndItsNumberOnTheFirstSave) {
    struct Caso {
        QVariant indicador;
        int tipo;
    };
    // Indicator "1" gives emitter type 0; "2" and a missing indicator both give 1.
    const Caso casos[] = {{"1", 0}, {"2", 1}, {QVariant(), 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indicador.toString().toStdString());
        Empresa(c.indicador, 3);
        // The series 7 passed here must lose to the company's 3, because a new manifest does not
        // keep the caller's series.
        TEdicaoMDFeFireDAC e(0, 7, banco.Definicao());
        const CachedTable& h = e.ObterDados(G::mdCabecalho);
        ASSERT_EQ(h.RowCount(), 1);
        EXPECT_EQ(h.Value(0, "ID_TIPO_EMITENTE").toInt(), c.tipo);
        EXPECT_EQ(e.Serie(), 3) << "the company's MDF-e series";
        EXPECT_EQ(e.Numero(), 0);
        // The header row with the defaults is itself an unsaved insert, so a new session has
        // changes before anything is typed.
        EXPECT_TRUE(e.TemAlteracoes());
    }

    // The loop left the indicator null; putting "1" back makes the emitter type 0, which the
    // stored row is compared with further down.
    Empresa("1", 3);
    Manifesto(500, 9);  // the highest number is in another series
    TEdicaoMDFeFireDAC e(0, 1, banco.Definicao());
    CachedTable& h = e.ObterDados(G::mdCabecalho);
    // The three states come from the company's EMP_UF, 'SP' in this fixture.
    EXPECT_EQ(h.Value(0, "ID_UF_INICIAL").toString(), "SP");
    EXPECT_EQ(h.Value(0, "ID_UF_FINAL").toString(), "SP");
    EXPECT_EQ(h.Value(0, "VEICULO_UF").toString(), "SP");
    EXPECT_EQ(h.Value(0, "ID_MODALIDADE").toInt(), 0);
    EXPECT_EQ(h.Value(0, "ID_FORMA_EMISSAO").toInt(), 0);
    EXPECT_EQ(h.Value(0, "ID_SITUACAO").toString(), "A");
    EXPECT_EQ(h.Value(0, "EMI_N_PROP").toString(), "N");
    EXPECT_EQ(h.Value(0, "TOTF_COD_UNIDADE").toInt(), 0);
    EXPECT_EQ(h.Value(0, "PRODPRED_CEAN").toString(), "SEM GTIN");
    // The minute of tolerance, in either direction, covers the time between creating the session
    // and this check.
    EXPECT_LE(
        qAbs(h.Value(0, "DATAHORA_EMISSAO").toDateTime().secsTo(QDateTime::currentDateTime())), 60);
    // One row of every child group, typed before the number exists.
    const int l = e.IncluirLinha(G::mdCarregamento);
    e.ObterDados(G::mdCarregamento).SetValue(l, "ID_UF", "SP");
    e.ObterDados(G::mdCarregamento).SetValue(l, "ID_MUNICIPIO", 3550308);
    EXPECT_FALSE(e.ObterDados(G::mdCarregamento).Value(l, "DTHR").isNull());
    // These nine groups, with the header and the loading row above, make up all eleven. The loop
    // after the save expects one row in each table, so a new group needs an entry here too.
    const struct {
        G grupo;
        QList<QPair<const char*, QVariant>> valores;
    } filhas[] = {
        {G::mdDescarregamento, {{"ID_CIDADES_UF", "RJ"}, {"ID_CIDADES_IBGE", 3304557}}},
        {G::mdCondutores, {{"ID_CPF", "52998224725"}, {"NOME", "JOSE"}}},
        {G::mdPercurso, {{"ID_UF", "MG"}}},
        {G::mdReboques, {{"PLACA", "def-5678"}}},
        {G::mdContratantes, {{"CNPJ", "11222333000181"}}},
        {G::mdPedagios, {{"CNPJFORN", "11222333000181"}, {"NCOMPRA", "77"}}},
        {G::mdLacres, {{"LACRE", "L1"}}},
        {G::mdAutorizados, {{"N_DOC", "52998224725"}}},
        {G::mdCIOT, {{"CIOT", "123456789012"}, {"CNPJ", "12345678000195"}}},
    };
    for (const auto& f : filhas) {
        const int linha = e.IncluirLinha(f.grupo);
        for (const auto& [campo, valor] : f.valores)
            e.ObterDados(f.grupo).SetValue(linha, campo, valor);
    }
    // Spaces, hyphen and lower case go in without a call to Postar, yet the stored plate must be
    // ABC1234: the save has to cover rows that were never posted.
    h.SetValue(0, "VEICULO_PLACA", " abc-1234 ");
    e.Gravar();

    // 500 + 1: the next number follows the highest of the whole table, although 500 belongs to
    // series 9 and this manifest to series 3.
    EXPECT_EQ(e.Numero(), 501);
    EXPECT_EQ(e.Serie(), 3);
    EXPECT_FALSE(e.TemAlteracoes());
    for (int g = 0; g < kGruposEdicaoMDFe; ++g) {
        const QString tabela = TEdicaoMDFeFireDAC::TabelaDoGrupo(static_cast<G>(g));
        SCOPED_TRACE(tabela.toStdString());
        EXPECT_EQ(banco.Contar(tabela, 501, 3), 1);
        // The rows were added while the number was still 0, so the save must put 501 into the
        // cached rows as well as into the tables.
        EXPECT_EQ(e.ObterDados(static_cast<G>(g)).Value(0, "ID_MDFE").toInt(), 501);
    }
    EXPECT_EQ(Lista("select VEICULO_PLACA from TBMDFE where ID_MDFE = 501"), "ABC1234");
    EXPECT_EQ(Lista("select PLACA from TBMDFE_REBOQUE where ID_MDFE = 501"), "DEF5678");
    EXPECT_EQ(Lista("select ID_SITUACAO || ID_TIPO_EMITENTE || PRODPRED_CEAN from TBMDFE where "
                    "ID_MDFE = 501"),
              "A0SEM GTIN");

    // Saving again without changes writes nothing (what another user wrote meanwhile stays)
    // and commits.
    banco.Exec("update TBMDFE set VEICULO_TARA = 9000 where ID_MDFE = 501");
    e.Gravar();
    EXPECT_EQ(Lista("select cast(VEICULO_TARA as varchar(20)) from TBMDFE where ID_MDFE = 501"),
              "9000.00");
    // A later change of that session goes to the existing manifest.
    h.SetValue(0, "PRODPRED_XPROD", "SOJA");
    e.Gravar();
    // Both values must survive: the product written by this session and the 9000 written from
    // outside, which the session's older header must not overwrite.
    EXPECT_EQ(Lista("select PRODPRED_XPROD || '/' || VEICULO_TARA from TBMDFE where ID_MDFE = "
                    "501 and ID_SERIE = 3"),
              "SOJA/9000.00");
    // Manifests 500 and 501 only; a later save that inserted again instead of updating would leave
    // a third row.
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 2);

    // An existing manifest opens with its rows; a missing one is refused.
    TEdicaoMDFeFireDAC reaberta(501, 3, banco.Definicao());
    // The test never set lookCidade; the name is found through municipality 3550308.
    EXPECT_EQ(reaberta.ObterDados(G::mdCarregamento).Value(0, "lookCidade").toString(),
              "SAO PAULO");
    EXPECT_FALSE(reaberta.TemAlteracoes());
    // The constructor itself throws, so no session exists after a refusal.
    EXPECT_EQ(Erro([&] { TEdicaoMDFeFireDAC(502, 3, banco.Definicao()); }), msg::kNaoEncontrado);
    banco.Exec("delete from TBEMPRESA");
    EXPECT_EQ(Erro([&] { TEdicaoMDFeFireDAC(0, 3, banco.Definicao()); }),
              msg::kEmpresaNaoEncontrada);
}

// One session goes through every refusal with the same cached "MILHO", and the last save must
// still be able to write it.
TEST_F(EdicaoMDFeTest, ASaveIsRefusedAsAWholeAndKeepsTheCachedChanges) {
    Manifesto(1);
    TEdicaoMDFeFireDAC e(1, 1, banco.Definicao());
    CachedTable& h = e.ObterDados(G::mdCabecalho);
    h.SetValue(0, "PRODPRED_XPROD", "MILHO");

    // A key stored meanwhile by another connection.
    banco.Exec("update TBMDFE set XML_CHAVE = ? where ID_MDFE = 1", {teste::Chave(1, "58")});
    // Here only the key is present and the situation is still 'A'; the next step clears the key
    // and changes the situation. Either one alone is enough to refuse the save.
    EXPECT_EQ(Erro([&] { e.Gravar(); }), msg::kDeixouDeEstarAberto);
    EXPECT_TRUE(e.TemAlteracoes());
    banco.Exec("update TBMDFE set XML_CHAVE = null, ID_SITUACAO = 'E' where ID_MDFE = 1");
    EXPECT_EQ(Erro([&] { e.Gravar(); }), msg::kDeixouDeEstarAberto);
    banco.Exec("update TBMDFE set ID_SITUACAO = 'A' where ID_MDFE = 1");

    // Another connection holds the manifest: the save fails at once.
    {
        platform::db::Connection outra(banco.Params());
        // The uncommitted update keeps the row locked until the rollback. The session's connection
        // does not wait for locks, so its save fails instead of hanging the test.
        outra.StartTransaction();
        outra.ExecSQL("update TBMDFE set VEICULO_TARA = 1 where ID_MDFE = 1");
        // A plain try is used instead of Erro because the exception's type is checked along with
        // its text.
        try {
            e.Gravar();
            ADD_FAILURE() << "saved over a held manifest";
        } catch (const platform::db::LockConflictError& trava) {
            EXPECT_EQ(trava.Mensagem(), msg::kEmUsoEmOutraEstacao) << "in the system's words";
        }
        // Releases the row and discards the VEICULO_TARA of 1, so the following saves meet neither
        // a lock nor a changed header.
        outra.Rollback();
    }

    // A group the database rejects is named; nothing of the other groups stays.
    const int m = e.IncluirLinha(G::mdCondutores);
    e.ObterDados(G::mdCondutores).SetValue(m, "ID_CPF", "52998224725");  // NOME is required
    EXPECT_EQ(Erro([&] { e.Gravar(); }), msg::kFalhaGrupo.arg("TBMDFE_CONDUTORES"));
    // Groups are saved in enum order, so the header with "MILHO" goes before the drivers. Still
    // finding '-' shows that the earlier write was rolled back with the failing one.
    EXPECT_EQ(Lista("select coalesce(PRODPRED_XPROD, '-') from TBMDFE where ID_MDFE = 1"), "-");
    e.ObterDados(G::mdCondutores).SetValue(m, "NOME", "JOSE");

    // A managed CIOT line whose operation is no longer available rolls the whole save back.
    OperacaoCIOT(10, "000000000010", "CANCELADO");
    const int c = e.IncluirLinha(G::mdCIOT);
    e.ObterDados(G::mdCIOT).SetValue(c, "CIOT", "000000000010");
    // The operation's id is what makes this a managed line; the CIOT line of the first test had
    // only a code and was saved without any operation.
    e.ObterDados(G::mdCIOT).SetValue(c, "ID_OPERACAO_CIOT", 10);
    EXPECT_EQ(Erro([&] { e.Gravar(); }),
              "O CIOT integrado 000000000010 está indisponível. Confira a situação da operação em "
              "Transporte → CIOT.");
    // The driver row is valid by now, so a count of 0 can only come from the rollback caused by
    // the CIOT check.
    EXPECT_EQ(banco.Contar("TBMDFE_CONDUTORES", 1, 1), 0);
    EXPECT_EQ(banco.Contar("TBMDFE_CIOT", 1, 1), 0);
    EXPECT_EQ(Lista("select coalesce(PRODPRED_XPROD, '-') from TBMDFE where ID_MDFE = 1"), "-");

    // Corrected, the same session saves everything.
    e.ObterDados(G::mdCIOT).DeleteRow(c);
    // Line c never reached the database, so deleting it leaves nothing to write for it, and the
    // driver and the product are saved.
    e.Gravar();
    EXPECT_EQ(Lista("select PRODPRED_XPROD from TBMDFE where ID_MDFE = 1"), "MILHO");
    EXPECT_EQ(banco.Contar("TBMDFE_CONDUTORES", 1, 1), 1);
}

// Two workstations creating manifests at once, and changing the same one, each on its own
// connection: every refusal is in the system's words, nothing of the refused save is written,
// and the refused session saves when it tries again.
TEST_F(EdicaoMDFeTest, TwoWorkstationsCreatingOrChangingAtOnceAreRefusedInTheSystemsWords) {
    // New manifests take the company's series, and each round reopens them as series 1, so the
    // fixture's default of 3 would not do.
    Empresa("1", 1);
    // Counts refusals by text. A second save that went through would be counted under the empty
    // string and fail the final comparison.
    QMap<QString, int> recusas;
    std::function<void()> segunda;
    // The step runs inside the first save, after its writes and before its commit, which makes the
    // collision certain without threads. It captures locals by reference, so it must be removed
    // before the test ends.
    DefinirAntesDeConfirmarEdicaoMDFe([&] {
        if (!segunda)
            return;
        // The pending action is taken out and cleared before it runs, because it is itself a save
        // and would otherwise start itself again on reaching this step.
        const std::function<void()> passo = std::move(segunda);
        segunda = nullptr;
        ++recusas[Erro(passo)];
    });
    constexpr int kRodadas = 10;
    for (int i = 0; i < kRodadas; ++i) {
        SCOPED_TRACE(i);
        // Both new: the second takes the same number while the first has not committed.
        TEdicaoMDFeFireDAC primeira(0, 1, banco.Definicao());
        TEdicaoMDFeFireDAC outra(0, 1, banco.Definicao());
        primeira.ObterDados(G::mdCabecalho).SetValue(0, "VEICULO_PLACA", "ABC1234");
        outra.ObterDados(G::mdCabecalho).SetValue(0, "VEICULO_PLACA", "XYZ9876");
        // Only stored here; it runs when primeira reaches its commit on the next line, while outra
        // is still alive.
        segunda = [&outra] { outra.Gravar(); };
        primeira.Gravar();
        // The refused save must put the number back to 0, so that the retry takes a new one
        // instead of repeating the one already used.
        EXPECT_EQ(outra.Numero(), 0);
        outra.Gravar();
        // In the first round the table is empty: primeira gets 1, outra fails on 1 and then gets
        // 2. The next round gives 3 and 4.
        EXPECT_EQ(outra.Numero(), primeira.Numero() + 1);

        // Both open on the first one: the second saves after the first changed it.
        TEdicaoMDFeFireDAC a(primeira.Numero(), 1, banco.Definicao());
        TEdicaoMDFeFireDAC b(primeira.Numero(), 1, banco.Definicao());
        a.ObterDados(G::mdCabecalho).SetValue(0, "PRODPRED_XPROD", "MILHO");
        b.ObterDados(G::mdCabecalho).SetValue(0, "PRODPRED_XPROD", "SOJA");
        a.Gravar();
        // Session b read the product before a replaced it, so its save must be refused and must
        // not overwrite "MILHO".
        EXPECT_EQ(Erro([&] { b.Gravar(); }), msg::kAlteradoEmOutraEstacao);
        // This refusal happens outside the step above, so it is counted by hand.
        ++recusas[msg::kAlteradoEmOutraEstacao];
        EXPECT_EQ(Lista("select PRODPRED_XPROD from TBMDFE where ID_MDFE = ?", {a.Numero()}),
                  "MILHO");
    }
    DefinirAntesDeConfirmarEdicaoMDFe({});
    // The whole map is compared, so a single refusal with any other wording, such as a raw lock
    // message, adds a key and fails the test.
    EXPECT_EQ(recusas, (QMap<QString, int>{{msg::kNumeroEmOutraEstacao, kRodadas},
                                           {msg::kAlteradoEmOutraEstacao, kRodadas}}));
    EXPECT_EQ(banco.Scalar("select count(*) from TBMDFE").toInt(), 2 * kRodadas);
}

TEST_F(EdicaoMDFeTest, OneOfSeveralContractorsIsChangedOrRemovedAlone) {
    // The three contractors share manifest and series and differ here only in CNPJ. A change or
    // delete that identified rows by manifest alone would hit all of them.
    Manifesto(1);
    for (const char* doc : {"11222333000181", "52998224725", "99888777000166"})
        banco.Exec("insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (1, 1, ?)",
                   {QString::fromLatin1(doc)});
    banco.Exec("insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA) values (1, 1, 'XYZ9876')");
    TEdicaoMDFeFireDAC e(1, 1, banco.Definicao());
    CachedTable& k = e.ObterDados(G::mdContratantes);
    ASSERT_EQ(k.RowCount(), 3);
    int mudar = -1, remover = -1;
    // Rows are found by their value because the test does not rely on the order in which they were
    // loaded.
    for (int i = 0; i < k.RowCount(); ++i) {
        if (k.Value(i, "CNPJ").toString() == "11222333000181")
            mudar = i;
        if (k.Value(i, "CNPJ").toString() == "52998224725")
            remover = i;
    }
    // The change comes before the delete, so it does not depend on whether deleting shifts the
    // positions found above.
    k.SetValue(mudar, "CNPJ", "44555666000199");
    k.DeleteRow(remover);
    CachedTable& r = e.ObterDados(G::mdReboques);
    r.SetValue(0, "PLACA", "abc-1234");
    e.Gravar();
    EXPECT_EQ(Lista("select list(CNPJ, ',') from (select CNPJ from TBMDFE_CONTRATANTES order "
                    "by CNPJ)"),
              "44555666000199,99888777000166");
    EXPECT_EQ(Lista("select list(PLACA) from TBMDFE_REBOQUE"), "ABC1234");
    // The cached row must show the cleaned plate too, or the grid would differ from what was
    // stored.
    EXPECT_EQ(r.Value(0, "PLACA").toString(), "ABC1234");
}

TEST_F(EdicaoMDFeTest, CIOTLinesLinksAndTheTrailerSuggestion) {
    Manifesto(1);
    banco.Ciot(1, 1, "000000000001");
    TEdicaoMDFeFireDAC e(1, 1, banco.Definicao());
    CachedTable& ciot = e.ObterDados(G::mdCIOT);

    // A repeated code is refused before any row is appended.
    EXPECT_EQ(Erro([&] {
                  // Operation 5 does not exist in this database, so the refusal comes from
                  // comparing the code with the lines already in the grid.
                  e.IncluirCIOTIntegrado({5, "000000000001", "12345678000195"});
              }),
              msg::kCIOTRepetido);
    EXPECT_EQ(ciot.RowCount(), 1);
    EXPECT_FALSE(e.TemAlteracoes());

    // A link is refused while any group has a change not saved.
    for (int caso = 0; caso < 3; ++caso) {
        // The cases cover a changed, an added and a deleted row, each in a different group.
        SCOPED_TRACE(caso);
        TEdicaoMDFeFireDAC s(1, 1, banco.Definicao());
        if (caso == 0)
            s.ObterDados(G::mdCabecalho).SetValue(0, "PRODPRED_XPROD", "X");
        else if (caso == 1)
            s.IncluirLinha(G::mdLacres);
        else
            s.ObterDados(G::mdCIOT).DeleteRow(0);
        // Operation 10 is created only further down, so unsaved changes are refused before the
        // operation matters.
        EXPECT_EQ(Erro([&] { s.VincularCIOTConfirmado(10); }), msg::kSalveAntesDeVincular);
    }

    // A confirmed operation links at once and the grid is read again.
    OperacaoCIOT(10, "000000000010");
    TEdicaoMDFeFireDAC s(1, 1, banco.Definicao());
    EXPECT_TRUE(s.VincularCIOTConfirmado(10));
    EXPECT_EQ(s.ObterDados(G::mdCIOT).RowCount(), 2);
    // No Gravar was called, so the second row shows that the link committed by itself.
    EXPECT_EQ(banco.Contar("TBMDFE_CIOT", 1, 1), 2);

    // A grid that cannot be read again is stale: saves and links are refused.
    OperacaoCIOT(11, "000000000011");
    // The error falls between the link's commit and the reading of the grid. The call answers
    // false, yet the row is stored and the count below rises to 3.
    DefinirAntesDeRelerCIOTMDFe([] { throw DbError(QStringLiteral("leitura interrompida")); });
    EXPECT_FALSE(s.VincularCIOTConfirmado(11));
    DefinirAntesDeRelerCIOTMDFe({});
    EXPECT_TRUE(s.GradeCIOTDesatualizada());
    EXPECT_EQ(banco.Contar("TBMDFE_CIOT", 1, 1), 3);
    EXPECT_EQ(Erro([&] { s.Gravar(); }), msg::kConfiraAntes);
    // The session stays blocked even with the step removed; opening the manifest again is the way
    // on, as t does below.
    EXPECT_EQ(Erro([&] { s.VincularCIOTConfirmado(11); }), msg::kReabraParaVincular);

    // The trailer suggestion: the first implement of a confirmed operation not yet a trailer.
    QMap<qint64, TRascunhoCIOT> operacoes;
    TRascunhoCIOT o10;
    o10.Situacao = kSituacaoConfirmadoCIOT;
    const auto implemento = [](const char* placa) {
        TImplementoCIOT i;
        i.Placa = QString::fromLatin1(placa);
        return i;
    };
    // The empty plate in the middle must be skipped: once DEF5678 is a trailer, the next
    // suggestion is GHI9012.
    o10.Implementos = {implemento("DEF5678"), implemento(""), implemento("GHI9012")};
    TRascunhoCIOT o11 = o10;
    o11.Implementos = {implemento("JKL3456")};
    operacoes[10] = o10;
    operacoes[11] = o11;
    // An id that is not in the map yields a default draft, as QMap::value does, so the reader
    // never fails on a line without a known operation.
    const TLeitorOperacaoCIOT ler = [&](std::int64_t id) { return operacoes.value(id); };
    TEdicaoMDFeFireDAC t(1, 1, banco.Definicao());
    TImplementoCIOT imp;
    // Starts with a wrong plate to show that the result is always overwritten, and emptied when
    // there is nothing to suggest.
    imp.Placa = "SUJO";
    ASSERT_TRUE(t.SugerirReboqueCIOT(ler, imp));
    EXPECT_EQ(imp.Placa, "DEF5678");
    const int r = t.IncluirLinha(G::mdReboques);
    // The leading space and the hyphen are left unposted, so the comparison with DEF5678 must
    // ignore how the plate was typed.
    t.ObterDados(G::mdReboques).SetValue(r, "PLACA", " DEF-5678");
    ASSERT_TRUE(t.SugerirReboqueCIOT(ler, imp));
    EXPECT_EQ(imp.Placa, "GHI9012");
    t.ObterDados(G::mdReboques).SetValue(t.IncluirLinha(G::mdReboques), "PLACA", "GHI9012");
    ASSERT_TRUE(t.SugerirReboqueCIOT(ler, imp));
    EXPECT_EQ(imp.Placa, "JKL3456") << "the next line's operation";
    // Both plates of operation 10 are trailers by now. JKL3456 is not, but its operation is no
    // longer confirmed, so it is not offered either.
    operacoes[11].Situacao = "CANCELADO";
    EXPECT_FALSE(t.SugerirReboqueCIOT(ler, imp)) << "every implement is a trailer";
    EXPECT_TRUE(imp.Placa.isEmpty());
}

TEST_F(EdicaoMDFeTest, AConfirmedCIOTFillsAManifestAndAFailingLineUndoesEverything) {
    // OperacaoCIOT ties its operation to manifest 1 of series 1, so the new manifest must be
    // created in series 1 for the save at the end to accept the link.
    Empresa("1", 1);
    TEdicaoMDFeFireDAC e(0, 1, banco.Definicao());
    TRascunhoCIOT o = teste::OperacaoCIOTConfirmada();
    o.Id = 10;
    o.Placa = "abc-1234";
    o.Inicio = platform::base::DateTimeToTDateTime(QDateTime(QDate(2027, 1, 12), QTime(12, 0)));
    // The second driver's name has 101 characters, over the manifest's limit, so one driver is
    // kept and one produces the notice.
    o.Motoristas = {{"52998224725", "JOSE DA SILVA", "123"},
                    {"11144477735", QString(101, QLatin1Char('N')), "456"}};
    const TLeitorOperacaoCIOT ler = [&](std::int64_t) { return o; };
    const TVinculoCIOT vinculo{10, "000000000010", "12345678000195"};

    // A line with the operation's code already there: nothing of the plan stays.
    const int c = e.IncluirLinha(G::mdCIOT);
    e.ObterDados(G::mdCIOT).SetValue(c, "CIOT", "000000000010");
    EXPECT_EQ(Erro([&] { ReaproveitarCIOTNoMDFe(e, ler, vinculo); }), msg::kCIOTRepetido);
    // The plan would add a row to each of these groups. Whatever had been added when the repeated
    // code was met must be gone again, leaving only the line typed above.
    EXPECT_EQ(e.ObterDados(G::mdCarregamento).RowCount(), 0);
    EXPECT_EQ(e.ObterDados(G::mdDescarregamento).RowCount(), 0);
    EXPECT_EQ(e.ObterDados(G::mdCondutores).RowCount(), 0);
    EXPECT_EQ(e.ObterDados(G::mdContratantes).RowCount(), 0);
    EXPECT_EQ(e.ObterDados(G::mdCIOT).RowCount(), 1);
    // Null, not an empty text: the header must be back exactly as it was before the attempt.
    EXPECT_TRUE(e.ObterDados(G::mdCabecalho).Value(0, "VEICULO_PLACA").isNull());
    e.ObterDados(G::mdCIOT).DeleteRow(c);

    // Applied: what the manifest lacked is filled (the final UF too), the long driver name is
    // skipped.
    e.ObterDados(G::mdCabecalho).SetValue(0, "ID_UF_FINAL", QVariant());
    EXPECT_EQ(ReaproveitarCIOTNoMDFe(e, ler, vinculo),
              QStringList{"Nome do motorista excede o limite do MDF-e"});
    const CachedTable& h = e.ObterDados(G::mdCabecalho);
    EXPECT_EQ(h.Value(0, "VEICULO_PLACA").toString(), "ABC1234");
    EXPECT_EQ(h.Value(0, "PRODPRED_NCM").toString(), "10019900");
    EXPECT_EQ(h.Value(0, "PRODPRED_CEP_CARR").toString(), "01001-000");
    EXPECT_EQ(h.Value(0, "PRODPRED_CEP_DESC").toString(), "20040-002");
    EXPECT_EQ(h.Value(0, "DATAHORA_INICIO_VIAGEM").toDateTime(),
              QDateTime(QDate(2027, 1, 12), QTime(12, 0)));
    // The default unit is 0; the reuse sets it to 1 together with the gross weight.
    EXPECT_EQ(h.Value(0, "TOTF_COD_UNIDADE").toInt(), 1);
    EXPECT_EQ(h.Value(0, "TOTF_PES_BRUTO").value<Currency>(), *Currency::Parse("12000"));
    EXPECT_EQ(e.ObterDados(G::mdCarregamento).Value(0, "ID_MUNICIPIO").toInt(), 3550308);
    EXPECT_EQ(e.ObterDados(G::mdCarregamento).Value(0, "lookCidade").toString(), "SAO PAULO");
    ASSERT_EQ(e.ObterDados(G::mdDescarregamento).RowCount(), 1);
    EXPECT_EQ(e.ObterDados(G::mdDescarregamento).Value(0, "ID_CIDADES_UF").toString(), "RJ");
    EXPECT_EQ(h.Value(0, "ID_UF_FINAL").toString(), "RJ");
    EXPECT_EQ(h.Value(0, "ID_UF_INICIAL").toString(), "SP");
    EXPECT_EQ(e.ObterDados(G::mdCondutores).RowCount(), 1);
    EXPECT_EQ(e.ObterDados(G::mdContratantes).Value(0, "CNPJ").toString(), "11222333000181");
    EXPECT_EQ(e.ObterDados(G::mdCIOT).Value(0, "ID_OPERACAO_CIOT").toLongLong(), 10);

    // Saved with the link checked (the operation is prepared from this manifest).
    OperacaoCIOT(10, "000000000010");
    // Until now the operation came from the reader alone; the save checks the one in the database,
    // which is why it was inserted just before. With no manifests stored, this one becomes number
    // 1 and matches the operation's origin.
    e.Gravar();
    EXPECT_EQ(e.Numero(), 1);
    EXPECT_EQ(Lista("select ID_OPERACAO_CIOT from TBMDFE_CIOT where ID_MDFE = 1"), "10");
    EXPECT_EQ(
        banco.Scalar("select DATAHORA_INICIO_VIAGEM from TBMDFE where ID_MDFE = 1").toDateTime(),
        QDateTime(QDate(2027, 1, 12), QTime(12, 0)));
}

TEST(EdicaoMDFeServidorTest, ALostCommitAnswerBlocksSavesAndLinks) {
    // Only a connection over TCP can pass through the relay and be cut, so without a server the
    // test is skipped.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoMDFeViaRelay servidor("MDFeRelay", "MDFeRelay");
    testsupport::RelayTcp& relay = servidor.relay;
    servidor.Manifesto(1, 1);
    TEdicaoMDFeFireDAC e(1, 1, "MDFeRelay");
    e.ObterDados(G::mdCabecalho).SetValue(0, "PRODPRED_XPROD", "PERDIDA");
    // Armed at the last step before the commit, so every write has already succeeded and only the
    // commit's outcome is unknown to the session.
    DefinirAntesDeConfirmarEdicaoMDFe([&relay] { relay.Armar(); });
    EXPECT_EQ(Erro([&] { e.Gravar(); }), msg::kNaoConfirmada);
    // The step is global and holds a reference to the local relay, so it must not outlive this
    // test.
    DefinirAntesDeConfirmarEdicaoMDFe({});
    // Makes sure the error above came from the cut link and not from some earlier failure.
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(e.ConfirmacaoIndeterminada());
    // The commit may have taken effect, so the session refuses to write again instead of risking a
    // second save over an unknown state.
    EXPECT_EQ(Erro([&] { e.Gravar(); }), msg::kConfiraAntes);
    EXPECT_EQ(Erro([&] { e.VincularCIOTConfirmado(10); }), msg::kReabraParaVincular);
}

}  // namespace
}  // namespace transport
