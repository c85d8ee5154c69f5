// The CIOT operation storage on a real database: a full draft saved and read back, the
// sequences of repeated rows, every refusal leaving the rows as they were, a draft prepared
// from an open road manifest with the parties of its stored documents, and the lookups.
#include "transport/ciot/operacao/store/repositorio_ciot.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/excecoes.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/relay_tcp.h"
#include "transport/ciot/operacao/core/testing/rascunhos_ciot_exemplo.h"
#include "transport/ciot/operacao/store/testing/banco_ciot_teste.h"
#include "transport/ciot/operacao/store/testing/relay_ciot_teste.h"

namespace transport {

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// TContatoFavorecidoCIOT; inside the unnamed namespace below it would not be found. The fields are
// joined with a bar, so a failed comparison shows which one differs, even between empty ones.
void PrintTo(const TContatoFavorecidoCIOT& c, std::ostream* os) {
    *os << QStringList({c.Nome, c.Logradouro, c.Numero, c.Bairro, c.CEP, c.DDD, c.Telefone})
               .join('|')
               .toStdString();
}

namespace {

using platform::base::ERecusa;
using platform::db::Connection;

// Amounts are written with a decimal comma, as in "87,35". The parse result is dereferenced
// without a test, so pass only literals that do parse.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromUtf8(texto));
}

// The save takes number and series out of these 44-digit keys: positions 23 to 25 are the series
// and 26 to 34 the number. For kChaveNFe1 that gives 001 and 000000123, the values the document
// rows are checked against, so changing a digit there changes the expected texts.
const QString kChaveNFe1 = QStringLiteral("35270111222333000181550010000001231123456789");
const QString kChaveNFe2 = QStringLiteral("35270111222333000181550010000004561123456780");
const QString kChaveCTe = QStringLiteral("35270111222333000181570020000007891123456781");

class RepositorioCIOTTest : public teste_operacao::TBancoCIOTTeste {
public:
    RepositorioCIOTTest() : TBancoCIOTTeste(QStringLiteral("CIOTRepositorioTeste")) {}
    // The base SetUp goes first because Config inserts rows. The four configurations cover the
    // choices of the save: 1 and 2 are active in company 1, 3 is inactive and 4 is active but
    // belongs to company 2. The refusal cases and the count in ListasDasTelas depend on exactly
    // this set.
    void SetUp() override {
        TBancoCIOTTeste::SetUp();
        Config(1, "ANTT", "S");
        Config(2, "PAMCARD", "S");
        Config(3, "EFRETE", "N");
        Config(4, "ANTT", "S", 2);
    }
    void Config(qint64 id, const char* canal, const char* ativa, int empresa = 1) {
        InserirConfiguracao(
            {id, canal, QStringLiteral("Conta %1").arg(id), "SERIE1", ativa, {}, {}, empresa});
    }
    // Every child row of an operation as one text, to compare before and after a refusal.
    QString Linhas(qint64 id) {
        // In SQL a concatenation with null is null and LIST skips nulls, so a nullable column
        // without coalesce would make its whole row vanish from the text. The ordered subselects
        // keep the text the same between two calls when the rows are the same.
        QStringList partes;
        for (const char* sql :
             {"select list(REVISAO || SITUACAO || coalesce(MODALIDADE, '') || "
              "coalesce(cast(PESO_KG as varchar(30)), "
              "''), '|') from TBCIOT_OPERACAO where ID_OPERACAO = ?",
              "select list(SEQUENCIA || PAPEL || coalesce(DOCUMENTO, '') || coalesce(NOME, ''), "
              "'|') "
              "from (select * from TBCIOT_PARTE where ID_OPERACAO = ? order by SEQUENCIA)",
              "select list(SEQUENCIA || TIPO || IDENTIFICADOR, '|') from (select * from "
              "TBCIOT_DOCUMENTO where ID_OPERACAO = ? order by SEQUENCIA)",
              "select list(SEQUENCIA || CONDICAO || VALOR || coalesce(MEIO, ''), '|') from (select "
              "* from TBCIOT_PAGAMENTO where ID_OPERACAO = ? order by SEQUENCIA)",
              "select list(SEQUENCIA || TIPO || VALOR, '|') from (select * from "
              "TBCIOT_COMPONENTE_FRETE where ID_OPERACAO = ? order by SEQUENCIA)",
              "select list(SEQUENCIA || TIPO_UNIDADE || PLACA, '|') from (select * from "
              "TBCIOT_VEICULO where ID_OPERACAO = ? order by SEQUENCIA)",
              "select list(SEQUENCIA || coalesce(cast(DISTANCIA_KM as varchar(30)), ''), '|') from "
              "TBCIOT_TRECHO where "
              "ID_OPERACAO = ?"}) {
            // The same single id is bound to each statement, so a query added to the list needs
            // exactly one parameter, the operation.
            partes.append(Scalar(QString::fromLatin1(sql), {id}).toString());
        }
        return partes.join(" # ");
    }
    // Gives the sequences in ascending order as "1,2,4", or an empty text when no row matches,
    // since LIST over no rows is null. Table and filter are pasted into the SQL, so they must be
    // literals of the test.
    QString Sequencias(qint64 id, const char* tabela, const char* filtro = "1 = 1") {
        return Scalar(QStringLiteral("select list(SEQUENCIA, ',') from (select SEQUENCIA from %1 "
                                     "where ID_OPERACAO = ? and %2 order by SEQUENCIA)")
                          .arg(QString::fromLatin1(tabela), QString::fromLatin1(filtro)),
                      {id})
            .toString();
    }

    // A draft that fills the optional parts too, with Id still 0 and no origin manifest, so each
    // save of a fresh copy creates another operation. The document 52998224725 is at once
    // additional contractor, recipient and driver: the save must tell parties apart by role as
    // well as by document.
    static TRascunhoCIOT Completo() {
        TRascunhoCIOT r = teste_operacao::RascunhoFracionadoExemplo();
        r.Contrato = "CT-9";
        r.DocumentoDestinatario = "52998224725";
        r.ReferenciaPagamento = "Referência ç";
        r.DocumentoViagemEFrete = "VIAGEM-1";
        // The origin's fractions are exact in binary, the destination's are not. The comparison
        // after reading therefore also depends on six decimal places surviving the storage.
        r.CoordenadasOrigem = {{true, -23.5}, {true, -46.625}};
        r.CoordenadasDestino = {{true, -22.906847}, {true, -43.172896}};
        r.ValePedagio = Valor("87,35");
        // Dates are day numbers with the time as the fraction: 46400.5 is noon and 46401.75 is
        // 18:00 of the next day. Halves and quarters are exact in a double, so they can be
        // compared for equality.
        r.Inicio = 46400.5;
        r.Fim = 46401.75;
        // The tractor takes vehicle row 1 and these take 2, 3 and 4. The last one has 0 axles,
        // which is stored as null and has to read back as 0.
        r.Implementos = {{7, "DEF4G56", "SP", "12345678901", "87654321", 2},
                         {0, "GHI7J89", "RJ", "", "", 3},
                         {0, "JKL0M12", "", "", "", 0}};
        r.Motoristas = {{"52998224725", "Ana Motorista", "12345678900"},
                        {"11144477735", "Bruno Motorista", ""}};
        r.Documentos = {{"NFE", kChaveNFe1, {}, {}}, {"CTE", kChaveCTe, {}, {}}};
        r.ContratantesAdicionais = {"12ABC34501DE35", "52998224725"};
        return r;
    }

    // Built with the fixture, before SetUp runs. That works because the repository holds only the
    // definition name and opens a connection in each operation.
    TRepositorioCIOT repositorio{kDefinicao};
};

// Checks the stored rows first and the draft read back afterwards. The row checks are needed
// because a save and a read with the same mistake would still agree with each other.
TEST_F(RepositorioCIOTTest, UmRascunhoCompletoVoltaComoFoiGravado) {
    TRascunhoCIOT r = Completo();
    const TRascunhoCIOTGravado g = repositorio.Gravar(r, 5);
    ASSERT_GT(g.Id, 0);
    // The first save of a new operation already leaves it at revision 2, and each later save adds
    // one. A caller must keep the returned revision, or read the operation again, before saving
    // once more.
    EXPECT_EQ(g.Revisao, 2);
    EXPECT_EQ(Scalar("select CRIADO_POR || SITUACAO from TBCIOT_OPERACAO where ID_OPERACAO = ?",
                     {qint64(g.Id)})
                  .toString(),
              "5RASCUNHO");
    EXPECT_TRUE(
        Scalar("select CRIADO_EM from TBCIOT_OPERACAO where ID_OPERACAO = ?", {qint64(g.Id)})
            .toDateTime()
            .isValid());

    // Parties at 1, 2, 4; the rest from 5 upward in the order written; 3 free.
    EXPECT_EQ(Scalar("select list(SEQUENCIA || ':' || PAPEL, ',') from (select * from "
                     "TBCIOT_PARTE where ID_OPERACAO = ? order by SEQUENCIA)",
                     {qint64(g.Id)})
                  .toString(),
              "1:CONTRATANTE,2:CONTRATADO,4:FAVORECIDO,5:CONTRATANTE_ADICIONAL,"
              "6:CONTRATANTE_ADICIONAL,7:DESTINATARIO,8:MOTORISTA,9:MOTORISTA");
    EXPECT_EQ(Scalar("select RNTRC from TBCIOT_PARTE where ID_OPERACAO = ? and SEQUENCIA = 2",
                     {qint64(g.Id)}),
              "12345678");
    EXPECT_EQ(Sequencias(g.Id, "TBCIOT_VEICULO"), "1,2,3,4");
    EXPECT_TRUE(Scalar("select EIXOS from TBCIOT_VEICULO where ID_OPERACAO = ? and SEQUENCIA = 4",
                       {qint64(g.Id)})
                    .isNull());
    EXPECT_EQ(Sequencias(g.Id, "TBCIOT_TRECHO"), "1");
    // Number and series come from the key, so key 1 gives "1" + "NFE" + "000000123" + "001". The
    // e-Frete trip document has no such key: its row comes after the listed documents with both
    // columns null, shown here as dashes.
    EXPECT_EQ(Scalar("select list(SEQUENCIA || TIPO || coalesce(NUMERO, '-') || coalesce(SERIE, "
                     "'-'), ',') from (select * from TBCIOT_DOCUMENTO where ID_OPERACAO = ? order "
                     "by SEQUENCIA)",
                     {qint64(g.Id)})
                  .toString(),
              "1NFE000000123001,2CTE000000789002,3VIAGEM_EFRETE--");
    // SEQ_FAVORECIDO is 4 because the payment points at the payee's row in TBCIOT_PARTE. A payment
    // at once has no installment number, hence the dash, and the accented reference shows that the
    // text keeps its characters through the database.
    EXPECT_EQ(Scalar("select SEQ_FAVORECIDO || CONDICAO || coalesce(cast(PARCELA as varchar(9)), "
                     "'-') || VALOR || "
                     "REF_RECEBIMENTO from TBCIOT_PAGAMENTO where ID_OPERACAO = ?",
                     {qint64(g.Id)})
                  .toString(),
              "4VISTA-1500.5000Referência ç");
    EXPECT_EQ(Scalar("select SEQUENCIA || TIPO || NATUREZA || VALOR from TBCIOT_COMPONENTE_FRETE "
                     "where ID_OPERACAO = ?",
                     {qint64(g.Id)})
                  .toString(),
              "1VALE_PEDAGIOC87.35");

    // Only the id, the revision and the situation may differ from the draft that was saved.
    // Comparing the whole structure means that a field added to the draft but forgotten in the
    // save or the read fails here, provided Completo sets it and the comparison covers it.
    TRascunhoCIOT esperado = r;
    esperado.Id = g.Id;
    esperado.Revisao = 2;
    esperado.Situacao = kSituacaoRascunhoCIOT;
    EXPECT_EQ(repositorio.Buscar(g.Id), esperado);

    // By installments: the paid value read back is their sum, whatever row 1 holds.
    esperado.Revisao = 2;
    // Starting from the expected draft carries the id and revision 2 along. The first draft still
    // has Id 0 and would create a second operation instead of changing this one.
    r = esperado;
    r.PagamentoAPrazo = true;
    // The installments add up to 500 + 500.25 + 500.25 = 1500.50, while ValorPagamento is set to 1
    // below. A read that used the draft's value (1) or only the first row (500) would miss the
    // expected 1500.50.
    r.Parcelas = {{46410, Valor("500")}, {46440, Valor("500,25")}, {46470, Valor("500,25")}};
    r.ValorPagamento = Valor("1");
    EXPECT_EQ(repositorio.Gravar(r, 5).Revisao, 3);
    EXPECT_EQ(Scalar("select list(SEQUENCIA || CONDICAO || PARCELA, ',') from (select * from "
                     "TBCIOT_PAGAMENTO where ID_OPERACAO = ? order by SEQUENCIA)",
                     {qint64(g.Id)})
                  .toString(),
              "1PRAZO1,2PRAZO2,3PRAZO3");
    const TRascunhoCIOT aPrazo = repositorio.Buscar(g.Id);
    EXPECT_TRUE(aPrazo.PagamentoAPrazo);
    EXPECT_EQ(aPrazo.Parcelas, r.Parcelas);
    EXPECT_EQ(aPrazo.ValorPagamento, Valor("1500,50"));
    EXPECT_EQ(aPrazo.ReferenciaPagamento, r.ReferenciaPagamento);

    // Back to payment at once: one row, sequence 1, "VISTA".
    r = aPrazo;
    // The draft read back still carries its three installments. With the flag off they are not
    // written, and the rows 2 and 3 of the previous save have to go.
    r.PagamentoAPrazo = false;
    r.ValorPagamento = Valor("1500,50");
    repositorio.Gravar(r, 5);
    EXPECT_EQ(Scalar("select list(SEQUENCIA || CONDICAO || VALOR, ',') from TBCIOT_PAGAMENTO "
                     "where ID_OPERACAO = ?",
                     {qint64(g.Id)})
                  .toString(),
              "1VISTA1500.5000");
}

// One operation goes through a chain of saves, and the draft is read again after each one because
// the next save is checked against the current revision. The steps build on each other: a step
// added or moved changes the sequences expected further down and the final revision.
TEST_F(RepositorioCIOTTest, SequenciasCrescemESaoMantidas) {
    TRascunhoCIOT r = Completo();
    const qint64 id = repositorio.Gravar(r, 1).Id;
    r = repositorio.Buscar(id);

    // Contractors removed and added again take new sequences above every other.
    r.ContratantesAdicionais = {"52998224725"};
    // This save drops the contractor at 5 and keeps the one at 6. When the dropped one returns in
    // the next save, the highest sequence is 9, the second driver, so it gets 10 and not its old
    // 5; reading by sequence then puts it last.
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    r.ContratantesAdicionais = {"52998224725", "12ABC34501DE35"};
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_PARTE", "PAPEL = 'CONTRATANTE_ADICIONAL'"), "6,10");
    EXPECT_EQ(r.ContratantesAdicionais, QStringList({"52998224725", "12ABC34501DE35"}));

    // Reordered drivers keep their rows; a new one goes above every sequence; a removed one
    // leaves only its row.
    r.Motoristas = {r.Motoristas.at(1), r.Motoristas.at(0), {"39053344705", "Carla", "1"}};
    // After the swap, index 1 is Ana. Her row is found by her document, so it keeps sequence 8 and
    // only the name changes. Carla is new and gets 11, one above the 10 taken by the contractor.
    r.Motoristas[1].Nome = "Ana Renomeada";
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Scalar("select list(SEQUENCIA || NOME, ',') from (select * from TBCIOT_PARTE where "
                     "ID_OPERACAO = ? and PAPEL = 'MOTORISTA' order by SEQUENCIA)",
                     {id})
                  .toString(),
              "8Ana Renomeada,9Bruno Motorista,11Carla");
    // Read back by sequence: Ana (8), Bruno (9), Carla (11).
    r.Motoristas.removeAt(0);
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_PARTE", "PAPEL = 'MOTORISTA'"), "9,11");
    // Sequence 3 stays free even after new parties were added at 10 and 11: a gap in the numbering
    // is not filled.
    EXPECT_EQ(Sequencias(id, "TBCIOT_PARTE", "SEQUENCIA = 3"), "");

    // The toll removed, then set again: a new component sequence.
    r.ValePedagio = Currency();
    // A zero toll means no component, so its row is deleted. The numbering belongs to each table:
    // once this one is empty, the next toll starts at 1 again, whatever the parties have reached.
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_COMPONENTE_FRETE"), "");
    r.ValePedagio = Valor("10");
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_COMPONENTE_FRETE"), "1");
    EXPECT_EQ(r.ValePedagio, Valor("10"));

    // Only the means cleared: payments go, the payee stays; the payee cleared: both go.
    r.MeioPagamento.clear();
    r.ReferenciaPagamento.clear();
    // Payment rows exist only while the draft has a means of payment. The payee's party row
    // depends on its document alone, so it survives this save and can be used again when "PIX" is
    // set.
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_PAGAMENTO"), "");
    EXPECT_EQ(Sequencias(id, "TBCIOT_PARTE", "SEQUENCIA = 4"), "4");
    r.MeioPagamento = "PIX";
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_PAGAMENTO"), "1");
    r.DocumentoFavorecido.clear();
    r.MeioPagamento.clear();
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_PAGAMENTO"), "");
    EXPECT_EQ(Sequencias(id, "TBCIOT_PARTE", "SEQUENCIA = 4"), "");

    // An empty tractor plate deletes vehicle 1; implements are rewritten from 2.
    r.Placa.clear();
    // Vehicles do not keep their rows as parties do. With the middle implement gone, the last one
    // moves from 4 to 3, and row 1 stays empty because it is reserved for the tractor.
    r.Implementos.removeAt(1);
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_VEICULO"), "2,3");
    EXPECT_EQ(r.Placa, QString());

    // Recipient and the e-Frete trip document cleared; documents follow the draft.
    r.DocumentoDestinatario.clear();
    // A trip document made only of blanks counts as none, so its row is deleted.
    r.DocumentoViagemEFrete = "  ";
    // The CT-e is found by its key and keeps row 2, although it stays second in a changed list.
    // The new NF-e gets 4 and not 3: its number is taken above the trip document's row 3, even
    // though that row is removed in the same save.
    r.Documentos = {{"NFE", kChaveNFe2, {}, {}}, {"CTE", kChaveCTe, {}, {}}};
    r = repositorio.Buscar(repositorio.Gravar(r, 1).Id);
    EXPECT_EQ(Sequencias(id, "TBCIOT_PARTE", "PAPEL = 'DESTINATARIO'"), "");
    EXPECT_EQ(Scalar("select list(SEQUENCIA || TIPO, ',') from (select * from TBCIOT_DOCUMENTO "
                     "where ID_OPERACAO = ? order by SEQUENCIA)",
                     {id})
                  .toString(),
              "2CTE,4NFE");
    // Twelve saves since the operation was created, the first giving revision 2 and each of the
    // others adding one: 2 + 11 = 13.
    EXPECT_EQ(r.Revisao, 13);
}

// One reason to refuse a save. The preparation runs when the operation is already stored and read
// back, and may spoil the draft, the database rows or both; the name only labels the failure
// output.
struct TRecusa {
    const char* nome;
    std::function<void(RepositorioCIOTTest&, qint64 id, TRascunhoCIOT&)> preparar;
    const char* mensagem;
};

// Each case gets its own operation, since a draft without origin is always inserted anew. Later
// cases are therefore not affected by the rows that an earlier one spoiled.
TEST_F(RepositorioCIOTTest, RecusasNaoMudamNada) {
    const std::vector<TRecusa> recusas = {
        {"configuracao inativa", [](auto&, qint64, TRascunhoCIOT& r) { r.Configuracao = 3; },
         "A configuração selecionada não está ativa."},
        {"configuracao de outra empresa",
         [](auto&, qint64, TRascunhoCIOT& r) { r.Configuracao = 4; },
         "A configuração selecionada não está ativa."},
        {"configuracao inexistente", [](auto&, qint64, TRascunhoCIOT& r) { r.Configuracao = 99; },
         "A configuração selecionada não está ativa."},
        {"TAC agregado na ANTT",
         [](auto&, qint64, TRascunhoCIOT& r) { r.Modalidade = kModalidadeTACAgregadoCIOT; },
         "Selecione uma instituição de pagamento para TAC agregado."},
        {"revisao antiga", [](auto&, qint64, TRascunhoCIOT& r) { r.Revisao = 1; },
         "A operação mudou ou está reservada. Reabra a ficha antes de gravar."},
        {"operacao confirmada",
         [](RepositorioCIOTTest& t, qint64 id, TRascunhoCIOT&) {
             // The direct update leaves the revision as it was, so the draft in hand is still
             // current and the refusal can come only from the situation.
             t.Exec("update TBCIOT_OPERACAO set SITUACAO = 'CONFIRMADO' where ID_OPERACAO = ?",
                    {id});
         },
         "A operação mudou ou está reservada. Reabra a ficha antes de gravar."},
        {"rascunho reservado",
         [](RepositorioCIOTTest& t, qint64 id, TRascunhoCIOT&) {
             // The reservation names its event by id, so the event is written first. The operation
             // itself stays a draft at the right revision; the reservation row alone blocks the
             // save.
             t.Exec(
                 "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ACAO, ESTADO) values (900, "
                 "?, 'DECLARAR', 'RESERVADO')",
                 {id});
             t.Exec(
                 "insert into TBCIOT_RESERVA (ID_OPERACAO, ID_EVENTO, ACAO) values (?, 900, "
                 "'DECLARAR')",
                 {id});
         },
         "A operação mudou ou está reservada. Reabra a ficha antes de gravar."},
        {"varios destinatarios",
         [](RepositorioCIOTTest& t, qint64 id, TRascunhoCIOT&) {
             // Sequence 50 is clear of the rows 1 to 9 that the save created, so this recipient
             // stands beside the one in row 7. The draft has room for one recipient and could not
             // keep both.
             t.Exec(
                 "insert into TBCIOT_PARTE (ID_OPERACAO, SEQUENCIA, PAPEL, DOCUMENTO) values "
                 "(?, 50, 'DESTINATARIO', '39053344705')",
                 {id});
         },
         "A operação possui múltiplos destinatários. Confira os dados antes de gravar."},
        {"pagamento de outro favorecido",
         [](RepositorioCIOTTest& t, qint64 id, TRascunhoCIOT&) {
             // Row 5 is the first additional contractor, while the payee of the draft is always
             // row 4. The payment now belongs to someone the draft cannot represent.
             t.Exec("update TBCIOT_PAGAMENTO set SEQ_FAVORECIDO = 5 where ID_OPERACAO = ?", {id});
         },
         "Esta ficha exige um único favorecido. Confira os pagamentos já cadastrados."},
        {"varios vale-pedagio",
         [](RepositorioCIOTTest& t, qint64 id, TRascunhoCIOT&) {
             t.Exec(
                 "insert into TBCIOT_COMPONENTE_FRETE (ID_OPERACAO, SEQUENCIA, TIPO, NATUREZA, "
                 "VALOR) values (?, 9, 'VALE_PEDAGIO', 'C', 1)",
                 {id});
         },
         "Confira os múltiplos registros de vale-pedágio desta operação."},
        {"vale-pedagio zerado com varios registros",
         [](RepositorioCIOTTest& t, qint64 id, TRascunhoCIOT& r) {
             // The same two toll rows as in the case before, but now the draft asks for none. A
             // zero toll normally deletes the component; with two rows the save must refuse
             // instead of deleting both.
             t.Exec(
                 "insert into TBCIOT_COMPONENTE_FRETE (ID_OPERACAO, SEQUENCIA, TIPO, NATUREZA, "
                 "VALOR) values (?, 9, 'VALE_PEDAGIO', 'C', 1)",
                 {id});
             r.ValePedagio = Currency();
         },
         "Confira os múltiplos registros de vale-pedágio desta operação."},
    };
    for (const TRecusa& recusa : recusas) {
        SCOPED_TRACE(recusa.nome);
        TRascunhoCIOT r = Completo();
        const qint64 id = repositorio.Gravar(r, 1).Id;
        r = repositorio.Buscar(id);
        // The weight and the extra driver differ from the stored rows, and both show up in the
        // compared text. Without them, a refused save that had already written something could go
        // unnoticed.
        r.Peso = Valor("1");
        r.Motoristas.append({"39053344705", "Novo", ""});
        recusa.preparar(*this, id, r);
        // Taken after the preparation, so the changes made by the case itself are part of the
        // "before" text and only the effect of the save is compared.
        const QString antes = Linhas(id);
        // The text covers one operation only. This count catches a refused save that left a new
        // operation behind.
        const qint64 operacoes = Scalar("select count(*) from TBCIOT_OPERACAO").toLongLong();
        try {
            repositorio.Gravar(r, 1);
            ADD_FAILURE() << "gravou";
        } catch (const ERecusa& e) {
            EXPECT_EQ(e.Mensagem(), QString::fromUtf8(recusa.mensagem));
        }
        EXPECT_EQ(Linhas(id), antes);
        EXPECT_EQ(Scalar("select count(*) from TBCIOT_OPERACAO").toLongLong(), operacoes);
    }
}

// The save locks the row of the chosen configuration and must fail at once when another connection
// holds it. The other connection lets go only after the save has returned, so a save that waited
// for the lock would block the test.
TEST_F(RepositorioCIOTTest, ConfiguracaoTravadaPorOutraConexaoFalhaNaHora) {
    TRascunhoCIOT r = Completo();
    const qint64 id = repositorio.Gravar(r, 1).Id;
    r = repositorio.Buscar(id);
    const QString antes = Linhas(id);
    Connection outra(banco.Params());
    platform::db::TransactionOptions opcoes;
    // This concerns only the transaction that holds the lock; that the save does not wait is its
    // own behaviour.
    opcoes.wait = false;
    outra.StartTransaction(opcoes);
    outra.ExecScalar("select ID_CONFIG from TBCIOT_CONFIG where ID_CONFIG = 1 with lock");
    r.Peso = Valor("2");
    EXPECT_THROW(repositorio.Gravar(r, 1), platform::db::LockConflictError);
    outra.Rollback();
    EXPECT_EQ(Linhas(id), antes);
    // The draft still carries revision 2 and is accepted as it is: the failed attempt used up no
    // revision, so a user can simply save again.
    EXPECT_EQ(repositorio.Gravar(r, 1).Revisao, 3);
}

TEST_F(RepositorioCIOTTest, ServicoDeGravacaoConfereDireitoERegras) {
    TRascunhoCIOT r = Completo();
    // Either condition alone is enough for the refusal: user 1 without the right, and user 0,
    // which counts as no user, even with the right.
    for (auto [usuario, pode] : {std::pair{1, false}, std::pair{0, true}}) {
        try {
            GravarRascunhoCIOT(repositorio, r, usuario, pode);
            ADD_FAILURE();
        } catch (const platform::base::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), "Sem permissão para gravar a operação de transporte.");
        }
    }
    // Two faults in one draft give one message with a line for each, joined by CR LF, so the rules
    // do not stop at the first fault.
    r.Configuracao = 0;
    r.Placa = "abc";
    try {
        GravarRascunhoCIOT(repositorio, r, 1, true);
        ADD_FAILURE();
    } catch (const platform::base::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), "Selecione a configuração do canal.\r\nConfira a placa da tração.");
    }
    // Neither the permission refusals nor the rule refusals reached the storage.
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_OPERACAO").toInt(), 0);
    r = Completo();
    EXPECT_EQ(GravarRascunhoCIOT(repositorio, r, 1, true).Revisao, 2);
}

TEST_F(RepositorioCIOTTest, BuscarDeOperacaoInexistenteOuDeOutraEmpresa) {
    TRascunhoCIOT r = Completo();
    const qint64 id = repositorio.Gravar(r, 1).Id;
    // Configuration 4 belongs to company 2, so the operation leaves the view of company 1. It is
    // refused with the same text as an id that does not exist, and the two cases cannot be told
    // apart by the caller.
    Exec("update TBCIOT_OPERACAO set ID_CONFIG = 4 where ID_OPERACAO = ?", {id});
    for (qint64 busca : {id, qint64(9999)}) {
        try {
            repositorio.Buscar(busca);
            ADD_FAILURE();
        } catch (const ERecusa& e) {
            EXPECT_EQ(e.Mensagem(), "Operação de transporte não localizada.");
        }
    }
    EXPECT_FALSE(repositorio.TemTentativaPendente(id));
}

TEST_F(RepositorioCIOTTest, ContatoDoFavorecidoERNTRCDoContratado) {
    // The stored document has punctuation and is found by its digits. Name and address lose their
    // outer blanks, and the postal code keeps only its digits: "1310-100" becomes "1310100", with
    // no zero added in front.
    Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO, "
        "CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCEP) values (1, ' Transportes Um ', "
        "'11.222.333/0001-81', 'L', ' Rua A ', '10', 'Centro', '1310-100')");
    Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_TIPO, CLIF_FONE) values (1, 'C', '(11) "
        "98888-7777')");
    // Only the phone of type R is used. "(11) 3333-4444" is split into area code 11 and number
    // 33334444; the phone of type C is ignored, even when it is the only one left.
    Exec(
        "insert into TBCLIFONE (CLIF_IDCLIENTE, CLIF_TIPO, CLIF_FONE) values (1, 'R', '(11) "
        "3333-4444')");
    TContatoFavorecidoCIOT esperado{"Transportes Um", "Rua A", "10",      "Centro",
                                    "1310100",        "11",    "33334444"};
    EXPECT_EQ(repositorio.BuscarContatoFavorecido("11222333000181"), esperado);
    // This lookup compares with digits only, so the caller must strip the punctuation first. A
    // formatted document finds nobody and gives an empty contact, not an error.
    EXPECT_EQ(repositorio.BuscarContatoFavorecido("11.222.333/0001-81"), TContatoFavorecidoCIOT());

    Exec("delete from TBCLIFONE where CLIF_TIPO = 'R'");
    esperado.DDD.clear();
    esperado.Telefone.clear();
    EXPECT_EQ(repositorio.BuscarContatoFavorecido("11222333000181"), esperado);

    // The same document in another notation makes two customers. The lookup does not choose
    // between them and returns an empty contact, until one of them leaves situation L and a single
    // match remains.
    Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) values "
        "(2, 'Outro', '11222333000181', 'L')");
    EXPECT_EQ(repositorio.BuscarContatoFavorecido("11222333000181"), TContatoFavorecidoCIOT());
    Exec("update TBCLIENTE set CLI_SITUACAO = 'B' where CLI_IDCLIENTE = 2");
    EXPECT_EQ(repositorio.BuscarContatoFavorecido("11222333000181").Nome, "Transportes Um");

    Exec(
        "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_CNPJCPF) values (1, "
        "'11.222.333/0001-81')");
    // Document and plate are normalised on both sides here, unlike in the contact lookup: "
    // 11.222.333/0001-81" with "abc-1d23" finds this row, and the blanks around the registration
    // are dropped.
    Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_RNTC) values "
        "('ABC-1D23', 1, ' 12345678 ')");
    Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_RNTC) values "
        "('XYZ9876', 1, '123456789')");
    EXPECT_EQ(repositorio.BuscarRNTRCContratado(" 11.222.333/0001-81", "abc-1d23"), "12345678");
    // A registration of nine digits is not handed over; the field stays empty. An unknown carrier
    // and a document one digit short give the same empty answer.
    EXPECT_EQ(repositorio.BuscarRNTRCContratado("11222333000181", "XYZ9876"), "");
    EXPECT_EQ(repositorio.BuscarRNTRCContratado("11444777000161", "ABC1D23"), "");
    EXPECT_EQ(repositorio.BuscarRNTRCContratado("1122233300018", "ABC1D23"), "");
    // The plate without its hyphen is the same vehicle once normalised. Two rows now offer
    // different registrations, so neither is returned.
    Exec(
        "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_RNTC) values "
        "('ABC1D23', 1, '87654321')");
    EXPECT_EQ(repositorio.BuscarRNTRCContratado("11222333000181", "ABC1D23"), "");
}

// A stored authorised document: its XML in the processing envelope, with sender and recipient.
QByteArray XmlNFe(const QString& chave, const char* raiz = "NFe", const QString& id = {}) {
    // A CT-e names its sender in "rem" with "enderReme", an NF-e in "emit" with "enderEmit"; the
    // recipient is written alike in both. The namespace stays that of the NF-e for both kinds, and
    // the tests expect the parties of the CT-e to be read even so.
    const QString info = QString::fromLatin1(raiz) == "CTe" ? "infCte" : "infNFe";
    const QString emitente = QString::fromLatin1(raiz) == "CTe" ? "rem" : "emit";
    const QString ender = QString::fromLatin1(raiz) == "CTe" ? "enderReme" : "enderEmit";
    const QString proc = QString::fromLatin1(raiz) == "CTe" ? "cteProc" : "nfeProc";
    // The six texts go in through one arg call, which replaces the places in a single pass, so a
    // percent sign in an argument is not taken for another place. Without an id of its own, the
    // document gets the root name followed by the key, which is what the reader matches.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><%6 "
               "xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
               "<%1><%2 Id=\"%3\"><%4><CNPJ>11.222.333/0001-81</CNPJ><xNome> Remetente Ltda "
               "</xNome><%5><xLgr>Rua Um</xLgr><nro>1</nro><xCpl>Sala 2</xCpl><xBairro>Centro"
               "</xBairro><cMun>3550308</cMun><CEP>01310100</CEP></%5></%4><dest><CNPJ></CNPJ>"
               "<CPF>52998224725</CPF><xNome>Destinatário</xNome><enderDest><xLgr>Rua Dois</xLgr>"
               "<nro><b>2</b></nro><xBairro>Bairro</xBairro><cMun>x</cMun></enderDest></dest>"
               "</%2></%1><protNFe/></%6>")
        .arg(QString::fromLatin1(raiz), info, id.isEmpty() ? QString::fromLatin1(raiz) + chave : id,
             emitente, ender, proc)
        .toUtf8();
}

class PrepararDoMDFeTest : public RepositorioCIOTTest {
public:
    // With its defaults the manifest can be prepared: situation A, modality 0 and no authorisation
    // key. The weight is always 2.5 and the unit gives it its meaning. The bound values follow the
    // order of the SQL, not that of the parameters.
    void Manifesto(int numero, int unidade = 2, const char* situacao = "A",
                   const QVariant& chave = {}) {
        Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, DATAHORA_INICIO_VIAGEM, "
            "ID_MODALIDADE, ID_SITUACAO, XML_CHAVE, VEICULO_PLACA, PRODPRED_XPROD, PRODPRED_NCM, "
            "PRODPRED_CEP_CARR, PRODPRED_CEP_DESC, TOTF_COD_UNIDADE, TOTF_PES_BRUTO) values "
            "(?, 1, '2027-01-01 08:00', '2027-01-02 06:30', 0, ?, ?, ' ABC1D23 ', ' Soja ', "
            "'12019000 ', '01310-100', '20040-002', ?, 2.5)",
            {numero, situacao, chave, unidade});
    }
    // One loading and one unloading place, so both municipalities can be filled in. The other rows
    // are written unevenly, with punctuation, blanks and small letters, so that the draft shows
    // what the preparation normalises.
    void Filhos(int numero) {
        Exec(
            "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO) "
            "values (?, 1, 'SP', 3550308)",
            {numero});
        Exec(
            "insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, "
            "ID_CIDADES_IBGE) values (?, 1, 'RJ', 3304557)",
            {numero});
        for (const char* compra : {"1", "2"}) {
            Exec(
                "insert into TBMDFE_VALEPEDAGIO (ID_MDFE, ID_SERIE, CNPJFORN, NCOMPRA, VALOR) "
                "values (?, 1, '11222333000181', ?, 10.25)",
                {numero, compra});
        }
        // Three rows but two contractors, since the first two differ only in case.
        for (const char* cnpj : {"12abc34501de35", "12ABC34501DE35", "11222333000181"}) {
            Exec("insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (?, 1, ?)",
                 {numero, cnpj});
        }
        Exec(
            "insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA, UF, RENAVAN) values (?, 1, "
            "'XYZ-9876', 'RJ', '123')",
            {numero});
        Exec(
            "insert into TBMDFE_REBOQUE (ID_MDFE, ID_SERIE, PLACA, UF, RENAVAN) values (?, 1, "
            "'def4g56', 'SP', '456')",
            {numero});
        Exec(
            "insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) values (?, 1, "
            "'529.982.247-25', ' Ana ')",
            {numero});
        Exec(
            "insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) values (?, 1, "
            "'11144477735', 'Bruno')",
            {numero});
    }
    // The tables of both document kinds have the same columns, so the name is put into the SQL;
    // pass only literal table names.
    void Documento(int numero, const char* tabela, const QString& chave) {
        Exec(QStringLiteral("insert into %1 (ID_MDFE, ID_SERIE, ID_CHAVE, ID_CIDADES_UF, "
                            "ID_CIDADES_IBGE) values (?, 1, ?, 'RJ', 3304557)")
                 .arg(QString::fromLatin1(tabela)),
             {numero, chave});
    }
    // The manifest with its children and the two NF-e documents.
    void ManifestoComDuasNFe(int numero) {
        Manifesto(numero);
        Filhos(numero);
        Documento(numero, "TBMDFE_NFE", kChaveNFe1);
        Documento(numero, "TBMDFE_NFE", kChaveNFe2);
    }
    // Situation E is one in which the stored XML is read for the parties.
    void NotaSaida(int id, const QString& chave, const QByteArray& xml, const char* sit = "E") {
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_NFE_CHAVE, NFS_NFE_XML, "
            "NFS_SITUACAO) values (?, 1, ?, ?, ?)",
            {id, chave, xml, sit});
    }
};

TEST_F(PrepararDoMDFeTest, RascunhoNovoComOsDadosDoManifesto) {
    ManifestoComDuasNFe(10);
    Documento(10, "TBMDFE_CTE", kChaveCTe);
    NotaSaida(1, kChaveNFe1, XmlNFe(kChaveNFe1));
    Exec(
        "insert into TB_CTE (ID_CTE, ID_CTE_SERIE, ID_STATUS, AUT_CHAVE, AUT_XML) values (1, 1, "
        "'E', ?, ?)",
        {kChaveCTe, XmlNFe(kChaveCTe, "CTe")});
    // The second NF-e is stored with another key in its Id: its parties stay empty.
    NotaSaida(2, kChaveNFe2, XmlNFe(kChaveNFe2, "NFe", "NFe" + kChaveNFe1));

    // Nothing is stored yet: Id and revision are 0, and the configuration is left for the user to
    // choose. The checks below compare each field with its row in the manifest.
    const TRascunhoCIOT r = repositorio.PrepararDoMDFe(10, 1);
    EXPECT_EQ(r.Id, 0);
    EXPECT_EQ(r.Revisao, 0);
    EXPECT_EQ(r.Configuracao, 0);
    EXPECT_EQ(r.Situacao, QString());
    EXPECT_EQ(r.NumeroOrigem, 10);
    EXPECT_EQ(r.SerieOrigem, 1);
    EXPECT_EQ(r.ProdutoPredominanteOrigem, "Soja");
    EXPECT_EQ(r.Placa, "ABC1D23");
    // The start is that of the trip, 2 January at 06:30, and not the issue date of the day before.
    EXPECT_EQ(platform::base::TDateTimeToDateTime(r.Inicio),
              QDateTime(QDate(2027, 1, 2), QTime(6, 30)));
    EXPECT_EQ(r.MunicipioOrigem, 3550308);
    EXPECT_EQ(r.MunicipioDestino, 3304557);
    EXPECT_EQ(r.CEPOrigem, "01310100");
    EXPECT_EQ(r.CEPDestino, "20040002");
    EXPECT_EQ(r.NCM, "12019000");
    // Unit 2 multiplies by a thousand, 2.5 to 2500, and the toll is the sum of both purchases, 2 x
    // 10.25 = 20.50.
    EXPECT_EQ(r.Peso, Valor("2500"));
    EXPECT_EQ(r.ValePedagio, Valor("20,50"));
    // Two different contractors make it a fractional load. None of them is taken as the main
    // contractor, which stays empty; both go to the additional ones, in capitals and sorted by
    // document.
    EXPECT_EQ(r.Modalidade, kModalidadeFracionadaCIOT);
    EXPECT_EQ(r.DocumentoContratante, QString());
    EXPECT_EQ(r.ContratantesAdicionais, QStringList({"11222333000181", "12ABC34501DE35"}));
    ASSERT_EQ(r.Implementos.size(), 2);
    EXPECT_EQ(r.Implementos.at(0), (TImplementoCIOT{0, "XYZ9876", "RJ", "123", "", 0}));
    EXPECT_EQ(r.Implementos.at(1).Placa, "DEF4G56");
    // Bruno was inserted last and comes first, in the order of the documents; the punctuation of
    // Ana's is gone.
    EXPECT_EQ(r.Motoristas,
              QList<TMotoristaCIOT>({{"11144477735", "Bruno", ""}, {"52998224725", "Ana", ""}}));
    ASSERT_EQ(r.Documentos.size(), 3);
    // The CT-e comes before the NF-e documents although it was inserted last, and the latter
    // follow in the order of their keys.
    EXPECT_EQ(r.Documentos.at(0).Tipo, "CTE");
    EXPECT_EQ(r.Documentos.at(1).Chave, kChaveNFe1);
    EXPECT_EQ(r.Documentos.at(2).Chave, kChaveNFe2);
    const TParteDocumentoCIOT remetente{"11222333000181", "Remetente Ltda", "Rua Um",   "1",
                                        "Sala 2",         "Centro",         "01310100", 3550308};
    EXPECT_EQ(r.Documentos.at(0).Remetente, remetente);
    EXPECT_EQ(r.Documentos.at(1).Remetente, remetente);
    // The recipient's empty CNPJ gives its CPF; an element with children reads as empty, a
    // municipality that is no number as 0.
    EXPECT_EQ(
        r.Documentos.at(1).Destinatario,
        (TParteDocumentoCIOT{"52998224725", "Destinatário", "Rua Dois", "", "", "Bairro", "", 0}));
    EXPECT_EQ(r.Documentos.at(2).Remetente, TParteDocumentoCIOT());
    // Two documents with the same recipient and one without: no common recipient.
    EXPECT_EQ(r.DocumentoDestinatario, QString());
}

TEST_F(PrepararDoMDFeTest, PesoLocaisERecusas) {
    // Unit 1 keeps the 2.5, unit 2 gives 2500, and an unknown unit gives 0 instead of a guessed
    // weight. The manifests are numbered 20 plus the unit, so the first one is 21, used again
    // below.
    for (auto [unidade, peso] : {std::pair{1, "2,5"}, std::pair{2, "2500"}, std::pair{3, "0"}}) {
        Manifesto(20 + unidade, unidade);
        EXPECT_EQ(repositorio.PrepararDoMDFe(20 + unidade, 1).Peso, Valor(peso)) << unidade;
    }
    // Two loading places: no origin; one contractor written twice in another case: "LOTACAO".
    Exec(
        "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO) values "
        "(21, 1, 'SP', 3550308)");
    Exec(
        "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO) values "
        "(21, 1, 'SP', 3509502)");
    Exec(
        "insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (21, 1, "
        "'12abc34501de35')");
    Exec(
        "insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (21, 1, "
        "'12ABC34501DE35')");
    const TRascunhoCIOT r = repositorio.PrepararDoMDFe(21, 1);
    EXPECT_EQ(r.MunicipioOrigem, 0);
    // Manifest 21 has no unloading place at all, which gives 0 just as two loading places do: a
    // municipality is filled in only when there is exactly one.
    EXPECT_EQ(r.MunicipioDestino, 0);
    EXPECT_EQ(r.Modalidade, kModalidadeLotacaoCIOT);
    EXPECT_EQ(r.DocumentoContratante, "12ABC34501DE35");

    // Four reasons, one text: 30 is not in situation A, 31 is but already has a key, 32 is not of
    // the road modality, and 99 does not exist.
    Manifesto(30, 2, "E");
    Manifesto(31, 2, "A", kChaveNFe1);
    Exec(
        "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_MODALIDADE, ID_SITUACAO) "
        "values (32, 1, '2027-01-01', 1, 'A')");
    for (int numero : {30, 31, 32, 99}) {
        try {
            repositorio.PrepararDoMDFe(numero, 1);
            ADD_FAILURE() << numero;
        } catch (const ERecusa& e) {
            EXPECT_EQ(e.Mensagem(),
                      "Salve um MDF-e rodoviário em aberto antes de preparar a operação.");
        }
    }
}

TEST_F(PrepararDoMDFeTest, OperacaoEmAndamentoEReabertaEGravadaUmaVezSo) {
    Manifesto(40);
    TRascunhoCIOT r = repositorio.PrepararDoMDFe(40, 1);
    // The manifest has no contractor rows, so channel and modality are set by hand before the
    // draft can be saved.
    r.Configuracao = 1;
    r.Modalidade = kModalidadeLotacaoCIOT;
    const TRascunhoCIOTGravado g = repositorio.Gravar(r, 1);
    // Prepared again: the operation in progress, with its id and revision.
    const TRascunhoCIOT aberta = repositorio.PrepararDoMDFe(40, 1);
    EXPECT_EQ(aberta.Id, g.Id);
    EXPECT_EQ(aberta.Revisao, 2);
    // The same draft saved again with its Id still 0 is refused naming the first operation.
    const QString antes = Linhas(g.Id);
    try {
        // With Id 0 this would be an insert. The operation in progress for the manifest is looked
        // up at the save itself, so a second window or a repeated click cannot create a twin; the
        // message carries the id to reopen.
        repositorio.Gravar(r, 1);
        ADD_FAILURE();
    } catch (const ERecusa& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("O MDF-e já tem uma operação CIOT em andamento "
                                               "(%1). Reabra a operação pelo MDF-e.")
                                    .arg(g.Id));
    }
    EXPECT_EQ(Linhas(g.Id), antes);
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_OPERACAO").toInt(), 1);

    // A managed link of another manifest counts too; two in progress are refused.
    Manifesto(41);
    Exec(
        "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, ID_OPERACAO_CIOT) values (41, "
        "1, '123456789012', '11222333000181', ?)",
        {qint64(g.Id)});
    EXPECT_EQ(repositorio.PrepararDoMDFe(41, 1).Id, g.Id);
    // The list holds managed links only: manifest 41 is there, but 40, which is merely the origin,
    // is not.
    EXPECT_EQ(repositorio.ManifestosVinculados(g.Id),
              QList<TManifestoVinculadoCIOT>({{41, 1, "A"}}));
    // A second draft, without origin, linked to manifest 41 as well. Its number differs from the
    // first link's, and both operations are in progress, so none can be chosen for reopening.
    TRascunhoCIOT sem = Completo();
    const qint64 outra = repositorio.Gravar(sem, 1).Id;
    Exec(
        "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ, ID_OPERACAO_CIOT) values (41, "
        "1, '123456789013', '11222333000181', ?)",
        {outra});
    try {
        repositorio.PrepararDoMDFe(41, 1);
        ADD_FAILURE();
    } catch (const ERecusa& e) {
        EXPECT_EQ(e.Mensagem(),
                  "O MDF-e tem mais de uma operação de CIOT em andamento. Confira "
                  "as operações na manutenção.");
    }
    // Drafts without origin saved twice are two operations.
    EXPECT_NE(repositorio.Gravar(sem, 1).Id, outra);

    // The origin manifest closed meanwhile.
    Manifesto(42);
    // The manifest is still open when the draft is prepared and closes before the save. Its state
    // therefore has to be checked again at the save, since the draft may have been on the screen
    // for some time.
    TRascunhoCIOT novo = repositorio.PrepararDoMDFe(42, 1);
    novo.Configuracao = 1;
    novo.Modalidade = kModalidadeLotacaoCIOT;
    Exec("update TBMDFE set ID_SITUACAO = 'F' where ID_MDFE = 42");
    const int operacoes = Scalar("select count(*) from TBCIOT_OPERACAO").toInt();
    try {
        repositorio.Gravar(novo, 1);
        ADD_FAILURE();
    } catch (const ERecusa& e) {
        EXPECT_EQ(e.Mensagem(), "O MDF-e de origem deixou de estar editável.");
    }
    EXPECT_EQ(Scalar("select count(*) from TBCIOT_OPERACAO").toInt(), operacoes);
}

TEST_F(PrepararDoMDFeTest, XmlRecusadoOuAmbiguoNaoDaPartes) {
    ManifestoComDuasNFe(50);
    const QString chaveDoctype = kChaveNFe2;
    // Found as outgoing and as incoming note: two rows, no parties.
    NotaSaida(1, kChaveNFe1, XmlNFe(kChaveNFe1));
    // The same key is now stored in two tables. Even with identical content, two matches count as
    // ambiguous and the document is left without parties.
    Exec(
        "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_CHAVE, NFE_XML, NFE_CANCELADO) values (1, "
        "?, ?, 'N')",
        {kChaveNFe1, XmlNFe(kChaveNFe1)});
    // The XML declaration written by XmlNFe is 38 bytes long; it is cut off so that the new
    // beginning, with its own declaration and a document type, does not leave two declarations in
    // one text.
    NotaSaida(
        2, chaveDoctype,
        "<?xml version=\"1.0\"?><!doctype NFe [<!ENTITY x \"y\">]>" + XmlNFe(chaveDoctype).mid(38));
    TRascunhoCIOT r = repositorio.PrepararDoMDFe(50, 1);
    ASSERT_EQ(r.Documentos.size(), 2);
    EXPECT_EQ(r.Documentos.at(0).Remetente, TParteDocumentoCIOT());
    EXPECT_EQ(r.Documentos.at(1).Remetente, TParteDocumentoCIOT());

    // The incoming note cancelled: only the outgoing one is read; a broken XML reads nothing.
    Exec("update TBNFENTRADA set NFE_CANCELADO = 'S'");
    Exec("update TBNFSAIDA set NFS_NFE_XML = ? where NFS_IDNFSAIDA = 2",
         {QByteArray("<NFe><infNFe")});
    r = repositorio.PrepararDoMDFe(50, 1);
    EXPECT_EQ(r.Documentos.at(0).Remetente.Documento, "11222333000181");
    EXPECT_EQ(r.Documentos.at(1).Remetente, TParteDocumentoCIOT());
    // One common recipient.
    EXPECT_EQ(r.DocumentoDestinatario, QString());
}

TEST_F(RepositorioCIOTTest, ListasDasTelas) {
    TRascunhoCIOT r = Completo();
    const qint64 id = repositorio.Gravar(r, 1).Id;
    // The state of the event is what the list shows as the attempt, but it is the reservation
    // below that ties the operation to this event and makes the attempt pending.
    Exec(
        "insert into TBCIOT_EVENTO (ID_EVENTO, ID_OPERACAO, ACAO, ESTADO, MENSAGEM_RETORNO) "
        "values (900, ?, 'DECLARAR', 'A_CONFERIR', ?)",
        {id, QString(600, u'm')});
    Exec("insert into TBCIOT_RESERVA (ID_OPERACAO, ID_EVENTO, ACAO) values (?, 900, 'DECLARAR')",
         {id});
    EXPECT_TRUE(repositorio.TemTentativaPendente(id));
    platform::db::MemoryTable lista;
    repositorio.Listar(lista);
    ASSERT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(lista.Value("ESTADO_TENTATIVA").toString(), "A_CONFERIR");
    EXPECT_EQ(lista.Value("CANAL").toString(), "ANTT");
    EXPECT_EQ(lista.Value("REF_CREDENCIAL").toString(), "SERIE1");
    // The screens bind to these columns by name. FieldIndex is negative for an absent one, so a
    // column renamed in the query fails here rather than on a screen.
    for (const char* coluna : {"ID_OPERACAO", "MODALIDADE", "SITUACAO", "CIOT", "AMBIENTE",
                               "MDFE_ORIGEM", "SERIE_ORIGEM", "CRIADO_EM"})
        EXPECT_GE(lista.FieldIndex(QString::fromLatin1(coluna)), 0) << coluna;

    platform::db::MemoryTable configuracoes;
    repositorio.ListarConfiguracoes(configuracoes);
    // Configurations 3, inactive, and 4, of company 2, are left out. The description is put
    // together from channel, environment and name.
    ASSERT_EQ(configuracoes.RecordCount(), 2);
    EXPECT_EQ(configuracoes.Value("DESCRICAO").toString(), "ANTT / H / Conta 1");

    // The table may hold other municipalities, so the row is searched for by a code of its own
    // instead of by position. The blanks around the name are dropped before the state is added.
    Exec(
        "insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF) values (9999998, ' Zeta ', "
        "'ZZ')");
    platform::db::MemoryTable municipios;
    repositorio.ListarMunicipios(municipios);
    bool achou = false;
    for (bool ok = municipios.First(); ok; ok = municipios.Next()) {
        if (municipios.Value("IBGE").toInt() == 9999998) {
            achou = true;
            EXPECT_EQ(municipios.Value("MUNICIPIO").toString(), "Zeta / ZZ");
        }
    }
    EXPECT_TRUE(achou);

    platform::db::MemoryTable eventos, manifestos;
    const TResumoHistoricoCIOT h = repositorio.CarregarHistorico(id, eventos, manifestos);
    EXPECT_EQ(h, (TResumoHistoricoCIOT{"", "", "RASCUNHO", "ANTT", "H"}));
    ASSERT_EQ(eventos.RecordCount(), 1);
    // The return message arrives whole, with its 600 characters, and is not cut to a column width.
    EXPECT_EQ(eventos.Value("MENSAGEM_RETORNO").toString().size(), 600);
    EXPECT_EQ(manifestos.RecordCount(), 0);
    try {
        repositorio.CarregarHistorico(9999, eventos, manifestos);
        ADD_FAILURE();
    } catch (const ERecusa& e) {
        EXPECT_EQ(e.Mensagem(), "Operação não localizada para consultar o histórico.");
    }
}

// A plain test without the fixture: losing the answer to a commit takes a TCP link that can be
// cut, so it is skipped when no server is available.
TEST(RepositorioCIOTServidorTest, CommitSemRespostaEIndeterminado) {
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste_operacao::TRelayCIOT corte(
        {"insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ATIVA) "
         "values (1, 1, 'ANTT', 'H', 'S')"},
        QStringLiteral("CIOTRelay"));
    // The repository gets the same definition name as the relay, so that its connections go
    // through the link that will be cut.
    TRepositorioCIOT repositorio(QStringLiteral("CIOTRelay"));
    TRascunhoCIOT r;
    r.Configuracao = 1;
    r.Modalidade = kModalidadeLotacaoCIOT;
    // The hook runs right before the commit, so the earlier statements work and only the answer to
    // the commit is lost. The server may have committed or not, and the save has to say so with
    // its own exception: a plain error would invite a repeat, and a draft without origin saved
    // twice becomes two operations.
    corte.EsperarCommitSemResposta<EGravacaoCIOTIndeterminada>(
        DefinirAntesDeConfirmarGravacaoCIOT, [&] { repositorio.Gravar(r, 1); },
        QString::fromUtf8("Não foi possível confirmar a gravação. Confira a operação na "
                          "manutenção antes de repetir."));
}

}  // namespace
}  // namespace transport
