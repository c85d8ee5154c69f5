// The managed links between manifests and CIOT operations on a real database: the selector's
// two lists, the creation of a link and its refusals, the divergences, the pendencies with their
// ordering, the lock of the linked operations seen from a second connection, and a database
// without the link column.
#include "transport/ciot/operacao/store/vinculo_ciot_mdfe.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/operacao/store/testing/banco_ciot_teste.h"
#include "transport/ciot/operacao/store/testing/relay_ciot_teste.h"
#include "transport/testing/erro_transporte_teste.h"

namespace transport {
namespace {

using platform::db::Connection;
using platform::db::DbError;

// Runs the call and returns the refusal's text, or "" when nothing was raised.
template <class F>
QString Erro(F&& f) {
    // Only ERecusa is named here, so an empty answer means that no refusal came. The tests expect
    // a DbError or an unconfirmed commit by other means.
    return teste::Erro<platform::base::ERecusa>(std::forward<F>(f));
}

// Fixture with a database of its own, four channel configurations and helpers that insert rows
// straight into the tables. The helpers pass by GravarVinculoCIOTConfirmado, so a test can also
// build states that the link creation would refuse, such as a line pointing to a cancelled
// operation.
class VinculoCIOTTest : public teste_operacao::TBancoCIOTTeste {
public:
    VinculoCIOTTest() : TBancoCIOTTeste(QStringLiteral("VinculoCIOTTeste")) {}
    // The refusal the check raises after the adjustment, in a transaction undone
    // after it.
    QString ErroAposAjuste(const char* ajuste, const std::function<void()>& conferir) {
        // The adjustment and the check share one transaction, so the check sees the uncommitted
        // change and the rollback gives the next case the same starting rows. The refusal has to
        // be caught before the rollback, since an exception leaving this method would skip it.
        conexao->StartTransaction();
        conexao->ExecSQL(QString::fromUtf8(ajuste));
        const QString erro = Erro(conferir);
        conexao->Rollback();
        return erro;
    }
    // A case of a check: the adjustment of the rows and the text the check answers with.
    struct TCasoAjuste {
        const char* nome;
        const char* ajuste;
        // What the text holds depends on the caller of ConferirAjustes: the pendency cases give
        // the whole message, the divergence cases only the labels. Empty means that the check must
        // accept the rows.
        const char* texto;
    };
    // Each case's refusal against its text as `esperado` turns it into the whole message.
    void ConferirAjustes(std::initializer_list<TCasoAjuste> casos,
                         const std::function<void()>& conferir,
                         const std::function<QString(const QString&)>& esperado) {
        // The cases don't build on each other, because every adjustment is undone before the next
        // one. Two pendency cases add the same plate GHI9012, one as a trailer of the manifest and
        // one as an implement, and would cancel out if the first one stayed.
        for (const TCasoAjuste& c : casos) {
            SCOPED_TRACE(c.nome);
            EXPECT_EQ(ErroAposAjuste(c.ajuste, conferir), esperado(QString::fromUtf8(c.texto)));
        }
    }
    // The base prepares the database first, as the inserts need it. Configuration 1 is the usable
    // one while the environment is "H"; 2 belongs to production, 3 is inactive and 4 belongs to
    // company 2, so a test picks its obstacle by the configuration number.
    void SetUp() override {
        TBancoCIOTTeste::SetUp();
        Ambiente("H");
        Exec(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values "
            "(1, 1, 'ANTT', 'H', 'S')");
        Exec(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values "
            "(2, 1, 'PAMCARD', 'P', 'S')");
        Exec(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values "
            "(3, 1, 'EFRETE', 'H', 'N')");
        Exec(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values "
            "(4, 2, 'ANTT', 'H', 'S')");
    }
    // Inserts the configuration row on the first call and changes it afterwards, so a test can
    // switch the environment halfway through. The update has no condition and reaches every row of
    // the table.
    void Ambiente(const QString& valor) {
        if (Scalar("select count(*) from TB_NFELETRONICA_CFG").toInt() == 0) {
            Exec(
                "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE) values "
                "(1, ?)",
                {valor});
        } else {
            Exec("update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = ?", {valor});
        }
    }
    // An open road manifest of series 1 with the tractor typed with a dash.
    void Manifesto(int numero, const char* placa = "abc-1234") {
        // The default plate differs from the operations' "ABC1234" in case and dash, so each link
        // accepted with the defaults also proves that the plates are compared in a normalized
        // form.
        Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
            "VEICULO_PLACA) values (?, 1, '2027-01-01 08:00', 'A', 0, ?)",
            {numero, QString::fromLatin1(placa)});
    }
    // A confirmed operation prepared from a manifest, its tractor and one leg 3550308 → 3304557.
    void Operacao(qint64 id, const char* ciot, int origem = 1, qint64 config = 1,
                  const char* situacao = "CONFIRMADO", const char* placa = "ABC1234") {
        // The divergence cases are measured against these values: NCM 10019900, 1500 kg and a
        // planned period from 2027-01-01 00:00 to 2027-01-10 00:00. An origem of zero or less is
        // stored as null, an operation prepared from no manifest.
        Exec(
            "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, MODALIDADE, SITUACAO, "
            "MDFE_ORIGEM, SERIE_ORIGEM, CIOT, DOC_GERADOR, NCM, PESO_KG, INICIO_PREVISTO, "
            "FIM_PREVISTO) values (?, ?, 'LOTACAO', ?, ?, 1, ?, '12345678000195', '10019900', "
            "1500, '2027-01-01 00:00', '2027-01-10 00:00')",
            {id, config, QString::fromLatin1(situacao), origem > 0 ? QVariant(origem) : QVariant(),
             QString::fromLatin1(ciot)});
        // The tractor takes sequence 1, so the tests number the implements they add from 2.
        Veiculo(id, 1, "TRACAO", placa);
        Exec(
            "insert into TBCIOT_TRECHO (ID_OPERACAO, SEQUENCIA, ORIGEM_MUNICIPIO, "
            "DESTINO_MUNICIPIO) values (?, 1, 3550308, 3304557)",
            {id});
    }
    void Veiculo(qint64 id, int seq, const char* tipo, const char* placa) {
        Exec(
            "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA) values (?, "
            "?, ?, ?)",
            {id, seq, QString::fromLatin1(tipo), QString::fromLatin1(placa)});
    }
    // The event's number is the operation's plus 100, so operation 16 gets event 116 and several
    // operations can be reserved in one test. The event goes in before the reservation that names
    // it.
    void Reservar(qint64 id) {
        Exec(
            "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ACAO, ESTADO) values (?, ?, "
            "'ENCERRAR', 'RESERVADO')",
            {id + 100, id});
        Exec("insert into TBCIOT_RESERVA (ID_OPERACAO, ID_EVENTO, ACAO) values (?, ?, 'ENCERRAR')",
             {id, id + 100});
    }
    // Without an operation the link column stays null, which is what makes a line count as typed
    // by hand. No check runs here, so the CIOT and the operation need not agree.
    void Linha(int numero, const char* ciot, qint64 operacao = 0) {
        Exec(
            "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, ID_OPERACAO_CIOT) values (?, "
            "1, ?, '12345678000195', ?)",
            {numero, QString::fromLatin1(ciot), operacao > 0 ? QVariant(operacao) : QVariant()});
    }
    // Counts the managed and the hand-typed lines alike, so expected totals must include both.
    int Linhas(int numero) {
        return Scalar("select count(*) from TBMDFE_CIOT where ID_MDFE = ? and ID_SERIE = 1",
                      {numero})
            .toInt();
    }
    // Flattens the list into one text, so that a single comparison covers the rows, their order
    // and their columns. A free operation gives its CIOT alone; a linked one gives
    // CIOT/manifest/situation/mark, as in "000000000018/1/A/ESTE MDF-e", with nothing after the
    // last slash when the line belongs to another manifest.
    QString Lista(bool vinculados, const QString& placa, int numero = 1) {
        platform::db::MemoryTable t;
        ListarVinculosCIOTDoMDFe(kDefinicao, t, numero, 1, vinculados, placa);
        QStringList linhas;
        for (t.First(); !t.Eof(); t.Next()) {
            QString l = t.Value("CIOT").toString();
            if (vinculados) {
                l += QStringLiteral("/%1/%2/%3")
                         .arg(t.Value("ID_MDFE").toInt())
                         .arg(t.Value("SITUACAO_MDFE").toString().trimmed(),
                              t.Value("VINCULO_ATUAL").toString());
            }
            linhas << l;
        }
        return linhas.join('|');
    }
    // A check run inside a transaction of the caller, rolled back afterwards.
    template <class F>
    QString NaTransacao(F&& f) {
        // The checks expect the caller to hold the transaction, and this stands in for that
        // caller. The rollback also ends any lock the call took.
        conexao->StartTransaction();
        const QString erro = Erro(f);
        conexao->Rollback();
        return erro;
    }
    QString Pendencia(int numero = 1) {
        return NaTransacao([&] { ConferirPendenciasVinculoCIOT(*conexao, numero, 1); });
    }
};

// Operations 12 to 16 each miss one condition of the free list, and 17 and 18 are already linked,
// so only 10 and 11 may be offered. Manifest 2 is put in situation 'E' to show that the linked
// list isn't limited to open manifests and reports the situation of each.
TEST_F(VinculoCIOTTest, ListasDoSeletor) {
    Manifesto(1);
    Manifesto(2);
    Exec("update TBMDFE set ID_SITUACAO = 'E' where ID_MDFE = 2");
    Operacao(10, "000000000010");
    Operacao(11, "000000000011", 1, 1, "CONFIRMADO", "XYZ9876");
    Operacao(12, "000000000012", 1, 2);              // production configuration
    Operacao(13, "000000000013", 1, 3);              // inactive configuration
    Operacao(14, "000000000014", 1, 4);              // another company
    Operacao(15, "000000000015", 1, 1, "RASCUNHO");  // not confirmed
    Operacao(16, "000000000016");                    // reserved
    Operacao(17, "000000000017");                    // linked to manifest 2
    Operacao(18, "000000000018");                    // linked to this manifest
    Reservar(16);
    Linha(2, "000000000017", 17);
    Linha(1, "000000000018", 18);
    Linha(1, "999999999999");  // typed by hand: never listed

    // An empty plate brings both tractors. The next calls narrow the list by plate, ignoring
    // spaces around it, the dash and the case, and a plate of no tractor gives an empty list
    // instead of a refusal.
    EXPECT_EQ(Lista(false, ""), "000000000010|000000000011");
    EXPECT_EQ(Lista(false, " abc-1234 "), "000000000010");
    EXPECT_EQ(Lista(false, "XYZ9876"), "000000000011");
    EXPECT_EQ(Lista(false, "QQQ0000"), "");
    // The rows are the same whichever manifest asks; only the mark moves. Manifest 1 finds it on
    // 000000000018 and manifest 2 on 000000000017.
    EXPECT_EQ(Lista(true, ""), "000000000017/2/E/|000000000018/1/A/ESTE MDF-e");
    EXPECT_EQ(Lista(true, "", 2), "000000000017/2/E/ESTE MDF-e|000000000018/1/A/");

    // The environment as the NF-e configuration reads it: only "P" is production.
    Ambiente("P");
    // Operation 12 hangs on the production configuration, so it replaces 10 and 11 here. It also
    // shows that the list accepts a channel other than ANTT.
    EXPECT_EQ(Lista(false, ""), "000000000012");
    // A value that is neither "P" nor "H" falls on the "H" side, so the list goes back to 10 and
    // 11.
    Ambiente("2");
    EXPECT_EQ(Lista(false, ""), "000000000010|000000000011");
}

// Covers the accepted link, its repetition, the refusals before the insert and those after it.
// Each call must leave the connection without an open transaction, whether it stores the line or
// refuses.
TEST_F(VinculoCIOTTest, GravacaoDoVinculoERecusas) {
    Manifesto(1);
    Manifesto(2);
    Operacao(10, "000000000010");
    GravarVinculoCIOTConfirmado(*conexao, 1, 1, 10);
    GravarVinculoCIOTConfirmado(*conexao, 1, 1, 10);  // the link exists: only the checks again
    EXPECT_EQ(Linhas(1), 1);
    // The stored CNPJ is the operation's DOC_GERADOR, and the link column holds the operation's
    // number.
    EXPECT_EQ(Scalar("select CNPJ || '/' || ID_OPERACAO_CIOT from TBMDFE_CIOT where ID_MDFE = 1")
                  .toString(),
              "12345678000195/10");
    EXPECT_FALSE(conexao->InTransaction());

    struct Caso {
        const char* nome;
        int manifesto;
        qint64 operacao;
        const char* mensagem;
    };
    // Each operation from here on has one obstacle to being linked, and the manifest and operation
    // of a case are paired so that the expected text can come only from that obstacle.
    Operacao(20, "000000000020", 2);  // prepared from manifest 2
    Operacao(21, "000000000021", 1, 1, "RASCUNHO");
    Operacao(22, "000000000022");  // a hand-typed line has its code
    Linha(1, "000000000022");
    Operacao(23, "000000000023");  // reused by manifest 2
    Linha(2, "000000000023", 23);
    Operacao(24, "000000000024", 3);
    // Manifest 3 is open, by road and has the right plate; only the filled XML_CHAVE keeps it from
    // being a draft.
    Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
        "VEICULO_PLACA, XML_CHAVE) values (3, 1, '2027-01-01 08:00', 'A', 0, 'ABC1234', ?)",
        {QStringLiteral("35270112345678000195580010000000031000000031")});
    // An operation of another manifest, one not confirmed and one that doesn't exist all share one
    // text, so callers can't tell them apart by the message. The last case pairs an absent
    // manifest with operation 10, which belongs to manifest 1: the manifest's text wins, so the
    // manifest is checked before the origin.
    const Caso casos[] = {
        {"outro MDF-e de origem", 1, 20, "A operação confirmada não pertence ao MDF-e de origem."},
        {"não confirmada", 1, 21, "A operação confirmada não pertence ao MDF-e de origem."},
        {"inexistente", 1, 99, "A operação confirmada não pertence ao MDF-e de origem."},
        {"linha digitada", 1, 22,
         "O código já consta no MDF-e. Confira a linha existente antes de vincular."},
        {"reaproveitada", 1, 23,
         "O CIOT foi vinculado a outro MDF-e. Confira a operação antes de reaproveitar."},
        {"MDF-e com chave", 3, 24,
         "O MDF-e deixou de ser um rascunho rodoviário disponível para vínculo."},
        {"MDF-e inexistente", 9, 10,
         "O MDF-e deixou de ser um rascunho rodoviário disponível para vínculo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Erro([&] { GravarVinculoCIOTConfirmado(*conexao, c.manifesto, 1, c.operacao); }),
                  QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(conexao->InTransaction());
    }
    // The two lines are the managed 10 and the hand-typed 22; none of the refused calls added one.
    EXPECT_EQ(Linhas(1), 2);

    // A pendency found after the insert takes the line back with it.
    Operacao(25, "000000000025", 1, 1, "CONFIRMADO", "ZZZ0000");
    // Operation 25 is confirmed, unlinked and prepared from this manifest, so it passes the
    // earlier checks and fails only on its tractor ZZZ0000. The text names 25 because the line of
    // 10 matches the manifest's plate.
    EXPECT_EQ(Erro([&] { GravarVinculoCIOTConfirmado(*conexao, 1, 1, 25); }),
              "A placa de tração do MDF-e não corresponde ao CIOT 000000000025.");
    EXPECT_EQ(Linhas(1), 2);
    // Operation 10 is already linked, yet the call is refused: the state of the manifest is
    // checked even when there is no line left to insert.
    Exec("update TBMDFE set ID_MODALIDADE = 1 where ID_MDFE = 1");
    EXPECT_EQ(Erro([&] { GravarVinculoCIOTConfirmado(*conexao, 1, 1, 10); }),
              "O MDF-e deixou de ser um rascunho rodoviário disponível para vínculo.");

    // A line already in the manifest when it was opened skips the reuse check.
    conexao->StartTransaction();
    // The last member of the link tells whether the line was there when the manifest was opened.
    // Operation 23 is linked to manifest 2, so without that mark manifest 1 would be refused here.
    EXPECT_EQ(Erro([&] {
                  ConferirReaproveitamentoCIOT(*conexao, 1, 1, {23, "000000000023", "", true});
              }),
              "");
    // Manifest 2 holds the line itself, and its own line doesn't count as a reuse.
    EXPECT_EQ(Erro([&] {
                  ConferirReaproveitamentoCIOT(*conexao, 2, 1, {23, "000000000023", "", false});
              }),
              "");
    // The mark is off and the line belongs to a manifest of another number and series, so the
    // reuse is refused.
    EXPECT_EQ(Erro([&] {
                  ConferirReaproveitamentoCIOT(*conexao, 1, 2, {23, "000000000023", "", false});
              }),
              "O CIOT foi vinculado a outro MDF-e. Confira a operação antes de reaproveitar.");
    conexao->Rollback();
}

// Compares start of trip, NCM, weight and contractors, first in cases undone one by one and then
// with nulls on the operation's side, where the link creation has to give the same answer as the
// check alone.
TEST_F(VinculoCIOTTest, DivergenciasEntreMDFeEOperacao) {
    Manifesto(1);
    Operacao(10, "000000000010");
    Exec(
        "insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL, DOCUMENTO) values (10, 1, "
        "'CONTRATANTE', '11222333000181')");
    // An additional contractor is accepted as a contractor of the manifest too, while the
    // CONTRATADO below must not be. The three parties have different documents, so a match shows
    // which role it came from.
    Exec(
        "insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL, DOCUMENTO) values (10, 5, "
        "'CONTRATANTE_ADICIONAL', '12345678909')");
    Exec(
        "insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL, DOCUMENTO) values (10, 2, "
        "'CONTRATADO', '99888777000166')");
    // The message is this line followed by the divergent labels, one a line and separated by CR
    // LF.
    const QString cabeca = QStringLiteral(
        "Confira os campos divergentes do MDF-e antes de vincular o CIOT confirmado.\r\n");
    // Unit 2 is tonnes and unit 1 is kilograms: 1.5 t gives 1500 kg and agrees, 1.6 t gives 1600
    // kg and diverges. A blank NCM, a zero weight or another unit isn't compared. The start may
    // lie anywhere in the planned period, and the two refused dates miss it by one minute, one
    // after the end and one before the beginning. Contractors are compared without punctuation, so
    // '123.456.789-09' finds 12345678909.
    ConferirAjustes(
        {
            {"iguais",
             "update TBMDFE set DATAHORA_INICIO_VIAGEM = '2027-01-05 10:00', PRODPRED_NCM = ' "
             "10019900 ', TOTF_PES_BRUTO = 1.5, TOTF_COD_UNIDADE = 2",
             ""},
            {"peso em kg", "update TBMDFE set TOTF_PES_BRUTO = 1500, TOTF_COD_UNIDADE = 1", ""},
            {"sem dados", "update TBMDFE set PRODPRED_NCM = '  ', TOTF_PES_BRUTO = 0", ""},
            {"unidade fora de kg e t", "update TBMDFE set TOTF_PES_BRUTO = 9, TOTF_COD_UNIDADE = 3",
             ""},
            {"início e NCM",
             "update TBMDFE set DATAHORA_INICIO_VIAGEM = '2027-01-10 00:01', PRODPRED_NCM = "
             "'10019999'",
             "Início da viagem\r\nNCM do produto predominante"},
            {"início antes", "update TBMDFE set DATAHORA_INICIO_VIAGEM = '2026-12-31 23:59'",
             "Início da viagem"},
            {"peso em t", "update TBMDFE set TOTF_PES_BRUTO = 1.6, TOTF_COD_UNIDADE = 2",
             "Peso bruto da carga"},
            {"contratante com máscara",
             "insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (1, 1, "
             "'123.456.789-09')",
             ""},
            {"contratado não é contratante",
             "insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (1, 1, "
             "'99888777000166')",
             "CPF ou CNPJ do contratante"},
        },
        [&] { ConferirDivergenciasVinculoCIOT(*conexao, 1, 1, 10); },
        [&](const QString& rotulos) { return rotulos.isEmpty() ? QString() : cabeca + rotulos; });

    // Null planned dates and a null NCM or weight of the operation.
    Exec(
        "update TBCIOT_OPERACAO set INICIO_PREVISTO = null, FIM_PREVISTO = null, NCM = null, "
        "PESO_KG = null");
    // Nulls aren't treated alike. Without planned dates there is no period to leave, so even a
    // start in 2030 passes, but an NCM or weight filled in the manifest diverges from an operation
    // that has none. These updates stay in force for the rest of the test.
    Exec(
        "update TBMDFE set DATAHORA_INICIO_VIAGEM = '2030-01-01 00:00', PRODPRED_NCM = "
        "'10019900', TOTF_PES_BRUTO = 1500, TOTF_COD_UNIDADE = 1");
    EXPECT_EQ(NaTransacao([&] { ConferirDivergenciasVinculoCIOT(*conexao, 1, 1, 10); }),
              cabeca + "NCM do produto predominante\r\nPeso bruto da carga");
    // The link creation refuses with the same text and keeps no line.
    EXPECT_EQ(Erro([&] { GravarVinculoCIOTConfirmado(*conexao, 1, 1, 10); }),
              cabeca + "NCM do produto predominante\r\nPeso bruto da carga");
    EXPECT_EQ(Linhas(1), 0);
}

// Starts from a manifest that agrees with both of its managed lines, disturbs it one condition at
// a time, and then combines conditions to fix which one is reported.
TEST_F(VinculoCIOTTest, PendenciasDosVinculosGerenciados) {
    Manifesto(1);
    Operacao(10, "000000000010");
    Operacao(11, "000000000011");
    // The loading municipality is the origin of the operations' leg and the unloading one its
    // destination, so both lines agree with the route.
    Exec(
        "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO) values "
        "(1, 1, 'SP', 3550308)");
    Exec(
        "insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, "
        "ID_CIDADES_IBGE) values (1, 1, 'RJ', 3304557)");
    Exec("insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA) values (1, 1, 'def-5678')");
    Veiculo(10, 2, "IMPLEMENTO", "DEF5678");
    Veiculo(11, 2, "IMPLEMENTO", "DEF5678");
    // The line of 11 goes in before the line of 10, so an answer naming 10 can't come from the
    // order of insertion.
    Linha(1, "000000000011", 11);
    Linha(1, "000000000010", 10);
    Linha(1, "555555555555");  // typed by hand: not checked
    // The cases below prove their own adjustment only if nothing is pending before it.
    EXPECT_EQ(Pendencia(), "");

    // A change to operation 11 alone must name 11. A change to something both lines share, such as
    // the configuration, the environment, the plate or the manifest's trailers, touches both and
    // must name the smaller CIOT, 10. Trailers and implements have to match in both directions, so
    // one too many on either side is refused.
    ConferirAjustes(
        {
            {"não rodoviário", "update TBMDFE set ID_MODALIDADE = 1",
             "O vínculo gerenciado exige um MDF-e rodoviário."},
            {"cancelada",
             "update TBCIOT_OPERACAO set SITUACAO = 'CANCELADO' where ID_OPERACAO = 11",
             "O CIOT integrado 000000000011 está indisponível. Confira a situação da operação em "
             "Transporte → CIOT."},
            {"configuração inativa", "update TBCIOT_CONFIG set ATIVA = 'N' where ID_CONFIG = 1",
             "O CIOT integrado 000000000010 está indisponível. Confira a situação da operação em "
             "Transporte → CIOT."},
            {"outra empresa", "update TBCIOT_OPERACAO set ID_CONFIG = 4 where ID_OPERACAO = 11",
             "O CIOT integrado 000000000011 está indisponível. Confira a situação da operação em "
             "Transporte → CIOT."},
            {"outro ambiente", "update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = 'P'",
             "O CIOT integrado 000000000010 está indisponível. Confira a situação da operação em "
             "Transporte → CIOT."},
            {"placa", "update TBMDFE set VEICULO_PLACA = 'ABC1235'",
             "A placa de tração do MDF-e não corresponde ao CIOT 000000000010."},
            {"reboque a mais",
             "insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA) values (1, 1, 'GHI9012')",
             "Os reboques do MDF-e precisam corresponder aos implementos do CIOT 000000000010."},
            {"implemento a mais",
             "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA) values (11, "
             "3, "
             "'IMPLEMENTO', 'GHI9012')",
             "Os reboques do MDF-e precisam corresponder aos implementos do CIOT 000000000011."},
            {"carregamento fora da rota",
             "update TBCIOT_TRECHO set ORIGEM_MUNICIPIO = 3509502 where ID_OPERACAO = 11",
             "Os municípios do MDF-e precisam corresponder aos trechos do CIOT 000000000011."},
            {"descarregamento fora da rota",
             "insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, "
             "ID_CIDADES_IBGE) values (1, 1, 'MG', 3106200)",
             "Os municípios do MDF-e precisam corresponder aos trechos do CIOT 000000000010."},
        },
        [&] { ConferirPendenciasVinculoCIOT(*conexao, 1, 1); },
        [](const QString& mensagem) { return mensagem; });

    // A trailer pendency of one line and a municipality pendency of another: the municipality
    // is reported; within one line the trailers come first.
    Veiculo(10, 3, "IMPLEMENTO", "GHI9012");
    // Now 10 has an implement too many and 11 ends its leg away from the unloading municipality.
    // 11 is named although its CIOT is larger, so between lines the condition weighs more than the
    // CIOT.
    Exec("update TBCIOT_TRECHO set DESTINO_MUNICIPIO = 3106200 where ID_OPERACAO = 11");
    EXPECT_EQ(Pendencia(),
              "Os municípios do MDF-e precisam corresponder aos trechos do CIOT 000000000011.");
    // Both troubles now sit on operation 10, and 11 is put right again. A line gives only its
    // first condition, so the trailers hide the municipality.
    Exec("update TBCIOT_TRECHO set DESTINO_MUNICIPIO = 3106200 where ID_OPERACAO = 10");
    Exec("update TBCIOT_TRECHO set DESTINO_MUNICIPIO = 3304557 where ID_OPERACAO = 11");
    EXPECT_EQ(Pendencia(),
              "Os reboques do MDF-e precisam corresponder aos implementos do CIOT 000000000010.");

    // Equal codes: the smallest CIOT; an operation reserved after its link gives code 2.
    Exec("delete from TBCIOT_VEICULO where ID_OPERACAO = 10 and SEQUENCIA = 3");
    // With no condition in the update, both operations return to the matching destination, and the
    // reservations below are the only thing pending.
    Exec("update TBCIOT_TRECHO set DESTINO_MUNICIPIO = 3304557");
    Reservar(11);
    Reservar(10);
    EXPECT_EQ(Pendencia(),
              "O CIOT integrado 000000000010 está indisponível. Confira a situação da operação em "
              "Transporte → CIOT.");
    // Operation 10 is already linked, so this call inserts nothing and still runs the pendency
    // check, with the same text. Each side ends its own transaction, so the order in which the two
    // are evaluated doesn't matter.
    EXPECT_EQ(Erro([&] { GravarVinculoCIOTConfirmado(*conexao, 1, 1, 10); }), Pendencia());
}

// Shows that the lock covers the operations linked to the manifest and no others, and lasts until
// the caller's transaction ends.
TEST_F(VinculoCIOTTest, TravaDasOperacoesVinculadasNumaSegundaConexao) {
    Manifesto(1);
    Manifesto(2);
    Operacao(10, "000000000010");
    Operacao(20, "000000000020", 2);
    Linha(1, "000000000010", 10);
    // Manifest 2 is the origin of operation 20 but has no line for it, so it has no managed link.
    // The outer expectation only makes sure that neither call raised a refusal.
    EXPECT_FALSE(NaTransacao([&] {
                     EXPECT_TRUE(MDFeTemVinculoCIOTGerenciado(*conexao, 1, 1));
                     EXPECT_FALSE(MDFeTemVinculoCIOTGerenciado(*conexao, 2, 1));
                 }).size() > 0);

    platform::db::WriteTransaction transacao(*conexao);
    transacao.Start();
    // The lock comes before the check, so that no other connection can change an operation between
    // its check and the commit.
    TravarOperacoesCIOTVinculadas(*conexao, 1, 1);
    ConferirPendenciasVinculoCIOT(*conexao, 1, 1);
    // This is the base for the last expectation: 1 here plus the one change that succeeds on
    // operation 10 gives 2.
    EXPECT_EQ(Scalar("select REVISAO from TBCIOT_OPERACAO where ID_OPERACAO = 10").toInt(), 1);

    Connection outra(banco.Params());
    // Each change runs and commits in a transaction of its own. When the update raises, the
    // transaction object goes out of scope without a commit, and the connection must be free for
    // the next attempt.
    auto alterar = [&outra](qint64 id) {
        platform::db::WriteTransaction t(outra);
        t.Start();
        outra.ExecSQL("update TBCIOT_OPERACAO set REVISAO = REVISAO + 1 where ID_OPERACAO = ?",
                      {id});
        t.Commit();
    };
    // The locked row has to give an error instead of an endless wait: both connections are used by
    // this one thread, so the commit that frees the row could never be reached.
    EXPECT_THROW(alterar(10), DbError);
    EXPECT_FALSE(outra.InTransaction());
    EXPECT_NO_THROW(alterar(20));  // an operation of no line of this manifest
    transacao.Commit();
    EXPECT_NO_THROW(alterar(10));
    EXPECT_EQ(Scalar("select REVISAO from TBCIOT_OPERACAO where ID_OPERACAO = 10").toInt(), 2);
}

// On a database whose lines have no link column, the three routines must take the manifest as
// having no managed links instead of failing on the absent column.
TEST_F(VinculoCIOTTest, BancoSemAColunaDoVinculo) {
    Manifesto(1);
    Operacao(10, "000000000010", 1, 1, "CANCELADO");
    Linha(1, "000000000010", 10);
    // While the column exists the cancelled operation is pending, so the silence expected below
    // comes from the column's absence and not from harmless rows.
    EXPECT_NE(Pendencia(), "");
    // Firebird refuses to drop a column while other objects depend on it, so the procedure and the
    // index go first.
    Exec("drop procedure PR_MDFE_CLONAR");
    Exec("drop index IDX_TBMDFE_CIOT_OPERACAO");
    Exec("alter table TBMDFE_CIOT drop ID_OPERACAO_CIOT");
    // The checks run on a connection opened after the column was dropped, so nothing read through
    // the earlier one can influence them.
    conexao = std::make_unique<Connection>(banco.Params());
    conexao->StartTransaction();
    EXPECT_FALSE(MDFeTemVinculoCIOTGerenciado(*conexao, 1, 1));
    EXPECT_NO_THROW(TravarOperacoesCIOTVinculadas(*conexao, 1, 1));
    EXPECT_NO_THROW(ConferirPendenciasVinculoCIOT(*conexao, 1, 1));
    conexao->Rollback();
}

TEST(VinculoCIOTServidorTest, CommitSemRespostaEIndeterminado) {
    // The case needs a TCP connection that can be cut, so without a server it is skipped and not
    // failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // The smallest set of rows that passes every check of the link creation: dates, NCM, weight,
    // trailers and route are absent on both sides, and the plates are equal. The call therefore
    // gets as far as the commit.
    teste_operacao::TRelayCIOT corte(
        {"insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) values (1, "
         "1, 'ANTT', 'H', 'S')",
         "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, ID_MODALIDADE, "
         "VEICULO_PLACA) values (1, 1, '2027-01-01 08:00', 'A', 0, 'ABC1234')",
         "insert into TBCIOT_OPERACAO (ID_OPERACAO, ID_CONFIG, SITUACAO, MDFE_ORIGEM, "
         "SERIE_ORIGEM, CIOT) values (10, 1, 'CONFIRMADO', 1, 1, '000000000010')",
         "insert into TBCIOT_VEICULO (ID_OPERACAO, SEQUENCIA, TIPO_UNIDADE, PLACA) values (10, "
         "1, 'TRACAO', 'ABC1234')"});
    // This connection goes through the relay, so that the answer to its commit can be lost.
    Connection conexao(corte.via);
    // The hook arms the cut just before the commit, when the line is already inserted. The server
    // may have stored it or not, so the call must raise the undetermined error, whose text sends
    // the user back to the manifest, and not an ordinary refusal.
    corte.EsperarCommitSemResposta<EConfirmacaoVinculoCIOTIndeterminada>(
        DefinirAntesDeConfirmarVinculoCIOT, [&] { GravarVinculoCIOTConfirmado(conexao, 1, 1, 10); },
        QString::fromUtf8(
            "A gravação do vínculo não foi confirmada. Reabra o MDF-e para conferir o "
            "resultado."));
}

}  // namespace
}  // namespace transport
