// The fiscal checks of an outgoing note on a real database: the balance of a billing for
// future delivery over its remittances, the billing a remittance may reference, ICMS on a
// billing line, two remittances saved at once and the cancellation of a billing.
#include "invoicing/notes/store/regras_fiscais_nfsaida.h"

#include <gtest/gtest.h>

#include "dfe/util/core/dfe_util.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/notes/store/repositorio_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"
#include "platform/db/errors.h"
#include "platform/db/memory_table.h"

namespace invoicing {
namespace {

using platform::db::FieldType;
using platform::db::MemoryTable;

// Only the number varies, so the same number gives the same key where a billing is stored and
// where a remittance references it.
QString Chave(int numero) {
    return dfe::util::GerarChaveAcesso(35, QStringLiteral("11222333000181"), 1, -1, 55, 12345678, 1,
                                       numero, QDate(2026, 3, 1));
}

// Amounts are written as text so that a value such as 4.0001 does not pass through floating point.
// The text must be a valid amount, as the parse result is used without a check.
QVariant Q(const char* v) {
    return QVariant::fromValue(*Currency::Parse(QString::fromLatin1(v)));
}

// The fields are added before the table is opened and the rows after it, with each row's values in
// field order. The cursor ends on the first row because the header's values are read from the
// current row.
MemoryTable Tabela(const QList<QPair<const char*, FieldType>>& campos,
                   const QList<QVariantList>& linhas) {
    MemoryTable t;
    for (const auto& [nome, tipo] : campos) {
        platform::db::MemoryField f;
        f.name = QString::fromLatin1(nome);
        f.type = tipo;
        t.AddField(f);
    }
    t.Open();
    for (const QVariantList& l : linhas)
        t.Append(l);
    t.First();
    return t;
}

// The defaults describe an outgoing note of customer 41 that charges nothing. Number 0 matches no
// stored note, so every stored remittance counts against it.
struct TNota {
    QString tipo = "S", finalidade = "N", geraFinanceiro = "N";
    int cliente = 41, numero = 0;
    QList<QVariantList> itens;  // product, unit, quantity, CFOP, ICMS, ST ICMS
    QStringList chaves;
};

// The check of the note; the refusal's text, empty when it passed.
QString Validar(platform::db::Connection& c, const TNota& n, bool cobranca = false) {
    // The series is fixed at 1, the one that Nota and Linha store, so the number alone decides
    // whether this is a stored note.
    MemoryTable cabecalho =
        Tabela({{"NFS_SERIE", FieldType::Integer},
                {"NFS_IDNFSAIDA", FieldType::Integer},
                {"NFS_TIPO", FieldType::VarChar},
                {"NFS_FINALIDADE", FieldType::VarChar},
                {"NFS_IDCLIENTE", FieldType::Integer},
                {"NFS_GERA_FINANCEIRO", FieldType::VarChar}},
               {{1, n.numero, n.tipo, n.finalidade, n.cliente, n.geraFinanceiro}});
    MemoryTable itens = Tabela({{"NFSI_IDPRODUTO", FieldType::Integer},
                                {"NFSI_IDUNIDADE", FieldType::VarChar},
                                {"NFSI_QUANTIDADE", FieldType::Numeric},
                                {"NFSI_IDCFOP", FieldType::Integer},
                                {"NFSI_VLRICMS", FieldType::Numeric},
                                {"NFSI_ST_VLRICMS", FieldType::Numeric}},
                               n.itens);
    QList<QVariantList> chaves;
    for (const QString& k : n.chaves)
        chaves << QVariantList{k};
    MemoryTable referencias = Tabela({{"CHAVE", FieldType::VarChar}}, chaves);
    // Only rule refusals become text. A lock conflict passes through to the caller, which the test
    // with two connections relies on.
    try {
        ValidarRegrasFiscaisNFSaida(c, cabecalho, itens, cobranca, referencias);
    } catch (const framework::EArgumentException& e) {
        return e.Mensagem();
    }
    return QString();
}

// The tests share one database, created once for the suite. They count on billing 100 having 10
// billed and 6 delivered, which leaves 4, so a test that changes stored rows has to restore that
// balance.
class RegrasFiscais : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        banco_ = std::make_unique<teste::BancoNotas>();
        auto& b = *banco_;
        for (int cliente : {41, 42})
            b.Exec(
                "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (:C, "
                "'CLIENTE', '123')",
                {cliente});
        // Billings of 10 chairs: 100 of customer 41, 101 unauthorised, 102 of customer 42,
        // 103 with a line outside 5922/6922.
        Nota(100, "E", 41, Chave(100), "P100");
        Linha(100, 1, "10", 5922);
        Nota(101, "E", 41, Chave(101), "");
        Linha(101, 1, "10", 5922);
        Nota(102, "E", 42, Chave(102), "P102");
        Linha(102, 1, "10", 5922);
        Nota(103, "E", 41, Chave(103), "P103");
        Linha(103, 1, "10", 5922);
        Linha(103, 2, "1", 5102);
        // A first remittance of 6 from 100, still open.
        Nota(200, "A", 41, QString(), "");
        Linha(200, 1, "6", 5116);
        b.Exec(
            "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, 200, "
            ":K)",
            {Chave(100)});
    }
    static void TearDownTestSuite() { banco_.reset(); }
    // An empty key is stored as null, but an empty protocol as an empty string; the billing query
    // treats a blank protocol as unauthorised.
    static void Nota(int numero, const char* situacao, int cliente, const QString& chave,
                     const char* protocolo) {
        banco_->Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDTIPODOCUMENTO, NFS_IDCLIENTE, NFS_NFE_CHAVE, "
            "NFS_NFE_PROTOCOLO, NFS_DTEMISSAO) values (1, :N, :S, 'S', 'N', '55', :C, :K, :P, "
            "'2026-03-01')",
            {numero, QString::fromLatin1(situacao), cliente,
             chave.isEmpty() ? QVariant() : QVariant(chave), QString::fromLatin1(protocolo)});
    }
    // Each stored line is product 31 in UN, so quantities from different notes fall into the same
    // balance.
    static void Linha(int nota, int item, const char* quantidade, int cfop) {
        banco_->Exec(
            "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
            "NFSI_IDPRODUTO, NFSI_IDUNIDADE, NFSI_QUANTIDADE, NFSI_IDCFOP) values (1, :N, :I, 31, "
            "'UN', :Q, :C)",
            {nota, item, QString::fromLatin1(quantidade), cfop});
    }
    inline static std::unique_ptr<teste::BancoNotas> banco_;
};

// Each case starts from a remittance that would pass and changes what it tests, so the expected
// text points to one rule. The cases that pass expect an empty string.
TEST_F(RegrasFiscais, RemittancesOfABillingAndItsBalance) {
    const QString saldo = "O produto 31 (UN) ultrapassa o saldo da nota de simples faturamento.";
    const QString escolha = "Escolha o simples faturamento autorizado do mesmo cliente.";
    const auto remessa = [](const char* quantidade, const char* unidade = "UN",
                            const QString& chave = Chave(100), int cliente = 41) {
        TNota n;
        n.cliente = cliente;
        n.itens = {{31, unidade, Q(quantidade), 5116, Q("0"), Q("0")}};
        n.chaves = {chave};
        return n;
    };
    // A quantity of 4 still fits the balance, so the refusal can only come from the charge flag.
    TNota cobrada = remessa("4");
    cobrada.geraFinanceiro = "S";
    // This note references nothing: the ICMS check happens during the walk over the lines, before
    // references are looked at.
    TNota icms;
    icms.itens = {{31, "UN", Q("10"), 5922, Q("1.5"), Q("0")}};
    // Each line would fit alone, as 6 + 2 = 8 and 6 + 3 = 9, but together they reach 11 of 10. The
    // second line also differs in the case of its unit and in its CFOP, neither of which may split
    // the sum. The message names the unit of the first line.
    TNota duasLinhas = remessa("2");
    duasLinhas.itens << QVariantList{31, "un", Q("3"), 6116, Q("0"), Q("0")};
    struct Caso {
        const char* nome;
        TNota nota;
        QString esperado;
    };
    // The limit is tested from both sides: 6 + 4 = 10 passes, while 6 + 4.0001 does not. The
    // message trims the unit but keeps its case, hence the expected "(un)" for "un ".
    const Caso casos[] = {
        {"6 delivered, 4 more fit", remessa("4"), {}},
        {"6 delivered, 5 more do not", remessa("5"), saldo},
        {"quantity 0", remessa("0"), saldo},
        {"UN and \"un \" count together", remessa("4", "un "), {}},
        {"UN and \"un \" beyond the balance", remessa("4.0001", "un "),
         QString(saldo).replace("(UN)", "(un)")},
        {"two lines of one product add up", duasLinhas, saldo},
        {"an unauthorised billing", remessa("1", "UN", Chave(101)), escolha},
        {"another customer's billing", remessa("1", "UN", Chave(102)), escolha},
        {"a billing with a line outside 5922/6922", remessa("1", "UN", Chave(103)), escolha},
        {"no billing of that key", remessa("1", "UN", Chave(999)), escolha},
        {"the remittance charges again", cobrada,
         QString::fromUtf8("A remessa de entrega futura não gera nova cobrança. Desmarque Inserir "
                           "no Caixa e Pagamento a prazo e remova parcelas e pagamentos.")},
        {"a billing line shows ICMS", icms,
         "Simples faturamento nao destaca ICMS. Confira a tributacao dos itens."},
    };
    platform::db::Connection c(banco_->Params());
    for (const Caso& k : casos) {
        // Each case gets its own transaction, and the rollback releases the lock that the check
        // took on the billing.
        c.StartTransaction(c.DefaultTransactionOptions());
        EXPECT_EQ(Validar(c, k.nota), k.esperado) << k.nome;
        c.Rollback();
    }
    // The stored remittance does not count against itself: saved again as 10 it fits.
    TNota propria = remessa("10");
    // With this number the query for other remittances skips the stored 6, so the sum is 0 + 10
    // and not 6 + 10.
    propria.numero = 200;
    c.StartTransaction(c.DefaultTransactionOptions());
    EXPECT_EQ(Validar(c, propria), QString());
    c.Rollback();
}

// The quantity of 1 fits the balance for either note (6 + 1 = 7), so the second check can fail
// only because of the lock.
TEST_F(RegrasFiscais, TwoRemittancesOfOneBillingSavedAtOnce) {
    // Two connections are needed, as the lock has to be held by a transaction other than the one
    // that asks for it.
    auto primeira = framework::CriarConexaoTransacional(banco_->Definicao());
    auto segunda = framework::CriarConexaoTransacional(banco_->Definicao());
    TNota n;
    n.itens = {{31, "UN", Q("1"), 5116, Q("0"), Q("0")}};
    n.chaves = {Chave(100)};
    primeira->StartTransaction(primeira->DefaultTransactionOptions());
    EXPECT_EQ(Validar(*primeira, n), QString());
    // The first transaction is still open here and keeps the billing locked after its check has
    // passed. Ending it earlier would let the second check succeed.
    segunda->StartTransaction(segunda->DefaultTransactionOptions());
    EXPECT_THROW(Validar(*segunda, n), platform::db::LockConflictError);
    segunda->Rollback();
    primeira->Rollback();
}

TEST_F(RegrasFiscais, ABillingWithAnOpenRemittanceIsNotCancelled) {
    const QString def = banco_->Definicao();
    // Billing 100 is referenced by the open remittance 200, while no note references 102.
    EXPECT_EQ(teste::Erro([&] {
                  ValidarCancelamentoFaturamento({1, 100}, def);
              }),
              "Existe remessa aberta ou emitida para este faturamento. Confira antes de cancelar.");
    EXPECT_EQ(teste::Erro([&] { ValidarCancelamentoFaturamento({1, 102}, def); }), QString());
    // Situation C is outside the A and E that the query looks for, so the same reference no longer
    // holds the billing back.
    banco_->Exec("update TBNFSAIDA set NFS_SITUACAO = 'C' where NFS_IDNFSAIDA = 200");
    EXPECT_EQ(teste::Erro([&] { ValidarCancelamentoFaturamento({1, 100}, def); }), QString());
    // Puts the shared remittance back to open, since other tests count its 6 as delivered.
    banco_->Exec("update TBNFSAIDA set NFS_SITUACAO = 'A' where NFS_IDNFSAIDA = 200");
}

// Before a send the checks run again on the stored note: a second remittance of 5 beside the
// stored 6 is beyond the 10 billed.
TEST_F(RegrasFiscais, TheStoredNoteIsCheckedAgainBeforeASend) {
    const QString def = banco_->Definicao();
    Nota(201, "A", 41, QString(), "");
    Linha(201, 1, "5", 5116);
    // Nota leaves both columns out of its insert, so they are set here to store the two notes as
    // not charging.
    banco_->Exec(
        "update TBNFSAIDA set NFS_GERA_FINANCEIRO = 'N', NFS_APRAZO = 'N' where NFS_IDNFSAIDA in "
        "(200, 201)");
    banco_->Exec(
        "insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, 201, "
        ":K)",
        {Chave(100)});
    EXPECT_EQ(teste::Erro([&] {
                  ValidarRegrasFiscaisNotaGravada({1, 201}, def);
              }),
              "O produto 31 (UN) ultrapassa o saldo da nota de simples faturamento.");
    // The balance query starts from TBNFSAIDA, so without its header row note 201 no longer
    // counts. Note 200 is then checked alone, with 0 + 6 of 10; beside the 5 it would have been
    // refused as well.
    banco_->Exec("delete from TBNFSAIDA where NFS_IDNFSAIDA = 201");
    EXPECT_EQ(teste::Erro([&] { ValidarRegrasFiscaisNotaGravada({1, 200}, def); }), QString());
}

// Covers the two functions that work on plain lists, so no connection or fixture is needed.
TEST(EntregaFutura, BalanceRulesWithoutTheDatabase) {
    using V = std::vector<TQuantidadeEntregaFutura>;
    const Currency dez = Currency::FromInt(10);
    QString m;
    // With nothing billed the message is about the origin and not about the balance, because the
    // empty list is tested before any line.
    ConferirSaldoEntregaFutura({}, {}, {{1, "UN", Currency::FromInt(1)}}, m);
    EXPECT_EQ(m, "A origem deve ser uma NF-e autorizada de simples faturamento.");
    // Product 2's 10 is left out of the sum, so product 1 delivers exactly its 10, and " un"
    // matches "UN".
    ConferirSaldoEntregaFutura(V{{1, "UN", dez}}, V{{2, "UN", dez}}, V{{1, " un", dez}}, m);
    EXPECT_EQ(m, QString()) << "another product's remittance does not count";
    ConferirSaldoEntregaFutura(V{{1, "KG", dez}}, {}, V{{1, "UN", Currency::FromInt(1)}}, m);
    EXPECT_EQ(m, "O produto 1 (UN) ultrapassa o saldo da nota de simples faturamento.")
        << "another unit was not billed";
    // The two spellings of UN add up to 20, while the 10 in CX stays out although the product is
    // the same.
    EXPECT_EQ(
        SomarQuantidadeEntregaFutura(V{{1, "UN", dez}, {1, "un ", dez}, {1, "CX", dez}}, 1, "Un"),
        Currency::FromInt(20));
}

}  // namespace
}  // namespace invoicing
