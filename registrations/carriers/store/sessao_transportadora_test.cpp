/*
 * Exercises the carrier's document and plate rules on their own, then the edit session against a
 * real database. The session tests share one pattern: a session is opened, the database is changed
 * directly where another session's work is needed, and the save's state, message and stored rows
 * are compared. The last test sends the session through a relay that cuts the connection, to reach
 * the outcome where the commit's answer is lost.
 */
#include "registrations/carriers/store/sessao_transportadora.h"

#include "framework/cadastro/store/conflito_gravacao.h"

#include "registrations/customers/testing/sessao_cadastro_teste.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"

#include <gtest/gtest.h>

namespace registrations {
namespace {

using namespace mensagens_transportadora;
using E = TEstadoGravacaoTransportadora;

// Fourteen characters without a mask: long enough for the rule to look at the state registration,
// and the form in which the session stores 11.222.333/0001-81.
const QString kCNPJ = QStringLiteral("11222333000181");

// A fresh database with helpers that write and read carriers directly.
class Banco : public teste::BancoCadastro {
public:
    // Takes the code from the same generator the session uses, so rows written here and by a
    // session do not collide. The row has no document or postal code.
    int Inserir(const QString& nome) {
        const int codigo = NovoCodigo("GEN_TBTRANSPORTADORA_ID");
        Exec(
            "insert into TBTRANSPORTADORA (TRA_IDTRANSPORTADORA, TRA_RAZAOSOCIAL, TRA_TPPESSOA) "
            "values (:C, :N, 'F')",
            {codigo, nome});
        return codigo;
    }
    // Writes the plate as given, past the session's length check and upper-casing.
    void Veiculo(int transportadora, const QString& placa) {
        Exec(
            "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA, TCAR_UF) values (:P, "
            ":T, 'MG')",
            {placa, transportadora});
    }

    inline static const QString kDefinicao = QStringLiteral("TransportadoraTeste");
    inline static const QString kDefinicaoRelay = QStringLiteral("TransportadoraRelay");
    // The default mode is embedded; the relay has a definition name of its own, so a session can
    // go through it while this object stays on kDefinicao.
    explicit Banco(testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoCadastro(kDefinicao, modo) {}
};

class SessaoTransportadoraTest
    : public teste::SessaoCadastroTest<Banco, TTransportadoraSessaoFireDAC> {};

TEST(DocumentosTransportadoraTest, TheDocumentRuleInOrderWithTheValidatorsText) {
    const auto fx = ValidadoresTransportadoraFx();
    QString falhaIE;
    // The expected text is taken from the validator itself, so the case below does not depend on
    // its wording. The assertion matters because an empty text would turn that case into one that
    // expects acceptance.
    fx.Inscricao("123", "MG").swap(falhaIE);
    ASSERT_FALSE(falhaIE.isEmpty());
    // An empty esperado means the documents are accepted. "MG-12.345" passes beside a CPF because
    // 11 characters do not reach the registration check, and the state "EX" does not excuse a bad
    // CPF.
    const struct {
        const char* caso;
        TDocumentosTransportadora d;
        QString esperado;
    } casos[] = {
        {"empty", {"", "", "", "MG"}, {}},
        {"valid CPF, any RG", {"52998224725", "MG-12.345", "30160011", "MG"}, {}},
        {"bad CPF", {"52998224700", "", "", "MG"}, kDocumentoInvalido},
        {"CNPJ, empty registration accepted", {kCNPJ, "", "", "MG"}, {}},
        {"CNPJ, valid registration", {kCNPJ, "0623079040081", "", "MG"}, {}},
        {"CNPJ, bad registration: the validator's text alone", {kCNPJ, "123", "", "MG"}, falhaIE},
        {"bad postal code", {"", "", "1234", "MG"}, kCEPInvalido},
        {"no state abroad rule", {"52998224700", "", "", "EX"}, kDocumentoInvalido},
    };
    for (const auto& c : casos) {
        QString m;
        // The result and the message are checked together: true must come with an empty text,
        // false with the text of the check that failed.
        EXPECT_EQ(ValidarDocumentosTransportadora(c.d, fx, m), c.esperado.isEmpty()) << c.caso;
        EXPECT_EQ(m, c.esperado) << c.caso;
    }
    // Spaces around the plate do not count: " ABC1234 " is 9 characters long but 7 trimmed, and
    // six blanks trim to nothing.
    for (const auto& [placa, valida] :
         {std::pair{"ABC123", false}, {" ABC1234 ", true}, {"ABC1D23", true}, {"      ", false}})
        EXPECT_EQ(PlacaTransportadoraValida(placa), valida) << placa;
}

TEST_F(SessaoTransportadoraTest, ANewCarrierWithVehiclesReadsBackByPlate) {
    auto s = Nova();
    EXPECT_EQ(s->Valor("TRA_TPPESSOA").toString(), "F");
    s->DefinirValor("TRA_RAZAOSOCIAL", "TRANSPORTES UM");
    s->DefinirValor("TRA_TPPESSOA", "J");
    // The document and postal code go in masked and the first plate in lower case, so the reads
    // after the save show what EncerrarEdicao rewrote: 14 digits, 8 digits and "ABC1D23".
    s->DefinirValor("TRA_CNPJCPF", "11.222.333/0001-81");
    s->DefinirValor("TRA_ENDCEP", "30160-011");
    s->DefinirValor("TRA_ENDUF", "MG");
    const int v = s->AdicionarVeiculo("abc1d23");
    EXPECT_EQ(s->Veiculos().Value(v, "TCAR_UF").toString(), "MG");
    s->AdicionarVeiculo("XYZ9876");
    TResultadoGravacaoTransportadora r;
    GravarTransportadora(*s, "TRANSPORTES UM", r);
    ASSERT_EQ(r.Estado, E::gtConfirmada) << r.Mensagem.toStdString();
    EXPECT_GT(r.Codigo, 0);
    EXPECT_EQ(
        banco->Scalar("select TRA_CNPJCPF || '/' || TRA_ENDCEP from TBTRANSPORTADORA").toString(),
        kCNPJ + "/30160011");
    // The inner select puts the plates in order before they are joined, which keeps the compared
    // text stable.
    EXPECT_EQ(banco
                  ->Scalar("select list(TCAR_PLACA, ',') from (select TCAR_PLACA from "
                           "TBTRANSPCARRO where TCAR_IDTRANSPORTADORA = :T order by 1)",
                           {r.Codigo})
                  .toString(),
              "ABC1D23,XYZ9876");

    // A six-character plate is refused; nothing written.
    auto e = Nova(r.Codigo);
    EXPECT_EQ(e->QuantidadeVeiculos(), 2);
    e->AdicionarVeiculo("ABC123");
    // The two stored vehicles and the refused one are in the session at this point; the table must
    // still hold 2.
    const auto recusa = e->Gravar();
    EXPECT_EQ(recusa.Estado, E::gtFalhou);
    EXPECT_EQ(recusa.Mensagem, kPlacaInvalida);
    EXPECT_EQ(banco->Contar("TBTRANSPCARRO"), 2);

    // Without a legal name nothing is asked of the database.
    TResultadoGravacaoTransportadora semNome;
    GravarTransportadora(*Nova(), "  ", semNome);
    EXPECT_EQ(semNome.Estado, E::gtFalhou);
    EXPECT_TRUE(semNome.Mensagem.contains("Razão social"));
}

TEST_F(SessaoTransportadoraTest, TwoCarriersWithTheSameDocumentAreBothSaved) {
    for (const char* nome : {"PRIMEIRA", "SEGUNDA"}) {
        auto s = Nova();
        s->DefinirValor("TRA_RAZAOSOCIAL", nome);
        s->DefinirValor("TRA_CNPJCPF", kCNPJ);
        s->DefinirValor("TRA_ENDUF", "MG");
        const auto r = s->Gravar();
        EXPECT_EQ(r.Estado, E::gtConfirmada) << nome << r.Mensagem.toStdString();
    }
    EXPECT_EQ(banco->Scalar("select count(*) from TBTRANSPORTADORA where TRA_CNPJCPF = :D", {kCNPJ})
                  .toInt(),
              2);
}

TEST_F(SessaoTransportadoraTest, ADeletionMeetsTheVehicleCountOfAnotherSession) {
    // Each mudanca stands for another session's work between the opening and the save. All of them
    // take the carrier's code as :T, which is why the case without a change carries "where 1 = :T"
    // and sets a column to itself.
    const struct {
        const char* caso;
        const char* mudanca;
        QString esperado;
    } casos[] = {
        {"vehicle added",
         "insert into TBTRANSPCARRO (TCAR_PLACA, TCAR_IDTRANSPORTADORA) values "
         "('NEW1234', :T)",
         kVeiculosMudaram},
        // The count holds, but the vehicle row no longer is the one read: its delete fails.
        {"vehicle changed, count kept",
         "update TBTRANSPCARRO set TCAR_DESCRICAO = 'OUTRA' where TCAR_IDTRANSPORTADORA = :T",
         framework::MensagemConflitoGravacao("A EXCLUIR")},
        {"nothing changed",
         "update TBTRANSPORTADORA set TRA_CONTATO = TRA_CONTATO where 1 = :T",
         {}},
        {"carrier gone", "delete from TBTRANSPORTADORA where TRA_IDTRANSPORTADORA = :T",
         kJaExcluida},
    };
    for (const auto& c : casos) {
        // OLD1234 is inserted again in every round, so this delete has to take the vehicles left
        // by the previous round along with their carriers.
        banco->Exec("delete from TBTRANSPORTADORA");
        const int codigo = banco->Inserir("A EXCLUIR");
        banco->Veiculo(codigo, "OLD1234");
        int antes = 0;
        // The count in antes has to include the other session's change: with a vehicle added it is
        // 1 carrier and 2 vehicles, 3 rows, and a refused deletion must leave the same 3.
        const auto r =
            GravarExclusaoApos(codigo, c.mudanca, {"TBTRANSPORTADORA", "TBTRANSPCARRO"}, antes);
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(r.Estado, E::gtConfirmada) << c.caso << r.Mensagem.toStdString();
            EXPECT_EQ(banco->Contar("TBTRANSPORTADORA") + banco->Contar("TBTRANSPCARRO"), 0);
        } else {
            EXPECT_EQ(r.Estado, E::gtFalhou) << c.caso;
            EXPECT_TRUE(r.Mensagem.startsWith(c.esperado)) << c.caso << r.Mensagem.toStdString();
            EXPECT_EQ(banco->Contar("TBTRANSPORTADORA") + banco->Contar("TBTRANSPCARRO"), antes)
                << c.caso << ": nothing deleted";
        }
    }
}

TEST_F(SessaoTransportadoraTest, ApplyAndReadBackFailuresAreRefusedWithTheirTexts) {
    // Another carrier holds the plate: the driver's error follows the fixed text.
    const int outra = banco->Inserir("DONA DA PLACA");
    banco->Veiculo(outra, "DUP1234");
    const int codigo = banco->Inserir("EDITADA");
    auto s = Nova(codigo);
    // The plate has 7 characters and passes the session's own check, so the refusal can only come
    // from the database.
    s->AdicionarVeiculo("DUP1234");
    const auto r = s->Gravar();
    EXPECT_EQ(r.Estado, E::gtFalhou);
    EXPECT_TRUE(r.Mensagem.startsWith(kNaoAplicou)) << r.Mensagem.toStdString();
    EXPECT_GT(r.Mensagem.size(), kNaoAplicou.size()) << "with the driver's error";

    // A database that changes a written vehicle refuses the commit.
    banco->Exec(
        "create trigger TESTE_MUDA for TBTRANSPCARRO active before insert position 10 as begin "
        "new.TCAR_DESCRICAO = 'OUTRA'; end");
    auto t = Nova(codigo);
    // AdicionarVeiculo returns the row index that SetValue needs. The session writes "MINHA", the
    // trigger stores "OUTRA", and the read-back before the commit finds the difference.
    t->Veiculos().SetValue(t->AdicionarVeiculo("NEW1234"), "TCAR_DESCRICAO", "MINHA");
    const auto d = t->Gravar();
    EXPECT_EQ(d.Estado, E::gtFalhou);
    EXPECT_EQ(d.Mensagem, mensagens_fornecedor::kDivergem);
    // The one vehicle left is DUP1234 of the first carrier; neither refused save added a row.
    EXPECT_EQ(banco->Contar("TBTRANSPCARRO"), 1);

    // An edit of a row changed by another session is refused.
    banco->Exec("drop trigger TESTE_MUDA");
    // The session must be opened before the direct update, so that it holds the old TRA_CONTATO.
    // Opened afterwards, it would read "OUTRO" and its edit would meet no conflict.
    auto u = Nova(codigo);
    banco->Exec("update TBTRANSPORTADORA set TRA_CONTATO = 'OUTRO' where TRA_IDTRANSPORTADORA = :C",
                {codigo});
    u->DefinirValor("TRA_CONTATO", "MEU");
    EXPECT_EQ(u->Gravar().Estado, E::gtFalhou);
    // The other session's value must survive the refused edit.
    EXPECT_EQ(banco
                  ->Scalar("select TRA_CONTATO from TBTRANSPORTADORA where "
                           "TRA_IDTRANSPORTADORA = :C",
                           {codigo})
                  .toString(),
              "OUTRO");
}

class SessaoTransportadoraServidorTest : public teste::SessaoServidorTest<Banco> {};

TEST_F(SessaoTransportadoraServidorTest, ACommitWhoseAnswerIsLostIsIndeterminate) {
    // Only the session goes through the relay; banco keeps its own connection and can still read
    // the tables after the cut.
    teste::SessaoComRelay<TTransportadoraSessaoFireDAC> s(Banco::kDefinicaoRelay, *relay);
    s.Abrir(0);
    s.DefinirValor("TRA_RAZAOSOCIAL", "PERDIDA");
    s.AdicionarVeiculo("PER1234");
    TResultadoGravacaoTransportadora r;
    GravarTransportadora(s, "PERDIDA", r);
    // Confirms that the cut took place, so the state below is the result of a lost answer and not
    // of some other failure.
    EXPECT_TRUE(relay->Cortou());
    EXPECT_EQ(r.Estado, E::gtIndeterminada) << r.Mensagem.toStdString();
    EXPECT_TRUE(r.Mensagem.startsWith(mensagens_fornecedor::kIndeterminada))
        << r.Mensagem.toStdString();
    // The message opens with the uncertain outcome and closes with what the recovery read found:
    // the stored rows match those sent.
    EXPECT_TRUE(r.Mensagem.endsWith(mensagens_fornecedor::kCoincidem)) << r.Mensagem.toStdString();
    // The vehicle is there, so the commit did reach the database; the state stays indeterminate
    // even so, and a caller must not take it for a failure and save again.
    EXPECT_EQ(banco->Contar("TBTRANSPCARRO"), 1);
}

}  // namespace
}  // namespace registrations
